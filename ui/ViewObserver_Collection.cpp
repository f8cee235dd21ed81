/*
 * Fills a strip with one node per collection entry that fits the current tab, and moves it by
 * shifting its local x between StripMinX and 0. Enabling the album runs SetUp once and then Open,
 * which picks the remembered tab, rebuilds the nodes and shows the totals. Taps on pictures and
 * arrows meet in TapCollectionItemButton, which fills the card, clears the new mark and slides the
 * strip to the entry. Update reads the pointer, turns a release into a fling and keeps the arrows
 * in step with the strip. The drag flag, the fling speed vX and the open index are shared by these
 * paths, so whatever takes over the strip first stops what was moving it.
 */
#include "ui/ViewObserver_Collection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "core/TemplateFontReference.h"
#include "core/Utils.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "items/CollectionManager.h"
#include "outing/OdekakeManager.h"
#include "outing/PlaceManager.h"
#include "ui/GlobalViewObserver.h"
#include "ui/MenuViewUtility.h"
#include "ui/TabButtons.h"

namespace {

// Indexed by TAB_TYPE and compared with the type strings of CollectionManager, so order and
// spelling both matter. The first three also line up with kCategoryKeys and with newMarkObj.
constexpr const char* kTabNames[] = {"FOOD", "IKIMONO", "TAKARA", "ALL"};
// The card's category label by the entry's tab.
constexpr const char* kCategoryKeys[] = {"collection_BUTTON_Food_text_Food",
                                         "collection_BUTTON_creature_text_creature",
                                         "collection_BUTTON_treasure_text_treasure"};
// Picture shown in place of an entry that is not obtained yet.
constexpr const char* kQuestion = "question";
constexpr const char* kNewMark = "IMAGE_cmn_new";
// The card opens at 0.9 of its size, swells to 1.05 and settles at 1.0, with 0.1 seconds for each
// of the two steps.
constexpr float kPopStart = 0.9f;
constexpr float kPopPeak = 1.05f;
constexpr float kPopSeconds = 0.1f;

// Throws instead of returning null, so callers use the result unchecked and a template with a
// renamed child fails with the path of the node.
engine::GameObject* Child(engine::GameObject* node, const char* name) {
    engine::Transform* found = node->transform()->Find(name);
    if (!found) throw DataError("the album entry " + node->path() + " has no " + name);
    return found->gameObject();
}

template <class T>
T* ChildPart(engine::GameObject* node, const char* name) {
    T* part = Child(node, name)->GetComponent<T>();
    if (!part) throw DataError("the album entry's " + std::string(name) + " lacks its component");
    return part;
}

// Accepts null, which lets callers pass scene references that were never filled.
void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// The place icon of an entry, empty when no outing event or conversation
// gives it.
std::string PlaceIcon(int id) {
    // Without either manager in the scene the entry simply gets no icon.
    const OdekakeManager* outings = OdekakeManager::FindInstance();
    const PlaceManager* places = PlaceManager::FindInstance();
    if (!outings || !places) return "";
    const std::optional<std::string> place = outings->GetPlaceFromCollectionID(id);
    if (!place) return "";
    const int map = places->GetPlaceID(*place, true);
    if (map < 0) return "";
    // Map ids count from 0 and the icon names from 1: map 0 asks for the icon numbered 1.
    return "LandIcon" + Utils::TwoDigits(map + 1);
}

}  // namespace

const char* ViewObserver_Collection::TabName(TAB_TYPE tab) {
    return kTabNames[static_cast<int>(tab)];
}

// ---- set-up, opening, closing --------------------------------------------------------

void ViewObserver_Collection::Start() {
    SetUp();
}

