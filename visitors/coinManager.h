#pragma once
// The coins and lottery tickets dropped by tapped visitors (and by reward
// videos). Each drop flies to its counter and is credited on arrival; a
// save credits every drop still in the air first, so none is lost or
// counted twice.

#include <string>
#include <vector>

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

class coinManager : public engine::Cloneable<coinManager, UniqueObject<coinManager>> {
  public:
    // At world position pos under rootCanvas, unrotated.
    void CreateCoin(engine::Vector3 pos);
    void CreateKuji(engine::Vector3 pos);
    void Remove(engine::GameObject* obj);
    // The counter drops of that goal name fly to: looked up once, then kept
    // while it stays active under that name.
    engine::GameObject* Goal(const std::string& name);
    // Credits every drop in flight at once, silently, and forgets them.
    void ForceAdd();

    void ReadFields(engine::ComponentReader& reader) override;

    engine::Ref<engine::GameObject> rootCanvas;
    const engine::GameObject* coinObj = nullptr;
    const engine::GameObject* kujiObj = nullptr;
    std::vector<engine::Ref<engine::GameObject>> coinList;

  protected:
    void OnAwake() override {}

  private:
    static constexpr size_t kFirstPrune = 64;

    void Create(const engine::GameObject* drop, const char* what, engine::Vector3 pos);

    size_t pruneAt = kFirstPrune;
    engine::Ref<engine::GameObject> goal;
    std::string goalName;
};
