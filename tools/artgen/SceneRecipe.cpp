/*
 * Turns time-of-day words into the enum and back, and joins a scene's fields into one recipe line.
 */
#include "SceneRecipe.h"

#include <sstream>

namespace artgen {

TimeOfDay timeOfDayFrom(const std::string& word) {
    if (word == "day") return TimeOfDay::Day;
    if (word == "evening") return TimeOfDay::Evening;
    if (word == "night") return TimeOfDay::Night;
    // Any other word, even an empty one, means afternoon.
    return TimeOfDay::Afternoon;
}

const char* timeOfDayName(TimeOfDay time) {
    switch (time) {
        case TimeOfDay::Day:
            return "day";
        case TimeOfDay::Afternoon:
            return "afternoon";
        case TimeOfDay::Evening:
            return "evening";
        case TimeOfDay::Night:
            return "night";
    }
    return "afternoon";
}

// A default scene gives hills|grass|||afternoon|1; a field left out here would let differing
// scenes share a recipe.
std::string SceneRecipe::recipe() const {
    std::ostringstream out;
    out << skyline << '|' << ground << '|';
    for (const auto& landmark : landmarks) out << landmark << ',';
    out << '|' << emoji << '|' << timeOfDayName(time) << '|' << seed;
    return out.str();
}

}  // namespace artgen
