/*
 * Loads a list of keywords with their values and searches texts for them. The three lookups return
 * pointers into the table's own entries, so these are valid only while the table lives and is not
 * changed. Positions and lengths are counted in bytes.
 */
#include "KeywordTable.h"

#include <algorithm>
#include <set>

#include "core/DataError.h"
#include "core/TsvTable.h"

namespace artgen {

KeywordTable KeywordTable::load(const std::filesystem::path& file) {
    TsvTable table = TsvTable::Load(file);
    KeywordTable keywords;
    keywords.file_ = file.string();
    const auto& columns = table.Columns();
    if (columns.size() < 2) throw DataError(file.string() + ": needs a keyword and a value column");
    for (int i = 0; i < table.RowCount(); ++i) {
        TsvRow row = table.Row(i);
        std::vector<std::string> cells = row.StringsFrom(0);
        if (cells.empty() || cells[0].empty()) continue;
        // An entry must have a first value that is not empty, since find reads values[0] without
        // checking. A row with an empty keyword is skipped before this point.
        if (cells.size() < 2 || cells[1].empty()) {
            throw DataError(table.Location(row.LineNumber(), 2) + "the keyword \"" + cells[0] +
                            "\" has no value");
        }
        Entry entry{cells[0], {cells.begin() + 1, cells.end()}, row.LineNumber()};
        keywords.entries_.push_back(std::move(entry));
    }
    return keywords;
}

std::vector<const KeywordTable::Entry*> KeywordTable::find(const std::string& text,
                                                           std::size_t limit) const {
    struct Hit {
        std::size_t at;
        std::size_t length;
        const Entry* entry;
    };
    std::vector<Hit> hits;
    for (const Entry& entry : entries_) {
        std::size_t at = text.find(entry.keyword);
        if (at != std::string::npos) hits.push_back({at, entry.keyword.size(), &entry});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.at != b.at ? a.at < b.at : a.length > b.length;
    });
    std::vector<const Entry*> found;
    std::set<std::string> seen;
    std::size_t coveredUntil = 0;
    for (const Hit& hit : hits) {
        if (found.size() >= limit) break;
        // A word inside a longer word already taken ("アイス" in "棒アイス") is not a second hit.
        if (hit.at < coveredUntil) continue;
        // The set spots a second keyword with the same value. Such a hit is dropped without using
        // up the limit or moving coveredUntil.
        if (!seen.insert(hit.entry->values[0]).second) continue;
        found.push_back(hit.entry);
        coveredUntil = hit.at + hit.length;
    }
    return found;
}

const KeywordTable::Entry* KeywordTable::first(const std::string& text) const {
    auto found = find(text, 1);
    return found.empty() ? nullptr : found[0];
}

const KeywordTable::Entry* KeywordTable::firstListed(const std::string& text) const {
    for (const Entry& entry : entries_) {
        if (text.find(entry.keyword) != std::string::npos) return &entry;
    }
    return nullptr;
}

}  // namespace artgen
