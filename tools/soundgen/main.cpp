// soundgen: synthesizes every sound of the game into <out>/sounds/ as 16-bit
// WAV files: the 32 effects (named as in the sound table), the music BGM1 and
// the ambience ENV. A sound already made by this same program is kept.

#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AssetManifest.h"
#include "CicadaChorus.h"
#include "ContentHash.h"
#include "EffectBank.h"
#include "OutputCache.h"
#include "SummerTune.h"
#include "core/SoundData.h"

namespace {

struct Sound {
    std::string name;
    std::string kind;  // "SE", "BGM" or "ENV"
    bool loop;
    // Called on whichever thread takes the sound, and only when the cached file is out of date.
    std::function<soundgen::Wave()> make;
};

std::vector<Sound> allSounds() {
    std::vector<Sound> sounds;
    for (const auto& name : soundgen::EffectBank::names()) {
        // The name is captured by copy, so the closure does not depend on the list it came from.
        sounds.push_back({name, "SE", false, [name] { return soundgen::EffectBank::make(name); }});
    }
    sounds.push_back({SoundData::kBGMNames[0], "BGM", true, soundgen::SummerTune::make});
    sounds.push_back({SoundData::kENVName, "ENV", true, soundgen::CicadaChorus::make});
    return sounds;
}

const char* const kUsage =
    "usage: soundgen --out DIR [--jobs N]\n"
    "Synthesizes the game's sounds into DIR/sounds/ and lists them in DIR/manifest.json.\n";

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    // hardware_concurrency may return 0 when the count is unknown; one job is the least.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--jobs" && i + 1 < argc) {
            try {
                jobs = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                // Text that is no number becomes 0 and so meets the same refusal as zero or a
                // negative count.
                jobs = 0;
            }
            if (jobs < 1) {
                std::cerr << "soundgen: --jobs wants a positive number\n" << kUsage;
                return 2;
            }
        } else {
            std::cerr << "soundgen: unexpected argument " << arg << "\n" << kUsage;
            return 2;
        }
    }
    if (out.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    try {
        std::filesystem::create_directories(out / "sounds");
        // The hash of the running executable stands for the version: a build with different bytes
        // changes every digest below, and with it every sound is made again.
        std::string version = assetkit::ContentHash().addFile("/proc/self/exe").hex();
        assetkit::OutputCache cache(out, "soundgen");
        std::vector<Sound> sounds = allSounds();
        std::atomic<std::size_t> next{0};
        std::atomic<int> made{0};
        std::mutex errorsMutex;
        std::vector<std::string> errors;
        // Each thread draws the next index from the shared counter until the list runs out. The
        // increment is atomic, so no sound is made twice and a slow one holds up only its own
        // thread.
        auto work = [&] {
            for (std::size_t i = next++; i < sounds.size(); i = next++) {
                std::string path = "sounds/" + sounds[i].name + ".wav";
                std::string digest = assetkit::ContentHash().add(version).add(sounds[i].name).hex();
                if (cache.isCurrent(path, digest)) continue;
                try {
                    sounds[i].make().writeWav(out / path);
                    // Recorded only after writeWav has returned; a sound that throws on the way
                    // never gets this far.
                    cache.record(path, digest);
                    ++made;
                } catch (const std::exception& error) {
                    // Caught inside the loop because an exception that leaves a thread's function
                    // ends the program. The other sounds still get made, and the messages are
                    // printed after the join.
                    std::lock_guard lock(errorsMutex);
                    errors.push_back(sounds[i].name + ": " + error.what());
                }
            }
        };
        std::vector<std::thread> workers;
        // Counts from 1 because the main thread works too: --jobs 4 starts three threads, --jobs 1
        // none.
        for (int t = 1; t < jobs; ++t) workers.emplace_back(work);
        work();
        for (auto& worker : workers) worker.join();
        // Saved before the errors are looked at, so that one failed sound does not cost the record
        // of those that succeeded.
        cache.save();
        for (const auto& error : errors) std::cerr << "soundgen: error: " << error << "\n";
        if (!errors.empty()) return 1;

        // The manifest is written only when every sound is in place. Its channels, rate and length
        // are read back from the files, so kept sounds are described in the same way as new ones.
        nlohmann::json entries = nlohmann::json::object();
        for (const auto& sound : sounds) {
            std::string path = "sounds/" + sound.name + ".wav";
            auto info = soundgen::Wave::probe(out / path);
            if (!info) {
                std::cerr << "soundgen: error: " << path << " is not a readable WAV file\n";
                return 1;
            }
            entries[sound.name] = {{"file", path},       {"kind", sound.kind},
                                   {"loop", sound.loop}, {"channels", info->channels},
                                   {"rate", info->rate}, {"seconds", info->seconds}};
        }
        assetkit::AssetManifest::writeSection(out, "sounds", entries);
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "soundgen: " << sounds.size() << " sounds, " << made << " made, "
                  << sounds.size() - made << " unchanged, " << seconds << " s\n";
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
