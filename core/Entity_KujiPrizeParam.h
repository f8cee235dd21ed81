#pragma once
// Lottery prizes: each row is one choice within a prize rank.

#include <filesystem>
#include <string>
#include <vector>

class TsvRow;
class TsvTable;

class Entity_KujiPrizeParam {
  public:
    struct Param {
        int PRIZE_ID = 0;
        int ITEM_ID = 0;
        int ITEM_NUM = 0;
    };

    static constexpr const char* kTableName = "KujiPrizeParam";

    static Param FromRow(const TsvRow& row);
    static Entity_KujiPrizeParam FromTable(const TsvTable& table);
    // Reads tables/KujiPrizeParam.tsv of the data folder.
    static Entity_KujiPrizeParam Load(const std::filesystem::path& dataFolder);

    const Param& At(int row) const;

    std::vector<Param> list;
};
