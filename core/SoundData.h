/*
 * Holds default clip names in tables whose positions are the numeric values of the enumerations,
 * so casting an enumerator to int gives its slot. The constant name lists fill the string tables
 * of each new SoundData, and a player then looks clips up in those tables, not in the constants.
 */
#pragma once
// The sound table: the clip of each music piece, effect and ambience, by
// the enumerations the game plays them with. A clip is named after its
// enumeration ("BUTTON_OK", "BGM1"); the ambience clip is "ENV".

#include <array>
#include <string>

struct SoundData {
    enum class BGM { BGM1 = 0, MAX = 1 };

    // The values run without gaps from 0, and MAX, one past the last, sizes the tables; a new
    // effect goes before MAX, which rises by one.
    enum class SE {
        BUTTON_OK = 0,
        BUTTON_CANSEL = 1,
        PAGE = 2,
        GAKI_TAP = 3,
        GAKI_VOICE = 4,
        GAKI_BAD = 5,
        CLEEN = 6,
        NOTICE = 7,
        PAGE_ZUKAN = 8,
        OPEN_LETTER = 9,
        GATYA_TAP = 10,
        GATYA_COIN = 11,
        GATYA_DROP = 12,
        GATYA_GET = 13,
        GATYA_NEW = 14,
        MONEY = 15,
        TELEPHON = 16,
        CAT_TAP = 17,
        CAT_VOICE = 18,
        RAINBOW_GET = 19,
        RAINBOW_USE = 20,
        GACHAx11_WHITEOUT = 21,
        INFOMATION = 22,
        REWARD = 23,
        BUY = 24,
        TALK = 25,
        VAMEL = 26,
        GRATS = 27,
        KUJI = 28,
        GET_GRATS = 29,
        MAGICAL_CLOCK = 30,
        BELL = 31,
        MAX = 32,
    };

    // Must follow the order of SE. A name too few leaves a null pointer at the end, from which no
    // std::string may be built; a name too many does not compile.
    static constexpr std::array<const char*, static_cast<int>(SE::MAX)> kSENames = {
        "BUTTON_OK",     "BUTTON_CANSEL",
        "PAGE",          "GAKI_TAP",
        "GAKI_VOICE",    "GAKI_BAD",
        "CLEEN",         "NOTICE",
        "PAGE_ZUKAN",    "OPEN_LETTER",
        "GATYA_TAP",     "GATYA_COIN",
        "GATYA_DROP",    "GATYA_GET",
        "GATYA_NEW",     "MONEY",
        "TELEPHON",      "CAT_TAP",
        "CAT_VOICE",     "RAINBOW_GET",
        "RAINBOW_USE",   "GACHAx11_WHITEOUT",
        "INFOMATION",    "REWARD",
        "BUY",           "TALK",
        "VAMEL",         "GRATS",
        "KUJI",          "GET_GRATS",
        "MAGICAL_CLOCK", "BELL",
    };
    static constexpr std::array<const char*, static_cast<int>(BGM::MAX)> kBGMNames = {"BGM1"};
    static constexpr const char* kENVName = "ENV";

    // Only slot 0 is filled here, enough while BGM::MAX is 1; further slots would start as empty
    // strings.
    std::array<std::string, static_cast<int>(BGM::MAX)> BGM_Tbl{kBGMNames[0]};
    std::array<std::string, static_cast<int>(SE::MAX)> SE_Tbl = DefaultSE();
    std::array<std::string, 1> ENV_Tbl{kENVName};

  private:
    static std::array<std::string, static_cast<int>(SE::MAX)> DefaultSE() {
        std::array<std::string, static_cast<int>(SE::MAX)> table;
        for (size_t i = 0; i < table.size(); ++i) table[i] = kSENames[i];
        return table;
    }
};
