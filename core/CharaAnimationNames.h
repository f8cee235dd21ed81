#pragma once
// The frame animations the game starts by name for its figures: the visitor
// of each character row, the passers-by, the uncle and the aunt, and the
// character list. The animation table must hold them (datacheck) and the
// picture generator draws their frames.

#include <array>
#include <string>
#include <vector>

class CharaAnimationNames {
  public:
    static constexpr int kRowCount = 17;
    // The named characters; the last two rows are the passers-by.
    static constexpr int kNamedCount = 15;

    // The standing figure of each character row; row 0 is the grandchild.
    static constexpr std::array<const char*, kRowCount> kRow = {
        "main02Character01", "main01Character02", "main02Character03", "main01Character04",
        "main01Character05", "main02Character06", "main02Character07", "main02Character08",
        "main02Character09", "main01Character10", "main01Character11", "main01Character12",
        "main02Character13", "main01Character14", "main01Character15", "main01Character16",
        "main01Character17",
    };

    static constexpr const char* kUncleBusy = "main01Character04_01";
    static constexpr const char* kUncleIdle = "main01Character04_02";
    static constexpr const char* kAuntBusy = "main01Character05_02";
    static constexpr const char* kAuntIdle = "main01Character05_01";

    // A passer-by facing the street ("_01") or showing its back ("_02").
    static std::string PasserBy(bool isMan, bool facingBack) {
        return std::string(isMan ? kRow[16] : kRow[15]) + (facingBack ? "_02" : "_01");
    }

    // The passers-by in both directions and the uncle and aunt in both moods.
    static std::vector<std::string> Forms() {
        return {PasserBy(false, false),
                PasserBy(false, true),
                PasserBy(true, false),
                PasserBy(true, true),
                kUncleBusy,
                kUncleIdle,
                kAuntIdle,
                kAuntBusy};
    }

    // The character list's entry of a named character row: "CharacterList01"...
    static std::string CharacterList(int row) {
        const int number = row + 1;
        return "CharacterList" + std::string(number < 10 ? "0" : "") + std::to_string(number);
    }

    // Every animation the game starts: the named rows' figures (passers-by
    // only play their forms), the forms and the character list.
    static std::vector<std::string> Required() {
        std::vector<std::string> names(kRow.begin(), kRow.begin() + kNamedCount);
        for (const std::string& form : Forms()) names.push_back(form);
        for (int row = 0; row < kNamedCount; ++row) names.push_back(CharacterList(row));
        return names;
    }
};
