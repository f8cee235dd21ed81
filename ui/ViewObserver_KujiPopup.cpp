/*
 * Lists the prizes on offer for a drawn rank and carries the player's pick through to the end.
 * Init rebuilds the rows from KujiManager, and each row's button leads to TapSelectButton, which
 * has KujiManager take the choice before the obtain window opens. Closing that window, or pressing
 * the button of an empty choice, ends in ObtainClosed, which clears the rows, hides this object
 * and reports to the lottery screen. The table row number identifies a prize all along this path.
 */
#include "ui/ViewObserver_KujiPopup.h"

#include "core/ConstantParam.h"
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
#include "engine/LayoutGroup.h"
#include "engine/Text.h"
#include "items/ItemManager.h"
#include "items/KujiManager.h"
#include "ui/MenuViewUtility.h"
#include "ui/ViewObserver_Kuji.h"
#include "ui/ViewObserver_KujiObtain.h"

namespace {

template <class T>
engine::Ref<T> ComponentOf(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// A path that isn't found, or a child without the component, gives null, so AddRow just leaves
// that part of the row unfilled. The row itself must not be null.
template <class T>
T* Child(engine::GameObject* row, const char* path) {
    engine::Transform* found = row->transform()->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

constexpr engine::Color kHeldColor{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kFullColor{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void ViewObserver_KujiPopup::OnEnable() {
    BindBackKey();
}

void ViewObserver_KujiPopup::BindBackKey() {
    // Left only by choosing: the back key asks about the title instead.
    if (auto* menu = GetComponent<MenuViewUtility>()) {
        menu->SetCloseButtonAction([] { GameManager::instance().ShowBackTitleWindow(); });
    }
}

void ViewObserver_KujiPopup::ClearRows() {
    for (NodeInfo& node : nodeInfoList) {
        // Destroyed on the spot, so that Init's new rows and its layout rebuild don't meet the old
        // ones.
        if (engine::GameObject* obj = node.obj.get()) engine::Object::DestroyImmediate(obj);
    }
    nodeInfoList.clear();
}

// Ranks count from 0 here but from 1 for the player: rank 0 shows the first picture and puts 1
// into the comment, rank 4 shows the other picture and puts in 5.
void ViewObserver_KujiPopup::Init(int drawnRank) {
    rank = drawnRank;
    SoundManager::instance().PlaySE(SoundData::SE::GATYA_GET);
    ClearRows();
    if (engine::GameObject* first = rank1ImageObj.get()) first->SetActive(rank == 0);
    if (engine::GameObject* other = rank2345ImageObj.get()) other->SetActive(rank != 0);
    LocalizeManager& texts = LocalizeManager::instance();
    KujiManager& kuji = KujiManager::instance();
    for (int row : kuji.OfferedRows(rank)) AddRow(row);
    // In place at once: the choice may open during the load, before any frame.
    if (engine::GameObject* rows = list.get()) {
        if (auto* layout = rows->GetComponent<engine::LayoutGroup>()) layout->Rebuild();
    }
    std::string comment =
        Utils::ReplaceString(texts.GetString("KujiPopup_TEXT_comment1_text_comment1"), rank + 1);
    // Reads the list that AddRow fills, so this check has to stay behind the loop.
    if (nodeInfoList.empty()) {
        // Nothing of this rank in the shop yet: the player gets the tickets back.
        kuji.ReturnTickets();
        comment = Utils::ReplaceString(texts.GetString("KujiPopup_TEXT_comment_empty"), rank + 1);
    }
    // With no rows there is nothing to choose, and this button is then the way out; it stays
    // hidden whenever a prize can be picked.
    if (engine::Button* b = emptyButton.get()) b->gameObject()->SetActive(nodeInfoList.empty());
    if (engine::Text* label = commentText.get()) label->SetText(comment);
    BindBackKey();
}

// Copies the template under the list and fills in the parts it finds. A missing template or list
// throws before anything is created, though a rank with no offers never gets this far. Row 7
// becomes "Prize07" and row 12 "Prize12".
void ViewObserver_KujiPopup::AddRow(int row) {
    engine::GameObject* parent = list.get();
    if (!copyObj || !parent) throw DataError("ViewObserver_KujiPopup: no row template or no list");
    const auto& prize = KujiManager::instance().table().At(row);
    ItemManager& items = ItemManager::instance();
    engine::GameObject* node = engine::Object::Instantiate(*copyObj, parent->transform());
    // Named by prize row, so each row has a path of its own.
    node->SetName("Prize" + std::string(row < 10 ? "0" : "") + std::to_string(row));
    node->SetActive(true);
    // Recorded before the parts are filled in, so ClearRows can remove the row whatever happens
    // further down.
    nodeInfoList.push_back({node, row});
    if (auto* text = Child<engine::Text>(node, "Description")) {
        text->SetText(items.GetDescriptionName(prize.ITEM_ID));
    }
    if (auto* text = Child<engine::Text>(node, "Name")) {
        text->SetText(items.GetItemName(prize.ITEM_ID) + "×" + std::to_string(prize.ITEM_NUM));
    }
    if (auto* text = Child<engine::Text>(node, "Count")) {
        // Consumables show the number held, in red once it reaches itemMax: with a limit of 99, 98
        // is black and 99 red. Other items have no count to show and get the infinity sign.
        if (items.IsComsume(prize.ITEM_ID)) {
            const int held = items.GetItemNumberFromID(prize.ITEM_ID);
            text->SetText(std::to_string(held));
            const int max = ConstantParam::instance().GetIntValue("itemMax");
            text->SetColor(held < max ? kHeldColor : kFullColor);
        } else {
            text->SetText("∞");
            text->SetColor(kHeldColor);
        }
    }
    if (auto* picture = Child<engine::Image>(node, "Icon")) {
        picture->SetSprite(items.GetSprite(prize.ITEM_ID));
    }
    if (auto* button = Child<engine::Button>(node, "SelectButton")) {
        // The listener keeps its own copy of the table row, so it doesn't depend on the position
        // in nodeInfoList.
        button->onClick().AddListener([this, row, button] {
            GameManager::TapDownButtonMove(button->gameObject(), 1.0f);
            TapSelectButton(row);
        });
    }
}

void ViewObserver_KujiPopup::TapSelectButton(int row) {
    KujiManager& kuji = KujiManager::instance();
    // Without an open choice the press ends here, before the sound and before Choose.
    if (!kuji.isPresentSelect) return;
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    // A refused row is logged and the window stays as it is, so another row can still be pressed.
    if (!kuji.Choose(row)) {
        engine::Debug::LogError("ViewObserver_KujiPopup: row " + std::to_string(row) +
                                " is not a prize of rank " + std::to_string(rank));
        return;
    }
    if (ViewObserver_KujiObtain* obtain = kujiObtainScript.get()) {
        obtain->kujiPopupScript = this;
        // Enabled before Init: OnEnable disarms the window, so the press being handled here can't
        // also close it.
        obtain->gameObject()->SetActive(true);
        obtain->Init(row);
    } else {
        // With no obtain window nothing else would call back, and the choice would stay open after
        // the prize was taken.
        ObtainClosed();
    }
}

void ViewObserver_KujiPopup::TapEmptyButton() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    ObtainClosed();
}

// The common end for the obtain window, the empty button and a missing obtain window. The screen
// is told last, when the rows are gone and this object is already inactive.
void ViewObserver_KujiPopup::ObtainClosed() {
    ClearRows();
    gameObject()->SetActive(false);
    if (ViewObserver_Kuji* screen = kujiScript.get()) screen->PopupClosed();
}

void ViewObserver_KujiPopup::ReadFields(engine::ComponentReader& reader) {
    reader.Prefab("copyObj", engine::Need::Required,
                  [this](const engine::GameObject* o) { copyObj = o; });
    reader.Object("list", engine::Need::Required, [this](engine::GameObject* o) { list = o; });
    reader.Object("kujiObtainScript", engine::Need::Required, [this](engine::GameObject* o) {
        kujiObtainScript = ComponentOf<ViewObserver_KujiObtain>(o);
    });
    reader.Object("commentText", engine::Need::Required,
                  [this](engine::GameObject* o) { commentText = ComponentOf<engine::Text>(o); });
    reader.Object("rank1ImageObj", engine::Need::Required,
                  [this](engine::GameObject* o) { rank1ImageObj = o; });
    reader.Object("rank2345ImageObj", engine::Need::Required,
                  [this](engine::GameObject* o) { rank2345ImageObj = o; });
    reader.Object("emptyButton", engine::Need::Required, [this](engine::GameObject* o) {
        emptyButton = ComponentOf<engine::Button>(o);
        if (engine::Button* b = emptyButton.get()) {
            // Attached while the fields are read rather than in Init, which runs for each draw and
            // would add one more listener every time.
            b->onClick().AddListener([this] { TapEmptyButton(); });
        }
    });
    reader.Object("kujiScript", engine::Need::Required, [this](engine::GameObject* o) {
        kujiScript = ComponentOf<ViewObserver_Kuji>(o);
    });
}
