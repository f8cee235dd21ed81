/*
 * Runs one notice card through a queue of returned items. Init fills the card for an item id and
 * brings it in with fades and a slide; the end of the last fade opens isTap and starts the
 * dropping loops. Update rebuilds the text from colorTagNum, so tweening that number fades the
 * coloured names. A press shuts isTap, fades the card out and then either runs Init with the next
 * refund item or Close. Awake has to record the rest positions before Init can slide the parts.
 */
#include "ui/ViewObserver_PutBackItem.h"

#include <cstdio>

#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "items/ItemManager.h"
#include "outing/OdekakeManager.h"

namespace {

// Shared by the fades, the slide and the tag's alpha, so the whole card comes and goes together.
constexpr float kFade = 0.25f;

// Ends any tween still running on the graphic before setting the starting alpha, so two fades do
// not pull at one value. A missing graphic runs done at once: callers hang their next step on it,
// and the card would otherwise stop there.
void Fade(engine::Graphic* g, float from, float to, std::function<void()> done = nullptr) {
    if (!g) {
        if (done) done();
        return;
    }
    engine::Tweens::KillTarget(g);
    g->SetAlpha(from);
    auto tween = engine::DOFade(g, to, kFade).SetEase(engine::Ease::Linear);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace

// The alpha is clamped to 0..255 so it fits two hex digits: 128 gives <color="#FF9D5F80">, and 300
// is written as FF.
std::string ViewObserver_PutBackItem::ColorTag(int alpha) {
    char tag[40];
    std::snprintf(tag, sizeof tag, "<color=\"#FF9D5F%02X\">", std::clamp(alpha, 0, 255));
    return tag;
}

// The category picks the sentence: one category has a text that names only the item, the others
// name giver and item. A category outside the listed ones leaves the giver's name empty. Both
// names carry the tag, so they take their alpha from colorTagNum.
std::string ViewObserver_PutBackItem::BuildText() const {
    LocalizeManager& texts = LocalizeManager::instance();
    const std::string tag = ColorTag(colorTagNum);
    if (itemCategory == "あまり会ったこと無い人") {
        return Utils::ReplaceString(texts.GetString("PUT_BACK_ITEM_TEXT2"), "", tag + itemName);
    }
    std::string giver;
    if (itemCategory == "おねえちゃん") giver = texts.GetString("NAME_CHARA06");
    if (itemCategory == "さやか") giver = texts.GetString("NAME_CHARA09");
    if (itemCategory == "友達") giver = texts.GetString("ITEM_EFFECT_FRIEND");
    return Utils::ReplaceString(texts.GetString("PUT_BACK_ITEM_TEXT1"), tag + giver,
                                tag + itemName);
}

// Keeps one entry per part, a zero vector for a missing one, so that the indexes of initPos_ and
// moveObj stay matched.
void ViewObserver_PutBackItem::Awake() {
    initPos_.clear();
    for (const auto& part : moveObj) {
        initPos_.push_back(part ? part->transform()->localPosition() : engine::Vector3{});
    }
    if (engine::Image* picture = itemImage.get())
        picture->transform()->SetLocalScale({0.65f, 0.65f, 1});
}

// Also called from Update's fade-out for the next item, so it must undo whatever the last notice
// left behind. An id that is no row clears name and category but leaves the picture's sprite as it
// was.
void ViewObserver_PutBackItem::Init(int id) {
    itemId = id;
    isTap = false;
    if (engine::Image* bg = bgImage.get()) {
        // The last notice of a run fades the background to 0; without this a reopened window would
        // have none.
        engine::Tweens::KillTarget(bg);
        bg->SetColor(engine::Color::white());
    }
    ItemManager& items = ItemManager::instance();
    if (items.IsRow(id)) {
        if (engine::Image* picture = itemImage.get()) picture->SetSprite(items.GetSprite(id));
        itemName = items.GetItemName(id);
        itemCategory = items.Row(id).CATEGORY;
    } else {
        itemName.clear();
        itemCategory.clear();
    }
    // The loops move and fade the same images, so they are stopped before the positions are reset
    // and the new fades begin.
    loopTween1_.Kill();
    loopTween2_.Kill();
    for (engine::Image* g : {itemImage.get(), balloonImage.get()}) {
        if (!g) continue;
        engine::Tweens::KillTarget(g->transform());
        g->transform()->SetLocalPosition({0, 0, 0});
    }
    // Each part starts 100 to the right of its recorded place and slides home: a rest x of 40
    // starts at 140. Working from the recorded place, not the current one, keeps repeated calls
    // from shifting the parts.
    for (size_t i = 0; i < moveObj.size() && i < initPos_.size(); ++i) {
        engine::GameObject* part = moveObj[i].get();
        if (!part) continue;
        engine::Transform* t = part->transform();
        engine::Tweens::KillTarget(t);
        t->SetLocalPosition(initPos_[i] + engine::Vector3{100, 0, 0});
        engine::DOLocalMove(t, initPos_[i], kFade);
    }
    Fade(infoText.get(), 0, 1);
    Fade(itemImage.get(), 0, 1);
    Fade(balloonImage.get(), 0, 1);
    // Counts the tag's alpha from 0 to 255 alongside the label's own fade; Update turns each value
    // into text.
    colorTagNum = 0;
    engine::Tweens::To<float>([this] { return static_cast<float>(colorTagNum); },
                              [this](const float& v) { colorTagNum = static_cast<int>(v); }, 255.0f,
                              kFade)
        .SetTarget(this);
    // This fade carries the follow-up for the whole card. Presses count only from here on, and the
    // loops wait too, because they write the same alpha the item and balloon fades are still
    // using.
    Fade(sousukeImage.get(), 0, 1, [this] {
        isTap = true;
        StartLoops();
    });
}

// One round waits 0.5 s, puts the image back at its start with full alpha, then drops it by 120
// while it fades for 0.65 s: 1.15 s in all, repeated until killed. The reset is needed because a
// drop ends low and invisible. With the transform as target, Init's KillTarget reaches the loop as
// well.
void ViewObserver_PutBackItem::StartLoops() {
    const auto loop = [](engine::Image* g) -> engine::Tween {
        if (!g) return {};
        engine::Transform* t = g->transform();
        return engine::Tweens::NewSequence()
            .AppendInterval(0.5f)
            .AppendCallback([g, t] {
                g->SetAlpha(1);
                t->SetLocalPosition({0, 0, 0});
            })
            .Append(engine::DOLocalMoveY(t, -120, 0.65f))
            .Join(engine::DOFade(g, 0, 0.65f))
            .SetLoops(-1)
            .SetTarget(t);
    };
    loopTween1_ = loop(itemImage.get());
    loopTween2_ = loop(balloonImage.get());
}

void ViewObserver_PutBackItem::Update() {
    // Stands before the press check, so the names keep fading while presses are not accepted.
    if (engine::Text* label = infoText.get()) label->SetText(BuildText());
    if (!isTap || !engine::Input::GetMouseButtonDown(0)) return;
    // Shut until the next Init has faded in, so a second press during the fade-out cannot start it
    // twice.
    isTap = false;
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    // The loops must end before the fade-out, which sets the alpha to 1 first; an image caught in
    // mid-drop shows fully once and then fades where it is.
    loopTween1_.Kill();
    loopTween2_.Kill();
    Fade(infoText.get(), 1, 0);
    Fade(itemImage.get(), 1, 0);
    Fade(balloonImage.get(), 1, 0);
    engine::Tweens::To<float>([this] { return static_cast<float>(colorTagNum); },
                              [this](const float& v) { colorTagNum = static_cast<int>(v); }, 0.0f,
                              kFade)
        .SetTarget(this);
    OdekakeManager& outing = OdekakeManager::instance();
    if (outing.hasRefundItem()) {
        // The next item is fetched when the fade has ended, so the picture and name do not change
        // while the old notice is still visible. The background is left alone and stays up between
        // notices.
        Fade(sousukeImage.get(), 1, 0,
             [this] { Init(OdekakeManager::instance().getRefundItem()); });
        return;
    }
    // No item left: the background goes as well, and the object is switched off after the fade.
    Fade(sousukeImage.get(), 1, 0, [this] { Close(); });
    Fade(bgImage.get(), 1, 0);
}

void ViewObserver_PutBackItem::Close() {
    gameObject()->SetActive(false);
}

// The balloon and the moving parts may be absent from the scene data; the code that uses them
// skips missing ones.
void ViewObserver_PutBackItem::ReadFields(engine::ComponentReader& reader) {
    using engine::Need;
    reader.ComponentOf<engine::Text>("infoText", Need::Required,
                                     [this](engine::Text* c) { infoText = c; });
    reader.ComponentOf<engine::Image>("itemImage", Need::Required,
                                      [this](engine::Image* c) { itemImage = c; });
    reader.ComponentOf<engine::Image>("balloonImage", Need::Optional,
                                      [this](engine::Image* c) { balloonImage = c; });
    reader.ComponentOf<engine::Image>("sousukeImage", Need::Required,
                                      [this](engine::Image* c) { sousukeImage = c; });
    reader.ComponentOf<engine::Image>("bgImage", Need::Required,
                                      [this](engine::Image* c) { bgImage = c; });
    reader.Objects("moveObj", Need::Optional, [this](std::vector<engine::GameObject*> list) {
        moveObj.assign(list.begin(), list.end());
    });
}

void ViewObserver_PutBackItem::OnCloned(const engine::CloneMap& map) {
    infoText = map.Remap(infoText);
    itemImage = map.Remap(itemImage);
    balloonImage = map.Remap(balloonImage);
    sousukeImage = map.Remap(sousukeImage);
    bgImage = map.Remap(bgImage);
    for (auto& ref : moveObj) ref = map.Remap(ref);
}
