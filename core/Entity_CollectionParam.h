#pragma once
// Collection entries: one row per entry; the row index is the collection id.

#include <string>
#include <vector>

#include "core/TsvEntity.h"

class Entity_CollectionParam : public TsvEntity<Entity_CollectionParam> {
  public:
    struct Param {
        std::string TYPE;
        std::string SUBTYPE;
        int RARITY = 0;
        std::string COMMENT;
    };

    // tables/CollectionParam.tsv
    static constexpr const char* kTableName = "CollectionParam";
    static constexpr auto kColumns =
        Columns(Column("TYPE", &Param::TYPE), Column("SUBTYPE", &Param::SUBTYPE),
                Column("RARITY", &Param::RARITY), Column("COMMENT", &Param::COMMENT));

    std::vector<Param> list;
};
