/*
 * Works out what a place looks like. A place listed in the parameters gets its scene from there;
 * one that is not gets a scene guessed from its categories. Either way the seed comes from the
 * place's name, so a place keeps its seed from run to run.
 */
#include "PlaceScenes.h"

#include <algorithm>

#include "ContentHash.h"

namespace artgen {

namespace {

bool has(const std::vector<std::string>& list, const char* word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// Drops spaces anywhere, even inside a word, and skips empty parts: "trees, ,reeds" gives trees
// and reeds.
std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == ',') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else if (c != ' ') {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

}  // namespace

SceneRecipe PlaceScenes::forPlace(int placeRow) const {
    const auto& places = context_.data.places;
    // A row outside the table, such as -1, is allowed and gets the scene of an empty name.
    if (placeRow < 0 || placeRow >= static_cast<int>(places.size())) return forName("");
    SceneRecipe scene = forName(places[placeRow].PLACE);
    if (!context_.params.places().firstListed(places[placeRow].PLACE)) {
        SceneRecipe guessed = fromCategories(places[placeRow].CATEGORY);
        // The guess knows nothing of the name, so its seed is carried over; otherwise guessed
        // places would share the default one.
        guessed.seed = scene.seed;
        return guessed;
    }
    return scene;
}

SceneRecipe PlaceScenes::forName(const std::string& placeName) const {
    SceneRecipe scene;
    scene.seed = assetkit::ContentHash().add(placeName).value();
    const auto* entry = context_.params.places().firstListed(placeName);
    if (!entry) return scene;
    const auto& v = entry->values;
    // An entry must hold at least one value. The later ones are optional, and a missing one leaves
    // the scene's default in place.
    scene.skyline = v[0];
    if (v.size() > 1) scene.ground = v[1];
    if (v.size() > 2) scene.landmarks = splitCommas(v[2]);
    if (v.size() > 3) scene.emoji = v[3];
    return scene;
}

// The first match wins, so a place with both SEA and FISH becomes a beach. The INSECT branch
// leaves skyline and ground at their defaults.
SceneRecipe PlaceScenes::fromCategories(const std::vector<std::string>& categories) const {
    SceneRecipe scene;
    if (has(categories, "SEA")) {
        scene.skyline = "sea";
        scene.ground = "sand";
        scene.landmarks = {"waves"};
        scene.emoji = "🌊";
    } else if (has(categories, "FISH")) {
        scene.skyline = "mountains";
        scene.ground = "river";
        scene.landmarks = {"reeds"};
        scene.emoji = "🐟";
    } else if (has(categories, "INSECT")) {
        scene.landmarks = {"trees"};
        scene.emoji = "🌳";
    } else if (has(categories, "FAR")) {
        scene.skyline = "mountains";
        scene.landmarks = {"trees"};
        scene.emoji = "⛰";
    } else {
        scene.skyline = "town";
        scene.ground = "town";
        scene.emoji = "🏠";
    }
    return scene;
}

}  // namespace artgen
