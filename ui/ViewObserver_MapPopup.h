#pragma once
// The place popup of the map: the place's icon on its completion
// background, name and description, the characters who have a conversation
// there (grey until met), the place's collection entries ("?" until owned),
// and a carousel of the place's memory pictures. The carousel wraps around;
// a memory not seen yet shows the unknown picture and "???". The centre
// memory, once seen, opens in the memory window.
//
// The carousel has five slots, 0 to 4, slot 2 in the centre; 0 and 4 sit
// one spacing further out than 1 and 3 and only show while the slots move.

#include <array>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "engine/Cloneable.h"
#include "engine/EventHandlers.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ViewObserver_MapPopup : public engine::Cloneable<ViewObserver_MapPopup>,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
  public:
    static constexpr int kSlots = 5;
    static constexpr int kCentre = 2;
    static constexpr float kSideScale = 0.45f;
    static constexpr float kCentreScale = 0.5f;
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kDragCancel = 10.0f;
    static constexpr const char* kUnknownName = "???";
    static constexpr const char* kAppearKey = "mapPopup_TEXT_AppearCharacter_text_AppearCharacter";

    // Opens the memory window on a seen memory; a scene without the window
    // logs that nothing opens. Tests plug it to see what a tap asks for.
    static void OpenMemoryWindow(int eventId);
    static inline Slot<void(int eventId)> openMemory{
        [](int eventId) { OpenMemoryWindow(eventId); }};

    struct Omoide {
        int id = -1;
        bool isNight = false;
    };

    // Index count + offset, wrapped into 0..count-1 (0 when count is 0).
    static int Wrap(int index, int count);

    void Init(int index, int mapIconID);
    void SetOmoideObj();
    void NextOmoideMove(bool isLeft, bool isOmoideTap);
    void TapThumbnail(int slot);
    void TapArrow(bool right);
    void OpenOmoide();
    void Close();
    // Whether the memory has been seen.
    bool IsSeen(const Omoide& memory) const;

    // engine drag handlers: the carousel follows the pointer.
    void OnBeginDrag(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData& event) override;

    void ReadFields(engine::ComponentReader& reader) override;

    std::vector<Omoide> getOmoideList;
    int nowOmoideNumber = 0;
    int nextOmoideNumber = 0;
    int placeRow = -1;
    int mapIconID = -1;
    bool isScroll = false;
    float offsetX = 0;
    std::array<float, kSlots> initScrollOmoideScale{kSideScale, kSideScale, kCentreScale,
                                                    kSideScale, kSideScale};
    std::array<engine::Vector3, kSlots> initScrollOmoidePos{};
    std::string unknownImage;
    std::vector<std::string> bgRankSprite;

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> iconBgImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> explainText;
    engine::Ref<engine::GameObject> charaGroup;
    engine::Ref<engine::Text> charaLabel;
    std::vector<engine::Ref<engine::Image>> charaIcons;
    std::vector<engine::Ref<engine::Image>> collectionIcons;
    // Each slot: its background (scaled and moved), its picture a child.
    std::array<engine::Ref<engine::Button>, kSlots> omoideSlot;
    std::array<engine::Ref<engine::Image>, kSlots> omoideImage;
    engine::Ref<engine::GameObject> carousel;
    engine::Ref<engine::Button> arrowLeft;
    engine::Ref<engine::Button> arrowRight;
    std::array<engine::Ref<engine::GameObject>, 2> shadows;
    engine::Ref<engine::Text> omoideNameText;
    engine::Ref<engine::Text> pageText;
    engine::Ref<engine::Button> outsideButton;
    float slotSpacing = 150;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void Build();
    void PlaceSlots(float offset);
    void SwayArrow(engine::Button* arrow);
    engine::Vector3 ScaleOf(int slot) const;

    bool built_ = false;
    float dragStartX_ = 0;
    bool dragging_ = false;
    bool thumbPressCancelled_ = false;
};
