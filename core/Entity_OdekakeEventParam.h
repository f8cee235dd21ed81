/*
 * Defines the fields of an outing event and the column names they are filled from, so that table
 * data can be handled as typed values.
 */
#pragma once
// Outing events: one row per event; the row index is the event id.

#include <string>
#include <vector>

#include "core/TsvEntity.h"

class Entity_OdekakeEventParam : public TsvEntity<Entity_OdekakeEventParam> {
  public:
    // Numbers start at 0 and flags at false, so a Param that no row has filled still holds defined
    // values; the strings and ADD_PLACE start empty by themselves.
    struct Param {
        std::string PLACE;
        int IMAGE_ID = 0;
        bool REPEAT = false;
        int NEED_EVENT_ID = 0;
        std::string NEED_STORY_EVENT_CHAR;
        int NEED_STORY_EVENT_ID = 0;
        int NEEDITEM = 0;
        int WEIGHT = 0;
        int COLLECTION = 0;
        // Unlike the other text fields this is a vector, so code that uses it must cope with no
        // entries as well as several.
        std::vector<std::string> ADD_PLACE;
        int NUM_OF_EVENT_EXECUTE = 0;
        std::string EXEC_STORY_CHAR;
        int EXEC_STORY_ID = 0;
        std::string COMMENT;
    };

    // tables/OdekakeEventParam.tsv
    static constexpr const char* kTableName = "OdekakeEventParam";
    // The names in quotes are the table's column names, so renaming a column means changing its
    // string here, not just the member.
    static constexpr auto kColumns =
        Columns(Column("PLACE", &Param::PLACE), Column("IMAGE_ID", &Param::IMAGE_ID),
                Column("REPEAT", &Param::REPEAT), Column("NEED_EVENT_ID", &Param::NEED_EVENT_ID),
                Column("NEED_STORY_EVENT_CHAR", &Param::NEED_STORY_EVENT_CHAR),
                Column("NEED_STORY_EVENT_ID", &Param::NEED_STORY_EVENT_ID),
                Column("NEEDITEM", &Param::NEEDITEM), Column("WEIGHT", &Param::WEIGHT),
                Column("COLLECTION", &Param::COLLECTION), Column("ADD_PLACE", &Param::ADD_PLACE),
                Column("NUM_OF_EVENT_EXECUTE", &Param::NUM_OF_EVENT_EXECUTE),
                Column("EXEC_STORY_CHAR", &Param::EXEC_STORY_CHAR),
                Column("EXEC_STORY_ID", &Param::EXEC_STORY_ID), Column("COMMENT", &Param::COMMENT));

    std::vector<Param> list;
};