// Safe to call repeatedly: the flag is set first and later calls return. A second pass would stack
// another pulse on the arrows and create another strip.
void ViewObserver_Collection::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    for (int i = 0; i < kTabCount; ++i) {
        if (engine::Button* tab = tabButton[i].get()) {
            tab->onClick().RemoveAllListeners();
            // The index is captured by value, since the loop variable is gone when the tap comes.
            // Passing false for isInit lets the tap sound play.
            tab->onClick().AddListener([this, i] { TapTabButton(i, false); });
        }
    }
    for (int d = 0; d < 2; ++d) {
        engine::Button* arrow = arrowButton[d].get();
        if (!arrow) continue;
        arrow->onClick().RemoveAllListeners();
        arrow->onClick().AddListener([this, d] { TapArrow(d); });
        engine::Transform* t = arrow->transform();
        // Pulses without end between the scale set in the scene and 1.1 times it, half a second
        // each way.
        engine::DOScale(t, t->localScale() * 1.1f, kArrowPulseSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(t);
    }
    if (engine::GameObject* picture = completeImage.get()) {
        if (auto* press = picture->GetComponent<engine::Button>()) {
            press->onClick().RemoveAllListeners();
            // A tap on the celebration picture dismisses it.
            press->onClick().AddListener([picture] { picture->SetActive(false); });
        }
        picture->SetActive(false);
    }
    // The template stays hidden, so AddNode has to activate each copy it makes.
    Show(copyObj.get(), false);
    // Without a holder the strip hangs directly under the album. It starts at 0, which is the
    // scroll position of the first entry.
    engine::Transform* holder = nodeGrpParent ? nodeGrpParent->transform() : transform();
    engine::GameObject* strip = engine::GameObject::Create("nodeGrpObj", holder);
    strip->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    strip->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    nodeGrpObj = strip;
}

// SetUp comes first because Open fills the strip that SetUp creates.
void ViewObserver_Collection::OnEnable() {
    SetUp();
    Open();
}

// The album can be switched off in the middle of a drag, so the press, the drag flag and the fling
// are dropped here and do not outlive it.
void ViewObserver_Collection::OnDisable() {
    pressing_ = false;
    isCollectionScroll = false;
    vX = 0.0f;
}

void ViewObserver_Collection::Open() {
    if (auto* window = GetComponent<MenuViewUtility>()) {
        window->initButton("BUTTON_close", [this] { Close(); });
        window->SetCloseButtonAction([this] { Close(); });
        window->initButton("BUTTON_complete", [this] { PlayComplete(); });
    }
    vX = 0.0f;
    pressing_ = false;
    isCollectionScroll = false;
    // nowTabType is kept while the album is closed, so it reopens on the tab last used. The strip
    // is rebuilt even then, which picks up entries obtained meanwhile; true keeps the tab sound
    // quiet.
    TapTabButton(static_cast<int>(nowTabType), true);
    CollectionManager& collections = CollectionManager::instance();
    if (engine::Text* label = collectionNum.get()) {
        label->SetText(std::to_string(collections.GetCollectionNum()) + "/" +
                       std::to_string(collections.GetCollectionMax()));
    }
    if (collections.isComplete()) {
        Show(completeButton.get(), true);
        SaveManager& save = SaveManager::instance();
        // The presence of the key is what counts, not its value. It is written before the
        // celebration starts, so later openings only offer the button that replays it.
        if (!save.HasKey(kCompleteKey)) {
            save.Write(kCompleteKey, true);
            PlayComplete();
        }
    } else {
        Show(completeButton.get(), false);
    }
    RefreshTabMarks();
}

// With a GlobalViewObserver in the scene, closing goes through its handler for the album icon and
// nothing more is done here. The fallback plays the sound and hides the album itself.
void ViewObserver_Collection::Close() {
    if (auto* icons = engine::GameObject::FindObjectOfType<GlobalViewObserver>()) {
        icons->OnClick(kAlbumIcon);
    } else {
        SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
        gameObject()->SetActive(false);
    }
}

void ViewObserver_Collection::PlayComplete() {
    SoundManager::instance().PlaySE(SoundData::SE::GRATS);
    engine::GameObject* picture = completeImage.get();
    if (picture) {
        picture->SetActive(true);
        // The last sibling is drawn on top, so the picture covers the rest of its parent.
        picture->transform()->SetAsLastSibling();
    }
    // Made after the picture so that it falls in front of it.
    if (completeEffect) {
        engine::Transform* at = picture ? picture->transform()->parent() : transform();
        engine::Object::Instantiate(*completeEffect, {0.0f, 0.0f, 0.0f}, at);
    }
}

