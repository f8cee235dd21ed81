#pragma once
// A restless texture (water, heat haze): every `span` seconds the picture is
// shown zoomed in by 1 / (1 - zoom) at a new random offset. The picture is
// the object's first child, seen through the object's rectangle (give the
// object a Mask); the offset and scale are those of a texture's coordinates.

#include "engine/Cloneable.h"
#include "engine/Vector2.h"

class RandomUV : public engine::Cloneable<RandomUV> {
  public:
    void ReadFields(engine::ComponentReader& reader) override;

    float span = 1.5f;
    float zoom = 0.2f;
    float xrate = 1.0f;
    float yrate = 1.0f;
    engine::Vector2 mainTextureOffset;
    engine::Vector2 mainTextureScale{1.0f, 1.0f};

  protected:
    void Start() override;
    void Update() override;

  private:
    void Jitter();
    void ShowTexture();

    float elapsed_ = 0.0f;
};
