#pragma once
// Characters: one row per character; the row index is the character id. Named
// characters come first, then the passer-by rows.

#include <filesystem>
#include <string>
#include <vector>

class TsvRow;
class TsvTable;

class Entity_CharaParam {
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

    static constexpr const char* kTableName = "CharaParam";

    static Param FromRow(const TsvRow& row);
    static Entity_CharaParam FromTable(const TsvTable& table);
    // Reads tables/CharaParam.tsv of the data folder.
    static Entity_CharaParam Load(const std::filesystem::path& dataFolder);

    const Param& At(int row) const;

    std::vector<Param> list;
};
