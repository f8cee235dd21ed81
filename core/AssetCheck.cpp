/*
 * Checks that the pictures and sounds the game asks for are in the asset manifest. Checker::Run
 * first gathers requests from tables, conversations, fixed lists and scene files, merging those
 * with the same name and kind, and only then compares them with the manifest, so a missing name is
 * reported once per kind with a count of the other askers. A table whose pointer is null adds no
 * requests. Manifest::Load supplies the manifest: a file that does not exist gives nullopt, a
 * malformed one throws DataError.
 */
#include "core/AssetCheck.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/DataError.h"
#include "core/Entity_CharaParam.h"
#include "core/Entity_CollectionParam.h"
#include "core/Entity_ItemParam.h"
#include "core/Entity_OdekakeEventParam.h"
#include "core/Entity_PlaceParam.h"
#include "core/Entity_StoryData.h"
#include "core/Entity_StoryEventParam.h"
#include "core/SoundData.h"
#include "core/atlasManager.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Where a name must be found. The code takes memory pictures from the
// full-colour atlas and every other picture from the main one; a scene
// file's picture may sit in either, as the engine looks in both.
enum class Kind { Picture, MemoryPicture, ScenePicture, Sound };

// The picture suffix of each expression a conversation line's FACE can
// name; any other FACE shows the neutral picture.
const std::pair<const char*, const char*> kFaceSuffixes[] = {
    {"怒る", "angry"},    {"大きく怒る", "fury"}, {"笑う", "smile"},
    {"疑う", "doubt"},    {"悲しむ", "sad"},      {"歌う", "sing"},
    {"照れる", "shy"},    {"困る", "confuse"},    {"大きく驚く", "big_surprise"},
    {"驚く", "surprise"},
};

// Fields of scene components that hold a picture name or a list of them.
// A component that reads a picture name from its scene entry belongs here.
const std::pair<const char*, const char*> kScenePictureFields[] = {
    {"Image", "sprite"},
    {"SpriteRenderer", "sprite"},
    {"Mago", "commentSprite"},
    {"Uncle_Aunt", "commentSprite"},
    {"Confetti", "colorSprite"},
    {"DayManager", "targetImage"},
    {"GlobalViewObserver", "normalImage"},
    {"GlobalViewObserver", "pressedImage"},
    {"ViewObserver_Top", "clockImageList"},
    {"ViewObserver_Top", "placeImage"},
};

constexpr const char* kMobMark = "モブ";  // in the NAME of a passer-by row

// Two is the least width, not the greatest: 7 becomes "07", 123 stays "123".
std::string TwoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// The expression must match exactly; an empty result stands for the neutral picture, so the caller
// adds no underscore.
std::string FaceSuffix(const std::string& face) {
    for (const auto& [expression, suffix] : kFaceSuffixes) {
        if (face == expression) return suffix;
    }
    return "";
}

// A hidden speaker's TALKER carries question marks around the name.
std::string WithoutQuestionMarks(std::string talker) {
    for (const std::string mark : {"？", "?"}) {
        // The search resumes at the same position, because the text after the mark has moved down
        // into it; this way marks in a row all go.
        for (size_t at = talker.find(mark); at != std::string::npos; at = talker.find(mark, at)) {
            talker.erase(at, mark.size());
        }
    }
    return talker;
}

