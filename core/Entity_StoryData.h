#pragma once
// Conversation lines, one sheet per named character (sheet index = character
// id). A conversation is a run of consecutive rows with the same STORYID.

#include <string>
#include <vector>

#include "core/TsvEntity.h"

class Entity_StoryData : public TsvSheetEntity<Entity_StoryData> {
  public:
    struct Param {
        int STORYID = 0;
        std::string FACE;
        std::string TALKER;
        std::string MESSAGE;
    };
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };

    static constexpr const char* kTableName = "StoryData";
    static constexpr const char* kFolder = "tables/StoryData";
    static constexpr bool kAllowGaps = false;
    static constexpr auto kColumns =
        Columns(Column("STORYID", &Param::STORYID), Column("FACE", &Param::FACE),
                Column("TALKER", &Param::TALKER), Column("MESSAGE", &Param::MESSAGE));

    std::vector<Sheet> sheets;
};
