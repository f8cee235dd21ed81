#pragma once
// The prize choice after a draw: one row per prize of the drawn rank that the
// shop offers. It is left only by choosing; a rank that offers nothing yet
// gives the draw's tickets back with a line of the uncle or aunt instead.

#include <string>
#include <vector>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ViewObserver_Kuji;
class ViewObserver_KujiObtain;

class ViewObserver_KujiPopup : public engine::Cloneable<ViewObserver_KujiPopup> {
  public:
    struct NodeInfo {
        engine::Ref<engine::GameObject> obj;
        int buttonIndex = -1;
    };

    void Init(int rank);
    void TapSelectButton(int row);
    // The empty choice's button: the window closes, the tickets are back.
    void TapEmptyButton();
    // The obtain window closed: so does the choice.
    void ObtainClosed();

    bool isEmpty() const { return nodeInfoList.empty(); }

    void ReadFields(engine::ComponentReader& reader) override;

    const engine::GameObject* copyObj = nullptr;
    engine::Ref<engine::GameObject> list;
    std::vector<NodeInfo> nodeInfoList;
    engine::Ref<ViewObserver_KujiObtain> kujiObtainScript;
    engine::Ref<engine::Text> commentText;
    engine::Ref<engine::GameObject> rank1ImageObj, rank2345ImageObj;
    engine::Ref<engine::Button> emptyButton;
    engine::Ref<ViewObserver_Kuji> kujiScript;
    int rank = 0;

  protected:
    void OnEnable() override;

  private:
    void AddRow(int row);
    void ClearRows();
    void BindBackKey();
};
