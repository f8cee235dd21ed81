#pragma once
// Conversation events: one row per conversation; the row index is the event id.
// CHARA and STORY_ID name the conversation in that character's sheet of StoryData.

#include <filesystem>
#include <string>
#include <vector>

class TsvRow;
class TsvTable;

class Entity_StoryEventParam {
  public:
    struct Param {
        std::string CHARA;
        int STORY_ID = 0;
        std::string PLACE;
        std::string IMAGE_PLACE;
        int ORDER = 0;
        int DAY_START = 0;
        int DAY_END = 0;
        int NEED_PHOTO_POINT = 0;
        std::vector<int> NEED_STORY_EVENT_ID;
        int NEED_OMOIDE_EVENT_ID_NOON = 0;
        int NEED_OMOIDE_EVENT_ID_NIGHT = 0;
        int ITEM = 0;
        int ITEM_NUM = 0;
        int COLLECTION = 0;
        std::vector<std::string> ADD_CHARA;
        std::vector<std::string> ADD_PLACE;
        int AFTER_OMOIDE_EVENT_ID = 0;
        bool IS_MAIN = false;
        bool IS_NIGHT = false;
        bool IS_SECOND = false;
    };

    static constexpr const char* kTableName = "StoryEventParam";

    static Param FromRow(const TsvRow& row);
    static Entity_StoryEventParam FromTable(const TsvTable& table);
    // Reads tables/StoryEventParam.tsv of the data folder.
    static Entity_StoryEventParam Load(const std::filesystem::path& dataFolder);

    const Param& At(int row) const;

    std::vector<Param> list;
};
