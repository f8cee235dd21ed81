/*
 * Runs the bag window: it shows what is packed in each slot, sends a tap on a slot to the matching
 * window or message, and plays two monologue lines in a bubble. ReadFields links the scene
 * objects, SetUp wires the buttons and draws the window once, and from then on each enabling
 * redraws it through Refresh. Contents and locks are read from BagManager at every use, so a
 * redraw is enough to catch up with a change. Whether an outing is running decides which figure,
 * bubble and pair of text lines are visible.
 */
#include "ui/ViewObserver_Bag.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "core/DataError.h"
#include "core/Hooks.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "ui/GlobalViewObserver.h"
#include "ui/Infomation.h"
#include "ui/MenuViewUtility.h"
#include "ui/ViewObserver_BagPopup.h"
#include "ui/ViewObserver_BagRemove.h"

namespace {

// The monologue a packed item's category adds to the draw.
const std::map<std::string, int>& CategoryMonologue() {
    // Numbers start at 4 because 0 to 3 are the base lines. Several categories may share a number,
    // and a category without an entry adds nothing to the draw.
    static const std::map<std::string, int> table = {{"HOME", 4},
                                                     {"NEAR", 5},
                                                     {"FAR", 6},
                                                     {"SEA", 7},
                                                     {"錦浜サンビーチ", 7},
                                                     {"INSECT", 8},
                                                     {"入江の秘密基地", 9},
                                                     {"おねえちゃん", 10},
                                                     {"友達", 11},
                                                     {"さやか", 12},
                                                     {"NON_VISIT", 13},
                                                     {"あまり会ったこと無い人", 13},
                                                     {"SPEED", 13}};
    return table;
}

// These base lines are in the draw even with an empty bag. SetMonologue reads the first two
// candidates without a check, so this must not fall below 2.
constexpr int kBaseMonologues = 4;
constexpr int kShuffles = 5;

std::string MonologueText(int number) {
    char digits[8];
    // The text keys carry two digits: 4 becomes "04" and 13 stays "13".
    std::snprintf(digits, sizeof digits, "%02d", number);
    return LocalizeManager::instance().GetString(std::string(ViewObserver_Bag::kMonologueKey) +
                                                 digits);
}

void SetActive(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

bool ViewObserver_Bag::IsOut() {
    // Only the presence of a value counts, so a remaining time of zero still means out.
    return Hooks::outingRemainSec().has_value();
}

void ViewObserver_Bag::Start() {
    if (!isStart) SetUp();
}

void ViewObserver_Bag::SetUp() {
    isStart = true;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (engine::Button* button = equipButtonInfo[slot].equipButton.get()) {
            // Clearing first keeps a repeated SetUp from making one tap fire twice.
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([this, slot] { TapItemButton(slot); });
        }
    }
    if (engine::Image* first = equipButtonInfo[0].itemImage.get()) {
        // The picture in the first slot serves as the empty picture for all slots. It has to be
        // taken before Refresh below, which may replace it with an item's picture.
        initialBagItemTexture = first->sprite();
    }
    // The lines sit inside their bubbles.
    const auto place = [](engine::Text* text, engine::GameObject* bubble, float y) {
        // Being children of the bubble, the lines grow, tilt and float with it in PopBubble.
        if (!text || !bubble) return;
        text->transform()->SetParent(bubble->transform(), false);
        text->transform()->SetLocalPosition({0.0f, y, 0.0f});
        text->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    };
    // Texts 2 and 3 belong to the outing bubble, 0 and 1 to the other one. SetEquipItem switches
    // them by the same split, so the two places must agree.
    place(forecastText[2].get(), forecastObj2.get(), 9.0f);
    place(forecastText[3].get(), forecastObj2.get(), -9.0f);
    place(forecastText[0].get(), forecastObj1.get(), -28.5f);
    place(forecastText[1].get(), forecastObj1.get(), -46.5f);
    for (engine::GameObject* figure : {charaObj.get(), bagObj.get()}) {
        if (!figure) continue;
        // A tap on either figure draws new lines and replays the bubble.
        if (auto* button = figure->GetComponent<engine::Button>()) {
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([this] { SetMonologue(); });
        }
    }
    Refresh();
}

void ViewObserver_Bag::OnEnable() {
    if (auto* window = GetComponent<MenuViewUtility>()) {
        window->initButton("BUTTON_close", [this] { Close(); });
        window->SetCloseButtonAction([this] { Close(); });
    }
    // Before SetUp the empty picture has not been captured yet, and SetUp ends with its own
    // Refresh, so the first enabling can skip this.
    if (isStart) Refresh();
}

void ViewObserver_Bag::Refresh() {
    const BagManager& bag = BagManager::instance();
    for (int slot = 0; slot < kSlots; ++slot) {
        SetActive(equipButtonInfo[slot].lockObj.get(), bag.bagItemList[slot].isLock);
        // Passing true holds back the monologue for each slot; it is drawn once after the loop
        // instead.
        SetEquipItem(slot, true);
    }
    SetMonologue();
}

void ViewObserver_Bag::Close() {
    // With an icon bar in the scene, closing is left to its handler for the bag icon. Without one,
    // the window plays the sound and hides itself.
    if (auto* icons = engine::GameObject::FindObjectOfType<GlobalViewObserver>()) {
        icons->OnClick(kBagIcon);
    } else {
        SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
        gameObject()->SetActive(false);
    }
}

// Tells whether a tap on an empty slot has anything to offer. Slots 0 and 1 need just one item of
// their type, while later slots also look at their partner.
bool ViewObserver_Bag::HasAnotherItem(int slot) const {
    const BagManager& bag = BagManager::instance();
    const ItemManager& items = ItemManager::instance();
    const auto t = bag.bagItemList.at(slot).type;
    const int n = items.GetHaveItem(t);
    if (n == 0) return false;
    if (slot < 2) return true;
    // Later slots pair up as 2 with 3, 4 with 5 and so on: slot 4 gives 5, slot 5 gives 4.
    const int partner = slot % 2 == 0 ? slot + 1 : slot - 1;
    const int there = bag.GetEquipItemId(partner);
    // The answer is no only when the count is exactly one and the partner holds an item that is
    // not consumable. With a count of two, an empty partner or a consumable there, the popup may
    // open.
    return n != 1 || there == -1 || items.IsComsume(there);
}

void ViewObserver_Bag::TapItemButton(int slot) {
    if (slot < 0 || slot >= kSlots) {
        throw DataError("ViewObserver_Bag: no slot " + std::to_string(slot));
    }
    SoundManager& sound = SoundManager::instance();
    // A locked slot stays shut until it is unlocked: nothing goes in or out.
    if (BagManager::instance().bagItemList[slot].isLock) {
        sound.PlaySE(SoundData::SE::BUTTON_CANSEL);
        return;
    }
    if (BagManager::instance().GetEquipItemId(slot) != -1) {
        sound.PlaySE(SoundData::SE::BUTTON_OK);
        // The slot is noted only on the paths that go on to a window; a locked slot or a toast
        // leaves the earlier number in place.
        tapButtonNumber = slot;
        if (ViewObserver_BagRemove* remove = removeScript.get()) {
            remove->gameObject()->SetActive(true);
            remove->Init(slot);
        }
        return;
    }
    if (!HasAnotherItem(slot)) {
        sound.PlaySE(SoundData::SE::BUTTON_CANSEL);
        ShowToast();
        return;
    }
    sound.PlaySE(SoundData::SE::BUTTON_OK);
    tapButtonNumber = slot;
    if (ViewObserver_BagPopup* popup = bagPopUpScript.get()) {
        // The popup is given only the slot's type; which slot was tapped is kept in
        // tapButtonNumber.
        popup->OpenEquipWindow(BagManager::instance().bagItemList[slot].type);
    }
}

void ViewObserver_Bag::ShowToast() {
    if (!infomationTemplate) return;
    engine::GameObject* toast = engine::Object::Instantiate(*infomationTemplate, transform());
    // The copy is switched on explicitly, so it shows even if the template is stored inactive.
    toast->SetActive(true);
    if (auto* info = toast->GetComponent<Infomation>()) {
        info->SetText(LocalizeManager::instance().GetString(kNothingText));
    }
}

// Redraws one slot, but also sets the outing or home view and the list of packed non-consumables
// for the whole window. Pass false for isLoop when a single slot changes, so that new lines are
// drawn too.
void ViewObserver_Bag::SetEquipItem(int slot, bool isLoop) {
    const bool out = IsOut();
    SetActive(bagObj.get(), out);
    SetActive(forecastObj2.get(), out);
    SetActive(charaObj.get(), !out);
    SetActive(forecastObj1.get(), !out);
    for (int i = 0; i < 4; ++i) {
        // When out, texts 2 and 3 are on; otherwise 0 and 1 are.
        if (engine::Text* text = forecastText[i].get())
            text->gameObject()->SetActive((i >= 2) == out);
    }
    const BagManager& bag = BagManager::instance();
    const ItemManager& items = ItemManager::instance();
    const int id = bag.GetEquipItemId(slot);
    if (engine::Image* picture = equipButtonInfo.at(slot).itemImage.get()) {
        picture->SetSprite(id == -1 ? initialBagItemTexture : items.GetTexture(id));
    }
    for (int i = 0; i < kSlots; ++i) {
        const int packed = bag.GetEquipItemId(i);
        // An empty slot and a consumable both leave -1 here.
        nonComsumeEquipItemId[i] = packed != -1 && !items.IsComsume(packed) ? packed : -1;
    }
    if (!isLoop) SetMonologue();
}

std::vector<int> ViewObserver_Bag::MonologueCandidates() {
    std::vector<int> candidates;
    for (int i = 0; i < kBaseMonologues; ++i) candidates.push_back(i);
    const BagManager& bag = BagManager::instance();
    const ItemManager& items = ItemManager::instance();
    std::vector<std::string> seen;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int id = bag.GetEquipItemId(slot);
        if (id == -1) continue;
        const std::string& category = items.GetCategory(id);
        // Each category counts once, however many slots hold it: two HOME items and one SEA item
        // give 0, 1, 2, 3, 4, 7. The check is on the category, not the number, so SEED-like
        // sharing of a number by different categories is not merged.
        if (std::find(seen.begin(), seen.end(), category) != seen.end()) continue;
        seen.push_back(category);
        const auto found = CategoryMonologue().find(category);
        if (found != CategoryMonologue().end()) candidates.push_back(found->second);
    }
    return candidates;
}

