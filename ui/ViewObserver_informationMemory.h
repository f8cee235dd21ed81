#pragma once
// The card before each stop of the results: first a speech bubble, then,
// at a press, the place he went to; a second press leads on to the stop's
// memory, or to its conversation for a stop told as a story.

#include <functional>
#include <vector>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ViewObserver_informationMemory : public engine::Cloneable<ViewObserver_informationMemory> {
  public:
    using Action = std::function<void()>;

    void Init1(bool isStory, Action action);
    void Init2();

    int state = 0;
    bool isStory = false;

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::GameObject> commentObj;
    engine::Ref<engine::Text> commentText;
    engine::Ref<engine::Image> placeIconImage;
    engine::Ref<engine::Image> placeIconBgObj;
    engine::Ref<engine::Text> placeText;
    std::vector<engine::Ref<engine::Image>> imageColorObj;
    std::vector<engine::Ref<engine::Text>> textColorObj;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Finish();
    Action setAction_;
    // The laid-out colours of the texts, taken once.
    std::vector<float> textAlpha_;
};
