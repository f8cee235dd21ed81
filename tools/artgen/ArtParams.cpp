/*
 * Reads the character looks from JSON and the keyword and subject tables from TSV files, and turns
 * what is malformed in the JSON into a DataError that names the file. Emoji are checked against
 * the font while loading, so a bad one stops the run before any picture is painted. Afterwards
 * lookFor answers from the loaded looks, or derives a repeatable look from a hash of the name.
 */
#include "ArtParams.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "ContentHash.h"
#include "Utf8.h"
#include "core/DataError.h"

namespace artgen {

namespace {

// An empty text means no emoji and passes. Otherwise only the first visible code point is tested,
// and 0 counts as nothing to draw.
void checkOneEmoji(const std::string& where, const std::string& text, const EmojiFont& emoji) {
    if (text.empty()) return;
    char32_t point = utf8::firstVisible(text);
    if (point == 0 || !emoji.has(point)) {
        throw DataError(where + ": the emoji font cannot draw \"" + text + "\"");
    }
}

Look lookFromJson(const nlohmann::json& entry, const std::string& where) {
    Look look;
    look.name = entry.value("name", "");
    if (look.name.empty()) throw DataError(where + ": a character without a name");
    // An absent key leaves the Look's own default colour. The broad catch also takes in a value
    // that is not a string, so both mistakes are reported with the character and key.
    auto color = [&](const char* key, Color& into) {
        if (!entry.contains(key)) return;
        try {
            into = Color::hex(entry.at(key).get<std::string>());
        } catch (const std::exception&) {
            throw DataError(where + ": " + look.name + "." + key + " is not a #RRGGBB colour");
        }
    };
    color("skin", look.skin);
    color("hair", look.hair);
    color("eyes", look.eyes);
    color("top", look.top);
    color("bottom", look.bottom);
    color("accent", look.accent);
    color("shoes", look.shoes);
    look.height = entry.value("height", 1.0);
    look.width = entry.value("width", 1.0);
    look.hairStyle = entry.value("hairStyle", look.hairStyle);
    look.topStyle = entry.value("topStyle", look.topStyle);
    look.bottomStyle = entry.value("bottomStyle", look.bottomStyle);
    look.hat = entry.value("hat", look.hat);
    look.glasses = entry.value("glasses", false);
    look.moustache = entry.value("moustache", false);
    look.beard = entry.value("beard", false);
    look.stripes = entry.value("stripes", false);
    look.headEmoji = entry.value("headEmoji", "");
    look.handEmoji = entry.value("handEmoji", "");
    // The limits themselves are allowed: height 0.5 to 1.3 and width 0.6 to 1.8. An omitted value
    // is 1.0 and passes.
    if (look.height < 0.5 || look.height > 1.3 || look.width < 0.6 || look.width > 1.8) {
        throw DataError(where + ": " + look.name + " has a height or width out of range");
    }
    return look;
}

}  // namespace

std::vector<Look> ArtParams::loadLooks(const std::filesystem::path& file, const EmojiFont& emoji) {
    std::ifstream in(file);
    if (!in) throw DataError(file.string() + ": cannot be read");
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        throw DataError(file.string() + ": " + error.what());
    }
    std::vector<Look> looks;
    // This covers a missing "characters" list and fields of the wrong type, which the JSON library
    // reports without knowing the file.
    try {
        for (const auto& entry : document.at("characters")) {
            looks.push_back(lookFromJson(entry, file.string()));
            checkOneEmoji(file.string() + ": " + looks.back().name, looks.back().headEmoji, emoji);
            checkOneEmoji(file.string() + ": " + looks.back().name, looks.back().handEmoji, emoji);
        }
    } catch (const nlohmann::json::exception& error) {
        throw DataError(file.string() + ": " + error.what());
    }
    return looks;
}

void ArtParams::checkEmoji(const KeywordTable& table, const EmojiFont& emoji, std::size_t column) {
    for (const auto& entry : table.entries()) {
        // A row too short to have this column is skipped, so column 3 is checked only in rows with
        // at least four values.
        if (entry.values.size() <= column) continue;
        checkOneEmoji(table.file() + ":" + std::to_string(entry.line), entry.values[column], emoji);
    }
}

ArtParams ArtParams::load(const std::filesystem::path& artFolder, const EmojiFont& emoji) {
    ArtParams params;
    // The loads below pick these paths by position, so a change in the order here must be matched
    // there.
    params.files_ = {artFolder / "characters.json", artFolder / "subjects.tsv",
                     artFolder / "places.tsv", artFolder / "times.tsv"};
    params.looks_ = loadLooks(params.files_[0], emoji);
    params.subjects_ = KeywordTable::load(params.files_[1]);
    params.places_ = KeywordTable::load(params.files_[2]);
    params.times_ = KeywordTable::load(params.files_[3]);
    params.items_ = SubjectTable::load(artFolder / "items.tsv");
    params.entries_ = SubjectTable::load(artFolder / "entries.tsv");
    params.icons_ = SubjectTable::load(artFolder / "icons.tsv");
    params.jars_ = SubjectTable::load(artFolder / "jars.tsv");
    checkEmoji(params.subjects_, emoji, 0);
    // The fourth cell of a place recipe is its emoji.
    checkEmoji(params.places_, emoji, 3);
    return params;
}

// The first entry with the name wins if it is listed twice.
Look ArtParams::lookFor(const std::string& name) const {
    for (const Look& look : looks_) {
        if (look.name == name) return look;
    }
    // Someone new: colours picked from the name, so they stay the same
    // from one build to the next.
    static const char* tops[] = {"#F6B7A0", "#A8D8C8", "#F9E0A0", "#B8C8F0", "#E8B8E0"};
    static const char* hairs[] = {"#3A2A22", "#5A3C2E", "#2A2024", "#7A5A40"};
    static const char* styles[] = {"short", "bob", "spiky", "ponytail"};
    // Each choice uses up its share of the seed before the next one divides on, which keeps them
    // independent. A seed of 137 gives top 137 % 5 = 2, hair 27 % 4 = 3, style 6 % 4 = 2 (spiky)
    // and 137 / 80 = 1 (pants). Reordering or resizing a list changes the look of unlisted
    // characters.
    std::uint64_t seed = assetkit::ContentHash().add(name).value();
    Look look;
    look.name = name;
    look.top = Color::hex(tops[seed % 5]);
    look.hair = Color::hex(hairs[(seed / 5) % 4]);
    look.hairStyle = styles[(seed / 20) % 4];
    look.bottomStyle = (seed / 80) % 2 ? "pants" : "shorts";
    return look;
}

}  // namespace artgen
