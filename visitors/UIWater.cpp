/*
 * Switches three optional scene objects as the component is enabled and disabled, using references
 * that ReadFields fills and OnCloned points at the copy's own objects.
 */
#include "visitors/UIWater.h"

#include "core/Utils.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"

void UIWater::OnEnable() {
    Utils::SetActiveOnce(water.get(), true);
    // Looked up only on enabling, so a bag screen that appears later changes nothing until the
    // next enable.
    const bool bag = engine::GameObject::Find(kBagScreen) != nullptr;
    Utils::SetActiveOnce(bagBg.get(), bag);
    Utils::SetActiveOnce(normalBg.get(), !bag);
}

void UIWater::OnDisable() {
    // The backgrounds keep their last state; the next OnEnable sets both again.
    Utils::SetActiveOnce(water.get(), false);
}

void UIWater::ReadFields(engine::ComponentReader& reader) {
    reader.Object("water", engine::Need::Optional,
                  [this](engine::GameObject* layer) { water = layer; });
    reader.Object("normalBg", engine::Need::Optional,
                  [this](engine::GameObject* bg) { normalBg = bg; });
    reader.Object("bagBg", engine::Need::Optional, [this](engine::GameObject* bg) { bagBg = bg; });
}

void UIWater::OnCloned(const engine::CloneMap& map) {
    water = map.Remap(water);
    normalBg = map.Remap(normalBg);
    bagBg = map.Remap(bagBg);
}