void ViewObserver_Bag::SetMonologue() {
    PopBubble(forecastObj2.get(), 110.0f, 130.0f);
    PopBubble(forecastObj1.get(), 20.5f, 40.5f);
    const auto hop = [](engine::GameObject* figure, engine::Vector3 at) {
        if (!figure) return;
        engine::Transform* t = figure->transform();
        // A tap during a hop stops it and puts the figure back at its resting place, so the new
        // jump does not start in mid-air.
        engine::Tweens::KillTarget(t);
        t->SetLocalPosition(at);
        engine::DOLocalJump(t, at, 13.0f, 1, 0.5f).SetEase(engine::Ease::InOutBack).SetTarget(t);
    };
    hop(characterObj.get(), {-9.0f, 89.5f, 0.0f});
    hop(boxObj.get(), {16.5f, 43.5f, 0.0f});

    std::vector<int> candidates = MonologueCandidates();
    const int count = static_cast<int>(candidates.size());
    for (int pass = 0; pass < kShuffles; ++pass) {
        for (int i = 0; i < count; ++i) {
            // Each place swaps with itself or a later one. The index drawn must stay below count,
            // so the last place can only swap with itself.
            std::swap(candidates[i], candidates[engine::Random::Range(i, count)]);
        }
    }
    monologue = {candidates[0], candidates[1]};
    const std::string first = MonologueText(monologue[0]);
    const std::string second = MonologueText(monologue[1]);
    for (int i = 0; i < 4; ++i) {
        // Both bubbles receive the same pair, the first line at even indexes and the second at odd
        // ones, so whichever bubble is visible has both.
        if (engine::Text* text = forecastText[i].get()) text->SetText(i % 2 == 0 ? first : second);
    }
}

