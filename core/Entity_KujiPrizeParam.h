#pragma once
// Lottery prizes: each row is one choice within a prize rank.

#include <string>
#include <vector>

#include "core/TsvEntity.h"

class Entity_KujiPrizeParam : public TsvEntity<Entity_KujiPrizeParam> {
  public:
    struct Param {
        int PRIZE_ID = 0;
        int ITEM_ID = 0;
        int ITEM_NUM = 0;
    };

    // tables/KujiPrizeParam.tsv
    static constexpr const char* kTableName = "KujiPrizeParam";
    static constexpr auto kColumns =
        Columns(Column("PRIZE_ID", &Param::PRIZE_ID), Column("ITEM_ID", &Param::ITEM_ID),
                Column("ITEM_NUM", &Param::ITEM_NUM));

    std::vector<Param> list;
};
