#pragma once
// A short notice that a new land can be visited: a sound as it shows, and
// it hides itself `time` seconds later.

#include "engine/Cloneable.h"
#include "engine/Tween.h"

class ViewObserver_NewLand : public engine::Cloneable<ViewObserver_NewLand> {
  public:
    float time = 3;

    void ReadFields(engine::ComponentReader& reader) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Tween hide_;
};