// ---- tabs and the strip ---------------------------------------------------------------

void ViewObserver_Collection::TapTabButton(int index, bool isInit) {
    // Valid indices are 0 to 3, the values of TAB_TYPE.
    if (index < 0 || index >= kTabCount) {
        throw DataError("ViewObserver_Collection: no tab " + std::to_string(index));
    }
    // This method is public and may run before Start or OnEnable, so it makes sure the strip
    // exists.
    SetUp();
    nowTabType = static_cast<TAB_TYPE>(index);
    // The new strip starts still at its first entry: no centring move or
    // fling of the old one carries over.
    if (nodeGrpObj) engine::Tweens::KillTarget(nodeGrpObj->transform());
    vX = 0.0f;
    SetStripX(0.0f);
    // Runs while the old nodes are still listed, because hiding the card also switches off their
    // flashes.
    HideCard();
    TabButtons::Select(tabButton, index, selectedImage, unselectedImage);
    if (!isInit) SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    BuildStrip();
    // Clamps again now that StripMinX follows the number of entries in the new tab.
    SetStripX(StripX());
}

// The ALL tab takes every entry without asking for its type. An entry whose type matches no tab
// name therefore appears under ALL alone.
bool ViewObserver_Collection::Shows(int id) const {
    if (nowTabType == TAB_TYPE::ALL) return true;
    return CollectionManager::instance().GetType(id) == TabName(nowTabType);
}

void ViewObserver_Collection::BuildStrip() {
    for (NodeInfo& node : nodeInfoList) {
        // Destroyed at once rather than later, so old nodes do not share the strip with new ones
        // that reuse the names node0, node1 and so on.
        if (node.obj) engine::Object::DestroyImmediate(node.obj.get());
    }
    nodeInfoList.clear();
    nowOpenNodeInfoIndex = 0;
    // Without a template or a strip the list stays empty, which StripMinX and the index checks
    // allow for.
    if (!copyObj || !nodeGrpObj) return;
    const int rows = CollectionManager::instance().GetCollectionMax();
    // Rows are visited in id order, but the strip position counts only the rows shown. If a tab
    // shows ids 0, 3 and 7, they sit at positions 0, 1 and 2.
    for (int id = 0; id < rows; ++id) {
        if (Shows(id)) AddNode(id);
    }
}

// The list size before the push is the new node's position, so names, x offsets and list indices
// agree. Position 3 lies at x = 3 * 127 = 381.
void ViewObserver_Collection::AddNode(int id) {
    const CollectionManager& collections = CollectionManager::instance();
    const int index = static_cast<int>(nodeInfoList.size());
    engine::GameObject* node = engine::Object::Instantiate(*copyObj, nodeGrpObj->transform());
    node->SetName("node" + std::to_string(index));
    node->SetActive(true);
    node->transform()->SetLocalPosition({nodeObjRange * static_cast<float>(index), 0.0f, 0.0f});

    engine::GameObject* icon = Child(node, "placeIcon");
    const std::string iconName = PlaceIcon(id);
    icon->SetActive(!iconName.empty());
    icon->transform()->SetLocalScale({kIconScale, kIconScale, 1.0f});
    if (auto* iconImage = icon->GetComponent<engine::Image>()) {
        iconImage->SetSprite(iconName);
        // The icon must not catch the tap meant for the picture's button.
        iconImage->SetRaycastTarget(false);
    }

    const bool obtained = collections.HasCollection(id);
    const std::string picture = obtained ? collections.GetSprite(id) : kQuestion;
    auto* image = ChildPart<engine::Image>(node, "collectionImage");
    image->SetSprite(picture);
    image->transform()->SetLocalScale({kPictureScale, kPictureScale, 1.0f});

    // The flash: a copy of the picture fading out as it grows, over and over.
    auto* flash = ChildPart<engine::Image>(node, "collectionObjAlphaEffect");
    flash->SetSprite(picture);
    flash->SetRaycastTarget(false);
    engine::Transform* flashT = flash->transform();
    flashT->SetLocalScale({kPictureScale, kPictureScale, 1.0f});
    flash->gameObject()->SetActive(false);
    // Fade and growth run together for one second, from scale 0.65 to 0.8. The callback then
    // restores full opacity and size, so the next round starts from the same look.
    engine::Tweens::NewSequence()
        .Append(engine::DOFade(flash, 0.0f, kFlashSeconds))
        .Join(engine::DOScale(flashT, kFlashScale, kFlashSeconds))
        .AppendCallback([flash, flashT] {
            flash->SetColor(engine::Color::white());
            flashT->SetLocalScale({kPictureScale, kPictureScale, 1.0f});
        })
        .SetLoops(-1)
        .SetTarget(flashT);

    // The mark needs both conditions: an entry flagged as new but not obtained shows none.
    Show(Child(node, kNewMark), obtained && collections.isNew[id]);

    if (auto* button = image->GetComponent<engine::Button>()) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this, id, index, image] {
            // Tested before the press feedback so that a drag does not trigger it;
            // TapCollectionItemButton repeats the test for its other callers. The captured id and
            // index stay a valid pair because a tab change replaces all nodes together.
            if (isCollectionScroll) return;
            GameManager::TapDownButtonMove(image->gameObject(), kPictureScale);
            TapCollectionItemButton(id, index);
        });
    }
    nodeInfoList.push_back({node, flash->gameObject(), id});
}

