#pragma once
// The last window of every stop: the place's crowns, paid out as coins, and
// its lottery tickets. A press released anywhere leads on.

#include <vector>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ViewObserver_Reward : public engine::Cloneable<ViewObserver_Reward> {
  public:
    // Shows and gives the rewards of stop count's place.
    void SetObj(int count);
    // What the last SetObj gave.
    int coins = 0;
    int tickets = 0;

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    std::vector<engine::Ref<engine::Text>> clownNumText;
    engine::Ref<engine::Text> counNumText;
    engine::Ref<engine::Text> ticketNumText;
    engine::Ref<engine::GameObject> emoticonObj;

  protected:
    void Awake() override;
    void Update() override;

  private:
    bool pressed_ = false;
};
