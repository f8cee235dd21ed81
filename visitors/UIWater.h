#pragma once
// The water layer of a window: shown with the window, over the bag's own
// background while the bag screen exists and over the plain one otherwise.

#include "engine/Cloneable.h"
#include "engine/Ref.h"

class UIWater : public engine::Cloneable<UIWater> {
  public:
    static constexpr const char* kBagScreen = "Canvas-Bag";

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::GameObject> water;
    engine::Ref<engine::GameObject> normalBg;
    engine::Ref<engine::GameObject> bagBg;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
