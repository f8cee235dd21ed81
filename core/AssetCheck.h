#pragma once
// Checks that every picture and sound the game can ask for was generated:
// the names made from the tables' rows (item pictures, place icons, memory
// pictures, story portraits, animation frames ...), the fixed names of the
// code (the sound table, the endings, the album's question cards) and the
// pictures the scene files name. The generators list what they made in
// <assets>/manifest.json; each name the manifest lacks, or holds in the
// other atlas, is one finding naming the row or rule that asked for it.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/SpriteManager.h"

class Entity_CharaParam;
class Entity_CollectionParam;
class Entity_ItemParam;
class Entity_OdekakeEventParam;
class Entity_PlaceParam;
class Entity_StoryData;
class Entity_StoryEventParam;

class AssetCheck {
  public:
    // What the generators made: each picture with the atlas folder that holds
    // it, and each sound. A section the manifest lacks is absent, so that a
    // missing generator run is one finding, not one per name.
    struct Manifest {
        static constexpr const char* kFile = "manifest.json";

        // Empty when the folder holds no manifest; a DataError when the file
        // cannot be read or is not a manifest.
        static std::optional<Manifest> Load(const std::filesystem::path& assetsFolder);

        std::filesystem::path source;
        std::optional<std::map<std::string, std::string>> pictures;  // name -> atlas
        std::optional<std::set<std::string>> sounds;
    };

    // The loaded data the names are made from. A table that did not load is
    // null and asks for nothing (its loading fault is reported elsewhere).
    struct Sources {
        std::filesystem::path dataFolder;
        const Entity_CharaParam* chara = nullptr;
        const Entity_PlaceParam* place = nullptr;
        const Entity_OdekakeEventParam* odekake = nullptr;
        const Entity_StoryEventParam* storyEvent = nullptr;
        const Entity_ItemParam* item = nullptr;
        const Entity_CollectionParam* collection = nullptr;
        const Entity_StoryData* storyData = nullptr;
        std::vector<std::string> storyFiles;  // the file of each sheet
        const std::vector<SpriteManager::animData>* animations = nullptr;
        std::string animationFile;  // where the animations came from
    };

    // One line per finding, "where: what (why)"; empty when nothing is
    // missing.
    static std::vector<std::string> Run(const Manifest& manifest, const Sources& sources);
};
