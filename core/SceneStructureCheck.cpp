#include "core/SceneStructureCheck.h"

#include <algorithm>
#include <memory>

#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneReader.h"

namespace {

namespace fs = std::filesystem;

// The scene reader reports each problem as an error and goes on; here they
// are gathered instead of logged.
class Gather {
  public:
    explicit Gather(std::vector<std::string>& into) {
        id_ = engine::Debug::AddListener([&into](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Error) into.push_back(line);
        });
        echo_ = engine::Debug::echo();
        engine::Debug::SetEcho(false);
    }
    ~Gather() {
        engine::Debug::RemoveListener(id_);
        engine::Debug::SetEcho(echo_);
    }

  private:
    int id_ = 0;
    bool echo_ = true;
};

}  // namespace

std::vector<std::string> SceneStructureCheck::Run(const fs::path& dataFolder) {
    std::vector<std::string> findings;
    // Nothing registered: every type would look unknown.
    if (!engine::ComponentRegistry::IsKnown("GameManager")) return findings;
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dataFolder / "scenes", ec)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    // The objects are built apart from any running game, in a runtime of
    // their own when none runs.
    std::unique_ptr<engine::Runtime> own;
    if (!engine::Runtime::find()) own = std::make_unique<engine::Runtime>();
    for (const fs::path& file : files) {
        std::vector<std::string> lines;
        {
            Gather gather(lines);
            engine::SceneReader reader;
            std::string error;
            if (!reader.Open(file, file.stem().string(), error)) {
                lines.push_back(error);
            } else {
                reader.Build(0);
                reader.TakeScene();
            }
        }
        for (const std::string& line : lines) {
            findings.push_back(line.starts_with(file.string()) ? line
                                                               : file.string() + ": " + line);
        }
    }
    return findings;
}
