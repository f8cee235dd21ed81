#include "outing/OutingComponents.h"

#include "engine/ComponentRegistry.h"
#include "outing/Mago.h"

void OutingComponents::Register() {
    engine::ComponentRegistry::Register<Mago>("Mago");
}
