#pragma once
// Which language the texts are shown in; a name of the texts' header row.

#include <string>

struct LocalizeSetting {
    std::string currentLanguage = "JPN";
};
