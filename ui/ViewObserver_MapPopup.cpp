/*
 * Shows one place in detail: its texts, characters, collection items and a carousel of its
 * memories. Build records once where the carousel slots rest, then Init fills the popup for a
 * table row. The carousel's state is two indexes into getOmoideList: nowOmoideNumber is the memory
 * in the centre, nextOmoideNumber the one being moved to, and they are equal at rest. Taps, arrows
 * and drags change the next index; NextOmoideMove, or a long drag by itself, makes it current and
 * redraws through SetOmoideObj. The slots keep their order and only their pictures change.
 */
#include "ui/ViewObserver_MapPopup.h"

#include <cmath>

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
#include "engine/Text.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "items/CollectionManager.h"
#include "outing/OdekakeManager.h"
#include "outing/PlaceManager.h"
#include "ui/ViewObserver_Map.h"
#include "ui/ViewObserver_Memory.h"
#include "visitors/CharacterManager.h"

namespace {

constexpr float kArrowSway = 2.5f;
constexpr float kArrowSwaySeconds = 0.4f;
constexpr float kArrowPressScale = 1.1f;
constexpr float kOpenDelay = 0.1f;

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Takes references to components and switches the object they sit on. References to a GameObject
// go to the overload above through get().
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.get()) p->gameObject()->SetActive(shown);
}

// Climbs the parents from object, and root itself counts as under root. A null object or a null
// root gives false.
bool Under(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::GameObject* at = object; at;
         at = at->transform()->parent() ? at->transform()->parent()->gameObject() : nullptr) {
        if (at == root) return true;
    }
    return false;
}

// The memory picture of an outing event: "memory_" + map number + 1 + "_" + IMAGE_ID.
std::string MemorySprite(const OdekakeManager::EventParam& event) {
    // The place's id is raised by one but IMAGE_ID is not: id 2 with IMAGE_ID 5 gives
    // "memory_03_05". Events with IMAGE_ID -1 have no picture and are left out by Init.
    const int map = PlaceManager::instance().GetPlaceID(event.PLACE, true);
    return Utils::Numbered("memory_", map + 1) + Utils::Numbered("_", event.IMAGE_ID);
}

}  // namespace

void ViewObserver_MapPopup::OpenMemoryWindow(int eventId) {
    if (ViewObserver_Memory::Open(eventId)) return;
    engine::Debug::Log("ViewObserver_MapPopup: no memory window in this scene; memory " +
                       std::to_string(eventId) + " does not open");
}

int ViewObserver_MapPopup::Wrap(int index, int count) {
    // Turns any index into 0 to count - 1. In C++ the remainder keeps the sign of index, so
    // Wrap(-1, 5) first gets -1 and then 4, while Wrap(5, 5) gives 0. An empty list also gives 0,
    // which is no valid index there, so callers test for empty before they read the list.
    if (count <= 0) return 0;
    const int m = index % count;
    return m < 0 ? m + count : m;
}

// ---- set-up -------------------------------------------------------------------

void ViewObserver_MapPopup::Awake() {
    Build();
}

void ViewObserver_MapPopup::OnEnable() {
    Build();
    if (engine::Button* outside = outsideButton.get()) {
        // OnEnable runs each time the popup is shown, so the old listener is removed first;
        // otherwise one tap would call Close several times.
        outside->onClick().RemoveAllListeners();
        outside->onClick().AddListener([this] { Close(); });
    }
}

// The arrows' sway and the delayed opening of a memory are targeted at this popup, and the delayed
// call captures this, so they must not outlive it.
void ViewObserver_MapPopup::OnDestroy() {
    engine::Tweens::KillTarget(this);
}

