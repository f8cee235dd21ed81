#pragma once
// Night events. The game only counts the rows (one flag per row); the columns
// are still read so that a broken cell is found.

#include <filesystem>
#include <string>
#include <vector>

class TsvRow;
class TsvTable;

class Entity_NightEventParam {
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

    static constexpr const char* kTableName = "NightEventParam";

    static Param FromRow(const TsvRow& row);
    static Entity_NightEventParam FromTable(const TsvTable& table);
    // Reads tables/NightEventParam.tsv of the data folder.
    static Entity_NightEventParam Load(const std::filesystem::path& dataFolder);

    const Param& At(int row) const;

    std::vector<Param> list;
};
