#pragma once
// Items: one row per item; the row index is the item id.

#include <filesystem>
#include <string>
#include <vector>

class TsvRow;
class TsvTable;

class Entity_ItemParam {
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

    static constexpr const char* kTableName = "ItemParam";

    static Param FromRow(const TsvRow& row);
    static Entity_ItemParam FromTable(const TsvTable& table);
    // Reads tables/ItemParam.tsv of the data folder.
    static Entity_ItemParam Load(const std::filesystem::path& dataFolder);

    const Param& At(int row) const;

    std::vector<Param> list;
};