// The value of a string field of a scene entry, or "" when it is none.
std::string StringField(const json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

// One run of the check. The Ask methods fill requests_, then CheckPictures and CheckSounds read it
// and add to findings_. The manifest and the sources are held by reference, so both must outlive
// the object.
class Checker {
  public:
    Checker(const AssetCheck::Manifest& manifest, const AssetCheck::Sources& sources)
        : manifest_(manifest), sources_(sources) {}

    std::vector<std::string> Run() {
        // All requests must be in before the two checks at the end. The order here also sets the
        // order of the findings and decides which asker is named when several want the same
        // picture.
        AskAnimationFrames();
        AskCharacterIcons();
        AskPortraits();
        AskPlaceIcons();
        AskStoryBackgrounds();
        AskMemories();
        AskItems();
        AskCollections();
        AskBanners();
        AskEndings();
        AskSounds();
        AskScenes();
        CheckPictures();
        CheckSounds();
        return findings_;
    }

  private:
    // One name wanted as one kind. where and why belong to the first asker; later ones only raise
    // the count.
    struct Request {
        std::string name;
        Kind kind;
        std::string where;  // the row, file or rule that asks
        std::string why;
        int more = 0;  // further rows asking for the same name
    };

    // ---- requests -------------------------------------------------------------

    void Ask(const std::string& name, Kind kind, const std::string& where, const std::string& why) {
        // The stored value is the position the push_back below will fill. When the key is already
        // there, emplace changes nothing and at->second leads to the earlier request. A position
        // stays valid when the vector grows, which a pointer would not.
        auto [at, fresh] = index_.emplace(std::pair{name, kind}, requests_.size());
        if (fresh) {
            requests_.push_back({name, kind, where, why});
        } else {
            ++requests_[at->second].more;
        }
    }

    std::string TableLine(const char* table, size_t row) const {
        return (sources_.dataFolder / "tables" / (std::string(table) + ".tsv")).string() + ":" +
               std::to_string(row + 2);
    }

    // The row of a place by its name, or -1.
    int PlaceRow(const std::string& name) const {
        // The callers have made sure the table is there. Of several rows with the same name the
        // first one counts.
        const auto& rows = sources_.place->list;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].PLACE == name) return static_cast<int>(i);
        }
        return -1;
    }

    // The home rows come first and share map number 0; the others follow.
    int MapNumber(int placeRow) const {
        // placeRow is used as an index unchecked, so a -1 from PlaceRow must be filtered out
        // before the call.
        const auto& rows = sources_.place->list;
        if (rows[placeRow].IS_HOME) return 0;
        const auto homes = std::count_if(
            rows.begin(), rows.end(), [](const Entity_PlaceParam::Param& p) { return p.IS_HOME; });
        // With two home rows, 0 and 1, row 2 gives 2 - 2 + 1 = 1, the first number after the
        // shared 0. A home row placed further down would shift this count.
        return placeRow - static_cast<int>(homes) + 1;
    }

    // The first row with exactly this NAME, or -1.
    int CharacterRow(const std::string& name) const {
        const auto& rows = sources_.chara->list;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].NAME == name) return static_cast<int>(i);
        }
        return -1;
    }

    void AskAnimationFrames() {
        // Without the animations there is nothing to ask; the other groups still run.
        if (!sources_.animations) return;
        for (const SpriteManager::animData& animation : *sources_.animations) {
            for (const std::string& picture : animation.spriteList) {
                Ask(picture, Kind::Picture, sources_.animationFile,
                    "a frame of the animation " + animation.fileName);
            }
        }
    }

    // The small icon of the map and the big one of the new-character notice,
    // for every named character.
    void AskCharacterIcons() {
        if (!sources_.chara) return;
        const auto& rows = sources_.chara->list;
        for (size_t i = 0; i < rows.size(); ++i) {
            // A passer-by gets no icons but still takes up a number: the character in row 5 asks
            // for CharacterSmall06 whether or not a passer-by stands before it.
            if (rows[i].NAME.find(kMobMark) != std::string::npos) continue;
            const std::string number = TwoDigits(static_cast<int>(i) + 1);
            const std::string where = TableLine("CharaParam", i);
            Ask("CharacterSmall" + number, Kind::Picture, where, "the map icon of " + rows[i].NAME);
            Ask("slideCharacterIcon" + number, Kind::Picture, where,
                "the new-character notice of " + rows[i].NAME);
        }
    }

    // Each speaking line shows its speaker's picture: the neutral one, or the
    // one of the line's expression.
    void AskPortraits() {
        if (!sources_.chara || !sources_.storyData) return;
        const auto& sheets = sources_.storyData->sheets;
        // sheets and storyFiles run in parallel, the file at s being the source of sheet s, so the
        // loop ends with the shorter of the two.
        for (size_t s = 0; s < sheets.size() && s < sources_.storyFiles.size(); ++s) {
            const auto& lines = sheets[s].list;
            for (size_t i = 0; i < lines.size(); ++i) {
                const std::string talker = WithoutQuestionMarks(lines[i].TALKER);
                const int row = CharacterRow(talker);
                // The picture's number comes from the speaker's row, so a talker without a row in
                // the table has no name to ask for and is passed over without a finding.
                if (row < 0) continue;
                const std::string suffix = FaceSuffix(lines[i].FACE);
                // Row 4 gives story_character05, and with the expression for "angry"
                // story_character05_angry.
                std::string name = "story_character" + TwoDigits(row + 1);
                std::string why = "the picture of " + talker;
                if (!suffix.empty()) {
                    name += "_" + suffix;
                    why += " with the face " + lines[i].FACE;
                }
                Ask(name, Kind::Picture, sources_.storyFiles[s] + ":" + std::to_string(i + 2), why);
            }
        }
    }

    void AskPlaceIcons() {
        if (!sources_.place) return;
        const auto& rows = sources_.place->list;
        for (size_t i = 0; i < rows.size(); ++i) {
            // Picture numbers start at 1, map numbers at 0. All home rows therefore ask for
            // LandIcon01, which merges into one request, and the first place after them asks for
            // LandIcon02.
            const std::string number = TwoDigits(MapNumber(static_cast<int>(i)) + 1);
            const std::string where = TableLine("PlaceParam", i);
            Ask("LandIcon" + number, Kind::Picture, where, "the map icon of " + rows[i].PLACE);
            Ask("slideLandIcon" + number, Kind::Picture, where,
                "the place card of " + rows[i].PLACE);
        }
    }

    // A conversation is drawn over the place of its picture: IMAGE_PLACE, or
    // PLACE when that is empty.
    void AskStoryBackgrounds() {
        if (!sources_.storyEvent || !sources_.place) return;
        const auto& rows = sources_.storyEvent->list;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string& place =
                rows[i].IMAGE_PLACE.empty() ? rows[i].PLACE : rows[i].IMAGE_PLACE;
            // Backgrounds are numbered by row and not by map number, so each home row has its own:
            // rows 0 and 1 ask for characterBG01 and characterBG02 though they share one map icon.
            const int placeRow = PlaceRow(place);
            if (placeRow < 0) continue;
            Ask("characterBG" + TwoDigits(placeRow + 1), Kind::Picture,
                TableLine("StoryEventParam", i), "the conversation's background at " + place);
        }
    }

    void AskMemories() {
        if (!sources_.odekake || !sources_.place) return;
        const auto& rows = sources_.odekake->list;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].IMAGE_ID < 0) continue;  // a plain visit
            const int placeRow = PlaceRow(rows[i].PLACE);
            // An event at a place the table does not know has no map number, so it asks for
            // nothing; this also protects MapNumber from -1.
            if (placeRow < 0) continue;
            // The place part is the map number plus 1, while IMAGE_ID is used as it stands. With
            // two home rows, an event at place row 2 with IMAGE_ID 3 asks for memory_02_03.
            Ask("memory_" + TwoDigits(MapNumber(placeRow) + 1) + "_" + TwoDigits(rows[i].IMAGE_ID),
                Kind::MemoryPicture, TableLine("OdekakeEventParam", i),
                "the memory of outing event " + std::to_string(i) + " at " + rows[i].PLACE);
        }
    }

    void AskItems() {
        if (!sources_.item) return;
        for (size_t i = 0; i < sources_.item->list.size(); ++i) {
            // The picture name counts from 1 and the text of the finding from 0: item 0 asks for
            // item01.
            Ask("item" + TwoDigits(static_cast<int>(i) + 1), Kind::Picture,
                TableLine("ItemParam", i), "the picture of item " + std::to_string(i));
        }
    }

    void AskBanners() {
        // These names depend on no table, so they are asked for on every run, and a phrase stands
        // where a finding otherwise names a file and line.
        Ask("image_NewLand_icon", Kind::Picture, "the slide banners", "the notice of a new place");
        Ask("image_informationNewCharacter_icon", Kind::Picture, "the slide banners",
            "the notice of a new character");
    }

    void AskCollections() {
        // Asked for ahead of the null check, because the two question pictures are wanted whether
        // or not the table was given.
        Ask("question", Kind::Picture, "the album", "an entry not obtained yet");
        Ask("collectionSmallQuestion", Kind::Picture, "the map", "an entry not obtained yet");
        if (!sources_.collection) return;
        for (size_t i = 0; i < sources_.collection->list.size(); ++i) {
            const std::string number = TwoDigits(static_cast<int>(i) + 1);
            const std::string where = TableLine("CollectionParam", i);
            const std::string entry = "collection entry " + std::to_string(i);
            Ask("collection" + number, Kind::Picture, where, "the picture of " + entry);
            Ask("collectionSmall" + number, Kind::Picture, where, "the map icon of " + entry);
        }
    }

    void AskEndings() {
        struct Fixed {
            const char* name;
            Kind kind;
            const char* why;
        };
        // The names are lookup keys and must match the manifest letter for letter. normaleEndBg is
        // the one picture here expected in the full-colour atlas.
        const Fixed pictures[] = {
            {"goodEndPhoto", Kind::Picture, "the good ending's photo"},
            {"normalEndPhoto", Kind::Picture, "the normal ending's photo"},
            {"goodEndBg", Kind::Picture, "the good ending's background"},
            {"normaleEndBg", Kind::MemoryPicture, "the normal ending's background"},
            {"goodEndTitle", Kind::Picture, "the good ending's title card"},
            {"normalEndTitle", Kind::Picture, "the normal ending's title card"},
            {"btnLetter01", Kind::Picture, "the letter button"},
            {"btnLetter02", Kind::Picture, "the opened letter button"},
        };
        for (const Fixed& p : pictures) Ask(p.name, p.kind, "the endings", p.why);
    }

    void AskSounds() {
        // The names come from a default-built SoundData and not from the sources, so sounds are
        // asked for even when no table was given.
        const SoundData table;
        for (const std::string& name : table.SE_Tbl)
            Ask(name, Kind::Sound, "the sound table", "a sound effect");
        for (const std::string& name : table.BGM_Tbl)
            Ask(name, Kind::Sound, "the sound table", "the music");
        for (const std::string& name : table.ENV_Tbl)
            Ask(name, Kind::Sound, "the sound table", "the ambience");
    }

    // ---- scene files --------------------------------------------------------------

    void AskScenes() {
        const fs::path folder = sources_.dataFolder / "scenes";
        std::error_code error;
        // With an error code the test returns false instead of throwing, so a data folder without
        // scenes adds no requests.
        if (!fs::is_directory(folder, error)) return;
        std::vector<fs::path> files;
        // A folder that cannot be read ends the walk through the error code instead of an
        // exception; the files found up to then are still checked.
        for (auto it = fs::recursive_directory_iterator(folder, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().extension() == ".json") files.push_back(it->path());
        }
        // The file system lists files in no fixed order. Sorting keeps the findings, and the file
        // named as first asker, the same from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) AskScene(file);
    }

    // A scene holds "objects" and "prefabs"; a shared resource file is one
    // object.
    void AskScene(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        // With exceptions off, bad JSON comes back as a discarded value. It becomes a finding
        // below, and the remaining scene files are still read.
        const json scene = json::parse(in, nullptr, /*allow_exceptions=*/false);
        if (scene.is_discarded() || !scene.is_object()) {
            Report(file.string() + ": not a scene (no JSON object); its pictures are not checked");
            return;
        }
        // With neither list present, the whole file is taken as one root object.
        if (!scene.contains("objects") && !scene.contains("prefabs")) {
            AskObject(file, scene, "");
            return;
        }
        for (const char* list : {"objects", "prefabs"}) {
            const auto found = scene.find(list);
            if (found == scene.end() || !found->is_array()) continue;
            for (const json& object : *found) AskObject(file, object, "");
        }
    }

    // Walks the tree depth first, an object's own components before its children. The path joins
    // the names from the root down, as in "Canvas/Panel/Icon", and only serves to tell the reader
    // where the picture is used.
    void AskObject(const fs::path& file, const json& object, const std::string& parent) {
        if (!object.is_object()) return;
        const std::string name = StringField(object, "name");
        const std::string path = parent.empty() ? name : parent + "/" + name;
        if (const auto components = object.find("components");
            components != object.end() && components->is_array()) {
            for (const json& component : *components) AskComponent(file, component, path);
        }
        if (const auto children = object.find("children");
            children != object.end() && children->is_array()) {
            for (const json& child : *children) AskObject(file, child, path);
        }
    }

    void AskComponent(const fs::path& file, const json& component, const std::string& path) {
        if (!component.is_object()) return;
        const std::string type = StringField(component, "type");
        // The loop goes on after a match, because one type can have several picture fields, as
        // GlobalViewObserver does.
        for (const auto& [owner, field] : kScenePictureFields) {
            const auto value = component.find(field);
            if (type != owner || value == component.end()) continue;
            const std::string why = type + " " + field + " of " + path;
            // A field may hold one name or a list of them; values of another type, such as null or
            // a number, ask for nothing.
            if (value->is_string()) AskScenePicture(value->get<std::string>(), file, why);
            if (!value->is_array()) continue;
            for (const json& name : *value) {
                if (name.is_string()) AskScenePicture(name.get<std::string>(), file, why);
            }
        }
    }

    void AskScenePicture(const std::string& name, const fs::path& file, const std::string& why) {
        if (!name.empty()) Ask(name, Kind::ScenePicture, file.string(), why);  // "" = plain colour
    }

    // ---- against the manifest -------------------------------------------------------

    void Report(const std::string& line) { findings_.push_back(line); }

    // A name wanted by three rows has more == 2 and reads "also asked by 2 more", the first row
    // being named in front.
    static std::string Reason(const Request& r) {
        if (r.more == 0) return " (" + r.why + ")";
        return " (" + r.why + "; also asked by " + std::to_string(r.more) + " more)";
    }

    void CheckPictures() {
        // A missing section gives this single finding instead of one for each request. An empty
        // section is different: there every picture asked for is reported.
        if (!manifest_.pictures) {
            Report(manifest_.source.string() + ": no \"pictures\": the pictures were not made");
            return;
        }
        for (const Request& r : requests_) {
            if (r.kind == Kind::Sound) continue;
            const auto found = manifest_.pictures->find(r.name);
            if (found == manifest_.pictures->end()) {
                Report(r.where + ": no picture '" + r.name + "'" + Reason(r));
                continue;
            }
            // For a scene picture being in the manifest is enough, as either atlas will do; the
            // comparison below is for the kinds tied to one atlas.
            if (r.kind == Kind::ScenePicture) continue;
            const char* wanted = r.kind == Kind::MemoryPicture ? atlasManager::kAtlasRGBName
                                                               : atlasManager::kAtlasName;
            if (found->second != wanted) {
                Report(r.where + ": the picture '" + r.name + "' is in " + found->second +
                       ", not " + wanted + Reason(r));
            }
        }
    }

    void CheckSounds() {
        if (!manifest_.sounds) {
            Report(manifest_.source.string() + ": no \"sounds\": the sounds were not made");
            return;
        }
        for (const Request& r : requests_) {
            if (r.kind == Kind::Sound && !manifest_.sounds->contains(r.name))
                Report(r.where + ": no sound '" + r.name + "'" + Reason(r));
        }
    }

    const AssetCheck::Manifest& manifest_;
    const AssetCheck::Sources& sources_;
    std::vector<Request> requests_;
    // From name and kind to the position in requests_. The kind belongs to the key because each
    // has its own rule: a name asked for by a table and by a scene stays two requests.
    std::map<std::pair<std::string, Kind>, size_t> index_;
    std::vector<std::string> findings_;
};

