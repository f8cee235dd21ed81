#pragma once
// Conversation titles: which conversation (id) of which character (name).

#include <string>
#include <vector>

#include "core/TsvEntity.h"

class Entity_StoryTitleTable : public TsvEntity<Entity_StoryTitleTable> {
  public:
    struct Param {
        int id = 0;
        std::string name;
    };

    // tables/StoryTitleTable.tsv
    static constexpr const char* kTableName = "StoryTitleTable";
    static constexpr auto kColumns =
        Columns(Column("id", &Param::id), Column("name", &Param::name));

    std::vector<Param> list;
};
