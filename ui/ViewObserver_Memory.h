#pragma once
// The memory of an outing event: its picture, the place's name and icon,
// the title and the text. Showing a memory counts it as seen, whoever shows
// it (the results or the map). The close button and the back key run the
// action the caller hands over.

#include <functional>

#include "core/Hooks.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ViewObserver_Memory : public engine::Cloneable<ViewObserver_Memory> {
  public:
    using Action = std::function<void()>;

    // The share service lives above; without it nothing is shared.
    static inline Slot<void()> startCapture{[] {}};

    // The memory of a day event shown from a menu (the map, the album): its
    // close button and the back key hide it again. False without a window.
    static bool Open(int event);

    void SetObj_Omoide(int event, bool isNight);
    void SetCloseButton(Action action);
    // The event shown last, -1 before any.
    int shownEvent() const { return shownEvent_; }

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Image> collectionImage;
    engine::Ref<engine::Image> omideImage;
    engine::Ref<engine::Text> placeText;
    engine::Ref<engine::Image> placeIconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> explainText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> snsButton;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void Bind();
    Action closeAction_;
    int shownEvent_ = -1;
};