// 0 shows the first entry; the value falls by 127 for each entry further along.
float ViewObserver_Collection::StripX() const {
    return nodeGrpObj ? nodeGrpObj->transform()->localPosition().x : 0.0f;
}

// The x at which the last entry is in place. Five entries give -127 * 4 = -508.
float ViewObserver_Collection::StripMinX() const {
    const int n = static_cast<int>(nodeInfoList.size());
    // An empty tab or a single entry cannot move.
    return n <= 1 ? 0.0f : -nodeObjRange * static_cast<float>(n - 1);
}

// Moves by drag and fling pass through this clamp; y and z are kept. With five entries, -600
// becomes -508 and 20 becomes 0.
void ViewObserver_Collection::SetStripX(float x) {
    engine::GameObject* strip = nodeGrpObj.get();
    if (!strip) return;
    engine::Vector3 at = strip->transform()->localPosition();
    at.x = std::clamp(x, StripMinX(), 0.0f);
    strip->transform()->SetLocalPosition(at);
}

// There are three marks for four tabs, so the loop follows the marks and ALL is never asked about.
void ViewObserver_Collection::RefreshTabMarks() {
    const CollectionManager& collections = CollectionManager::instance();
    for (int i = 0; i < static_cast<int>(newMarkObj.size()); ++i) {
        Show(newMarkObj[i].get(), collections.hasNew(kTabNames[i]));
    }
}

// ---- the card ------------------------------------------------------------------------

int ViewObserver_Collection::OpenEntryId() const {
    // The stored index survives closing the card, so it means something only while the card is
    // open.
    if (!isDetailOpen()) return -1;
    if (nowOpenNodeInfoIndex < 0 || nowOpenNodeInfoIndex >= static_cast<int>(nodeInfoList.size()))
        return -1;
    return nodeInfoList[nowOpenNodeInfoIndex].id;
}

// The active state of the card object is the sole record of whether the detail is open; a missing
// card counts as closed.
bool ViewObserver_Collection::isDetailOpen() const {
    return detailPopupGrpObj && detailPopupGrpObj->activeSelf();
}

void ViewObserver_Collection::HideCard() {
    Show(detailPopupGrpObj.get(), false);
    for (const auto& arrow : arrowButton) {
        if (arrow) arrow->gameObject()->SetActive(false);
    }
    // No node has index -1, so this turns all flashes off.
    ShowFlash(-1);
}

