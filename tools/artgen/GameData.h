#pragma once
// What the generators read of the game's design data: the rows whose
// pictures the game asks for, and the texts that tell what is in them.
// Tables come through the game's own loader, so the pictures follow the
// same rows the game sees.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Entity_CharaParam.h"
#include "core/Entity_CollectionParam.h"
#include "core/Entity_ItemParam.h"
#include "core/Entity_KujiPrizeParam.h"
#include "core/Entity_OdekakeEventParam.h"
#include "core/Entity_PlaceParam.h"

namespace artgen {

class GameData {
  public:
    struct Animation {
        std::string name;
        int frames = 2;  // pictures name_01 .. name_NN
    };

    // Tables not written yet count as empty and are reported in `warnings`;
    // a broken table throws DataError.
    static GameData load(const std::filesystem::path& dataFolder,
                         std::vector<std::string>& warnings);

    std::vector<Entity_CharaParam::Param> characters;
    std::vector<Entity_PlaceParam::Param> places;
    std::vector<Entity_OdekakeEventParam::Param> events;
    std::vector<Entity_ItemParam::Param> items;
    std::vector<Entity_CollectionParam::Param> collections;
    std::vector<Entity_KujiPrizeParam::Param> prizes;
    std::vector<Animation> animations;  // from the animation table, if there is one

    // Home rows come first; every one of them is map number 0.
    int homeCount() const;
    int mapNumber(int placeRow) const;
    std::optional<int> placeRow(const std::string& name) const;
    // Distinct prize ranks, in ascending order.
    std::vector<int> prizeRanks() const;

    // The Japanese text of a key, or "" when it has none.
    std::string text(const std::string& key) const;

    // Every file read, for the output digests.
    std::vector<std::filesystem::path> files;

  private:
    std::map<std::string, std::string> texts_;
};

// "07" for 7, "12" for 12: the numbers in picture names and text keys.
std::string twoDigits(int number);

}  // namespace artgen
