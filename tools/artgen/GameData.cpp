/*
 * Gathers the design tables, the animation list and the Japanese texts into one GameData and
 * answers lookups on it. load takes the tables first, then the animations, then the texts, and
 * notes the paths in files along the way. An absent table costs only a warning, while an error
 * from loading a table or from a bad frame number reaches the caller; trouble with the texts ends
 * as a warning. The place lookups work on row positions, so the order of the places table matters.
 */
#include "GameData.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>

#include "core/DataError.h"
#include "core/Entity_LocalizeText.h"

namespace artgen {

namespace {

// Loads one table, or leaves it empty with a warning when its file is absent.
template <class Entity, class Param>
void loadTable(const std::filesystem::path& dataFolder, std::vector<Param>& into,
               std::vector<std::filesystem::path>& files, std::vector<std::string>& warnings) {
    auto file = Entity::File(dataFolder);
    // Recorded before the check, so files also names a table that is absent.
    files.push_back(file);
    if (!std::filesystem::exists(file)) {
        warnings.push_back(file.string() + " is not there yet: no pictures for its rows");
        return;
    }
    into = Entity::Load(dataFolder).list;
}

// Splits at commas and tabs alike, and quotes have no special meaning. "a,,b" gives "a", "" and
// "b", and an empty line gives one empty field. Dropping '\r' keeps Windows line ends out of the
// last field.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : line) {
        if (c == ',' || c == '\t') {
            fields.push_back(field);
            field.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

// The character animation table: a header line, then per line the
// animation's name and (frame number from 1, seconds) pairs.
std::vector<GameData::Animation> loadAnimations(const std::filesystem::path& file) {
    std::vector<GameData::Animation> animations;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    for (int lineNumber = 2; std::getline(in, line); ++lineNumber) {
        std::vector<std::string> fields = splitFields(line);
        std::vector<std::string> filled;
        for (const auto& f : fields) {
            if (!f.empty()) filled.push_back(f);
        }
        if (filled.empty()) continue;
        GameData::Animation animation{filled[0], 0};
        // Visits the frame numbers only. A number with no seconds after it is ignored, and taking
        // the maximum makes the order of the pairs irrelevant: "walk,2,0.1,1,0.1" gives 2 frames.
        for (std::size_t i = 1; i + 1 < filled.size(); i += 2) {
            try {
                animation.frames = std::max(animation.frames, std::stoi(filled[i]));
            } catch (const std::exception&) {
                throw DataError(file.string() + ":" + std::to_string(lineNumber) +
                                ": not a frame number: \"" + filled[i] + "\"");
            }
        }
        if (animation.frames > 0) animations.push_back(animation);
    }
    return animations;
}

}  // namespace

// Pads but never cuts: 7 gives "07" and 120 gives "120".
std::string twoDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

GameData GameData::load(const std::filesystem::path& dataFolder,
                        std::vector<std::string>& warnings) {
    GameData data;
    loadTable<Entity_CharaParam>(dataFolder, data.characters, data.files, warnings);
    loadTable<Entity_PlaceParam>(dataFolder, data.places, data.files, warnings);
    loadTable<Entity_OdekakeEventParam>(dataFolder, data.events, data.files, warnings);
    loadTable<Entity_ItemParam>(dataFolder, data.items, data.files, warnings);
    loadTable<Entity_CollectionParam>(dataFolder, data.collections, data.files, warnings);
    loadTable<Entity_KujiPrizeParam>(dataFolder, data.prizes, data.files, warnings);

    auto animationFile = dataFolder / "tables" / "キャラアニメーション設定.tsv";
    data.files.push_back(animationFile);
    if (std::filesystem::exists(animationFile)) data.animations = loadAnimations(animationFile);

    // The texts only say what a picture shows; without them the designers'
    // comments in the tables still do, so a text problem is a warning.
    try {
        Entity_LocalizeText texts = Entity_LocalizeText::Load(dataFolder);
        int japanese = 0;
        if (!texts.sheets.empty() && !texts.sheets[0].list.empty()) {
            const auto& header = texts.sheets[0].list[0].Language;
            // Only every second header cell is compared. Without a "JPN" cell, column 0 is used.
            for (std::size_t i = 0; i < header.size(); i += 2) {
                if (header[i] == "JPN") japanese = static_cast<int>(i);
            }
        }
        for (const auto& sheet : texts.sheets) {
            // Row 0 is skipped as the header. The column found in the first sheet is used for all
            // sheets, rows too short for it are passed over, and a repeated ID keeps its last
            // text.
            for (std::size_t row = 1; row < sheet.list.size(); ++row) {
                const auto& param = sheet.list[row];
                if (param.ID && static_cast<int>(param.Language.size()) > japanese) {
                    data.texts_[*param.ID] = param.Language[japanese];
                }
            }
        }
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "texts")) {
            data.files.push_back(entry.path());
        }
        // Directory order is unspecified, so sorting gives the list a stable order.
        std::sort(data.files.begin(), data.files.end());
    } catch (const std::exception& error) {
        warnings.push_back(std::string("texts not used: ") + error.what());
    }
    return data;
}

int GameData::homeCount() const {
    int count = 0;
    for (const auto& place : places) count += place.IS_HOME ? 1 : 0;
    return count;
}

// Relies on the home rows coming first. With two homes, rows 0 and 1 give 0, row 2 gives 2 - 2 + 1
// = 1 and row 3 gives 2. A row out of range gives -1.
int GameData::mapNumber(int placeRow) const {
    if (placeRow < 0 || placeRow >= static_cast<int>(places.size())) return -1;
    if (places[placeRow].IS_HOME) return 0;
    return placeRow - homeCount() + 1;
}

// The first row with the name wins if it occurs twice.
std::optional<int> GameData::placeRow(const std::string& name) const {
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i].PLACE == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::vector<int> GameData::prizeRanks() const {
    std::set<int> ranks;
    // The set drops repeats and sorts: 3, 1, 3 becomes 1, 3.
    for (const auto& prize : prizes) ranks.insert(prize.PRIZE_ID);
    return {ranks.begin(), ranks.end()};
}

std::string GameData::text(const std::string& key) const {
    auto found = texts_.find(key);
    return found == texts_.end() ? std::string() : found->second;
}

}  // namespace artgen
