#pragma once
// The map: one icon per place the outings can reach (the home area as one
// icon), its background telling how much of the place's outing events the
// player has seen, a badge once all are, the grandchild's marker where he
// is now, and the blink-in of places opened since the map was last shown.
// Closed places show neither icon nor name; rows that are never a
// destination have no slot at all. Tapping an icon opens the place popup.
//
// The slots are made from one template in the scene, one per entry of
// slotPositions.

#include <functional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "ui/ViewObserver_SlideLand.h"

namespace engine {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace engine

class PlaceManager;
class ViewObserver_MapPopup;

class ViewObserver_Map : public engine::Cloneable<ViewObserver_Map> {
  public:
    static constexpr int kMapIcon = 2;
    static constexpr float kIconScale = 0.74f;
    static constexpr float kBobY = -4.5f;
    static constexpr float kBobSeconds = 0.4f;
    static constexpr float kBlinkSeconds = 0.2f;
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr int kBgRanks = 4;

    // The new-place cards of the slide panel: the first card is shown and the
    // panel takes the rest, then hands back to StartUnlockeMove. Without a
    // panel in the scene startNewPlace answers false and the new places blink
    // in at once. Tests plug them to watch the hand-over.
    static bool ShowNewPlaceCards(ViewObserver_Map& map, int placeId);
    static inline Slot<bool(ViewObserver_Map& map, int placeId)> startNewPlace{&ShowNewPlaceCards};
    static inline Slot<void()> hideNewPlacePanel{&ViewObserver_SlideLand::Hide};

    struct MapSlot {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> iconImage;
        engine::Ref<engine::Image> iconBgImage;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> placeNameObj;
        engine::Ref<engine::GameObject> completeObj;
        engine::Ref<engine::GameObject> magoObj;
        // Where the bobbing parts rest.
        float iconY = 0, bgY = 0, badgeY = 0, magoY = 0;
        // The background shown: an index into bgRankSprite, -1 while closed.
        int stage = -1;
    };

    // Slot 0 is the home area (row 0); then every later row that is neither
    // a home row nor WEIGHT -1, in table order.
    static std::vector<int> BuildMapIDs(const PlaceManager& places);
    // The background index of a completion: [0] nothing seen, [1] less than
    // half, [2] half or more, [3] complete.
    static int BgRank(float percent, bool complete);
    // "LandIcon01" for slot 0, ...
    static std::string IconName(int slot);
    // The text key of a place row's name ("PLACENAME00" for the home area).
    static std::string PlaceNameKey(int row);
    static std::string PlaceDescriptionKey(int row);

    void TapIcon(int index);
    void OnClose();
    // The new places blink in; action runs when the last one has.
    void StartUnlockeMove(std::function<void()> action);
    void UpdateNextPlace();
    void ResetObj();
    // The map slot of a place row: 0 for the home area, -1 when none.
    int SlotOfRow(int row) const;

    void ReadFields(engine::ComponentReader& reader) override;

    std::vector<MapSlot> slots;
    std::vector<std::string> bgRankSprite;
    std::vector<int> mapIDs;
    std::vector<int> addNewPlaseList;
    int magoMapID = -1;
    int magoMapIDPrev = -1;
    engine::Ref<ViewObserver_MapPopup> mapPopupScript;
    engine::Ref<engine::GameObject> iconTemplate;
    std::vector<engine::Vector3> slotPositions;
    // Bob like a marker and an icon background, for decoration.
    engine::Ref<engine::GameObject> sample_magoObj;
    engine::Ref<engine::GameObject> sample_mapBgicon;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void BuildSlots();
    void Bob(engine::Transform* t, float restY);
    void StopBob(engine::Transform* t, float restY);
    void Blink(engine::Graphic* graphic, std::function<void()> done);
    void PlayNewPlaces();

    bool built_ = false;
};
