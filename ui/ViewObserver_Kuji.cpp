/*
 * Runs a lottery window from choosing a stick to handing the drawn rank to the prize popup.
 * TapLotteryButton starts the choice, TapLotterySelectButton draws and moves the stick, Reveal
 * brings up the rank card, LotteryMoveEnd starts waiting for a tap, and OpenPopupObj passes on to
 * the popup, which reports back through PopupClosed. The flags isKujiSelect, moving, revealing and
 * isTapWait mark the current step, and KujiManager's getKujiId carries the rank between steps.
 * Steps are linked by tweens and delayed calls, so leaving the window has to stop these before
 * clearing the flags.
 */
#include "ui/ViewObserver_Kuji.h"

#include <algorithm>
#include <cctype>

#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "items/BoxGacha.h"
#include "items/KujiManager.h"
#include "ui/MenuViewUtility.h"
#include "ui/ViewObserver_KujiObtain.h"
#include "ui/ViewObserver_KujiPopup.h"
#include "visitors/Uncle_Aunt.h"

namespace {

template <class T>
engine::Ref<T> ComponentOf(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// An index outside the list gives null just like an empty reference, so a scene that lists fewer
// pieces than kSticks needs no separate check by the callers.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

std::string Text(const std::string& key) {
    return LocalizeManager::instance().GetString(key);
}

}  // namespace

const char* ViewObserver_Kuji::StageName(Stage stage) {
    switch (stage) {
        case Stage::Closed:
            return "closed";
        case Stage::Idle:
            return "idle";
        case Stage::Choosing:
            return "choosing";
        case Stage::Moving:
            return "moving";
        case Stage::Reveal:
            return "reveal";
        case Stage::TapWait:
            return "tapWait";
        case Stage::Prize:
            return "prize";
        case Stage::Obtain:
            return "obtain";
    }
    return "?";
}

void ViewObserver_Kuji::Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

MenuViewUtility* ViewObserver_Kuji::Window() const {
    engine::GameObject* w = window.get();
    return w ? w->GetComponent<MenuViewUtility>() : nullptr;
}

// ---- set-up --------------------------------------------------------------------

void ViewObserver_Kuji::Awake() {
    SetUp();
}

void ViewObserver_Kuji::OnDestroy() {
    // The delayed call in Reveal captures this and has it as its target; killing it here keeps it
    // from running on a destroyed object.
    engine::Tweens::KillTarget(this);
}

void ViewObserver_Kuji::SetUp() {
    // Both Awake and Open call this, and whichever comes first does the work. A second run could
    // record moved sticks as their rest positions and would add the button listeners twice.
    if (setUp) return;
    setUp = true;
    // Sized to kSticks even when pieces are absent, because ResetSticks indexes both lists without
    // a range check.
    initLotteryStickPos.assign(kSticks, {});
    initLotteryColorPos.assign(kSticks, {});
    // Only lengthened, so rotations that were read stay; sticks without one get a zero rotation.
    if (initLotteryRotation.size() < kSticks) initLotteryRotation.resize(kSticks);
    for (int i = 0; i < kSticks; ++i) {
        if (engine::GameObject* stick = At(beforeStick, i)) {
            initLotteryStickPos[i] = stick->transform()->localPosition();
        }
        if (engine::GameObject* tip = At(beforeColor, i)) {
            initLotteryColorPos[i] = tip->transform()->localPosition();
            // One colour serves for all tips at rest; when several tips have an image, the last
            // one read decides it.
            if (auto* picture = tip->GetComponent<engine::Image>()) restTipColor = picture->color();
        }
    }
    if (engine::GameObject* holder = bgStick.get())
        initBgStickPos = holder->transform()->localPosition();
    // The box is filled in the one-time set-up, so opening the window again does not refill it
    // here.
    if (BoxGacha* box = boxGachaScript.get()) box->Fill(prizeRate);
    WireButtons();
}

void ViewObserver_Kuji::WireButtons() {
    // Adds the press movement as a further listener beside the button's action. The pointer is
    // captured by value, as the parameter is gone by the time the listener runs.
    const auto press = [](engine::Button* button) {
        button->onClick().AddListener(
            [button] { GameManager::TapDownButtonMove(button->gameObject(), 1.0f); });
    };
    if (engine::Button* b = cancelButton.get()) {
        b->onClick().AddListener([this] {
            SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
            Close();
        });
        press(b);
    }
    if (engine::Button* b = lotteryButton.get()) {
        b->onClick().AddListener([this] {
            SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
            TapLotteryButton();
        });
        press(b);
    }
    if (engine::Button* b = closeButton.get()) press(b);
    selectRestY.assign(kSticks, 0.0f);
    for (int i = 0; i < kSticks; ++i) {
        engine::Button* b = At(lotterySelectButton, i);
        if (!b) continue;
        b->onClick().AddListener([this, i] { TapLotterySelectButton(i, -1, false); });
        // The height is taken before any bobbing starts; ShowSelectButtons returns the mark to it
        // and bobs around it.
        selectRestY[i] = b->transform()->localPosition().y;
    }
    for (int i = 0; i < kSticks; ++i) {
        engine::GameObject* stick = At(beforeStick, i);
        // PressSticks skips colliders on other layers, so a stick left on another layer could not
        // be picked by pressing it.
        if (stick) stick->SetLayer(kUiLayer);
    }
}

// ---- opening and closing ------------------------------------------------------------

bool ViewObserver_Kuji::Open() {
    engine::GameObject* w = window.get();
    if (!w) {
        engine::Debug::LogError("ViewObserver_Kuji: the scene gives no window");
        return false;
    }
    // Awake may not have run yet, and ResetSticks below writes the recorded rest positions back,
    // so they must exist by then.
    SetUp();
    w->SetActive(true);
    if (MenuViewUtility* menu = Window()) menu->SetCloseButtonAction([this] { BackKey(); });
    SaveManager& save = SaveManager::instance();
    if (!save.HasKey(kHelpKey)) {
        // The key is written when the help is shown, not when it is closed, so the help opens by
        // itself only the first time.
        save.Write(kHelpKey, true);
        Show(help.get(), true);
    }
    Show(spotlightBgImage ? spotlightBgImage->gameObject() : nullptr, false);
    Show(rankImage ? rankImage->gameObject() : nullptr, false);
    ResetSticks();
    ShowSelectButtons(false);
    Show(coverGrayObj.get(), true);
    isKujiSelect = false;
    isTapWait = false;
    ShowTickets();
    ShowKeeper();
    const KujiManager& kuji = KujiManager::instance();
    if (kuji.canKuji()) {
        ShowDrawButtons(true);
        SetTalk(Utils::ReplaceString(Text("kuji_TEXT_talk_text_talk1"), kuji.DrawsLeft()));
    }
    return true;
}

void ViewObserver_Kuji::Close() {
    // The pending LotteryMoveEnd has to go before the flags are cleared, or it would set isTapWait
    // again on a closed window. It has this as its target, while rankTween is not given that
    // target and is killed through its own handle.
    engine::Tweens::KillTarget(this);
    rankTween.Kill();
    isKujiSelect = false;
    isTapWait = false;
    moving = revealing = false;
    // Also stops the stick and tip tweens, which belong to the pieces' transforms and are not
    // reached by the kill above.
    ResetSticks();
    Show(window.get(), false);
    Show(help.get(), false);
}

void ViewObserver_Kuji::BackKey() {
    // The key closes the window only while a stick is being chosen. Once one is drawn the flag is
    // off, so the key cannot skip past a result that is still to come.
    if (isKujiSelect) {
        SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
        Close();
        return;
    }
    GameManager::instance().ShowBackTitleWindow();
}

// Goes straight to the popup for a rank that is already known, with no draw and no stick movement.
// The rank goes into getKujiId because OpenPopupObj reads it from there.
void ViewObserver_Kuji::ResumeChoice(int rank) {
    if (!Open()) return;
    // Open may just have shown the first-time help, which would be in the way of the popup.
    Show(help.get(), false);
    KujiManager::instance().getKujiId = rank;
    OpenPopupObj();
}

// ---- the draw ----------------------------------------------------------------------

void ViewObserver_Kuji::TapLotteryButton() {
    if (!KujiManager::instance().canKuji()) return;
    ShowSelectButtons(true);
    isKujiSelect = true;
    ShowButton(cancelButton, false);
    ShowButton(closeButton, false);
    ShowButton(lotteryButton, false);
    Show(coverGrayObj.get(), false);
    // Picks the first line about three times in ten and the second otherwise.
    SetTalk(Text(engine::Random::Range(0, 100) < 30 ? "kuji_TEXT_talk_text_talk6"
                                                    : "kuji_TEXT_talk_text_talk4"));
}

void ViewObserver_Kuji::TapLotterySelectButton(int index, int loadKujiId, bool isReload) {
    // One press can arrive twice, from the mark's button and from PressSticks. The first call
    // turns isKujiSelect off further down, so the second stops here and does not draw again.
    if (!isKujiSelect || index < 0 || index >= kSticks) return;
    KujiManager& kuji = KujiManager::instance();
    // The draw never runs on credit.
    if (!isReload && !kuji.canKuji()) return;
    BoxGacha* box = boxGachaScript.get();
    // Checked before Draw, so a scene without a box fails before anything is drawn.
    if (!box) throw DataError("ViewObserver_Kuji: the scene gives no boxGachaScript");
    SoundManager::instance().PlaySE(SoundData::SE::KUJI);
    int rank = 0;
    // A reload takes the rank from the argument and never calls Draw: index 2 with loadKujiId 1
    // shows rank 1 on the third stick. Without a reload Draw runs in both cases; a loadKujiId
    // other than -1 then replaces its result, and -1 keeps it.
    if (isReload) {
        kuji.isPresentSelect = true;
        kuji.getKujiId = loadKujiId;
        kuji.getKujiIndex = index;
        rank = loadKujiId;
    } else if (loadKujiId != -1) {
        rank = kuji.Draw(*box, index);
        rank = kuji.getKujiId = loadKujiId;
    } else {
        rank = kuji.Draw(*box, index);
    }
    // Follows the draw so that the label shows the count after it.
    ShowTickets();
    ShowSelectButtons(false);
    isKujiSelect = false;
    moving = true;

    engine::GameObject* stick = At(beforeStick, index);
    engine::GameObject* tip = At(beforeColor, index);
    engine::GameObject* stickEnd = At(afterStick, index);
    engine::GameObject* tipEnd = At(afterColor, index);
    if (!stick || !tip || !stickEnd || !tipEnd) {
        // Without the pieces the choice still comes: the tickets are spent.
        engine::Debug::LogError("ViewObserver_Kuji: stick " + std::to_string(index) +
                                " is missing pieces");
        moving = false;
        Reveal(rank);
        return;
    }
    // The stick and its tip are separate objects. They get the same offset, duration and ease so
    // that they travel together, ending 100 below the positions of their end markers.
    const engine::Vector3 down{0.0f, -100.0f, 0.0f};
    engine::DOMove(stick->transform(), stickEnd->transform()->position() + down, 0.8f)
        .SetEase(engine::Ease::InOutBack);
    engine::DOMove(tip->transform(), tipEnd->transform()->position() + down, 0.8f)
        .SetEase(engine::Ease::InOutBack);
    engine::DOLocalRotate(stick->transform(), {0.0f, 0.0f, 0.0f}, 0.8f);
    // Coloured as the movement starts, so the tip already shows the rank's colour on its way.
    if (auto* picture = tip->GetComponent<engine::Image>()) picture->SetColor(StickColor(rank));
    // Only this tween carries the callback. The four tweens last 0.8 seconds each, so the reveal
    // starts when the movement is over.
    engine::DOLocalRotate(tip->transform(), {0.0f, 0.0f, 0.0f}, 0.8f).OnComplete([this, rank] {
        moving = false;
        Reveal(rank);
    });
}

void ViewObserver_Kuji::Reveal(int rank) {
    revealing = true;
    engine::Image* spot = spotlightBgImage.get();
    if (spot) {
        spot->gameObject()->SetActive(true);
        spot->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        // The card appears after the 0.5 second delay and the 0.1 second fade, 0.6 seconds in
        // total. The tween is kept in rankTween so that Close and OpenPopupObj can cancel it
        // before then.
        rankTween = engine::DOFade(spot, 1.0f, 0.1f).SetDelay(0.5f).OnComplete([this, rank] {
            SoundManager::instance().PlaySE(SoundData::SE::GATYA_NEW);
            if (engine::Image* card = rankImage.get()) {
                card->SetSprite(RankSprite(rank));
                card->gameObject()->SetActive(true);
                card->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
                engine::DOScale(card->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
            }
            // The confetti is created under the window and needs both the prefab and the window.
            if (confettiObj && window) {
                engine::Object::Instantiate(*confettiObj, {0.0f, 0.0f, 0.0f}, window->transform());
            }
        });
    }
    // Stands outside the spotlight check, so the sequence goes on without that image. Taps count
    // from 0.1 seconds, before the card is up at 0.6; an early tap moves on to the popup, which
    // cancels the card.
    engine::Tweens::DelayedCall(0.1f, [this] { LotteryMoveEnd(); }).SetTarget(this);
}

void ViewObserver_Kuji::LotteryMoveEnd() {
    revealing = false;
    const int rank = KujiManager::instance().getKujiId;
    // Ranks count from 0 but are shown from 1: rank 0 puts 1 into the sentence, while the second
    // line's key keeps the raw number and ends in talk2_0.
    SetTalk(Utils::ReplaceString(Text("kuji_TEXT_talk_text_talk2"), rank + 1) + "\n" +
            Text("kuji_TEXT_talk_text_talk2_" + std::to_string(rank)));
    isTapWait = true;
}

void ViewObserver_Kuji::OpenPopupObj() {
    isTapWait = false;
    revealing = false;
    // With isTapWait cleared above, a delayed LotteryMoveEnd still pending would turn it back on
    // behind the popup.
    engine::Tweens::KillTarget(this);
    KujiManager& kuji = KujiManager::instance();
    ViewObserver_KujiPopup* popup = kujiPopupScript.get();
    if (!popup) throw DataError("ViewObserver_Kuji: the scene gives no kujiPopupScript");
    // Set before the popup is activated and initialised, so that it can already reach this window
    // in both steps.
    popup->kujiScript = this;
    popup->gameObject()->SetActive(true);
    popup->Init(kuji.getKujiId);
    ResetSticks();
    ShowTickets();
    // Prepares the window behind the popup for the next round, according to whether another draw
    // is possible.
    if (!kuji.canKuji()) {
        ShowDrawButtons(false);
        SetTalk(Text("kuji_TEXT_talk_text_talk5"));
    } else {
        ShowDrawButtons(true);
        SetTalk(Utils::ReplaceString(Text("kuji_TEXT_talk_text_talk3"), kuji.DrawsLeft()));
    }
    // A card still waiting for its fade would otherwise appear after it is hidden below.
    rankTween.Kill();
    Show(spotlightBgImage ? spotlightBgImage->gameObject() : nullptr, false);
    Show(rankImage ? rankImage->gameObject() : nullptr, false);
    Show(coverGrayObj.get(), true);
}

void ViewObserver_Kuji::PopupClosed() {
    // Tickets may have come back with an empty choice.
    ShowTickets();
    const KujiManager& kuji = KujiManager::instance();
    ShowDrawButtons(kuji.canKuji());
    // With no draw left the keeper's text is not touched.
    if (kuji.canKuji()) {
        SetTalk(Utils::ReplaceString(Text("kuji_TEXT_talk_text_talk3"), kuji.DrawsLeft()));
    }
}

// ---- every frame ----------------------------------------------------------------------

void ViewObserver_Kuji::Update() {
    engine::GameObject* w = window.get();
    if (!w || !w->activeSelf()) return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    // One press serves one step. The else keeps the press that picks a stick from also being taken
    // as the tap that opens the popup.
    if (isKujiSelect) {
        PressSticks();
    } else if (isTapWait) {
        OpenPopupObj();
    }
}

void ViewObserver_Kuji::PressSticks() {
    const engine::Vector2 at = engine::Input::pointerWorldPosition();
    if (at.y <= kPressFloor) return;
    for (engine::Collider2D* shape : engine::Physics2D::OverlapPointAll(at)) {
        const engine::GameObject* object = shape->gameObject();
        if (object->layer() != kUiLayer) continue;
        const std::string& name = object->name();
        // The stick number is the last character of the object's name, so a name ending in 3 gives
        // n = 3 and index 2, and one ending in 12 would count as 2. The cast is needed because
        // isdigit is undefined for negative char values.
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) continue;
        const int n = name.back() - '0';
        if (n < 1 || n > kSticks) continue;
        TapLotterySelectButton(n - 1, -1, false);
        // Stops at the first match, so overlapping sticks lead to a single pick.
        return;
    }
}

// ---- pieces ----------------------------------------------------------------------------

void ViewObserver_Kuji::ResetSticks() {
    if (engine::GameObject* holder = bgStick.get())
        holder->transform()->SetLocalPosition(initBgStickPos);
    for (int i = 0; i < kSticks; ++i) {
        const engine::Vector3 rest = i < static_cast<int>(initLotteryRotation.size())
                                         ? initLotteryRotation[i]
                                         : engine::Vector3{};
        if (engine::GameObject* stick = At(beforeStick, i)) {
            // A tween still running would move the stick away again after it has been put back, so
            // it is killed before the position is written. The tip below is treated the same way.
            engine::Tweens::KillTarget(stick->transform());
            stick->transform()->SetLocalPosition(initLotteryStickPos[i]);
            stick->transform()->SetLocalEulerAngles(rest);
        }
        if (engine::GameObject* tip = At(beforeColor, i)) {
            engine::Tweens::KillTarget(tip->transform());
            tip->transform()->SetLocalPosition(initLotteryColorPos[i]);
            tip->transform()->SetLocalEulerAngles(rest);
            if (auto* picture = tip->GetComponent<engine::Image>()) picture->SetColor(restTipColor);
        }
        // The after pieces are used only for their positions as targets of the movement, so they
        // are kept hidden.
        Show(At(afterStick, i), false);
        Show(At(afterColor, i), false);
    }
}

void ViewObserver_Kuji::ShowSelectButtons(bool on) {
    // The marks bob only while they show: an endless 0.6 s loop, 40 below rest and back.
    for (int i = 0; i < kSticks && i < static_cast<int>(selectRestY.size()); ++i) {
        engine::Button* b = At(lotterySelectButton, i);
        if (!b) continue;
        engine::Transform* t = b->transform();
        // The old loop is killed and the mark put back at rest first, so showing the marks twice
        // neither stacks two loops nor starts one from a lowered position.
        engine::Tweens::KillTarget(t);
        engine::Vector3 at = t->localPosition();
        at.y = selectRestY[i];
        t->SetLocalPosition(at);
        if (!on) continue;
        engine::Tweens::NewSequence()
            .Append(engine::DOLocalMoveY(t, selectRestY[i] - 40.0f, 0.3f))
            .Append(engine::DOLocalMoveY(t, selectRestY[i], 0.3f))
            .SetLoops(-1)
            .SetTarget(t);
    }
    // Separate from the loop above because it does not depend on selectRestY, so marks are shown
    // or hidden even before their heights are recorded.
    for (int i = 0; i < kSticks; ++i)
        ShowButton(lotterySelectButton.size() > size_t(i) ? lotterySelectButton[i] : nullptr, on);
}

// The cancel and lottery buttons appear together while a draw is possible; otherwise the close
// button takes their place.
void ViewObserver_Kuji::ShowDrawButtons(bool canDraw) {
    ShowButton(cancelButton, canDraw);
    ShowButton(lotteryButton, canDraw);
    ShowButton(closeButton, !canDraw);
}

void ViewObserver_Kuji::ShowTickets() {
    if (engine::Text* label = ticketNumText.get()) {
        label->SetText(std::to_string(GameManager::instance().nowLotteryTicket));
    }
}

void ViewObserver_Kuji::ShowKeeper() {
    engine::Image* picture = keeperImage.get();
    // The empty list must be ruled out here, since size() - 1 below would wrap around to a huge
    // number.
    if (!picture || keeperSprite.empty()) return;
    const Uncle_Aunt* keeper = engine::GameObject::FindObjectOfType<Uncle_Aunt>();
    // Picture 1 is for the aunt and picture 0 for anyone else, including when no keeper is found.
    // If only one picture is listed, the min below turns 1 into 0.
    const size_t who = keeper && keeper->type == Uncle_Aunt::TYPE::AUNT ? 1 : 0;
    picture->SetSprite(keeperSprite[std::min(who, keeperSprite.size() - 1)]);
}

void ViewObserver_Kuji::SetTalk(const std::string& text) {
    if (engine::Text* label = talkText.get()) label->SetText(text);
}

std::string ViewObserver_Kuji::RankSprite(int rank) const {
    if (rank >= 0 && rank < static_cast<int>(rankImageSprite.size())) return rankImageSprite[rank];
    engine::Debug::LogError("ViewObserver_Kuji: no rank picture for rank " + std::to_string(rank));
    // A rank outside the list falls back to the last picture, or to an empty name when there are
    // none, so the reveal goes on after the error is logged.
    return rankImageSprite.empty() ? std::string() : rankImageSprite.back();
}

engine::Color ViewObserver_Kuji::StickColor(int rank) const {
    if (rank >= 0 && rank < static_cast<int>(stickColor.size())) return stickColor[rank];
    // A rank without a colour leaves the tip as it looks at rest.
    return restTipColor;
}

ViewObserver_Kuji::Stage ViewObserver_Kuji::stage() const {
    const engine::GameObject* w = window.get();
    if (!w || !w->activeSelf()) return Stage::Closed;
    // The popup is asked before the flags. They are off by the time it is open, so the window
    // would otherwise count as Idle behind it.
    if (const ViewObserver_KujiPopup* popup = kujiPopupScript.get()) {
        if (popup->gameObject()->activeSelf()) {
            const auto* obtain = popup->kujiObtainScript.get();
            return obtain && obtain->gameObject()->activeSelf() ? Stage::Obtain : Stage::Prize;
        }
    }
    if (isKujiSelect) return Stage::Choosing;
    if (moving) return Stage::Moving;
    if (isTapWait) return Stage::TapWait;
    if (revealing) return Stage::Reveal;
    return Stage::Idle;
}

void ViewObserver_Kuji::ReadFields(engine::ComponentReader& reader) {
    const auto objects = [&reader](const char* key,
                                   std::vector<engine::Ref<engine::GameObject>>& into) {
        reader.Objects(key, engine::Need::Required,
                       [&into](std::vector<engine::GameObject*> found) {
                           // The callback captures the member list by reference, not the helper,
                           // so it does not depend on the helper staying alive.
                           into.assign(found.begin(), found.end());
                       });
    };
    const auto button = [&reader](const char* key, engine::Ref<engine::Button>& field) {
        reader.Object(key, engine::Need::Required,
                      [&field](engine::GameObject* o) { field = ComponentOf<engine::Button>(o); });
    };
    reader.Object("window", engine::Need::Required, [this](engine::GameObject* o) { window = o; });
    reader.Object("help", engine::Need::Required, [this](engine::GameObject* o) { help = o; });
    reader.Object("ticketNumText", engine::Need::Required,
                  [this](engine::GameObject* o) { ticketNumText = ComponentOf<engine::Text>(o); });
    reader.Object("talkText", engine::Need::Required,
                  [this](engine::GameObject* o) { talkText = ComponentOf<engine::Text>(o); });
    button("lotteryButton", lotteryButton);
    button("closeButton", closeButton);
    button("cancelButton", cancelButton);
    objects("beforeStick", beforeStick);
    objects("beforeColor", beforeColor);
    objects("afterStick", afterStick);
    objects("afterColor", afterColor);
    reader.Objects("lotterySelectButton", engine::Need::Required,
                   [this](std::vector<engine::GameObject*> found) {
                       lotterySelectButton.clear();
                       // An object without a Button still adds an empty reference. Skipping it
                       // would shift the later marks and tie them to the wrong sticks.
                       for (engine::GameObject* o : found)
                           lotterySelectButton.push_back(ComponentOf<engine::Button>(o));
                   });
    reader.Object("bgStick", engine::Need::Required,
                  [this](engine::GameObject* o) { bgStick = o; });
    if (reader.Has("initLotteryRotation")) {
        // Cleared first so that the listed angles replace the present ones instead of following
        // them. Each number is a rotation about z, so 15 becomes {0, 0, 15}.
        initLotteryRotation.clear();
        for (float z : reader.Floats("initLotteryRotation"))
            initLotteryRotation.push_back({0.0f, 0.0f, z});
    }
    // This and the other fields behind a Has check keep their present values when the key is
    // absent.
    if (reader.Has("stickColor")) stickColor = reader.Colors("stickColor");
    if (reader.Has("prizeRate")) prizeRate = reader.Ints("prizeRate");
    reader.Object("boxGachaScript", engine::Need::Required,
                  [this](engine::GameObject* o) { boxGachaScript = ComponentOf<BoxGacha>(o); });
    reader.Object("rankImage", engine::Need::Required,
                  [this](engine::GameObject* o) { rankImage = ComponentOf<engine::Image>(o); });
    if (reader.Has("rankImageSprite")) rankImageSprite = reader.Strings("rankImageSprite");
    reader.Object("spotlightBgImage", engine::Need::Required, [this](engine::GameObject* o) {
        spotlightBgImage = ComponentOf<engine::Image>(o);
    });
    reader.Object("coverGrayObj", engine::Need::Required,
                  [this](engine::GameObject* o) { coverGrayObj = o; });
    reader.Prefab("confettiObj", engine::Need::Required,
                  [this](const engine::GameObject* o) { confettiObj = o; });
    reader.Object("kujiPopupScript", engine::Need::Required, [this](engine::GameObject* o) {
        kujiPopupScript = ComponentOf<ViewObserver_KujiPopup>(o);
    });
    reader.Object("keeperImage", engine::Need::Required,
                  [this](engine::GameObject* o) { keeperImage = ComponentOf<engine::Image>(o); });
    if (reader.Has("keeperSprite")) keeperSprite = reader.Strings("keeperSprite");
}
