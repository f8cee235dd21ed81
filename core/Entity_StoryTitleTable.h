#pragma once
// Conversation titles: which conversation (id) of which character (name).

#include <filesystem>
#include <string>
#include <vector>

class TsvRow;
class TsvTable;

class Entity_StoryTitleTable {
  public:
    struct Param {
        int id = 0;
        std::string name;
    };

    static constexpr const char* kTableName = "StoryTitleTable";

    static Param FromRow(const TsvRow& row);
    static Entity_StoryTitleTable FromTable(const TsvTable& table);
    // Reads tables/StoryTitleTable.tsv of the data folder.
    static Entity_StoryTitleTable Load(const std::filesystem::path& dataFolder);

    const Param& At(int row) const;

    std::vector<Param> list;
};
