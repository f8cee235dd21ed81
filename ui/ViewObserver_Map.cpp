/*
 * Builds the map's icons once from a template and repaints them each time the window is enabled.
 * OnEnable sets the order: slots, the marker, a copy of the newly opened places, ResetObj over the
 * slots, and last the new-place cards, which lead to StartUnlockeMove blinking the new icons in.
 * slots and mapIDs run in parallel, so slot k shows table row mapIDs[k], and SlotOfRow goes the
 * other way. Bobs are targeted at transforms and blinks at graphics, so one kind can be stopped
 * without the other.
 */
#include "ui/ViewObserver_Map.h"

#include <algorithm>

#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "outing/OdekakeManager.h"
#include "outing/PlaceManager.h"
#include "ui/EntryParts.h"
#include "ui/GlobalViewObserver.h"
#include "ui/MenuViewUtility.h"
#include "ui/ViewObserver_MapPopup.h"
#include "visitors/CharacterManager.h"

namespace {

constexpr const char* kEntry = "the map icon";

void SetAlpha(engine::Graphic* graphic, float alpha) {
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

}  // namespace

// ---- names and numbers --------------------------------------------------------

std::vector<int> ViewObserver_Map::BuildMapIDs(const PlaceManager& places) {
    // Row 0 goes in unchecked and the loop starts at 1, so further home rows, which share icon 0,
    // add nothing. With rows 0 to 6, where 1 to 3 are home rows and 5 has WEIGHT -1, the result is
    // {0, 4, 6}.
    std::vector<int> ids{0};
    const auto& rows = places.table().list;
    for (int r = 1; r < static_cast<int>(rows.size()); ++r) {
        if (rows[r].IS_HOME || rows[r].WEIGHT == -1) continue;
        ids.push_back(r);
    }
    return ids;
}

// Here percent is a fraction, with 0.5 as the half mark. complete is tested first and wins over
// it: (0.49, false) gives 1, (0.5, false) gives 2, and (1.0, false) still gives 2.
int ViewObserver_Map::BgRank(float percent, bool complete) {
    if (complete) return 3;
    if (percent <= 0.0f) return 0;
    return percent < 0.5f ? 1 : 2;
}

std::string ViewObserver_Map::IconName(int slot) {
    return Utils::Numbered("LandIcon", slot + 1);
}

// Row 0 keeps number 0 and later rows move up by one, so no row yields number 1: row 0 gives
// PLACENAME00 and row 4 gives PLACENAME05. PlaceDescriptionKey has to number the same way, or a
// place would show another place's text.
std::string ViewObserver_Map::PlaceNameKey(int row) {
    return Utils::Numbered("PLACENAME", row == 0 ? 0 : row + 1);
}

std::string ViewObserver_Map::PlaceDescriptionKey(int row) {
    return Utils::Numbered("PLACEDESCRIPTION", row == 0 ? 0 : row + 1);
}

// A home row answers 0 even if it is not in mapIDs itself. A row outside the table falls through
// to the search and gives -1. The result can also lie past the end of slots, because mapIDs keeps
// places that got no icon, so callers check it against slots.size().
int ViewObserver_Map::SlotOfRow(int row) const {
    const PlaceManager& places = PlaceManager::instance();
    if (row >= 0 && row < static_cast<int>(places.table().list.size()) &&
        places.table().list[row].IS_HOME) {
        return 0;
    }
    const auto at = std::find(mapIDs.begin(), mapIDs.end(), row);
    return at == mapIDs.end() ? -1 : static_cast<int>(at - mapIDs.begin());
}

// ---- showing ------------------------------------------------------------------

void ViewObserver_Map::BuildSlots() {
    if (built_) return;
    built_ = true;
    engine::GameObject* proto = iconTemplate.get();
    if (!proto) throw DataError("ViewObserver_Map: the scene gives no icon template");
    proto->SetActive(false);
    mapIDs = BuildMapIDs(PlaceManager::instance());
    if (mapIDs.size() > slotPositions.size()) {
        engine::Debug::LogError("ViewObserver_Map: " + std::to_string(mapIDs.size()) +
                                " places but only " + std::to_string(slotPositions.size()) +
                                " icon positions; the last places have no icon");
    }
    // With 12 places and 10 positions this is 10, while mapIDs still holds 12. Loops over icons
    // must therefore run over slots.
    const size_t count = std::min(mapIDs.size(), slotPositions.size());
    for (size_t k = 0; k < count; ++k) {
        engine::GameObject* root =
            engine::Object::Instantiate(*proto, proto->transform()->parent());
        root->SetName("Icon" + std::to_string(k));
        root->transform()->SetLocalPosition(slotPositions[k]);
        root->SetActive(true);
        MapSlot slot;
        slot.root = root;
        slot.iconBgImage = PartOf<engine::Image>(root, "iconBg", kEntry);
        slot.button = PartOf<engine::Button>(root, "iconBg", kEntry);
        slot.iconImage = PartOf<engine::Image>(root, "icon", kEntry);
        slot.placeNameObj = PartOf<engine::Text>(root, "placeName", kEntry);
        slot.completeObj = ObjectOf(root, "complete", kEntry);
        slot.magoObj = ObjectOf(root, "mago", kEntry);
        slot.iconImage->transform()->SetLocalScale({kIconScale, kIconScale, 1.0f});
        // The rest heights are read before any bob starts. StopBob puts the parts back to them, so
        // a height read in mid-bob would shift the part for good.
        slot.iconY = slot.iconImage->transform()->localPosition().y;
        slot.bgY = slot.iconBgImage->transform()->localPosition().y;
        slot.badgeY = slot.completeObj->transform()->localPosition().y;
        slot.magoY = slot.magoObj->transform()->localPosition().y;
        const int index = static_cast<int>(k);
        engine::Button* button = slot.button.get();
        engine::Image* icon = slot.iconImage.get();
        button->onClick().RemoveAllListeners();
        // The listener holds the index and not a reference to the slot, since push_back may move
        // the elements of slots. The icon passes kIconScale, the scale it was given above, and the
        // button passes 1.
        button->onClick().AddListener([this, index, button, icon] {
            GameManager::TapDownButtonMove(button->gameObject(), 1.0f);
            GameManager::TapDownButtonMove(icon->gameObject(), kIconScale);
            TapIcon(index);
        });
        slots.push_back(slot);
    }
    // Started here, behind the built_ guard, so that reopening the map does not lay a second
    // endless bob over the first.
    for (engine::GameObject* deco : {sample_magoObj.get(), sample_mapBgicon.get()}) {
        if (deco) Bob(deco->transform(), deco->transform()->localPosition().y);
    }
}

void ViewObserver_Map::OnEnable() {
    BuildSlots();
    if (auto* window = GetComponent<MenuViewUtility>()) {
        window->initButton("BUTTON_close", [this] { OnClose(); });
        window->SetCloseButtonAction([this] { OnClose(); });
    }
    for (MapSlot& slot : slots) {
        StopBob(slot.magoObj->transform(), slot.magoY);
        slot.magoObj->SetActive(false);
    }
    // -1 matches no icon, so UpdateNextPlace does not take the place as unchanged and puts the
    // marker up again after the reset above.
    magoMapIDPrev = -1;
    UpdateNextPlace();

    // Must be filled before ResetObj, which hides the icons of these rows so that the blink can
    // bring them in. It is a copy, so it still names them after PlayNewPlaces has used up the
    // notices.
    addNewPlaseList.clear();
    PlaceManager& places = PlaceManager::instance();
    if (places.hasNewPlaceID()) {
        addNewPlaseList.assign(places.addPlaceListForMenu.begin(),
                               places.addPlaceListForMenu.end());
    }
    ResetObj();
    if (!addNewPlaseList.empty()) PlayNewPlaces();
}

bool ViewObserver_Map::ShowNewPlaceCards(ViewObserver_Map&, int placeId) {
    ViewObserver_SlideLand* panel = ViewObserver_SlideLand::Find();
    if (!panel) return false;
    panel->StartNewPlace(placeId);
    return true;
}

void ViewObserver_Map::PlayNewPlaces() {
    PlaceManager& places = PlaceManager::instance();
    const int first = places.getNewPlaceID();
    if (startNewPlace(*this, first)) return;
    // No card panel in this scene: the notices are taken as seen and the
    // places appear at once.
    engine::Debug::Log("ViewObserver_Map: no new-place cards; the new places appear without them");
    // The body is empty because the call itself moves on to the next notice, and -1 means none is
    // left.
    while (places.getNewPlaceID() != -1) {
    }
    StartUnlockeMove([] {});
}

// However the map closes, its popup and the card panel close with it.
void ViewObserver_Map::OnDisable() {
    hideNewPlacePanel();
    if (mapPopupScript && mapPopupScript->gameObject()->activeSelf()) {
        mapPopupScript->gameObject()->SetActive(false);
    }
}

void ViewObserver_Map::OnDestroy() {
    for (MapSlot& slot : slots) {
        for (engine::Component* part : {static_cast<engine::Component*>(slot.iconImage.get()),
                                        static_cast<engine::Component*>(slot.iconBgImage.get()),
                                        static_cast<engine::Component*>(slot.placeNameObj.get())}) {
            if (part) engine::Tweens::KillTarget(part);
        }
    }
}

// When the window hides itself in the fallback branch, OnDisable runs as well and calls
// hideNewPlacePanel a second time, so that hook has to bear being called twice.
void ViewObserver_Map::OnClose() {
    GameManager::instance().RefreshNewMark();
    hideNewPlacePanel();
    if (auto* icons = engine::GameObject::FindObjectOfType<GlobalViewObserver>()) {
        icons->OnClick(kMapIcon);
    } else {
        SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
        gameObject()->SetActive(false);
    }
}

// Moves between restY and restY - 4.5, taking 0.4 seconds each way, without end. Starting from
// restY keeps the range fixed. An earlier bob on the same transform must have been stopped first,
// or two tweens would pull at one height.
void ViewObserver_Map::Bob(engine::Transform* t, float restY) {
    engine::Vector3 at = t->localPosition();
    at.y = restY;
    t->SetLocalPosition(at);
    engine::DOLocalMoveY(t, restY + kBobY, kBobSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(t);
}

// The tween is killed before the height is set, otherwise it would overwrite the height on its
// next step.
void ViewObserver_Map::StopBob(engine::Transform* t, float restY) {
    engine::Tweens::KillTarget(t);
    engine::Vector3 at = t->localPosition();
    at.y = restY;
    t->SetLocalPosition(at);
}

void ViewObserver_Map::ResetObj() {
    PlaceManager& places = PlaceManager::instance();
    const OdekakeManager& outings = OdekakeManager::instance();
    CharacterManager& roster = CharacterManager::instance();
    for (size_t k = 0; k < slots.size(); ++k) {
        MapSlot& slot = slots[k];
        const int r = mapIDs[k];
        const std::string& name = places.GetName(r);
        slot.iconImage->SetSprite(IconName(static_cast<int>(k)));
        slot.completeObj->SetActive(false);
        for (engine::Graphic* g : {static_cast<engine::Graphic*>(slot.iconImage.get()),
                                   static_cast<engine::Graphic*>(slot.iconBgImage.get()),
                                   static_cast<engine::Graphic*>(slot.placeNameObj.get())}) {
            // A map closed in mid-blink leaves a half-faded graphic with its sequence, so both the
            // tween and the alpha are reset before the slot is judged anew.
            engine::Tweens::KillTarget(g);
            SetAlpha(g, 1.0f);
            g->gameObject()->SetActive(true);
        }
        slot.placeNameObj->SetText(LocalizeManager::instance().GetString(PlaceNameKey(r)));

        if (k == 0) {
            // The four home rows share one icon, so their characters are pooled in characterIdList
            // before the bob test below reads it. Only row 0 passes true as the last argument; the
            // later rows pass false so as to add to the list.
            for (int home = 0; home < 4; ++home) {
                roster.GetPlaceCharacter(places.GetName(home), true, home == 0);
            }
        } else {
            roster.GetPlaceCharacter(name, true, true);
        }
        StopBob(slot.iconImage->transform(), slot.iconY);
        StopBob(slot.iconBgImage->transform(), slot.bgY);
        StopBob(slot.completeObj->transform(), slot.badgeY);
        const bool open = places.isVivitable(r, false);
        if (!roster.characterIdList.empty() && open) {
            Bob(slot.iconImage->transform(), slot.iconY);
            Bob(slot.iconBgImage->transform(), slot.bgY);
            Bob(slot.completeObj->transform(), slot.badgeY);
        }
        if (!open) {
            // The badge was already switched off above, so leaving early here keeps a closed place
            // fully hidden.
            slot.stage = -1;
            slot.iconImage->gameObject()->SetActive(false);
            slot.iconBgImage->gameObject()->SetActive(false);
            slot.placeNameObj->gameObject()->SetActive(false);
            continue;
        }
        // A new place is hidden but not skipped: its background is still chosen below, so the
        // blink only has to fade in finished pictures.
        if (std::find(addNewPlaseList.begin(), addNewPlaseList.end(), r) != addNewPlaseList.end()) {
            slot.iconImage->gameObject()->SetActive(false);
            slot.iconBgImage->gameObject()->SetActive(false);
            slot.placeNameObj->gameObject()->SetActive(false);
        }
        const bool complete = outings.isComplete(name);
        slot.stage = BgRank(outings.GetEventPercentComplete(name), complete);
        if (slot.stage < static_cast<int>(bgRankSprite.size())) {
            slot.iconBgImage->SetSprite(bgRankSprite[slot.stage]);
        }
        if (complete) slot.completeObj->SetActive(true);
    }
}

// Two pulses of 0.2 seconds up and 0.2 down, then a last fade-in of 0.5, make 1.3 seconds in all.
// done runs after that and the graphic stays at full alpha.
void ViewObserver_Map::Blink(engine::Graphic* graphic, std::function<void()> done) {
    graphic->gameObject()->SetActive(true);
    SetAlpha(graphic, 0.0f);
    engine::Sequence blink = engine::Tweens::NewSequence();
    for (int loop = 0; loop < 2; ++loop) {
        blink.Append(engine::DOFade(graphic, 1.0f, kBlinkSeconds).SetEase(engine::Ease::Linear));
        blink.Append(engine::DOFade(graphic, 0.0f, kBlinkSeconds).SetEase(engine::Ease::Linear));
    }
    blink.Append(engine::DOFade(graphic, 1.0f, kFadeInSeconds).SetEase(engine::Ease::Linear));
    if (done) blink.AppendCallback(std::move(done));
    blink.SetTarget(graphic);
}

// The icons blink together, not in turn. As the blinks are equally long, the callback hangs on one
// of them alone, the icon picture of the last slot, and so runs once. If no new place has an icon,
// action runs at once, so a caller waiting for it is not left hanging.
void ViewObserver_Map::StartUnlockeMove(std::function<void()> action) {
    std::vector<int> shown;
    for (int row : addNewPlaseList) {
        const int k = SlotOfRow(row);
        if (k >= 0 && k < static_cast<int>(slots.size())) shown.push_back(k);
    }
    if (shown.empty()) {
        GameManager::instance().RefreshNewMark();
        if (action) action();
        return;
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        MapSlot& slot = slots[shown[i]];
        Blink(slot.iconBgImage.get(), nullptr);
        Blink(slot.placeNameObj.get(), nullptr);
        std::function<void()> done;
        if (i + 1 == shown.size()) {
            done = [action] {
                GameManager::instance().RefreshNewMark();
                if (action) action();
            };
        }
        Blink(slot.iconImage.get(), std::move(done));
    }
}

void ViewObserver_Map::Update() {
    UpdateNextPlace();
}

// Called every frame, so it returns early while the slot is unchanged. Without an outing manager
// or an outing, row 0 puts the marker on the home icon. When the slot goes from 0 to 3, the marker
// of 0 is stopped at rest and hidden before that of 3 starts; an index without an icon just shows
// none.
void ViewObserver_Map::UpdateNextPlace() {
    const OdekakeManager* outings = OdekakeManager::FindInstance();
    const int row = outings && outings->isOut() ? outings->GetNextPlace() : 0;
    magoMapID = SlotOfRow(row);
    if (magoMapID == magoMapIDPrev) return;
    const auto marker = [this](int k) -> MapSlot* {
        return k >= 0 && k < static_cast<int>(slots.size()) ? &slots[k] : nullptr;
    };
    if (MapSlot* old = marker(magoMapIDPrev)) {
        StopBob(old->magoObj->transform(), old->magoY);
        old->magoObj->SetActive(false);
    }
    if (MapSlot* now = marker(magoMapID)) {
        now->magoObj->SetActive(true);
        Bob(now->magoObj->transform(), now->magoY);
    }
    magoMapIDPrev = magoMapID;
}

void ViewObserver_Map::TapIcon(int index) {
    if (index < 0 || index >= static_cast<int>(slots.size())) {
        throw DataError("ViewObserver_Map: no icon " + std::to_string(index));
    }
    ViewObserver_MapPopup* popup = mapPopupScript.get();
    if (!popup) throw DataError("ViewObserver_Map: the scene gives no place popup");
    // The popup is switched on before Init because its Awake and OnEnable call Build, which
    // records where the carousel slots rest. Init ends by placing the slots from those records.
    popup->gameObject()->SetActive(true);
    popup->Init(mapIDs[index], index);
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
}

void ViewObserver_Map::ReadFields(engine::ComponentReader& reader) {
    bgRankSprite = reader.Strings("bgRankSprite");
    if (bgRankSprite.size() != kBgRanks) reader.Error("bgRankSprite needs four pictures");
    reader.Object("iconTemplate", engine::Need::Required,
                  [this](engine::GameObject* o) { iconTemplate = o; });
    // The points are flat, so z is set to 0. Their number caps the number of icons BuildSlots
    // makes.
    for (engine::Vector2 p : reader.Points("slotPositions")) slotPositions.push_back({p.x, p.y, 0});
    reader.ComponentOf<ViewObserver_MapPopup>(
        "mapPopupScript", engine::Need::Required,
        [this](ViewObserver_MapPopup* popup) { mapPopupScript = popup; });
    reader.Object("sample_magoObj", engine::Need::Optional,
                  [this](engine::GameObject* o) { sample_magoObj = o; });
    reader.Object("sample_mapBgicon", engine::Need::Optional,
                  [this](engine::GameObject* o) { sample_mapBgicon = o; });
}
