#pragma once
// The designer-editable art parameters under data/art/: how each character
// looks, which emoji stand for which words, which landscape a place name
// calls for and which words set the time of day of a memory.

#include <filesystem>
#include <string>
#include <vector>

#include "EmojiFont.h"
#include "KeywordTable.h"
#include "Look.h"
#include "SubjectTable.h"

namespace artgen {

class ArtParams {
  public:
    // Throws DataError naming the file for anything malformed, including an
    // emoji the font cannot draw.
    static ArtParams load(const std::filesystem::path& artFolder, const EmojiFont& emoji);

    // The look listed under `name`, or one made up from the name.
    Look lookFor(const std::string& name) const;

    const KeywordTable& subjects() const { return subjects_; }  // word -> emoji
    const KeywordTable& places() const { return places_; }      // word -> landscape recipe
    const KeywordTable& times() const { return times_; }        // word -> time of day

    // What each item, album entry, icon and shop jar shows.
    const SubjectTable& itemSubjects() const { return items_; }
    const SubjectTable& entrySubjects() const { return entries_; }
    const SubjectTable& iconSubjects() const { return icons_; }
    const SubjectTable& jarSubjects() const { return jars_; }

    // Every file read, for the output digests.
    const std::vector<std::filesystem::path>& files() const { return files_; }

  private:
    static std::vector<Look> loadLooks(const std::filesystem::path& file, const EmojiFont& emoji);
    static void checkEmoji(const KeywordTable& table, const EmojiFont& emoji, std::size_t column);

    std::vector<Look> looks_;
    KeywordTable subjects_;
    KeywordTable places_;
    KeywordTable times_;
    SubjectTable items_;
    SubjectTable entries_;
    SubjectTable icons_;
    SubjectTable jars_;
    std::vector<std::filesystem::path> files_;
};

}  // namespace artgen