void ViewObserver_Bag::PopBubble(engine::GameObject* bubble, float fromY, float toY) {
    if (!bubble) return;
    engine::Transform* t = bubble->transform();
    // This also ends the endless float started below, which would otherwise pull against the new
    // movement. The resets that follow clear whatever position, size or tilt the stopped tweens
    // left behind.
    engine::Tweens::KillTarget(t);
    t->SetLocalPosition({0.0f, fromY, 0.0f});
    t->SetLocalScale({0.0f, 0.0f, 1.0f});
    t->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // Rise and growth start together, and the wobble runs from 0.1 to 0.6 seconds. The rise is the
    // longest part, so the float begins after one second.
    engine::Tweens::NewSequence()
        .Append(engine::DOLocalMoveY(t, toY, 1.0f).SetEase(engine::Ease::OutBack))
        .Join(engine::DOScale(t, 1.0f, 0.9f).SetEase(engine::Ease::OutBack))
        .Insert(0.1f, engine::DOPunchRotation(t, {0.0f, 0.0f, 5.0f}, 0.5f, 10, 1.0f))
        .OnComplete([t, toY] {
            // The bubble then drifts between toY and 3 below it without end, for example between
            // 130 and 127. The float sets its own target so that the next KillTarget finds it.
            engine::DOLocalMoveY(t, toY - 3.0f, 0.4f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(t);
        })
        .SetTarget(t);
}

void ViewObserver_Bag::ReadFields(engine::ComponentReader& reader) {
    const nlohmann::json& slots = reader.Raw("equipButtonInfo");
    if (slots.is_array()) {
        // Entries beyond the number of slots are ignored, and slots without an entry keep empty
        // references, which the null checks elsewhere allow for.
        for (size_t i = 0; i < slots.size() && i < equipButtonInfo.size(); ++i) {
            const nlohmann::json& entry = slots[i];
            const std::string where = "equipButtonInfo[" + std::to_string(i) + "]";
            const auto link = [&](const char* key, std::function<void(engine::GameObject*)> set) {
                // A key that is absent or not a string is skipped without an error. Otherwise the
                // reader also gets the full path, such as "equipButtonInfo[2].lockObj".
                if (entry.contains(key) && entry[key].is_string()) {
                    reader.ObjectAt(entry[key].get<std::string>(), where + "." + key, set);
                }
            };
            // The setters below hold a reference to this element of the member, not to a local
            // copy.
            EquipButtonInfo& info = equipButtonInfo[i];
            link("equipButton", [&info](engine::GameObject* o) {
                info.equipButton = o->GetComponent<engine::Button>();
            });
            link("lockObj", [&info](engine::GameObject* o) { info.lockObj = o; });
            link("itemImage", [&info](engine::GameObject* o) {
                info.itemImage = o->GetComponent<engine::Image>();
            });
            link("typeText", [&info](engine::GameObject* o) {
                info.typeText = o->GetComponent<engine::Text>();
            });
        }
    }
    reader.Object("bagPopUpScript", engine::Need::Required, [this](engine::GameObject* o) {
        bagPopUpScript = o->GetComponent<ViewObserver_BagPopup>();
    });
    reader.Object("removeScript", engine::Need::Required, [this](engine::GameObject* o) {
        removeScript = o->GetComponent<ViewObserver_BagRemove>();
    });
    reader.Prefab("infomation", engine::Need::Required,
                  [this](const engine::GameObject* p) { infomationTemplate = p; });
    const auto object = [&reader](const char* key, engine::Ref<engine::GameObject>& field) {
        reader.Object(key, engine::Need::Required, [&field](engine::GameObject* o) { field = o; });
    };
    object("forecastObj1", forecastObj1);
    object("forecastObj2", forecastObj2);
    object("charaObj", charaObj);
    object("bagObj", bagObj);
    object("characterObj", characterObj);
    object("boxObj", boxObj);
    reader.Objects(
        "forecastText", engine::Need::Required, [this](std::vector<engine::GameObject*> texts) {
            // The order in the scene data matters, since the index decides a text's bubble and
            // line. Texts past the end of the field are ignored, and a null entry leaves its place
            // empty.
            for (size_t i = 0; i < texts.size() && i < forecastText.size(); ++i) {
                forecastText[i] = texts[i] ? texts[i]->GetComponent<engine::Text>() : nullptr;
            }
        });
}
