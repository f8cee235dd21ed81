#pragma once
// Places: one row per place; the row index is the place id.

#include <filesystem>
#include <string>
#include <vector>

class TsvRow;
class TsvTable;

class Entity_PlaceParam {
  public:
    struct Param {
        std::string PLACE;
        int WEIGHT = 0;
        std::vector<std::string> CATEGORY;
        int TIME = 0;
        bool VISITABLE = false;
        std::vector<int> CROWN;
        int LOTTERY = 0;
        bool IS_HOME = false;
    };

    static constexpr const char* kTableName = "PlaceParam";

    static Param FromRow(const TsvRow& row);
    static Entity_PlaceParam FromTable(const TsvTable& table);
    // Reads tables/PlaceParam.tsv of the data folder.
    static Entity_PlaceParam Load(const std::filesystem::path& dataFolder);

    const Param& At(int row) const;

    std::vector<Param> list;
};
