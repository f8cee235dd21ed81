/*
 * Plays an ending as a chain of timed steps, with stage_ naming the current one. SetEndingStory
 * resets the screen and runs the opening card, then OpenPanel shows the letter and waits for
 * TapCloseButton. The good ending goes on through ShowMontage, the normal one straight to
 * SetCongratulations, and both reach FinalTap. From there EndSummer turns the day and leaves the
 * scene, while EndReplay fades out and stays in it. Steps hand over in tween callbacks, so a step
 * whose image is missing must still start the next one.
 */
#include "ui/EndingStoryManager.h"

#include <algorithm>
#include <cstdio>

#include "core/AnalyticsService.h"
#include "core/ConstantParam.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "items/CollectionManager.h"
#include "ui/NightSequence.h"
#include "visitors/CharacterManager.h"
#include "visitors/StoryManager.h"

namespace {

// A null object gives an empty Ref, so the field callbacks in ReadFields can pass on what they
// receive unchecked.
template <class T>
engine::Ref<T> ComponentOf(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// The starting alpha is set before the tween is made, because DOFade runs from the current value
// to the target.
void Fade(engine::Image* image, float from, float to, float seconds) {
    if (!image) return;
    image->gameObject()->SetActive(true);
    image->SetAlpha(from);
    engine::DOFade(image, to, seconds);
}

void Hide(engine::Graphic* graphic) {
    if (graphic) graphic->gameObject()->SetActive(false);
}

// The good ending's montage: which pictures each step shows, from where they
// slide in, how long they take, and the pause before a step without a slide.
struct MontageStep {
    // Indexes into photoGrpImage and photoGrpInitPos, used without a range check, so they must
    // stay below the size of both.
    std::vector<int> pictures;
    // Runs parallel to pictures: offsets[k] belongs to pictures[k], so both lists need the same
    // length.
    std::vector<engine::Vector3> offsets;
    float seconds;
    float delay;
};

// The table is static and never changes, which lets MontageStep keep a reference to an entry
// inside a delayed callback. The slides take 0.1 + 0.1 + 0.09 + 0.08 + 0.08 = 0.45 s and the last
// three steps 0.1 s each with their pause, so the montage lasts about 0.75 s.
const std::vector<MontageStep>& Montage() {
    static const std::vector<MontageStep> steps = {
        {{0}, {{50, -50, 0}}, 0.1f, 0.0f},
        {{1}, {{50, 50, 0}}, 0.1f, 0.0f},
        {{2, 3}, {{-50, 30, 0}, {-50, 30, 0}}, 0.09f, 0.0f},
        {{4}, {{50, 50, 0}}, 0.08f, 0.0f},
        {{5, 6}, {{50, 30, 0}, {-50, -30, 0}}, 0.08f, 0.0f},
        {{7}, {{0, 0, 0}}, 0.05f, 0.05f},
        {{8}, {{0, 0, 0}}, 0.05f, 0.05f},
        {{9}, {{0, 0, 0}}, 0.05f, 0.05f},
    };
    return steps;
}

// Seconds the finished montage stays up before the congratulation starts.
constexpr float kAfterMontage = 0.4f;

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// stage added without a name.
const char* EndingStoryManager::StageName(Stage stage) {
    switch (stage) {
        case Stage::None:
            return "none";
        case Stage::YearsLater:
            return "yearsLater";
        case Stage::Letter:
            return "letter";
        case Stage::Opened:
            return "opened";
        case Stage::Montage:
            return "montage";
        case Stage::Congratulation:
            return "congratulation";
        case Stage::FinalTap:
            return "finalTap";
        case Stage::Leaving:
            return "leaving";
        case Stage::ReplayClosing:
            return "replayClosing";
        case Stage::ReplayMessage:
            return "replayMessage";
    }
    return "?";
}

void EndingStoryManager::Start() {
    if (engine::Button* letter = storyCloseButton.get())
        letter->onClick().AddListener([this] { TapCloseButton(); });
    // The resting positions are taken once, before anything slides. The montage and the final
    // photo start at an offset from them and move back to them, so reading them again in mid-slide
    // would shift the pictures for good.
    if (!initPos_) {
        initPos_ = true;
        if (engine::Image* photo = photoImage.get())
            photoImageInitPos = photo->transform()->localPosition();
        for (int i = 0; i < kPhotoCount; ++i) {
            if (engine::Image* picture = photoGrpImage[i].get())
                photoGrpInitPos[i] = picture->transform()->localPosition();
        }
    }
    // The twinkle breathes in and out, mirrored each time, for as long as
    // the game runs.
    if (engine::Image* twinkle = endingEffectImage.get()) {
        twinkle->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        engine::Transform* at = twinkle->transform();
        // One round takes 2.4 s. The callback runs when the alpha is back at 0, so the flip is not
        // seen: a scale of (1, 1) becomes (-1, -1), which looks like a half turn, and the next
        // round turns it back.
        twinkle_ = engine::Tweens::NewSequence()
                       .Append(engine::DOFade(twinkle, 1.0f, 1.2f))
                       .Append(engine::DOFade(twinkle, 0.0f, 1.2f))
                       .AppendCallback([at] {
                           const engine::Vector3 s = at->localScale();
                           at->SetLocalScale({-s.x, -s.y, s.z});
                       })
                       .SetLoops(-1)
                       .SetTarget(twinkle);
    }
}

// Covers both the opening card and the letter panel. OpenPanel switches the panel on before it
// hides the card, so the answer does not drop to false between the two.
bool EndingStoryManager::isShowEnding() const {
    return (endingObj && endingObj->activeInHierarchy()) ||
           (endingYearsLaterBgImage && endingYearsLaterBgImage->gameObject()->activeInHierarchy());
}

std::string EndingStoryManager::Localized(const std::string& key) const {
    return LocalizeManager::instance().GetString(key);
}

// The flag has to be set after SetEndingStory, which clears it.
void EndingStoryManager::PlayReplay(int id) {
    SetEndingStory(id);
    replay_ = true;
}

// Starts ending 0, the good one, or 1, the normal one; another id is logged and played as 1.
// Whatever an earlier run left behind is put back first, so an ending can be played several times
// in one scene.
void EndingStoryManager::SetEndingStory(int id) {
    if (id != 0 && id != 1) {
        engine::Debug::LogError("there is no ending " + std::to_string(id) +
                                "; the normal one plays");
        id = 1;
    }
    endingId = id;
    // At -1, Update does not take a tap as the closing one. SetCongratulations sets 0 when it may.
    tapState = -1;
    replay_ = false;
    const bool good = id == 0;
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->gameObject()->SetActive(true);
    if (engine::Text* label = text.get()) label->gameObject()->SetActive(true);
    // Undoes TapCloseButton, which disables the letter, changes its picture and hides it together
    // with the scroll view.
    if (engine::Button* letter = storyCloseButton.get()) {
        letter->gameObject()->SetActive(true);
        letter->SetInteractable(true);
        if (auto* picture = letter->GetComponent<engine::Image>())
            picture->SetSprite("btnLetter01");
        letter->transform()->SetLocalScale({1, 1, 1});
    }
    StartWobble();

    if (engine::Image* photo = photoImage.get())
        photo->SetSprite(good ? "goodEndPhoto" : "normalEndPhoto");
    if (engine::Image* bg = bgImage.get()) bg->SetSprite(good ? "goodEndBg" : "normaleEndBg");
    if (engine::Image* title = congratulationsTextImage.get())
        title->SetSprite(good ? "goodEndTitle" : "normalEndTitle");

    stage_ = Stage::YearsLater;
    if (engine::Image* card = endingYearsLaterBgImage.get()) card->gameObject()->SetActive(true);
    // The card's text takes 2 s to appear, stays for 1 s and needs 1 s to go. Without a text the
    // sequence waits the same 4 s, so the timing does not depend on it.
    engine::Sequence card = engine::Tweens::NewSequence();
    if (engine::Text* label = endingYearsLaterText.get()) {
        label->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        card.Append(engine::DOFade(label, 1.0f, 2.0f))
            .AppendInterval(1.0f)
            .Append(engine::DOFade(label, 0.0f, 1.0f));
    } else {
        card.AppendInterval(4.0f);
    }
    card.AppendCallback([this] {
            engine::Image* flash = endingFlashCoverImage.get();
            if (!flash) {
                OpenPanel();
                return;
            }
            // The cover fades up to full white in 0.5 s, and only then does OpenPanel swap the
            // card for the letter behind it. Without a cover the swap happens at once.
            flash->gameObject()->SetActive(true);
            flash->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
            engine::DOFade(flash, 1.0f, 0.5f).OnComplete([this] { OpenPanel(); });
        })
        .SetTarget(this);
}

// Runs under the white cover: sets up the background and the letter, hides the card and then fades
// the cover away over 0.8 s.
void EndingStoryManager::OpenPanel() {
    stage_ = Stage::Letter;
    if (engine::Image* bg = bgImage.get()) {
        bg->gameObject()->SetActive(true);
        bg->SetColor(engine::Color::white());
    }
    if (engine::GameObject* panel = endingObj.get()) panel->SetActive(true);
    char key[24];
    // The text keys count from 1 and endingId from 0, so the good ending reads ENDING01 and the
    // normal one ENDING02.
    std::snprintf(key, sizeof key, "ENDING%02d", endingId + 1);
    if (engine::Text* label = text.get()) {
        label->SetText(Localized(key));
        // The text stays invisible until SizeText has measured it 0.1 s later, so the change of
        // its size is not seen.
        label->SetAlpha(0.0f);
    }
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
    engine::Tweens::DelayedCall(0.1f, [this] { SizeText(); }).SetTarget(this);
    Hide(endingYearsLaterBgImage.get());
    if (engine::Image* flash = endingFlashCoverImage.get()) {
        engine::DOFade(flash, 0.0f, 0.8f).OnComplete([flash] { Hide(flash); });
    }
}

// Fits the scroll content to the text and puts the button below it. With a margin of 40, a text
// 900 high and a button of 120, the content becomes 40 + 900 + 120 + 40 = 1100 high. The button's
// centre goes to -40 - 900 - 60 = -1000, so its lower edge at -1060 leaves 40 free.
void EndingStoryManager::SizeText() {
    engine::Text* label = text.get();
    if (!label) return;
    const float height = label->preferredHeight();
    label->transform()->SetSizeDelta({label->transform()->sizeDelta().x, height});
    if (engine::GameObject* content = countentRectTransform.get()) {
        // The margin the text keeps from the content's top, kept under the
        // button too.
        const float margin = -label->transform()->localPosition().y;
        const float button = storyCloseButton ? storyCloseButton->transform()->sizeDelta().y : 0.0f;
        content->transform()->SetSizeDelta(
            {content->transform()->sizeDelta().x, margin + height + button + margin});
        if (storyCloseButton) {
            storyCloseButton->transform()->SetLocalPosition(
                {0.0f, -margin - height - button * 0.5f, 0.0f});
        }
    }
    // The scroll position is a fraction of the content, whose height has just changed, so it is
    // set to the top again before the text appears.
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
    engine::DOFade(label, 1.0f, 4.0f);
}

// Scrolls the letter, then takes a released tap for at most one of the two waiting states. The
// else keeps the tap that ends the ending from also closing the message.
void EndingStoryManager::Update() {
    if (endingObj && endingObj->activeInHierarchy()) Scroll(engine::Time::deltaTime());
    if (!engine::Input::GetMouseButtonUp(0)) return;
    if (tapState == 0) {
        FinalTap();
    } else if (stage_ == Stage::ReplayMessage) {
        CloseMessage();
    }
}

// The position runs from 1 at the top to 0 at the bottom, so the distance is divided by the
// content height. It starts from the scroll view's current value, not a stored one, so a position
// the player dragged to is carried on from. At 0 it stops.
void EndingStoryManager::Scroll(float dt) {
    engine::ScrollRect* scroll = scrollRect.get();
    engine::GameObject* content = countentRectTransform.get();
    if (!scroll || !content) return;
    const float height = content->transform()->sizeDelta().y;
    if (height <= 0.0f) return;
    const float at = scroll->verticalNormalizedPosition();
    if (at <= 0.0f) return;
    scroll->SetVerticalNormalizedPosition(std::max(0.0f, at - dt * kScrollSpeed / height));
}

// Shakes the letter with three swings to 10 degrees and back, 0.2 s each, repeated until
// StopWobble. The old sequence is stopped first so that two never turn the same transform.
void EndingStoryManager::StartWobble() {
    StopWobble();
    engine::Button* letter = storyCloseButton.get();
    if (!letter) return;
    engine::Transform* at = letter->transform();
    engine::Sequence swing = engine::Tweens::NewSequence();
    for (int half = 0; half < 3; ++half) {
        swing.Append(engine::DOLocalRotate(at, {0, 0, 10}, 0.1f))
            .Append(engine::DOLocalRotate(at, {0, 0, 0}, 0.1f));
    }
    swing.SetLoops(-1).SetDelay(1.5f).SetTarget(at);
    wobble_ = swing;
}

// Killing the sequence can leave the letter tilted in mid-swing, so the angle is set back to zero.
void EndingStoryManager::StopWobble() {
    wobble_.Kill();
    if (engine::Button* letter = storyCloseButton.get())
        letter->transform()->SetLocalEulerAngles({0, 0, 0});
}

// Accepts the tap only in the Letter stage and leaves that stage at once, so a second tap during
// the animation cannot start another sequence. The animation takes 0.15 + 0.15 + 0.1 = 0.4 s
// before the letter is hidden and the ending goes on.
void EndingStoryManager::TapCloseButton() {
    engine::Button* letter = storyCloseButton.get();
    if (stage_ != Stage::Letter || !letter) return;
    stage_ = Stage::Opened;
    letter->SetInteractable(false);
    if (auto* picture = letter->GetComponent<engine::Image>()) picture->SetSprite("btnLetter02");
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    StopWobble();
    engine::Transform* at = letter->transform();
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(at, 1.2f, 0.15f))
        .Append(engine::DOScale(at, 1.0f, 0.15f).SetEase(engine::Ease::OutBack, 10.0f))
        .AppendInterval(0.1f)
        .AppendCallback([this] {
            // Despite its name, this cover is shown for both endings, since it comes before the
            // choice by endingId.
            if (engine::Image* cover = goodEndCoverImage.get()) {
                cover->SetColor({1.0f, 1.0f, 1.0f, 0.2f});
                Fade(cover, 0.2f, 0.4f, 0.5f);
            }
            if (engine::ScrollRect* scroll = scrollRect.get())
                scroll->gameObject()->SetActive(false);
            if (engine::Button* button = storyCloseButton.get())
                button->gameObject()->SetActive(false);
            if (endingId == 0) {
                ShowMontage();
            } else {
                SetCongratulations();
            }
        })
        .SetTarget(this);
}

void EndingStoryManager::FillPhotos() {
    // The photos the player holds come first, the montage's own pictures
    // fill the places left.
    std::vector<std::string> pictures;
    // Lower ids come first, and the loop stops once the places are filled, so photos beyond
    // kPhotoCount are left out.
    if (const CollectionManager* entries = CollectionManager::FindInstance()) {
        const auto& rows = entries->table().list;
        for (size_t id = 0; id < rows.size() && pictures.size() < kPhotoCount; ++id) {
            if (rows[id].SUBTYPE == CollectionManager::kPhoto &&
                entries->HasCollection(static_cast<int>(id)))
                pictures.push_back(entries->GetSprite(static_cast<int>(id)));
        }
    }
    // Filling starts at the front of photoGrpSprite, not at the matching place: with three photos
    // held, its entry 0 lands in place 3.
    for (size_t i = 0; pictures.size() < kPhotoCount && i < photoGrpSprite.size(); ++i)
        pictures.push_back(photoGrpSprite[i]);
    for (int i = 0; i < kPhotoCount; ++i) {
        engine::Image* picture = photoGrpImage[i].get();
        if (picture && i < static_cast<int>(pictures.size())) picture->SetSprite(pictures[i]);
    }
}

// Pictures are hidden and made opaque before the first step, because EndReplay leaves them at an
// alpha of 0.7. The sprites are set while nothing is shown yet.
void EndingStoryManager::ShowMontage() {
    stage_ = Stage::Montage;
    FillPhotos();
    if (engine::GameObject* group = photoGrpObj.get()) group->SetActive(true);
    for (int i = 0; i < kPhotoCount; ++i) {
        if (engine::Image* picture = photoGrpImage[i].get()) {
            picture->gameObject()->SetActive(false);
            picture->SetAlpha(1.0f);
        }
    }
    MontageStep(0);
}

// Shows one step and calls itself for the next when the slide is over. Past the last step it waits
// kAfterMontage and goes on to SetCongratulations.
void EndingStoryManager::MontageStep(size_t step) {
    const auto& steps = Montage();
    if (step >= steps.size()) {
        engine::Tweens::DelayedCall(kAfterMontage, [this] {
            SetCongratulations();
        }).SetTarget(this);
        return;
    }
    // Inside the class the plain name means this method, so the struct needs the leading ::.
    const ::MontageStep& s = steps[step];
    engine::Tweens::DelayedCall(s.delay, [this, step, &s] {
        engine::Tween last;
        for (size_t k = 0; k < s.pictures.size(); ++k) {
            const int i = s.pictures[k];
            engine::Image* picture = photoGrpImage[i].get();
            if (!picture) continue;
            picture->gameObject()->SetActive(true);
            picture->transform()->SetLocalPosition(photoGrpInitPos[i] + s.offsets[k]);
            last = engine::DOLocalMove(picture->transform(), photoGrpInitPos[i], s.seconds);
        }
        // The pictures of a step share one duration, so the last tween made ends with the others
        // and can stand for the whole step. If no picture was there, a plain delay of the same
        // length keeps the chain going.
        if (last.IsActive()) {
            last.OnComplete([this, step] { MontageStep(step + 1); });
        } else {
            engine::Tweens::DelayedCall(s.seconds, [this, step] {
                MontageStep(step + 1);
            }).SetTarget(this);
        }
    }).SetTarget(this);
}

// Brings in the photo for 0.5 s, then the title for 1 s, and only then allows the closing tap. A
// missing photo goes straight to the title, and a missing title straight to the tap, so the ending
// cannot get stuck here.
void EndingStoryManager::SetCongratulations() {
    stage_ = Stage::Congratulation;
    if (confettiObj) {
        engine::Object::Instantiate(*confettiObj, {0.0f, 0.0f, 0.0f}, transform());
    }
    engine::Image* photo = photoImage.get();
    // Copied into the tween's callback below, so it may run after this method has returned. It
    // captures only this.
    auto titleCard = [this] {
        if (engine::Image* twinkle = endingEffectImage.get())
            twinkle->gameObject()->SetActive(true);
        engine::Image* title = congratulationsTextImage.get();
        if (!title) {
            tapState = 0;
            stage_ = Stage::FinalTap;
            return;
        }
        title->gameObject()->SetActive(true);
        title->SetAlpha(0.0f);
        engine::DOFade(title, 1.0f, 1.0f).OnComplete([this] {
            tapState = 0;
            stage_ = Stage::FinalTap;
        });
    };
    if (!photo) {
        titleCard();
        return;
    }
    photo->gameObject()->SetActive(true);
    photo->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    photo->transform()->SetLocalPosition(photoImageInitPos + engine::Vector3{-50, 50, 0});
    engine::DOLocalMove(photo->transform(), photoImageInitPos, 0.5f);
    engine::DOFade(photo, 1.0f, 0.5f).OnComplete(titleCard);
}

// tapState leaves 0 first, so another tap cannot finish the ending twice. The summer ends only for
// a real ending during the night event; a replay, or an ending played outside that event, just
// closes.
void EndingStoryManager::FinalTap() {
    tapState = 1;
    if (!replay_ && DayManager::instance().GetIsNightEvent()) {
        EndSummer();
    } else {
        EndReplay();
    }
}

void EndingStoryManager::EndSummer() {
    stage_ = Stage::Leaving;
    // The day is turned before leave runs, and SendEnd depends on that when it reads loopCount.
    DayManager::instance().SetNextDay();
    CharacterManager::instance().AddFriendPoint();
    NightSequence::resultsFinish();
    engine::Image* flash = endingFlashCoverImage.get();
    // Captures nothing and calls only singletons and static methods, so it needs nothing from this
    // object when the 2 s flash is over.
    auto leave = [] {
        SaveManager& save = SaveManager::instance();
        // Both flags are written before BackTitle, whose reload branch saves everything and then
        // leaves the scene.
        save.Write(kFromEndingKey, true);
        save.Write(kAddMagicalClockKey, true);
        StoryManager::instance().ResetIsGetLoop();
        SendEnd();
        BackTitle();
    };
    if (!flash) {
        leave();
        return;
    }
    flash->gameObject()->SetActive(true);
    flash->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    engine::DOFade(flash, 1.0f, 2.0f).OnComplete(leave);
}

void EndingStoryManager::SendEnd() {
    // The loop has already turned: the summer that ended is the one before.
    const int loop = DayManager::instance().loopCount;
    char name[32];
    // A loopCount up to 1 is sent as 1 and a higher one as 2, so later loops share one name. With
    // loopCount 3 and a dayMax of 31 the event is end_2_831.
    std::snprintf(name, sizeof name, "end_%d_8%02d", loop <= 1 ? 1 : 2,
                  ConstantParam::instance().GetIntValue("dayMax"));
    AnalyticsService::Send(name);
}

void EndingStoryManager::BackTitle() {
    if (engine::SceneManager::HasScene("top")) {
        GameManager::instance().BackTitle();
        return;
    }
    // No title scene yet: the game scene starts again on the saved state,
    // as the title would start it.
    SaveManager::instance().Write("backTitle", true);
    // Saving must come before the load, because the scene starts again from the saved state.
    GameManager::instance().AllSave();
    engine::SceneManager::LoadScene("main");
}

// Fades the closing screen out over 1 s and lets ReplayClosed tidy up after the same time.
void EndingStoryManager::EndReplay() {
    stage_ = Stage::ReplayClosing;
    // The twinkle is hidden at once: its endless sequence from Start keeps driving its alpha, so a
    // fade would compete with it.
    Hide(endingEffectImage.get());
    for (engine::Image* image : {congratulationsTextImage.get(), photoImage.get(), bgImage.get(),
                                 goodEndCoverImage.get()}) {
        if (image) engine::DOFade(image, 0.0f, 1.0f);
    }
    engine::Tweens::DelayedCall(1.0f, [this] { ReplayClosed(); }).SetTarget(this);
    // ShowMontage is what turns the group on, so this applies after the good ending. The picture
    // in the last place switches the whole group off when its fade ends.
    if (engine::GameObject* group = photoGrpObj.get(); group && group->activeSelf()) {
        for (int i = 0; i < kPhotoCount; ++i) {
            engine::Image* picture = photoGrpImage[i].get();
            if (!picture) continue;
            const bool last = i == kPhotoCount - 1;
            engine::DOFade(picture, 0.0f, 1.0f).OnComplete([picture, group, last] {
                picture->SetAlpha(0.7f);
                if (last) group->SetActive(false);
            });
        }
    }
}

// Switches off what has faded out and gives the background its full colour back for the next run.
// If chracterCanvas is showing, the replay ends here without a message; otherwise the closing text
// waits for a tap.
void EndingStoryManager::ReplayClosed() {
    if (engine::GameObject* panel = endingObj.get()) panel->SetActive(false);
    Hide(photoImage.get());
    Hide(goodEndCoverImage.get());
    Hide(congratulationsTextImage.get());
    if (engine::Image* bg = bgImage.get()) bg->SetColor(engine::Color::white());
    if (chracterCanvas && chracterCanvas->activeInHierarchy()) {
        stage_ = Stage::None;
        replay_ = false;
        tapState = -1;
        return;
    }
    const std::vector<std::string>& closing = endingId == 1 ? endText_normal : endText_good;
    if (engine::GameObject* window = textWindowGrpObj.get()) window->SetActive(true);
    // Only the first entry of the list is shown. An empty list leaves the window with the text it
    // had.
    if (engine::Text* label = textWindowText.get(); label && !closing.empty()) {
        label->SetText(Localized(closing.front()));
    }
    // Goes from 1 to 2, so it is not 0 and Update sends the next tap to CloseMessage instead of
    // FinalTap.
    ++tapState;
    stage_ = Stage::ReplayMessage;
}

// Leaves tapState as it is; the next SetEndingStory sets it back to -1.
void EndingStoryManager::CloseMessage() {
    if (engine::GameObject* window = textWindowGrpObj.get()) window->SetActive(false);
    stage_ = Stage::None;
    replay_ = false;
}

void EndingStoryManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject::ReadFields(reader);
    using engine::Need;
    // The inner lambda refers to the member behind field, not to a local of this method, so it
    // would stay valid even if it were called after ReadFields returns.
    auto image = [&reader](const char* key, engine::Ref<engine::Image>& field) {
        reader.Object(key, Need::Required,
                      [&field](engine::GameObject* o) { field = ComponentOf<engine::Image>(o); });
    };
    reader.Object("endingObj", Need::Required, [this](engine::GameObject* o) { endingObj = o; });
    reader.Object("text", Need::Required,
                  [this](engine::GameObject* o) { text = ComponentOf<engine::Text>(o); });
    reader.Object("scrollRect", Need::Required, [this](engine::GameObject* o) {
        scrollRect = ComponentOf<engine::ScrollRect>(o);
    });
    reader.Object("countentRectTransform", Need::Required,
                  [this](engine::GameObject* o) { countentRectTransform = o; });
    reader.Object("storyCloseButton", Need::Required, [this](engine::GameObject* o) {
        storyCloseButton = ComponentOf<engine::Button>(o);
    });
    image("bgImage", bgImage);
    image("photoImage", photoImage);
    image("congratulationsTextImage", congratulationsTextImage);
    image("endingEffectImage", endingEffectImage);
    image("endingYearsLaterBgImage", endingYearsLaterBgImage);
    reader.Object("endingYearsLaterText", Need::Required, [this](engine::GameObject* o) {
        endingYearsLaterText = ComponentOf<engine::Text>(o);
    });
    image("endingFlashCoverImage", endingFlashCoverImage);
    image("goodEndCoverImage", goodEndCoverImage);
    reader.Object("photoGrpObj", Need::Required,
                  [this](engine::GameObject* o) { photoGrpObj = o; });
    // Entries beyond the array's size are dropped, and a shorter list leaves the remaining places
    // empty, which the photo code checks for.
    reader.Objects("photoGrpImage", Need::Required, [this](std::vector<engine::GameObject*> list) {
        for (size_t i = 0; i < list.size() && i < photoGrpImage.size(); ++i)
            photoGrpImage[i] = ComponentOf<engine::Image>(list[i]);
    });
    reader.Prefab("confettiObj", Need::Required,
                  [this](const engine::GameObject* o) { confettiObj = o; });
    // The one optional object here. Without it ReplayClosed goes on to the closing message.
    reader.Object("chracterCanvas", Need::Optional,
                  [this](engine::GameObject* o) { chracterCanvas = o; });
    reader.Object("textWindowGrpObj", Need::Required,
                  [this](engine::GameObject* o) { textWindowGrpObj = o; });
    reader.Object("textWindowText", Need::Required,
                  [this](engine::GameObject* o) { textWindowText = ComponentOf<engine::Text>(o); });
    endText_normal = reader.Strings("endText_normal");
    endText_good = reader.Strings("endText_good");
    photoGrpSprite = reader.Strings("photoGrpSprite");
}

