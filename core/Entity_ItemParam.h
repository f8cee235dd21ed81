/*
 * Describes an item row as a plain struct and maps the table's column names onto its fields.
 */
#pragma once
// Items: one row per item; the row index is the item id.

#include <string>
#include <vector>

#include "core/TsvEntity.h"

// The class passes itself to TsvEntity, so its static members and list are open to the base
// template.
class Entity_ItemParam : public TsvEntity<Entity_ItemParam> {
  public:
    struct Param {
        std::string TYPE;
        bool INSHOP = false;
        int USENUM = 0;
        int PRICE = 0;
        std::string CATEGORY;
        int TIME = 0;
        std::string EVENT;
        std::string SPECIAL;
        int ADD_WEIGHT = 0;
        std::string COMMENT;
    };

    // tables/ItemParam.tsv
    static constexpr const char* kTableName = "ItemParam";
    // This has to follow Param, whose members it points to; a new field needs a Column entry here
    // as well.
    static constexpr auto kColumns =
        Columns(Column("TYPE", &Param::TYPE), Column("INSHOP", &Param::INSHOP),
                Column("USENUM", &Param::USENUM), Column("PRICE", &Param::PRICE),
                Column("CATEGORY", &Param::CATEGORY), Column("TIME", &Param::TIME),
                Column("EVENT", &Param::EVENT), Column("SPECIAL", &Param::SPECIAL),
                Column("ADD_WEIGHT", &Param::ADD_WEIGHT), Column("COMMENT", &Param::COMMENT));

    std::vector<Param> list;
};