void ViewObserver_Collection::ShowFlash(int index) {
    for (int i = 0; i < static_cast<int>(nodeInfoList.size()); ++i) {
        engine::GameObject* flash = nodeInfoList[i].collectionObjAlphaEffect.get();
        if (!flash) continue;
        const bool on = i == index;
        // Colour and size are reset only when the flash is being switched on, so tapping the same
        // entry again does not make a running flash jump.
        if (on && !flash->activeSelf()) {
            if (auto* image = flash->GetComponent<engine::Image>())
                image->SetColor(engine::Color::white());
            flash->transform()->SetLocalScale({kPictureScale, kPictureScale, 1.0f});
        }
        flash->SetActive(on);
    }
}

// The single way to open or change the card, used by picture taps and TapArrow. An entry that is
// not obtained closes the card instead.
void ViewObserver_Collection::TapCollectionItemButton(int id, int index) {
    if (isCollectionScroll) return;
    // The id and the position must name the same node. A pair kept from an earlier tab throws here
    // rather than opening another entry.
    if (index < 0 || index >= static_cast<int>(nodeInfoList.size()) ||
        nodeInfoList[index].id != id) {
        throw DataError("ViewObserver_Collection: no entry " + std::to_string(id) +
                        " at strip position " + std::to_string(index));
    }
    // A fling still running would have Update push the strip while the centring move below pulls
    // it.
    vX = 0.0f;
    CollectionManager& collections = CollectionManager::instance();
    SoundManager& sound = SoundManager::instance();
    if (!collections.HasCollection(id)) {
        sound.PlaySE(SoundData::SE::BUTTON_CANSEL);
        HideCard();
        return;
    }
    // The flag and the node's own mark are cleared together, ahead of RefreshNewMark and
    // RefreshTabMarks, so those run with the entry already seen.
    if (collections.isNew[id]) {
        collections.isNew[id] = false;
        if (engine::GameObject* node = nodeInfoList[index].obj.get())
            Show(Child(node, kNewMark), false);
    }
    GameManager::instance().RefreshNewMark();
    sound.PlaySE(SoundData::SE::BUTTON_OK);
    ShowFlash(index);

    if (engine::GameObject* card = detailPopupGrpObj.get()) {
        // Read before the card is activated. Stepping with the arrows finds it already open, so
        // the contents change without another pop.
        const bool opening = !card->activeSelf();
        card->SetActive(true);
        if (opening) {
            engine::Transform* t = card->transform();
            // A pop left from a quick close and reopen would fight over the scale with the new
            // one.
            engine::Tweens::KillTarget(t);
            t->SetLocalScale({kPopStart, kPopStart, 1.0f});
            engine::Tweens::NewSequence()
                .Append(engine::DOScale(t, kPopPeak, kPopSeconds))
                .Append(engine::DOScale(t, 1.0f, kPopSeconds))
                .SetTarget(t);
        }
    }
    LocalizeManager& texts = LocalizeManager::instance();
    // Text keys are built from the entry id, not from its position in the strip.
    if (engine::Text* name = detailPopup_NameText.get())
        name->SetText(texts.GetString("COLLECTION_NAME" + Utils::TwoDigits(id)));
    if (engine::Text* explain = detailPopup_ExplainText.get())
        explain->SetText(texts.GetString("COLLECTION_TEXT" + Utils::TwoDigits(id)));
    if (engine::Image* picture = detailPopup_CollectionImage.get())
        picture->SetSprite(collections.GetSprite(id));
    if (engine::Text* category = detailPopup_categoryText.get()) {
        const std::string& type = collections.GetType(id);
        std::string key;
        // A type outside the three categories leaves the key empty, and the label is then blanked
        // without a text lookup.
        for (int i = 0; i < 3; ++i) {
            if (type == kTabNames[i]) key = kCategoryKeys[i];
        }
        category->SetText(key.empty() ? "" : texts.GetString(key));
    }
    if (engine::GameObject* strip = nodeGrpObj.get()) {
        engine::Transform* t = strip->transform();
        engine::Tweens::KillTarget(t);
        // Brings the tapped entry to where the first one sits at rest: position 2 needs x = -254.
        const float to = std::clamp(-nodeObjRange * static_cast<float>(index), StripMinX(), 0.0f);
        // The easing runs slightly past the target and comes back. The tween sets the position
        // directly, not through SetStripX, so the strip can briefly pass its end.
        engine::DOLocalMoveX(t, to, kCenterSeconds)
            .SetEase(engine::Ease::OutBack, kCenterOvershoot)
            .SetTarget(t);
    }
    // Must be set before ShowArrows, which searches for neighbours from this index.
    nowOpenNodeInfoIndex = index;
    RefreshTabMarks();
    ShowArrows();
}

