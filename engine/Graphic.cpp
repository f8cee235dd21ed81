/*
 * Reads a drawable's colour and hit flag, passing the current values as fallbacks.
 */
#include "engine/Graphic.h"

#include "engine/ComponentReader.h"

namespace engine {

void Graphic::ReadFields(ComponentReader& reader) {
    color_ = reader.ColorValue("color", color_);
    raycastTarget_ = reader.Bool("raycastTarget", raycastTarget_);
}

}  // namespace engine
