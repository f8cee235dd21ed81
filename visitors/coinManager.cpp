#include "visitors/coinManager.h"

#include <algorithm>

#include "core/DataError.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "visitors/CoinMove.h"

void coinManager::CreateCoin(engine::Vector3 pos) {
    Create(coinObj, "coinObj", pos);
}

void coinManager::CreateKuji(engine::Vector3 pos) {
    Create(kujiObj, "kujiObj", pos);
}

void coinManager::Create(const engine::GameObject* drop, const char* what, engine::Vector3 pos) {
    engine::GameObject* root = rootCanvas.get();
    if (!drop || !root) {
        throw DataError(std::string("coinManager: the scene gives no ") +
                        (drop ? "rootCanvas" : what));
    }
    engine::GameObject* made = engine::Object::Instantiate(*drop, pos, root->transform());
    made->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // Drops destroyed some other way are let go now and then, not on every
    // arrival, so that many drops cost in proportion to their number.
    if (coinList.size() >= pruneAt) {
        std::erase_if(coinList, [](const engine::Ref<engine::GameObject>& drop) { return !drop; });
        pruneAt = std::max<size_t>(kFirstPrune, coinList.size() * 2);
    }
    coinList.emplace_back(made);
}

void coinManager::Remove(engine::GameObject* obj) {
    // The order of the drops means nothing: the last takes the place of the one gone.
    auto found = std::find(coinList.begin(), coinList.end(), obj);
    if (found == coinList.end()) return;
    if (found != coinList.end() - 1) *found = std::move(coinList.back());
    coinList.pop_back();
}

engine::GameObject* coinManager::Goal(const std::string& name) {
    if (engine::GameObject* known = goal.get();
        known && goalName == name && known->activeInHierarchy() && known->name() == name) {
        return known;
    }
    engine::GameObject* found = engine::GameObject::Find(name);
    goal = found;
    goalName = name;
    return found;
}

void coinManager::ForceAdd() {
    // Taken first: each ForceFinish may reach back into the list.
    std::vector<engine::Ref<engine::GameObject>> flying;
    flying.swap(coinList);
    for (const auto& drop : flying) {
        if (CoinMove* move = drop ? drop->GetComponent<CoinMove>() : nullptr) move->ForceFinish();
    }
}

void coinManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject::ReadFields(reader);
    reader.Object("rootCanvas", engine::Need::Required,
                  [this](engine::GameObject* root) { rootCanvas = root; });
    reader.Prefab("coinObj", engine::Need::Required,
                  [this](const engine::GameObject* drop) { coinObj = drop; });
    reader.Prefab("kujiObj", engine::Need::Required,
                  [this](const engine::GameObject* drop) { kujiObj = drop; });
}
