#pragma once
// The 32 sound effects of the game, by their names in the sound table
// (BUTTON_OK, PAGE, MONEY, ... BELL), each short and soft.

#include <string>
#include <vector>

#include "Wave.h"

namespace soundgen {

class EffectBank {
  public:
    // The names in table order (the index is the effect's number).
    static const std::vector<std::string>& names();
    // Throws std::invalid_argument for a name not in the table.
    static Wave make(const std::string& name);
};

}  // namespace soundgen
