#pragma once
// Tuning constants: name, value and a designer's note.

#include <filesystem>
#include <string>
#include <vector>

class TsvRow;
class TsvTable;

class Entity_ConstantParam {
  public:
    struct Param {
        std::string name;
        float value = 0.0f;
        std::string comment;
    };

    static constexpr const char* kTableName = "ConstantParam";

    static Param FromRow(const TsvRow& row);
    static Entity_ConstantParam FromTable(const TsvTable& table);
    // Reads tables/ConstantParam.tsv of the data folder.
    static Entity_ConstantParam Load(const std::filesystem::path& dataFolder);

    const Param& At(int row) const;

    std::vector<Param> list;
};
