#pragma once
// Loads all design data the way the game does and reports what is broken:
// cells that do not parse, names that match no character or place, ids out
// of range, missing text keys, conversations without an event row or a
// title, constants and text IDs given twice, animations the game plays but
// the animation table lacks, items, album entries and icons without a
// subject in data/art (core/ArtSubjectCheck); with a manifest of the generated assets, every
// picture and sound the data and the code ask for that was not made
// (core/AssetCheck). tools/datacheck prints the findings; a development start
// logs them.

#include <filesystem>
#include <string>
#include <vector>

class DataCheck {
  public:
    // One line per finding, "file:line: what" where a line is known; empty
    // when the data is sound.
    static std::vector<std::string> Run(const std::filesystem::path& dataFolder);

    struct Result {
        std::vector<std::string> findings;
        // Why the pictures and sounds were not checked (no manifest in the
        // assets folder, as before a build); empty when they were.
        std::string skipped;
    };
    // The same, and the pictures and sounds against the manifest in the
    // assets folder. A manifest that cannot be read is a finding.
    static Result RunWithAssets(const std::filesystem::path& dataFolder,
                                const std::filesystem::path& assetsFolder);

    // Reads every scene file of the data folder's scenes/ as a load would,
    // without starting it, and returns what the reading reports: unknown
    // component types, fields of the wrong type, references that name
    // nothing and required references left out. The component types must be
    // registered, as the game does before its first scene; no engine
    // runtime may exist (the check makes its own). A loading game reports
    // the same itself, so the development start leaves this out.
    static std::vector<std::string> CheckScenes(const std::filesystem::path& dataFolder);

    // The development start's check of the loader's data folder and the
    // game's assets folder: logs each finding as an error and returns how
    // many there were.
    static int RunAndLog();
};
