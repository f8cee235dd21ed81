#pragma once
// What a landscape shows: the far layer (sea, mountains, hills, town), the
// ground, the landmarks standing on it, the time of day, and a seed that
// places clouds and trees the same way on every build.

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

enum class TimeOfDay { Day, Afternoon, Evening, Night };

TimeOfDay timeOfDayFrom(const std::string& word);  // "day", "afternoon", "evening", "night"
const char* timeOfDayName(TimeOfDay time);

struct SceneRecipe {
    std::string skyline = "hills";
    std::string ground = "grass";
    std::vector<std::string> landmarks;
    std::string emoji;  // the place's own sign, shown on its icons
    TimeOfDay time = TimeOfDay::Afternoon;
    std::uint64_t seed = 1;

    std::string recipe() const;
};

}  // namespace artgen
