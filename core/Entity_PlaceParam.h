/*
 * Pairs the columns of the place table with typed fields, two of which are lists.
 */
#pragma once
// Places: one row per place; the row index is the place id.

#include <string>
#include <vector>

#include "core/TsvEntity.h"

class Entity_PlaceParam : public TsvEntity<Entity_PlaceParam> {
  public:
    struct Param {
        std::string PLACE;
        int WEIGHT = 0;
        std::vector<std::string> CATEGORY;
        int TIME = 0;
        bool VISITABLE = false;
        // Holds integers where CATEGORY holds strings; the element type must match what the column
        // contains.
        std::vector<int> CROWN;
        int LOTTERY = 0;
        bool IS_HOME = false;
    };

    // tables/PlaceParam.tsv
    static constexpr const char* kTableName = "PlaceParam";
    // The member pointers fix the type of each column, so changing a field's type in Param also
    // changes the type bound to its column.
    static constexpr auto kColumns =
        Columns(Column("PLACE", &Param::PLACE), Column("WEIGHT", &Param::WEIGHT),
                Column("CATEGORY", &Param::CATEGORY), Column("TIME", &Param::TIME),
                Column("VISITABLE", &Param::VISITABLE), Column("CROWN", &Param::CROWN),
                Column("LOTTERY", &Param::LOTTERY), Column("IS_HOME", &Param::IS_HOME));

    std::vector<Param> list;
};
