/*
 * Turns picture jobs into PNG files and repaints only what has changed. Workers take job indexes
 * from a shared atomic counter, compare the job's digest with the cache, and paint, write and
 * record the pictures that are out of date. Writing, cache and clean-up share the path from
 * relativePath, so they must keep using the same spelling.
 */
#include "JobRunner.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "ContentHash.h"

namespace artgen {

JobRunner::JobRunner(std::filesystem::path assetsRoot, int threads, std::string generatorDigest)
    : root_(std::move(assetsRoot)),
      threads_(std::max(1, threads)),
      generatorDigest_(std::move(generatorDigest)) {}

std::string JobRunner::relativePath(const PictureJob& job) {
    return std::string("atlas/") + atlasFolder(job.atlas) + "/" + job.name + ".png";
}

std::string JobRunner::digestOf(const PictureJob& job) const {
    // Neither the sheet nor the caption is part of the digest, so changing them repaints nothing.
    // A change in painting code has to show up in the recipe or the generator's digest.
    return assetkit::ContentHash()
        .add(generatorDigest_)
        .add(job.name)
        .add(atlasFolder(job.atlas))
        .add(job.width)
        .add(job.height)
        .add(job.recipe)
        .hex();
}

JobRunner::Result JobRunner::run(const std::vector<PictureJob>& jobs,
                                 assetkit::OutputCache& cache) const {
    for (Atlas atlas : {Atlas::Sprites, Atlas::Memories}) {
        std::filesystem::create_directories(root_ / "atlas" / atlasFolder(atlas));
    }
    Result result;
    result.digests.resize(jobs.size());
    std::atomic<std::size_t> next{0};
    std::atomic<int> drawn{0}, reused{0};
    std::mutex errorsMutex;
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const PictureJob& job = jobs[i];
            std::string path = relativePath(job);
            std::string digest = digestOf(job);
            // The vector was sized beforehand and an index goes to a single worker, so this write
            // needs no lock.
            result.digests[i] = digest;
            if (cache.isCurrent(path, digest)) {
                ++reused;
                continue;
            }
            try {
                Canvas canvas(job.width, job.height);
                job.paint(canvas);
                canvas.writePng(root_ / path);
                // Recorded only after the file is written, so a picture that failed is tried again
                // on the next run.
                cache.record(path, digest);
                ++drawn;
            } catch (const std::exception& error) {
                std::lock_guard lock(errorsMutex);
                result.errors.push_back(job.name + ": " + error.what());
            }
        }
    };
    std::vector<std::thread> workers;
    // Counting starts at 1 because the calling thread works too: four threads means three started
    // here, and one means none.
    for (int t = 1; t < threads_; ++t) workers.emplace_back(work);
    work();
    for (auto& worker : workers) worker.join();
    result.drawn = drawn;
    result.reused = reused;
    return result;
}

nlohmann::json JobRunner::manifest(const std::vector<PictureJob>& jobs) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& job : jobs) {
        entries[job.name] = {
            {"atlas", atlasFolder(job.atlas)}, {"width", job.width}, {"height", job.height}};
    }
    return entries;
}

void JobRunner::removeStale(const std::vector<PictureJob>& jobs) const {
    std::set<std::string> wanted;
    for (const auto& job : jobs) wanted.insert(relativePath(job));
    for (Atlas atlas : {Atlas::Sprites, Atlas::Memories}) {
        auto folder = root_ / "atlas" / atlasFolder(atlas);
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".png") continue;
            // Forward slashes make the path comparable with relativePath on Windows as well.
            std::string relative = std::filesystem::relative(entry.path(), root_).generic_string();
            if (!wanted.count(relative)) std::filesystem::remove(entry.path());
        }
    }
}

}  // namespace artgen
