/*
 * Flattens a look's fields into one string, in a fixed order.
 */
#include "Look.h"

#include <sstream>

namespace artgen {

std::string Look::recipe() const {
    std::ostringstream out;
    // Values carry no labels, so order identifies them; no space is added between the text()
    // results or from glasses to stripes.
    out << name << ' ' << height << ' ' << width << ' ' << skin.text() << hair.text() << eyes.text()
        << top.text() << bottom.text() << accent.text() << shoes.text() << ' ' << hairStyle << ' '
        << topStyle << ' ' << bottomStyle << ' ' << hat << ' ' << glasses << moustache << beard
        << stripes << ' ' << headEmoji << ' ' << handEmoji;
    return out.str();
}

}  // namespace artgen