// Looks from the neighbour of the given position to the end of the strip, leaving out the position
// itself. The step must be -1 or 1; 0 would never leave the loop if it started on an entry not
// obtained.
bool ViewObserver_Collection::HasObtained(int from, int step) const {
    const CollectionManager& collections = CollectionManager::instance();
    for (int i = from + step; i >= 0 && i < static_cast<int>(nodeInfoList.size()); i += step) {
        if (collections.HasCollection(nodeInfoList[i].id)) return true;
    }
    return false;
}

// Skips entries that are not obtained: from position 1, with 2 and 3 missing and 4 obtained, the
// next arrow opens 4. Going through TapCollectionItemButton brings the sound, the mark clearing
// and the centring along.
void ViewObserver_Collection::TapArrow(int direction) {
    const int step = direction == 0 ? -1 : 1;
    const CollectionManager& collections = CollectionManager::instance();
    for (int i = nowOpenNodeInfoIndex + step; i >= 0 && i < static_cast<int>(nodeInfoList.size());
         i += step) {
        if (collections.HasCollection(nodeInfoList[i].id)) {
            TapCollectionItemButton(nodeInfoList[i].id, i);
            return;
        }
    }
    // Nothing obtained that way: the card stays on the entry it shows.
}

// An arrow needs an open card, room for the strip to move that way and an obtained entry on that
// side. The position changes during the centring move, which is why Update repeats this while the
// card is open.
void ViewObserver_Collection::ShowArrows() {
    const bool open = isDetailOpen();
    const float x = StripX();
    const bool previous = open && x < 0.0f && HasObtained(nowOpenNodeInfoIndex, -1);
    const bool next = open && x > StripMinX() && HasObtained(nowOpenNodeInfoIndex, 1);
    if (engine::Button* arrow = arrowButton[0].get()) arrow->gameObject()->SetActive(previous);
    if (engine::Button* arrow = arrowButton[1].get()) arrow->gameObject()->SetActive(next);
}

// ---- dragging ------------------------------------------------------------------------

void ViewObserver_Collection::Update() {
    // Comes before the fling step, so a release starts the fling in the same frame.
    Drag();
    if (std::fabs(vX) >= kFlingStop) {
        // vX is the distance moved per frame and shrinks in proportion to elapsed time: 10 at a
        // frame of 0.02 seconds becomes 10 - 10 * 2.5 * 0.02 = 9.5. Below 0.01 in either direction
        // the strip rests.
        vX -= vX * kFlingDecay * engine::Time::deltaTime();
        SetStripX(StripX() + vX);
    }
    if (isDetailOpen()) ShowArrows();
}

