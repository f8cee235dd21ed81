#pragma once
// A comment bubble: it rises from where it was made, grows, wobbles, then
// fades away and removes itself. The grandchild's and the household's
// bubbles take twice as long at every step.

#include <string>

#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CharaComment : public engine::Cloneable<CharaComment> {
  public:
    static constexpr const char* kRoot = "CharaCommentRoot";

    // Makes a bubble from the template under the object "CharaCommentRoot" at
    // a world position; with a picture name, the bubble shows that picture at
    // its native size. A missing template or root is a fault of the scene,
    // raised naming who wanted to speak.
    static engine::GameObject* Spawn(const engine::GameObject* bubbleTemplate,
                                     const engine::Vector3& at, const std::string& sprite,
                                     const std::string& msg, bool isMago, const std::string& who);

    // Right after the bubble is made, before its first frame.
    void SetText(const std::string& msg, bool isMago);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    float offsetY = 90.0f;
    float alphaSpeed = 1.0f;
    bool isDisplay = false;
    bool isKill = false;
    bool isFade = false;
    bool isMago = false;

    void ReadFields(engine::ComponentReader& reader) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Fade();
};