void ViewObserver_MapPopup::Build() {
    if (built_) return;
    built_ = true;
    for (int s = 0; s < kSlots; ++s) {
        engine::Button* slot = omoideSlot[s].get();
        if (!slot) throw DataError("ViewObserver_MapPopup: carousel slot " + std::to_string(s));
        // Recorded before anything moves the slots. PlaceSlots and NextOmoideMove work out every
        // position from these values, so recording them later would bake a drag into the rest
        // position.
        initScrollOmoidePos[s] = slot->transform()->localPosition();
        slot->transform()->SetLocalScale(ScaleOf(s));
        slot->onClick().RemoveAllListeners();
        slot->onClick().AddListener([this, s] { TapThumbnail(s); });
    }
    slotSpacing = std::fabs(initScrollOmoidePos[3].x - initScrollOmoidePos[2].x);
    // PlaceSlots divides by the spacing, so two slots at the same x must not leave it at 0.
    if (slotSpacing <= 0) slotSpacing = 1;
    for (engine::Button* arrow : {arrowLeft.get(), arrowRight.get()}) {
        if (!arrow) continue;
        const bool right = arrow == arrowRight.get();
        arrow->onClick().RemoveAllListeners();
        arrow->onClick().AddListener([this, right] { TapArrow(right); });
        SwayArrow(arrow);
    }
}

engine::Vector3 ViewObserver_MapPopup::ScaleOf(int slot) const {
    const float s = initScrollOmoideScale[slot];
    return {s, s, 1.0f};
}

