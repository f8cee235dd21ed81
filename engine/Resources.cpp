/*
 * Forwards template lookups to the current Runtime's SceneManager, which keeps ownership of the
 * result.
 */
#include "engine/Resources.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace engine {

const GameObject* Resources::Load(const std::string& name) {
    return Runtime::current().scenes().LoadResource(name);
}

}  // namespace engine
