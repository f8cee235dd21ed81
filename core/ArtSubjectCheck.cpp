/*
 * Compares the shown names of table rows with the subject lines of the art folder and collects
 * what it finds as text, so one problem does not hide the next. RowNames turns the rows of a table
 * into names; Run takes such names, loads each file and looks every name up. Load itself notes
 * lines without a subject, and a file it cannot read gives one finding in place of the row checks.
 */
#include "core/ArtSubjectCheck.h"

#include <cstdio>
#include <map>
#include <optional>

#include "core/DataError.h"
#include "core/Entity_LocalizeText.h"
#include "core/TsvTable.h"

namespace {

struct SubjectFile {
    std::string file;
    std::map<std::string, std::pair<std::string, int>> subjects;  // name -> subject, line
};

std::optional<SubjectFile> Load(const std::filesystem::path& file,
                                std::vector<std::string>& findings) {
    SubjectFile out{file.string(), {}};
    try {
        TsvTable table = TsvTable::Load(file);
        for (int i = 0; i < table.RowCount(); ++i) {
            TsvRow row = table.Row(i);
            std::string name = row.String("NAME");
            if (name.empty()) continue;
            std::string subject = row.String("SUBJECT");
            // emplace keeps the first line of a repeated name; a repeat is still checked for an
            // empty subject below.
            out.subjects.emplace(name, std::pair{subject, row.LineNumber()});
            if (subject.empty()) {
                findings.push_back(out.file + ":" + std::to_string(row.LineNumber()) + ": '" +
                                   name + "' has no SUBJECT");
            }
        }
    } catch (const DataError& e) {
        findings.push_back(e.what());
        return std::nullopt;
    }
    return out;
}

void CheckRows(const SubjectFile& file, const std::vector<std::string>& names, const char* table,
               const char* what, std::vector<std::string>& findings) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (file.subjects.contains(names[i])) continue;
        findings.push_back(file.file + ": no line for " + what + " " + std::to_string(i) + " '" +
                           names[i] + "' (" + table + " line " + std::to_string(i + 2) +
                           "): its picture is a question card");
    }
}

}  // namespace

std::vector<std::string> ArtSubjectCheck::RowNames(const Entity_LocalizeText* texts,
                                                   const std::string& prefix,
                                                   const std::vector<std::string>& comments) {
    std::map<std::string, std::string> jpn;
    if (texts && !texts->sheets.empty() && !texts->sheets[0].list.empty()) {
        const auto& header = texts->sheets[0].list[0].Language;
        // Only the even cells of the header name a language. With JPN in cell 2, j is 1 and each
        // text is read from cell 2 of its own row.
        for (size_t j = 0; 2 * j < header.size(); ++j) {
            if (header[2 * j] != "JPN") continue;
            for (const auto& sheet : texts->sheets) {
                for (size_t r = 1; r < sheet.list.size(); ++r) {
                    const auto& p = sheet.list[r];
                    // The first text of an ID wins, so an earlier sheet goes before a later one.
                    if (p.ID && 2 * j < p.Language.size()) jpn.emplace(*p.ID, p.Language[2 * j]);
                }
            }
        }
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < comments.size(); ++i) {
        char digits[24];
        std::snprintf(digits, sizeof digits, "%02zu", i);
        auto found = jpn.find(prefix + digits);
        // An empty text counts as missing. A comment without a space is then taken whole, as find
        // returns npos.
        if (found != jpn.end() && !found->second.empty())
            names.push_back(found->second);
        else
            names.push_back(comments[i].substr(0, comments[i].find(' ')));
    }
    return names;
}

std::vector<std::string> ArtSubjectCheck::Run(const std::filesystem::path& artFolder,
                                              const Rows& rows) {
    std::vector<std::string> findings;
    if (auto items = Load(artFolder / "items.tsv", findings))
        CheckRows(*items, rows.items, "ItemParam", "item", findings);
    if (auto entries = Load(artFolder / "entries.tsv", findings))
        CheckRows(*entries, rows.entries, "CollectionParam", "entry", findings);
    // The result is dropped: Load has already noted the lines without a subject, and no table is
    // compared with the icons.
    Load(artFolder / "icons.tsv", findings);
    return findings;
}
