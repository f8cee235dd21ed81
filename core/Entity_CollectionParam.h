#pragma once
// Collection entries: one row per entry; the row index is the collection id.

#include <filesystem>
#include <string>
#include <vector>

class TsvRow;
class TsvTable;

class Entity_CollectionParam {
  public:
    struct Param {
        std::string TYPE;
        std::string SUBTYPE;
        int RARITY = 0;
        std::string COMMENT;
    };

    static constexpr const char* kTableName = "CollectionParam";

    static Param FromRow(const TsvRow& row);
    static Entity_CollectionParam FromTable(const TsvTable& table);
    // Reads tables/CollectionParam.tsv of the data folder.
    static Entity_CollectionParam Load(const std::filesystem::path& dataFolder);

    const Param& At(int row) const;

    std::vector<Param> list;
};
