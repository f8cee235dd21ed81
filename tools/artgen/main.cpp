// artgen: draws every picture of the game into <out>/atlas/ from the design
// data, the art parameters under data/art/ and the system's fonts. Only the
// pictures whose inputs changed since the last run are drawn again.

#include <chrono>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "ArtContext.h"
#include "AssetManifest.h"
#include "Catalog.h"
#include "ContactSheet.h"
#include "ContentHash.h"
#include "JobRunner.h"
#include "OutputCache.h"
#include "PictureSet.h"
#include "core/DataError.h"

namespace {

// Settings of one run. An empty art path and zero jobs mean "not given" until parse() fills them
// in; an empty only stays empty and selects every picture.
struct Options {
    std::filesystem::path data = "data";
    std::filesystem::path art;  // default: <data>/art
    std::filesystem::path out;
    std::filesystem::path emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    std::filesystem::path textFont = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
    int jobs = 0;
    std::string only;
    bool contactSheet = true;
};

const char* const kUsage =
    "usage: artgen --out DIR [--data DIR] [--art DIR] [--jobs N] [--only PREFIX]\n"
    "              [--no-contact-sheet] [--emoji-font FILE] [--font FILE]\n"
    "Draws the game's pictures into DIR/atlas/ and lists them in DIR/manifest.json.\n";

// Returns nothing for bad arguments and for --help alike, so main() prints the usage and exits
// with 2 in both cases.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i onto the option's value, so the loop's own step then lands on the next option.
        // Gives nothing when the option is the last argument.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        std::optional<std::string> v;
        // Options that stand alone are settled before a value is fetched; otherwise they would
        // swallow the argument after them.
        if (arg == "--no-contact-sheet") {
            options.contactSheet = false;
            continue;
        }
        if (arg == "--help" || arg == "-h") return std::nullopt;
        if (!(v = value())) {
            std::cerr << "artgen: " << arg << " needs a value\n";
            return std::nullopt;
        }
        if (arg == "--out")
            options.out = *v;
        else if (arg == "--data")
            options.data = *v;
        else if (arg == "--art")
            options.art = *v;
        else if (arg == "--emoji-font")
            options.emojiFont = *v;
        else if (arg == "--font")
            options.textFont = *v;
        else if (arg == "--only")
            options.only = *v;
        else if (arg == "--jobs") {
            try {
                options.jobs = std::stoi(*v);
            } catch (const std::exception&) {
                // stoi throws on text without a leading number and on overflow; -1 sends both to
                // the same message as a zero or negative count.
                options.jobs = -1;
            }
            if (options.jobs < 1) {
                std::cerr << "artgen: --jobs wants a positive number, not " << *v << "\n";
                return std::nullopt;
            }
        } else {
            std::cerr << "artgen: unknown option " << arg << "\n";
            return std::nullopt;
        }
    }
    if (options.out.empty()) {
        std::cerr << "artgen: --out is required\n";
        return std::nullopt;
    }
    // Resolved after the loop so that the default follows --data wherever it stands on the command
    // line: --data d gives d/art.
    if (options.art.empty()) options.art = options.data / "art";
    // Zero can only mean that --jobs was absent, since smaller numbers than 1 are refused above.
    // hardware_concurrency() may itself return 0 when it cannot tell, hence the lower bound of one
    // thread.
    if (options.jobs == 0) options.jobs = std::max(1u, std::thread::hardware_concurrency());
    return options;
}

// The generator's own version: its program and the fonts it draws with.
std::string generatorDigest(const Options& options) {
    // On Linux /proc/self/exe is the running binary, so a changed program gives a new digest
    // without a version number to maintain by hand.
    return assetkit::ContentHash()
        .addFile("/proc/self/exe")
        .addFile(options.emojiFont)
        .addFile(options.textFont)
        .hex();
}

// Collects all picture jobs in a catalog, narrows them by name, draws them through the runner and
// then brings the manifest, cache and contact sheets up to date. Returns 1 when a picture failed
// and 0 otherwise; exceptions pass through to main().
int run(const Options& options) {
    auto start = std::chrono::steady_clock::now();
    artgen::EmojiFont emoji(options.emojiFont);
    artgen::TextFont text(options.textFont);
    artgen::ArtParams params = artgen::ArtParams::load(options.art, emoji);
    std::vector<std::string> warnings;
    artgen::GameData data = artgen::GameData::load(options.data, warnings);
    for (const auto& warning : warnings) std::cerr << "artgen: warning: " << warning << "\n";

    artgen::ArtContext context{data, params, emoji, text};
    artgen::Catalog catalog;
    artgen::PictureSet::addAll(context, catalog);

    std::vector<artgen::PictureJob> jobs;
    for (const auto& job : catalog.jobs()) {
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test. An empty prefix matches each name.
        if (job.name.rfind(options.only, 0) == 0) jobs.push_back(job);
    }
    assetkit::OutputCache cache(options.out, "artgen");
    artgen::JobRunner runner(options.out, options.jobs, generatorDigest(options));
    artgen::JobRunner::Result result = runner.run(jobs, cache);
    // Pruning and the manifest need the complete job list. With --only, the pictures left out
    // would look stale and vanish from the manifest.
    if (options.only.empty()) {
        runner.removeStale(jobs);
        std::set<std::string> kept;
        for (const auto& job : jobs) kept.insert(artgen::JobRunner::relativePath(job));
        // The contact sheets are not jobs, so their names are added here; without them keepOnly()
        // would drop their digests.
        kept.insert(artgen::ContactSheet::kFile);
        for (const auto& file : artgen::ContactSheet::familyFiles()) kept.insert(file);
        cache.keepOnly(kept);
        assetkit::AssetManifest::writeSection(options.out, "pictures",
                                              artgen::JobRunner::manifest(jobs));
    }
    // Saved before the error check, so the digests recorded in this run are kept even when it ends
    // with status 1.
    cache.save();
    for (const auto& error : result.errors) std::cerr << "artgen: error: " << error << "\n";
    if (!result.errors.empty()) return 1;

    if (options.contactSheet && options.only.empty()) {
        artgen::ContactSheet sheet(options.out, text);
        sheet.write(jobs, result.digests, cache);
        sheet.writeFamilies(jobs, result.digests, cache);
        // Writing the sheets also receives the cache, so a second save keeps what was recorded
        // there.
        cache.save();
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "artgen: " << jobs.size() << " pictures, " << result.drawn << " drawn, "
              << result.reused << " unchanged, " << options.jobs << " threads, " << seconds
              << " s\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        int status = run(*options);
        // Must come after run() has returned and its fonts are gone: cairo allows this reset only
        // when none of its objects are still alive.
        cairo_debug_reset_static_data();
        return status;
    } catch (const DataError& error) {
        std::cerr << "artgen: " << error.what() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "artgen: " << error.what() << "\n";
    }
    return 1;
}
