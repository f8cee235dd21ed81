#pragma once
// The chooser of the bag: the owned items of one type that can still go in
// (a permanent item already packed is left out), one row each.

#include <string>
#include <vector>

#include "core/SaveRecords.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class ViewObserver_Bag;

class ViewObserver_BagPopup : public engine::Cloneable<ViewObserver_BagPopup> {
  public:
    static constexpr const char* kHeadingKey = "BagPopup_TEXT_info_text_info_";

    struct NodeInfo {
        engine::Ref<engine::GameObject> obj;
        int buttonIndex = -1;
        int id = -1;
    };

    void OpenEquipWindow(SaveRecords::ItemType type);
    // Packs the item at that owned-list position into the bag's slot.
    void TapEquipButton(int position);

    void ReadFields(engine::ComponentReader& reader) override;

    engine::Ref<engine::GameObject> copyObj;
    engine::Ref<ViewObserver_Bag> bagScript;
    engine::Ref<engine::Text> popupWidowInfoText;
    std::vector<NodeInfo> nodeInfoList;
    SaveRecords::ItemType shownType = SaveRecords::ItemType::FOOD;

  private:
    void ClearRows();
};