// Takes a press through three stages: held, dragging once it has moved far enough, and released. A
// press that never passes the threshold leaves the card and the drag flag alone, so it can count
// as a tap.
void ViewObserver_Collection::Drag() {
    const engine::Vector2 pointer = engine::Input::pointerWorldPosition();
    const bool inArea = pointer.y >= kDragFloorY;
    if (engine::Input::GetMouseButtonDown(0) && inArea) {
        pressing_ = true;
        scrollGrpStartPos = pointer;
        // The strip's start is stored with the pointer's, and the drag adds the whole offset to
        // it. Small errors therefore do not add up from frame to frame.
        nodeGrpObjStartPos = StripX();
        oldPos = pointer;
    }
    if (!pressing_) return;
    // The second test catches a release whose up event was not seen, for example while the album
    // was not updating.
    if (engine::Input::GetMouseButtonUp(0) || !engine::Input::GetMouseButton(0)) {
        // A release ends the drag wherever it happens, so the strip never
        // stays stuck in a drag that would swallow every tap.
        if (isCollectionScroll) vX = pointer.x - oldPos.x;
        isCollectionScroll = false;
        pressing_ = false;
        return;
    }
    // Below the floor the strip holds still but the press stays alive, and the drag resumes when
    // the pointer returns.
    if (inArea) {
        const float offset = pointer.x - scrollGrpStartPos.x;
        // The flag keeps the drag going when the pointer comes back within 10 of its start. An
        // offset of exactly 10 does not begin one.
        if (isCollectionScroll || std::fabs(offset) > kDragThreshold) {
            if (!isCollectionScroll) {
                isCollectionScroll = true;
                // The centring move would otherwise keep overwriting the dragged position.
                engine::Tweens::KillTarget(nodeGrpObj ? nodeGrpObj->transform() : nullptr);
                vX = 0.0f;
                HideCard();
            }
            // A strip that started at -127 and a pointer 60 to the left give -187, before
            // clamping.
            SetStripX(nodeGrpObjStartPos + offset);
        }
    }
    // Updated outside the area too, so a later release measures one frame of movement and not the
    // whole way since the pointer left.
    oldPos = pointer;
}

// ---- scene data ------------------------------------------------------------------------

void ViewObserver_Collection::ReadFields(engine::ComponentReader& reader) {
    TabButtons::Read(reader, tabButton, selectedImage, unselectedImage);
    reader.Object("collectionNum", engine::Need::Required, [this](engine::GameObject* o) {
        collectionNum = o->GetComponent<engine::Text>();
    });
    reader.Objects("newMarkObj", engine::Need::Required,
                   [this](std::vector<engine::GameObject*> marks) {
                       // Bounded by both sizes: surplus marks in the scene are ignored, and absent
                       // ones stay empty, which Show tolerates.
                       for (size_t i = 0; i < marks.size() && i < newMarkObj.size(); ++i)
                           newMarkObj[i] = marks[i];
                   });
    reader.Object("copyObj", engine::Need::Required,
                  [this](engine::GameObject* o) { copyObj = o; });
    reader.Object("nodeGrpParent", engine::Need::Required,
                  [this](engine::GameObject* o) { nodeGrpParent = o; });
    reader.Object("detailPopupGrpObj", engine::Need::Required,
                  [this](engine::GameObject* o) { detailPopupGrpObj = o; });
    reader.Object("detailPopup_NameText", engine::Need::Required, [this](engine::GameObject* o) {
        detailPopup_NameText = o->GetComponent<engine::Text>();
    });
    reader.Object("detailPopup_ExplainText", engine::Need::Required, [this](engine::GameObject* o) {
        detailPopup_ExplainText = o->GetComponent<engine::Text>();
    });
    reader.Object("detailPopup_CollectionImage", engine::Need::Required,
                  [this](engine::GameObject* o) {
                      detailPopup_CollectionImage = o->GetComponent<engine::Image>();
                  });
    reader.Object("detailPopup_categoryText", engine::Need::Required,
                  [this](engine::GameObject* o) {
                      detailPopup_categoryText = o->GetComponent<engine::Text>();
                  });
    reader.Objects(
        "arrowButton", engine::Need::Required, [this](std::vector<engine::GameObject*> arrows) {
            for (size_t i = 0; i < arrows.size() && i < arrowButton.size(); ++i) {
                // An empty slot in the scene list becomes a null arrow, which SetUp, HideCard and
                // ShowArrows pass over.
                arrowButton[i] = arrows[i] ? arrows[i]->GetComponent<engine::Button>() : nullptr;
            }
        });
    reader.Object("completeButton", engine::Need::Required,
                  [this](engine::GameObject* o) { completeButton = o; });
    reader.Object("completeImage", engine::Need::Required,
                  [this](engine::GameObject* o) { completeImage = o; });
    // The one optional field read directly here: without the prefab, PlayComplete shows the
    // picture and plays the sound alone.
    reader.Prefab("completeEffect", engine::Need::Optional,
                  [this](const engine::GameObject* p) { completeEffect = p; });
}
