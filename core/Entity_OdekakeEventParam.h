#pragma once
// Outing events: one row per event; the row index is the event id.

#include <filesystem>
#include <string>
#include <vector>

class TsvRow;
class TsvTable;

class Entity_OdekakeEventParam {
  public:
    struct Param {
        std::string PLACE;
        int IMAGE_ID = 0;
        bool REPEAT = false;
        int NEED_EVENT_ID = 0;
        std::string NEED_STORY_EVENT_CHAR;
        int NEED_STORY_EVENT_ID = 0;
        int NEEDITEM = 0;
        int WEIGHT = 0;
        int COLLECTION = 0;
        std::vector<std::string> ADD_PLACE;
        int NUM_OF_EVENT_EXECUTE = 0;
        std::string EXEC_STORY_CHAR;
        int EXEC_STORY_ID = 0;
        std::string COMMENT;
    };

    static constexpr const char* kTableName = "OdekakeEventParam";

    static Param FromRow(const TsvRow& row);
    static Entity_OdekakeEventParam FromTable(const TsvTable& table);
    // Reads tables/OdekakeEventParam.tsv of the data folder.
    static Entity_OdekakeEventParam Load(const std::filesystem::path& dataFolder);

    const Param& At(int row) const;

    std::vector<Param> list;
};
