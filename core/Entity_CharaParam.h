#pragma once
// Characters: one row per character; the row index is the character id. Named
// characters come first, then the passer-by rows.

#include <string>
#include <vector>

#include "core/TsvEntity.h"

class Entity_CharaParam : public TsvEntity<Entity_CharaParam> {
  public:
    struct Param {
        std::string NAME;
        int CREATE_POINT = 0;
        int WEIGHT = 0;
        int DROP_COIN_NUM = 0;
        std::vector<std::string> DROP_COMMENT_KEY;
        bool IS_LOCK = false;
        bool IS_MOB = false;
    };

    // tables/CharaParam.tsv
    static constexpr const char* kTableName = "CharaParam";
    static constexpr auto kColumns =
        Columns(Column("NAME", &Param::NAME), Column("CREATE_POINT", &Param::CREATE_POINT),
                Column("WEIGHT", &Param::WEIGHT), Column("DROP_COIN_NUM", &Param::DROP_COIN_NUM),
                Column("DROP_COMMENT_KEY", &Param::DROP_COMMENT_KEY),
                Column("IS_LOCK", &Param::IS_LOCK), Column("IS_MOB", &Param::IS_MOB));

    std::vector<Param> list;
};
