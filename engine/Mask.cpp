/*
 * Reads the mask's single setting, offering the present value as fallback.
 */
#include "engine/Mask.h"

#include "engine/ComponentReader.h"

namespace engine {

void Mask::ReadFields(ComponentReader& reader) {
    showMaskGraphic_ = reader.Bool("showMaskGraphic", showMaskGraphic_);
}

}  // namespace engine
