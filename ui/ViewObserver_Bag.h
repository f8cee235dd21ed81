#pragma once
// The bag: six slots in pairs (food, tools, secret items). A filled slot
// opens the take-out window, an empty one the chooser of its type, or a
// toast when nothing else of that type could go in. The grandchild (or, while
// he is out, the bag) says two lines drawn from what is packed.

#include <array>
#include <string>
#include <vector>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ViewObserver_BagPopup;
class ViewObserver_BagRemove;

class ViewObserver_Bag : public engine::Cloneable<ViewObserver_Bag> {
  public:
    static constexpr int kSlots = 6;
    static constexpr int kBagIcon = 0;
    static constexpr const char* kNothingText = "INFORMATION_TEXT_01";
    static constexpr const char* kMonologueKey = "MONOLOGUE";

    struct EquipButtonInfo {
        engine::Ref<engine::Button> equipButton;
        engine::Ref<engine::GameObject> lockObj;
        engine::Ref<engine::Image> itemImage;
        engine::Ref<engine::Text> typeText;
    };

    void TapItemButton(int slot);
    void SetEquipItem(int slot, bool isLoop);
    void SetMonologue();
    // Something owned could still go into that empty slot.
    bool HasAnotherItem(int slot) const;
    // The monologue numbers the packed items allow, before the shuffle.
    static std::vector<int> MonologueCandidates();
    static bool IsOut();

    void ReadFields(engine::ComponentReader& reader) override;

    std::array<EquipButtonInfo, kSlots> equipButtonInfo;
    int tapButtonNumber = -1;
    engine::Ref<ViewObserver_BagPopup> bagPopUpScript;
    engine::Ref<ViewObserver_BagRemove> removeScript;
    std::string initialBagItemTexture;
    bool isStart = false;
    std::array<int, kSlots> nonComsumeEquipItemId{-1, -1, -1, -1, -1, -1};
    const engine::GameObject* infomationTemplate = nullptr;
    engine::Ref<engine::GameObject> forecastObj1;
    engine::Ref<engine::GameObject> forecastObj2;
    std::array<engine::Ref<engine::Text>, 4> forecastText;
    engine::Ref<engine::GameObject> charaObj;
    engine::Ref<engine::GameObject> bagObj;
    engine::Ref<engine::GameObject> characterObj;
    engine::Ref<engine::GameObject> boxObj;
    // The two monologue numbers shown.
    std::array<int, 2> monologue{-1, -1};

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    void SetUp();
    void Refresh();
    void Close();
    void ShowToast();
    void PopBubble(engine::GameObject* bubble, float fromY, float toY);
};
