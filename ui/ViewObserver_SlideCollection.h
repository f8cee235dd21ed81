#pragma once
// The slide that hands over a collection entry during the results: rays
// behind, the entry popping up, its name. The entry is given as the slide
// opens; the first press released after the pop-up leads on.

#include <functional>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ViewObserver_SlideCollection : public engine::Cloneable<ViewObserver_SlideCollection> {
  public:
    using Action = std::function<void()>;

    void Init(int id, Action action);
    bool isTap = false;
    int shownId = -1;

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Image> effectImage;
    engine::Ref<engine::Image> collectionImage;
    engine::Ref<engine::Image> kirakiraImage;
    engine::Ref<engine::Text> text;
    const engine::GameObject* confettiObj = nullptr;

  protected:
    void Awake() override;
    void Update() override;

  private:
    Action tapAction_;
    // A press seen since the taps were accepted: its release leads on.
    bool pressed_ = false;
};
