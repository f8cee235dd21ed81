#pragma once
// Conversation lines, one sheet per named character (sheet index = character
// id). A conversation is a run of consecutive rows with the same STORYID.

#include <filesystem>
#include <string>
#include <vector>

class TsvRow;
struct TsvSheet;

class Entity_StoryData {
  public:
    struct Param {
        int STORYID = 0;
        std::string FACE;
        std::string TALKER;
        std::string MESSAGE;
    };
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };

    static constexpr const char* kTableName = "StoryData";

    static Param FromRow(const TsvRow& row);
    static Entity_StoryData FromSheets(const std::vector<TsvSheet>& sheets);
    // Reads the sheet folder tables/StoryData/ of the data folder.
    static Entity_StoryData Load(const std::filesystem::path& dataFolder);

    const Sheet& At(int sheet) const;

    std::vector<Sheet> sheets;
};