// Swings from x - 2.5 to x + 2.5 around the arrow's position at the call. It must run once per
// arrow, which Build's guard ensures, since a second call would take a swayed position as the new
// middle.
void ViewObserver_MapPopup::SwayArrow(engine::Button* arrow) {
    engine::Transform* t = arrow->transform();
    const float x = t->localPosition().x;
    engine::Vector3 at = t->localPosition();
    at.x = x - kArrowSway;
    t->SetLocalPosition(at);
    engine::DOLocalMoveX(t, x + kArrowSway, kArrowSwaySeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(this);
}

// ---- filling ------------------------------------------------------------------

bool ViewObserver_MapPopup::IsSeen(const Omoide& memory) const {
    // Day and night memories have separate seen lists, and id is an index into the one chosen by
    // isNight. An id outside that list counts as unseen.
    const OdekakeManager& outings = OdekakeManager::instance();
    const std::vector<bool>& seen = memory.isNight ? outings.isNightOmoideEvent : outings.isView;
    return memory.id >= 0 && memory.id < static_cast<int>(seen.size()) && seen[memory.id];
}

void ViewObserver_MapPopup::Init(int index, int iconID) {
    PlaceManager& places = PlaceManager::instance();
    const OdekakeManager& outings = OdekakeManager::instance();
    CharacterManager& roster = CharacterManager::instance();
    LocalizeManager& texts = LocalizeManager::instance();
    const std::string& name = places.GetName(index);
    placeRow = index;
    mapIconID = iconID;
    // Both indexes go back to 0 together, as a difference between them would be taken as a move
    // still to be made.
    nowOmoideNumber = 0;
    nextOmoideNumber = 0;

    if (engine::Image* icon = iconImage.get()) icon->SetSprite(ViewObserver_Map::IconName(iconID));
    if (engine::Text* label = nameText.get()) {
        label->SetText(texts.GetString(ViewObserver_Map::PlaceNameKey(index)));
    }
    if (engine::Text* label = explainText.get()) {
        label->SetText(texts.GetString(ViewObserver_Map::PlaceDescriptionKey(index)));
    }
    const int rank =
        ViewObserver_Map::BgRank(outings.GetEventPercentComplete(name), outings.isComplete(name));
    if (engine::Image* bg = iconBgImage.get()) {
        if (rank < static_cast<int>(bgRankSprite.size())) bg->SetSprite(bgRankSprite[rank]);
    }

    // The home icon stands for the whole home area, as its completion does.
    const bool home = places.isHome(name);
    getOmoideList.clear();
    const auto& events = outings.table().list;
    for (int id = 0; id < static_cast<int>(events.size()); ++id) {
        const auto& event = events[id];
        if (event.IMAGE_ID == -1) continue;
        // The home icon collects the events of all home places, other icons only those whose place
        // name matches. The stored id is the event's index in the table, which IsSeen and the
        // picture lookup rely on.
        if (home ? places.isHome(event.PLACE) : event.PLACE == name) {
            getOmoideList.push_back({id, false});
        }
    }

    if (home) {
        // The home rows are pooled in one list, and only row 0 passes true as the last argument.
        // The list is shared with the map, so it is filled anew here before it is read.
        for (int r = 0; r < 4; ++r) roster.GetPlaceCharacter(places.GetName(r), true, r == 0);
    } else {
        roster.GetPlaceCharacter(name, true, true);
    }
    if (engine::Text* label = charaLabel.get()) label->SetText(texts.GetString(kAppearKey));
    const auto& listed = roster.characterIdList;
    Show(charaGroup.get(), !listed.empty());
    for (size_t i = 0; i < charaIcons.size(); ++i) {
        engine::Image* icon = charaIcons[i].get();
        if (!icon) continue;
        // Icons beyond the end of the list are switched off, since they may still show the last
        // place's characters. Characters beyond the number of icons are not shown.
        const bool used = i < listed.size();
        icon->gameObject()->SetActive(used);
        if (!used) continue;
        const int id = listed[i];
        icon->SetSprite(Utils::Numbered("CharacterSmall", id + 1));
        const bool met = id >= 0 && id < static_cast<int>(roster.charaInfoList.size()) &&
                         roster.charaInfoList[id].isGet;
        icon->SetColor(met ? engine::Color{1, 1, 1, 1} : CharacterManager::charaGrayColor);
    }

    const std::vector<int> entries = outings.GetPlaceCollection(name);
    const CollectionManager& album = CollectionManager::instance();
    for (size_t i = 0; i < collectionIcons.size(); ++i) {
        engine::Image* icon = collectionIcons[i].get();
        if (!icon) continue;
        const bool used = i < entries.size();
        icon->gameObject()->SetActive(used);
        if (!used) continue;
        // An item not yet owned still takes up an icon, with the question picture, so the player
        // can see how many the place has.
        icon->SetSprite(album.HasCollection(entries[i])
                            ? Utils::Numbered("collectionSmall", entries[i] + 1)
                            : std::string("collectionSmallQuestion"));
    }
    SetOmoideObj();
    PlaceSlots(0);
}

void ViewObserver_MapPopup::SetOmoideObj() {
    const int count = static_cast<int>(getOmoideList.size());
    Show(arrowLeft, false);
    Show(arrowRight, false);
    // One memory alone has nothing to turn to, so the side slots, shadows and arrows need at least
    // two. With exactly two, both sides show the same other memory: from index 0, Wrap(-1, 2) and
    // Wrap(1, 2) are both 1.
    const bool sides = count >= 2;
    Show(omoideSlot[1], sides);
    Show(omoideSlot[3], sides);
    for (const auto& shadow : shadows) Show(shadow.get(), sides);
    if (count >= 2) {
        Show(arrowLeft, true);
        Show(arrowRight, true);
    }
    const OdekakeManager& outings = OdekakeManager::instance();
    for (int s = 0; s < kSlots; ++s) {
        engine::Image* picture = omoideImage[s].get();
        if (!picture) continue;
        if (count == 0) {
            picture->SetSprite(unknownImage);
            continue;
        }
        // Slot kCentre takes the current memory and the others their distance from it, round the
        // ends of the list. With 5 memories and index 0, the slot just left of the centre shows
        // index 4.
        const Omoide& memory = getOmoideList[Wrap(nowOmoideNumber + s - kCentre, count)];
        picture->SetSprite(IsSeen(memory) ? MemorySprite(outings.Event(memory.id)) : unknownImage);
    }
    std::string name = kUnknownName;
    if (count > 0) {
        const Omoide& centre = getOmoideList[Wrap(nowOmoideNumber, count)];
        if (IsSeen(centre)) {
            name = LocalizeManager::instance().GetString(
                OdekakeManager::GetOdekakeNameKey(centre.id, centre.isNight));
        }
    }
    if (engine::Text* label = omoideNameText.get()) label->SetText(name);
    // The index counts from 0 and the label from 1, so index 0 of 5 memories reads "1/5".
    if (engine::Text* label = pageText.get()) {
        label->SetText(
            count == 0 ? "0/0" : std::to_string(nowOmoideNumber + 1) + "/" + std::to_string(count));
    }
}

// ---- moving -------------------------------------------------------------------

void ViewObserver_MapPopup::PlaceSlots(float offset) {
    // t tells how far the drag has gone towards the next slot, from 0 to 1. With a spacing of 200
    // and an offset of -100, t is 0.5 and slot 3 is the coming one: it and the centre slot are
    // each halfway to the other's size and height. Slots besides these two only shift sideways,
    // and an offset of 0 puts them all at rest.
    const float t = std::fmin(std::fabs(offset) / slotSpacing, 1.0f);
    // The side slot in the direction of the drag grows into the centre.
    const int coming = offset < 0 ? 3 : 1;
    for (int s = 0; s < kSlots; ++s) {
        engine::Button* slot = omoideSlot[s].get();
        if (!slot) continue;
        engine::Transform* tr = slot->transform();
        // A slide still running from NextOmoideMove would fight with the position set here.
        engine::Tweens::KillTarget(tr);
        engine::Vector3 at = initScrollOmoidePos[s];
        at.x += offset;
        float scale = initScrollOmoideScale[s];
        if (offset != 0 && s == kCentre) {
            scale += (kSideScale - kCentreScale) * t;
            at.y += (initScrollOmoidePos[coming].y - initScrollOmoidePos[kCentre].y) * t;
        } else if (offset != 0 && s == coming) {
            scale += (kCentreScale - kSideScale) * t;
            at.y += (initScrollOmoidePos[kCentre].y - initScrollOmoidePos[coming].y) * t;
        }
        tr->SetLocalPosition(at);
        tr->SetLocalScale({scale, scale, 1.0f});
    }
}

// Expects the caller to have set nextOmoideNumber. If it differs from the current index, the move
// is made and the slots slide in from their neighbours' places. If it is equal, as after a short
// drag, the slots just glide back to rest. isLeft means the pictures travel left, towards the next
// memory.
void ViewObserver_MapPopup::NextOmoideMove(bool isLeft, bool isOmoideTap) {
    SoundManager::instance().PlaySE(SoundData::SE::PAGE);
    const int count = static_cast<int>(getOmoideList.size());
    if (nextOmoideNumber != nowOmoideNumber) {
        nowOmoideNumber = Wrap(nextOmoideNumber, count);
        nextOmoideNumber = nowOmoideNumber;
        SetOmoideObj();
        // Each slot starts where its neighbour was: the pictures seem to slide.
        const int shift = isLeft ? 1 : -1;
        for (int s = 0; s < kSlots; ++s) {
            engine::Button* slot = omoideSlot[s].get();
            if (!slot) continue;
            // Moving left, slot s starts where slot s + 1 rests. The new centre picture thus
            // appears where it stood as the right-hand side picture, and the change of pictures
            // cannot be seen.
            const int from = s + shift;
            engine::Vector3 at;
            float scale = kSideScale;
            if (from >= 0 && from < kSlots) {
                at = initScrollOmoidePos[from];
                scale = initScrollOmoideScale[from];
            } else {
                // The slot at the end has no neighbour to start from, so it begins one spacing
                // further out, at side size.
                at = initScrollOmoidePos[s];
                at.x += shift * slotSpacing;
            }
            slot->transform()->SetLocalPosition(at);
            slot->transform()->SetLocalScale({scale, scale, 1.0f});
        }
    }
    for (int s = 0; s < kSlots; ++s) {
        engine::Button* slot = omoideSlot[s].get();
        if (!slot) continue;
        engine::Transform* tr = slot->transform();
        engine::Tweens::KillTarget(tr);
        engine::DOLocalMove(tr, initScrollOmoidePos[s], kMoveSeconds).SetTarget(tr);
        engine::DOScale(tr, ScaleOf(s), kMoveSeconds).SetTarget(tr);
    }
    // The memory opens 0.1 seconds after the slide has ended. OpenOmoide looks up the centre at
    // that time, which works because the index was already made current above.
    if (isOmoideTap) {
        engine::Tweens::DelayedCall(kMoveSeconds + kOpenDelay, [this] {
            OpenOmoide();
        }).SetTarget(this);
    }
}

void ViewObserver_MapPopup::TapThumbnail(int slot) {
    // A press that became a drag must not count as a tap as well. dragging_ covers a click that
    // arrives while the drag is on, and thumbPressCancelled_ one that arrives after it, if the
    // drag went beyond kDragCancel.
    if (dragging_ || thumbPressCancelled_) {
        thumbPressCancelled_ = false;
        return;
    }
    const int count = static_cast<int>(getOmoideList.size());
    if (engine::Button* b = omoideSlot[slot].get()) {
        GameManager::TapDownButtonMove(b->gameObject(), initScrollOmoideScale[slot]);
    }
    // A side picture is first brought to the centre and then opened, so slot 1 steps back and the
    // pictures move right, while slot 3 steps on and they move left. The centre opens at once.
    if (slot == 1 && count >= 2) {
        nextOmoideNumber = Wrap(nextOmoideNumber - 1, count);
        NextOmoideMove(false, true);
    } else if (slot == 3 && count >= 2) {
        nextOmoideNumber = Wrap(nextOmoideNumber + 1, count);
        NextOmoideMove(true, true);
    } else if (slot == kCentre) {
        SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
        OpenOmoide();
    }
}

void ViewObserver_MapPopup::TapArrow(bool right) {
    const int count = static_cast<int>(getOmoideList.size());
    if (count < 2) return;
    engine::Button* arrow = right ? arrowRight.get() : arrowLeft.get();
    if (arrow) {
        engine::Transform* t = arrow->transform();
        t->SetLocalScale({kArrowPressScale, kArrowPressScale, 1.0f});
        // Targeted at the transform and not at this popup, so the press effect stays apart from
        // the endless sway.
        engine::DOScale(t, 1.0f, kMoveSeconds).SetTarget(t);
    }
    // The right arrow steps on and so makes the pictures travel left, which is why right is passed
    // as isLeft. From index 4 of 5, Wrap(5, 5) leads back to 0.
    nextOmoideNumber = Wrap(nextOmoideNumber + (right ? 1 : -1), count);
    NextOmoideMove(right, false);
}

void ViewObserver_MapPopup::OpenOmoide() {
    const int count = static_cast<int>(getOmoideList.size());
    if (count == 0) return;
    const Omoide& memory = getOmoideList[Wrap(nowOmoideNumber, count)];
    // An unseen memory stays shut without any message; its picture and name are already shown as
    // unknown.
    if (!IsSeen(memory)) return;
    openMemory(memory.id);
}

void ViewObserver_MapPopup::Close() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    gameObject()->SetActive(false);
}

