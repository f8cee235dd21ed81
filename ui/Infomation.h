#pragma once
// A short notice that rises by offsetY over moveTime, then fades at
// alphaSpeed per second and destroys itself; hiding it destroys it too.

#include <string>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Infomation : public engine::Cloneable<Infomation> {
  public:
    void SetText(const std::string& text);

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    float offsetY = 80.0f;
    float moveTime = 1.5f;
    float alphaSpeed = 1.0f;
    bool isDisplay = false;
    bool isFade = false;
    bool isKill = false;

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Kill();
};