// The names of a manifest section, with the value each names.
const json* Section(const json& manifest, const char* name, const fs::path& file) {
    // Null means the section is absent, which the caller allows; a section of the wrong type
    // throws. The pointer leads into the parsed manifest and is valid only as long as that lives.
    const auto found = manifest.find(name);
    if (found == manifest.end()) return nullptr;
    if (!found->is_object()) {
        throw DataError(file.string() + ": \"" + name + "\" is not an object of names");
    }
    return &*found;
}

}  // namespace

std::optional<AssetCheck::Manifest> AssetCheck::Manifest::Load(const fs::path& assetsFolder) {
    const fs::path file = assetsFolder / kFile;
    std::error_code error;
    // A manifest that does not exist is an ordinary answer, not an error; one that exists but
    // cannot be opened throws.
    if (!fs::exists(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot open the manifest");
    const json parsed = json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        throw DataError(file.string() + ": not a manifest (a JSON object of \"pictures\" and " +
                        "\"sounds\")");
    }
    Manifest manifest;
    manifest.source = file;
    if (const json* pictures = Section(parsed, "pictures", file)) {
        // Set even when the section is empty, since an unset optional is what CheckPictures takes
        // to mean that no pictures were made.
        manifest.pictures.emplace();
        for (const auto& [name, entry] : pictures->items()) {
            // An entry that is no object, or whose atlas is absent or not a string, ends up as ""
            // and fails the whole load with the picture's name.
            const std::string atlas = entry.is_object() ? StringField(entry, "atlas") : "";
            if (atlas.empty()) {
                throw DataError(file.string() + ": the picture '" + name + "' names no atlas");
            }
            manifest.pictures->emplace(name, atlas);
        }
    }
    if (const json* sounds = Section(parsed, "sounds", file)) {
        manifest.sounds.emplace();
        // Only the names are kept; whatever value stands beside a sound is not looked at.
        for (const auto& entry : sounds->items()) manifest.sounds->insert(entry.key());
    }
    return manifest;
}

std::vector<std::string> AssetCheck::Run(const Manifest& manifest, const Sources& sources) {
    // The checker lasts for this statement only, so its references to the two arguments cannot
    // outlive them; the findings are returned by value.
    return Checker(manifest, sources).Run();
}
