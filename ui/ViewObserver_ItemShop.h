#pragma once
// The item shop: three tabs (food, tools, secret items) listing what the shop
// offers of that type, with the held count, the price and a buy button. A
// buy needs the coins, and room under "itemMax" for a consumable or a
// permanent item not owned yet. The tool and secret tabs carry a new mark
// while another tab is shown; showing the tab clears its new flags.

#include <array>
#include <string>
#include <vector>

#include "core/SaveRecords.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine

class ViewObserver_ItemShop : public engine::Cloneable<ViewObserver_ItemShop> {
  public:
    using type = SaveRecords::ItemType;

    static constexpr int kTabCount = 3;
    static constexpr int kShopIcon = 1;
    static constexpr float kFlashDelay = 0.05f;
    static constexpr float kFlashSeconds = 1.0f;
    static inline const engine::Vector3 kBuyTextOffset{-85.0f, -20.0f, 0.0f};

    struct NodeInfo {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::Text> itemNumText;
        int id = -1;
    };

    void TapTabButton(int index, bool isInit);
    void TapBuyButton(int id, int row, engine::Vector3 position);
    // What a buy of that item needs: coins, and room for it.
    static bool CanBuy(int id, int coins);

    void ReadFields(engine::ComponentReader& reader) override;

    std::array<engine::Ref<engine::Button>, kTabCount> tabButton;
    std::string selectedImage;
    std::string unselectedImage;
    type nowTabType = type::FOOD;
    engine::Ref<engine::Text> nowCoinText;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<NodeInfo> nodeInfoList;
    engine::Ref<engine::GameObject> copyObj;
    const engine::GameObject* buyTextTemplate = nullptr;
    // 0: the tool tab's mark, 1: the secret tab's.
    std::array<engine::Ref<engine::GameObject>, 2> newObjList;
    int nowbuttonIndex = -1;

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    void BuildRows();
    void AddRow(int id, int coins);
    void ShowNewMark(type t, engine::GameObject* mark);
    void FlashButton(int row);
    void Close();

    bool started = false;
};
