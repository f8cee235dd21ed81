#pragma once
// The album: a horizontal strip of collection entries under four tabs
// (foods, creatures, treasures, everything), dragged and flung sideways, a
// detail card for an obtained entry with arrows to its obtained neighbours,
// and the celebration played the first time the album opens complete.
// Opening the card of a new entry clears its new mark.

#include <array>
#include <string>
#include <vector>

#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ViewObserver_Collection : public engine::Cloneable<ViewObserver_Collection> {
  public:
    enum class TAB_TYPE : int { FOOD = 0, IKIMONO = 1, TAKARA = 2, ALL = 3 };

    static constexpr int kTabCount = 4;
    static constexpr int kAlbumIcon = 4;
    static constexpr float nodeObjRange = 127.0f;
    static constexpr float kDragThreshold = 10.0f;
    // Presses below this height (the icon bar) never move the strip.
    static constexpr float kDragFloorY = -335.0f;
    static constexpr float kFlingDecay = 2.5f;
    static constexpr float kFlingStop = 0.01f;
    static constexpr float kPictureScale = 0.65f;
    static constexpr float kIconScale = 0.9f;
    static constexpr float kFlashScale = 0.8f;
    static constexpr float kFlashSeconds = 1.0f;
    static constexpr float kCenterSeconds = 0.4f;
    static constexpr float kCenterOvershoot = 0.8f;
    static constexpr float kArrowPulseSeconds = 0.5f;
    static constexpr const char* kCompleteKey = "isCompleteCollection";

    struct NodeInfo {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::GameObject> collectionObjAlphaEffect;
        int id = -1;
    };

    // "FOOD", "IKIMONO", "TAKARA", "ALL".
    static const char* TabName(TAB_TYPE tab);

    void TapTabButton(int index, bool isInit);
    void TapCollectionItemButton(int id, int index);
    // direction: 0 previous, 1 next.
    void TapArrow(int direction);
    void PlayComplete();

    // The entry shown in the card, -1 while the card is closed.
    int OpenEntryId() const;
    bool isDetailOpen() const;
    float StripX() const;
    float StripMinX() const;

    void ReadFields(engine::ComponentReader& reader) override;

    std::array<engine::Ref<engine::Button>, kTabCount> tabButton;
    std::string selectedImage;
    std::string unselectedImage;
    TAB_TYPE nowTabType = TAB_TYPE::ALL;
    engine::Ref<engine::Text> collectionNum;
    // Marks of the FOOD, IKIMONO and TAKARA tabs.
    std::array<engine::Ref<engine::GameObject>, 3> newMarkObj;
    std::vector<NodeInfo> nodeInfoList;
    engine::Ref<engine::GameObject> copyObj;
    // Where the strip is made; it scrolls inside this holder.
    engine::Ref<engine::GameObject> nodeGrpParent;
    engine::Ref<engine::GameObject> nodeGrpObj;
    engine::Ref<engine::GameObject> detailPopupGrpObj;
    engine::Ref<engine::Text> detailPopup_NameText;
    engine::Ref<engine::Text> detailPopup_ExplainText;
    engine::Ref<engine::Image> detailPopup_CollectionImage;
    engine::Ref<engine::Text> detailPopup_categoryText;
    std::array<engine::Ref<engine::Button>, 2> arrowButton;
    engine::Ref<engine::GameObject> completeButton;
    engine::Ref<engine::GameObject> completeImage;
    const engine::GameObject* completeEffect = nullptr;

    float nodeGrpObjStartPos = 0.0f;
    engine::Vector2 scrollGrpStartPos;
    engine::Vector2 oldPos;
    float vX = 0.0f;
    bool isCollectionScroll = false;
    int nowOpenNodeInfoIndex = 0;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void SetUp();
    void Open();
    void Close();
    void BuildStrip();
    void AddNode(int id);
    void RefreshTabMarks();
    void ShowArrows();
    void HideCard();
    void ShowFlash(int index);
    void SetStripX(float x);
    void Drag();
    bool HasObtained(int from, int step) const;
    bool Shows(int id) const;

    bool setUp_ = false;
    // The press that began in the strip's area is still held.
    bool pressing_ = false;
};