// ---- dragging -----------------------------------------------------------------

void ViewObserver_MapPopup::OnBeginDrag(const engine::PointerEventData& event) {
    // Cleared first, so that a drag refused on the next line is also ignored by OnDrag and
    // OnEndDrag. What counts is where the press began, not where the pointer is now.
    dragging_ = false;
    if (getOmoideList.size() < 2 || !carousel || !Under(event.pointerPress, carousel.get())) return;
    dragging_ = true;
    isScroll = true;
    // Measured from the press, so the distance moved before the drag was recognised is included in
    // the offset.
    dragStartX_ = event.pressWorldPosition.x;
    offsetX = 0;
}

void ViewObserver_MapPopup::OnDrag(const engine::PointerEventData& event) {
    if (!dragging_) return;
    const int count = static_cast<int>(getOmoideList.size());
    offsetX = event.worldPosition.x - dragStartX_;
    if (std::fabs(offsetX) > kDragCancel) thumbPressCancelled_ = true;
    const engine::Button* centre = omoideSlot[kCentre].get();
    const float half = centre ? centre->transform()->sizeDelta().x * kCentreScale * 0.5f : 0;
    // Half the centre picture's width decides the move. The neighbour is chosen once, as the
    // indexes differ from then on, until the step below or the release makes them equal again.
    if (std::fabs(offsetX) >= half && nextOmoideNumber == nowOmoideNumber) {
        engine::Debug::Log("半分以上動いてるー");
        nextOmoideNumber = Wrap(nowOmoideNumber + (offsetX < 0 ? 1 : -1), count);
    }
    // After a full spacing the neighbour has reached the centre, so it becomes current and
    // counting restarts from the pointer. With a spacing of 200, a drag of -450 that passes each
    // step closely turns two memories and leaves about -50. Redrawing and resetting the offset
    // together keeps the pictures from jumping.
    if (std::fabs(offsetX) >= slotSpacing) {
        nowOmoideNumber = nextOmoideNumber;
        SetOmoideObj();
        dragStartX_ = event.worldPosition.x;
        offsetX = 0;
    }
    PlaceSlots(offsetX);
}