// A copied component still refers to the original's objects, so these references are exchanged for
// the clone's own. A new scene reference needs a line here too, or the clone would drive the
// original's screen. confettiObj is left as it is, being a prefab that is only instantiated.
void EndingStoryManager::OnCloned(const engine::CloneMap& map) {
    endingObj = map.Remap(endingObj);
    text = map.Remap(text);
    scrollRect = map.Remap(scrollRect);
    countentRectTransform = map.Remap(countentRectTransform);
    storyCloseButton = map.Remap(storyCloseButton);
    bgImage = map.Remap(bgImage);
    photoImage = map.Remap(photoImage);
    congratulationsTextImage = map.Remap(congratulationsTextImage);
    endingEffectImage = map.Remap(endingEffectImage);
    endingYearsLaterBgImage = map.Remap(endingYearsLaterBgImage);
    endingYearsLaterText = map.Remap(endingYearsLaterText);
    endingFlashCoverImage = map.Remap(endingFlashCoverImage);
    goodEndCoverImage = map.Remap(goodEndCoverImage);
    photoGrpObj = map.Remap(photoGrpObj);
    for (auto& picture : photoGrpImage) picture = map.Remap(picture);
    chracterCanvas = map.Remap(chracterCanvas);
    textWindowGrpObj = map.Remap(textWindowGrpObj);
    textWindowText = map.Remap(textWindowText);
}
