#pragma once
// A designer's list of words and what they stand for (an emoji, a kind of
// landscape, a time of day), read from a two-or-more column TSV file under
// data/art/. Texts are searched for the words; the word found first in the
// text wins, and a longer word wins over a shorter one found at the same place.

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

class KeywordTable {
  public:
    struct Entry {
        std::string keyword;
        std::vector<std::string> values;  // the cells after the keyword
        int line = 0;                     // where it was written, for messages
    };

    // Throws DataError for an unreadable file or a line without a value.
    static KeywordTable load(const std::filesystem::path& file);

    // Entries whose keyword occurs in `text`, ordered by first occurrence,
    // at most `limit` of them, each value (first cell) only once.
    std::vector<const Entry*> find(const std::string& text, std::size_t limit) const;
    const Entry* first(const std::string& text) const;
    // The first entry, in the order of the file, whose keyword occurs in
    // `text`: the designer's order decides between words.
    const Entry* firstListed(const std::string& text) const;

    const std::vector<Entry>& entries() const { return entries_; }
    const std::string& file() const { return file_; }

  private:
    std::string file_;
    std::vector<Entry> entries_;
};

}  // namespace artgen