void ViewObserver_MapPopup::OnEndDrag(const engine::PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    isScroll = false;
    if (nextOmoideNumber == nowOmoideNumber) engine::Debug::Log("半分以上動いてないー");
    // Either completes the move or lets the slots glide back. offsetX gives the direction and may
    // be cleared only afterwards.
    NextOmoideMove(offsetX < 0, false);
    offsetX = 0;
}

// ---- scene --------------------------------------------------------------------

void ViewObserver_MapPopup::ReadFields(engine::ComponentReader& reader) {
    unknownImage = reader.String("unknownImage", unknownImage);
    bgRankSprite = reader.Strings("bgRankSprite");
    if (bgRankSprite.size() != ViewObserver_Map::kBgRanks) {
        reader.Error("bgRankSprite needs four pictures");
    }
    const auto image = [&reader](const char* key, engine::Ref<engine::Image>& into) {
        reader.ComponentOf<engine::Image>(key, engine::Need::Required,
                                          [&into](engine::Image* found) { into = found; });
    };
    const auto text = [&reader](const char* key, engine::Ref<engine::Text>& into) {
        reader.ComponentOf<engine::Text>(key, engine::Need::Required,
                                         [&into](engine::Text* found) { into = found; });
    };
    const auto button = [&reader](const char* key, engine::Ref<engine::Button>& into) {
        reader.ComponentOf<engine::Button>(key, engine::Need::Required,
                                           [&into](engine::Button* found) { into = found; });
    };
    image("iconImage", iconImage);
    image("iconBgImage", iconBgImage);
    text("nameText", nameText);
    text("explainText", explainText);
    text("charaLabel", charaLabel);
    text("omoideNameText", omoideNameText);
    text("pageText", pageText);
    button("arrowLeft", arrowLeft);
    button("arrowRight", arrowRight);
    button("outsideButton", outsideButton);
    reader.Object("charaGroup", engine::Need::Required,
                  [this](engine::GameObject* o) { charaGroup = o; });
    reader.Object("carousel", engine::Need::Required,
                  [this](engine::GameObject* o) { carousel = o; });
    // Objects without an image are kept as empty references, so positions in the list stay as the
    // scene gives them; Init skips them. A size of 0 means no limit, which is what both calls
    // below pass.
    const auto images = [&reader](const char* key, std::vector<engine::Ref<engine::Image>>& into,
                                  size_t size) {
        reader.Objects(key, engine::Need::Required,
                       [&into, size](std::vector<engine::GameObject*> found) {
                           into.clear();
                           for (engine::GameObject* o : found) {
                               into.push_back(o ? o->GetComponent<engine::Image>() : nullptr);
                           }
                           if (size && into.size() > size) into.resize(size);
                       });
    };
    images("charaIcons", charaIcons, 0);
    images("collectionIcons", collectionIcons, 0);
    reader.Objects(
        "omoideSlot", engine::Need::Required, [this](std::vector<engine::GameObject*> found) {
            // Extra objects are ignored. A slot that stays empty makes Build throw, whereas a slot
            // without a "picture" child is accepted and SetOmoideObj passes over it.
            for (size_t s = 0; s < found.size() && s < kSlots; ++s) {
                engine::GameObject* o = found[s];
                if (!o) continue;
                omoideSlot[s] = o->GetComponent<engine::Button>();
                engine::Transform* picture = o->transform()->Find("picture");
                omoideImage[s] =
                    picture ? picture->gameObject()->GetComponent<engine::Image>() : nullptr;
            }
        });
    reader.Objects("shadows", engine::Need::Optional,
                   [this](std::vector<engine::GameObject*> found) {
                       for (size_t i = 0; i < found.size() && i < shadows.size(); ++i)
                           shadows[i] = found[i];
                   });
}
