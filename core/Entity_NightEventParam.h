#pragma once
// Night events. The game only counts the rows (one flag per row); the columns
// are still read so that a broken cell is found.

#include <string>
#include <vector>

#include "core/TsvEntity.h"

class Entity_NightEventParam : public TsvEntity<Entity_NightEventParam> {
  public:
    struct Param {
        std::string PLACE;
        int IMAGE_ID = 0;
        int NOON_NEED_EVENT_ID = 0;
        int NIGHT_NEED_EVENT_ID = 0;
        int DAY_START = 0;
        int DAY_END = 0;
        int COLLECTION = 0;
    };

    // tables/NightEventParam.tsv
    static constexpr const char* kTableName = "NightEventParam";
    static constexpr auto kColumns =
        Columns(Column("PLACE", &Param::PLACE), Column("IMAGE_ID", &Param::IMAGE_ID),
                Column("NOON_NEED_EVENT_ID", &Param::NOON_NEED_EVENT_ID),
                Column("NIGHT_NEED_EVENT_ID", &Param::NIGHT_NEED_EVENT_ID),
                Column("DAY_START", &Param::DAY_START), Column("DAY_END", &Param::DAY_END),
                Column("COLLECTION", &Param::COLLECTION));

    std::vector<Param> list;
};
