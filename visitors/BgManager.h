#pragma once
// The switch between the shop front and the back of the house: the scene's
// background group (with the visitors and the grandchild on it) and the
// bubble layer slide together by one screen width.

#include "core/Signal.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Button;
}

class BgManager : public engine::Cloneable<BgManager, UniqueObject<BgManager>> {
  public:
    static constexpr float kBackX = -640.0f;

    void BgChange();
    // After each switch: the header names the other side.
    static inline Signal sideChanged;
    engine::Vector3 GetBasePosition() const;

    void ReadFields(engine::ComponentReader& reader) override;

    bool isFront = true;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Button> changeButton;
    engine::Ref<engine::GameObject> charaCommentRoot;

  protected:
    void OnAwake() override {}
    void Start() override;

  private:
    void MoveTo(float x);
};
