#pragma once
// One coin or lottery-ticket drop: three hops away from the visitor, spinning,
// then a curved flight into its counter, where it is credited and pops away.
// Its `finish` event (bound in the template to AddCoin or AddKuji) is the
// credit; it fires exactly once, on arrival or by ForceFinish.

#include <array>
#include <string>

#include "engine/Cloneable.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"

namespace engine {
class Image;
}

class CoinMove : public engine::Cloneable<CoinMove> {
  public:
    static constexpr float bezierControllDistance = 250.0f;

    // The credits `finish` is bound to: "coinValue" coins or one ticket
    // through the game manager, with a sound unless force-finished.
    void AddCoin();
    void AddKuji();
    // Credits now, silently, and destroys the drop before it arrives.
    void ForceFinish();

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Image> image;
    std::string goalObjectName;
    engine::Ref<engine::GameObject> goalObject;
    std::array<engine::Vector3, 5> bezierControllPos{};
    engine::Event finish;
    bool isForceFinish = false;
    bool isInitialized = false;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void Hop();
    void FlyToGoal();
    void Arrive();
    void Credit();

    engine::Tween spin_;
    bool credited_ = false;
};
