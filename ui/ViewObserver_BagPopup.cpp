/*
 * Lists the owned items of one type as rows cloned from a hidden template and packs the one that
 * is tapped. OpenEquipWindow throws the old rows away and rebuilds them from ItemManager's owned
 * list, and each row's button hands its position in that list to TapEquipButton. That step needs
 * the bag screen's tapButtonNumber to be set beforehand. It then goes through BagManager,
 * ItemManager and the bag screen in turn and hides the window.
 */
#include "ui/ViewObserver_BagPopup.h"

#include "core/ConstantParam.h"
#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "core/TemplateFontReference.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "ui/ViewObserver_Bag.h"

namespace {

// Throws when the child or its component is missing, so callers can use the result without a null
// test.
template <class T>
T* Part(engine::GameObject* row, const char* name) {
    engine::Transform* found = row->transform()->Find(name);
    T* part = found ? found->gameObject()->GetComponent<T>() : nullptr;
    if (!part) throw DataError("the chooser row " + row->path() + " has no " + name);
    return part;
}

}  // namespace

// Destroys the rows at once, so none of them still sits under the template's parent when
// OpenEquipWindow adds the new ones.
void ViewObserver_BagPopup::ClearRows() {
    for (NodeInfo& node : nodeInfoList) {
        if (node.obj) engine::Object::DestroyImmediate(node.obj.get());
    }
    nodeInfoList.clear();
}

void ViewObserver_BagPopup::OpenEquipWindow(SaveRecords::ItemType type) {
    gameObject()->SetActive(true);
    shownType = type;
    const std::string& typeName = ItemManager::GetTypeString(type);
    if (engine::Text* heading = popupWidowInfoText.get()) {
        heading->SetText(LocalizeManager::instance().GetString(kHeadingKey + typeName));
    }
    // Done before the template test: with no template the window shows no rows instead of those of
    // the previous type.
    ClearRows();
    if (!copyObj) return;
    copyObj->SetActive(false);
    const ItemManager& items = ItemManager::instance();
    const ViewObserver_Bag* bag = bagScript.get();
    const int itemMax = ConstantParam::instance().GetIntValue("itemMax");
    const TemplateFontReference& fonts = TemplateFontReference::instance();
    // Positions count the whole owned list, not the rows. If only positions 1 and 3 match the
    // type, they become row0 and row1 but still pass 1 and 3 to TapEquipButton.
    for (int position = 0; position < items.GetHaveItem(); ++position) {
        const int id = items.GetItemID(position);
        if (items.Row(id).TYPE != typeName) continue;
        bool packed = false;
        if (bag) {
            for (int packedId : bag->nonComsumeEquipItemId) packed = packed || packedId == id;
        }
        if (packed) continue;
        engine::GameObject* row =
            engine::Object::Instantiate(*copyObj, copyObj->transform()->parent());
        row->SetName("row" + std::to_string(nodeInfoList.size()));
        row->SetActive(true);
        Part<engine::Image>(row, "itemImage")->SetSprite(items.GetSprite(id));
        Part<engine::Text>(row, "itemName")->SetText(items.GetItemName(id));
        Part<engine::Text>(row, "itemDescription")->SetText(items.GetDescriptionName(id));
        engine::Text* count = Part<engine::Text>(row, "itemNumText");
        if (items.IsComsume(id)) {
            const int number = items.GetItemNumber(position);
            count->SetText(std::to_string(number));
            // The limit itself is already red: with an itemMax of 10, 9 is black and 10 is red.
            count->SetColor(
                fonts.GetFontColor(number >= itemMax ? ColorType::Red : ColorType::Black));
        } else {
            count->SetText("∞");
            count->SetColor(fonts.GetFontColor(ColorType::Black));
        }
        engine::Button* equip = Part<engine::Button>(row, "BUTTON_equip");
        equip->onClick().RemoveAllListeners();
        // The raw button pointer holds because the listener belongs to that same button.
        equip->onClick().AddListener([this, position, equip] {
            GameManager::TapDownButtonMove(equip->gameObject(), 1.0f);
            TapEquipButton(position);
        });
        nodeInfoList.push_back({row, position, id});
    }
}

void ViewObserver_BagPopup::TapEquipButton(int position) {
    ViewObserver_Bag* bag = bagScript.get();
    if (!bag || bag->tapButtonNumber < 0) {
        throw DataError("ViewObserver_BagPopup: no bag slot chosen");
    }
    ItemManager& items = ItemManager::instance();
    // Read once before anything changes, so the later steps do not depend on what the position
    // means after ConsumeItem.
    const int id = items.GetItemID(position);
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    BagManager::instance().Add(bag->tapButtonNumber, id);
    items.ConsumeItem(id);
    bag->SetEquipItem(bag->tapButtonNumber, false);
    gameObject()->SetActive(false);
}

// An object without the wanted component leaves its reference null, which is why the methods above
// test bagScript and the heading.
void ViewObserver_BagPopup::ReadFields(engine::ComponentReader& reader) {
    reader.Object("copyObj", engine::Need::Required,
                  [this](engine::GameObject* o) { copyObj = o; });
    reader.Object("bagScript", engine::Need::Required, [this](engine::GameObject* o) {
        bagScript = o->GetComponent<ViewObserver_Bag>();
    });
    reader.Object("popupWidowInfoText", engine::Need::Required, [this](engine::GameObject* o) {
        popupWidowInfoText = o->GetComponent<engine::Text>();
    });
}
