#pragma once
// The banner that says he went out or came back. It stays `time` seconds;
// the came-back banner then runs the actions it was handed (the results
// start from it). Going out closes the bag screens, which cannot change
// the bag he took.

#include <functional>

#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GlobalViewObserver;

class ViewObserver_Information : public engine::Cloneable<ViewObserver_Information> {
  public:
    using Action = std::function<void()>;

    void SetInfomation_WentOut(bool isNow);
    void SetInfomation_ComeBack(Action action1, Action action2);
    bool IsShown() const;

    float time = 3;

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> bagObj;
    engine::Ref<engine::GameObject> bagPopupObj;
    engine::Ref<engine::GameObject> bagRemoveObj;
    engine::Ref<GlobalViewObserver> globalMenu;
    engine::Ref<engine::GameObject> putBackObj;

  private:
    void Show(const char* textKey);
    engine::Tween hide_;
    Action action1_;
    Action action2_;
};
