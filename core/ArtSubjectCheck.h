#pragma once
// Checks that the designer wrote what each picture of a thing shows: every
// item and album entry, by its shown name, has a line with a SUBJECT in
// data/art/items.tsv or entries.tsv, and every line of data/art/icons.tsv
// has one. The picture generator draws a question card for a row without
// one, so a forgotten line would otherwise go unnoticed.

#include <filesystem>
#include <string>
#include <vector>

class Entity_LocalizeText;

class ArtSubjectCheck {
  public:
    struct Rows {
        std::vector<std::string> items;    // shown name of each ItemParam row
        std::vector<std::string> entries;  // shown name of each CollectionParam row
    };

    // The shown name of each row: the JPN text of `prefix` + the row's two
    // digits, else the first word of the row's comment (as the generator names it).
    static std::vector<std::string> RowNames(const Entity_LocalizeText* texts,
                                             const std::string& prefix,
                                             const std::vector<std::string>& comments);

    // One line per finding, "file[:line]: what"; empty when every row has a subject.
    static std::vector<std::string> Run(const std::filesystem::path& artFolder, const Rows& rows);
};
