/*
 * Passes a share request to a plugin picked by class name, then records it in the service log and
 * in a list kept for the whole run. Share and ShareWithImage follow the same path: log, create the
 * plugin, run it, record the result. The plugin touches the clipboard or the file manager only
 * while the hand-over switch is on; otherwise it returns false and the request is still recorded.
 * The list and the switch are static, so all PostSNS objects share them.
 */
#include "services/PostSNS.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>

#include "core/DataError.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "services/ServiceRecord.h"

extern char** environ;

namespace Vamel {
namespace {

std::vector<PostSNS::Post>& postList() {
    static std::vector<PostSNS::Post> list;
    return list;
}

// Off until SetDesktopHandOver turns it on, so a run that never asks for it leaves the clipboard
// and desktop alone.
bool& handOver() {
    static bool on = false;
    return on;
}

// The folder is handed to the desktop's opener as one argument, without a
// shell; the path is one the game made itself. The opener is not waited
// for (the frame goes on); openers that ended are reaped at the next share.
bool OpenFolder(const std::filesystem::path& folder) {
    static std::vector<pid_t> running;
    // With WNOHANG, waitpid gives 0 for a child still running, its pid once it has ended and -1 on
    // an error; the last two leave the list.
    std::erase_if(running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    const std::string target = folder.string();
    char program[] = "xdg-open";
    // argv wants writable characters, so the path is copied and given its own terminating zero.
    std::vector<char> argument(target.begin(), target.end());
    argument.push_back('\0');
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    running.push_back(child);
    return true;
}

class SharePlugin {
  public:
    virtual ~SharePlugin() = default;
    virtual bool execShare(const std::string& message, const std::string& url) = 0;
    virtual bool execShareWithImage(const std::string& message, const std::string& url,
                                    const std::string& path) = 0;
};

class DesktopSharePlugin : public SharePlugin {
  public:
    bool execShare(const std::string& message, const std::string& url) override {
        bool handed = false;
        if (handOver()) handed = SDL_SetClipboardText((message + " " + url).c_str()) == 0;
        return handed;
    }
    bool execShareWithImage(const std::string&, const std::string&,
                            const std::string& path) override {
        if (!handOver()) return false;
        // Both steps are tried, and either one succeeding counts as handed over.
        const bool copied = SDL_SetClipboardText(path.c_str()) == 0;
        const bool opened = OpenFolder(std::filesystem::path(path).parent_path());
        return copied || opened;
    }
};

std::unique_ptr<SharePlugin> CreatePlugin(const std::string& className) {
    if (className == PostSNS::kDesktopPlugin) return std::make_unique<DesktopSharePlugin>();
    throw DataError("share: no plugin class \"" + className + "\"");
}

void Record(PostSNS::Post post) {
    ServiceRecord::Write("share", {{"message", post.message},
                                   {"url", post.url},
                                   {"file", post.path},
                                   {"handedOver", post.handedOver}});
    // The move comes last because the log line above still reads post.
    postList().push_back(std::move(post));
}

}  // namespace

void PostSNS::ReadFields(engine::ComponentReader& reader) {
    pluginClassName = reader.String("pluginClassName", pluginClassName);
}

void PostSNS::Share(const std::string& message, const std::string& url) {
    engine::Debug::Log("SharePost message = " + message);
    // An unknown class name throws here, before anything is recorded.
    const bool handed = CreatePlugin(pluginClassName)->execShare(message, url);
    Record(Post{message, url, {}, handed});
}

void PostSNS::ShareWithImage(const std::string& message, const std::string& url,
                             const std::string& path) {
    engine::Debug::Log("SharePostWithImage message = " + message + " url = " + url +
                       " filename = " + path);
    const bool handed = CreatePlugin(pluginClassName)->execShareWithImage(message, url, path);
    Record(Post{message, url, path, handed});
}

const std::vector<PostSNS::Post>& PostSNS::posts() {
    return postList();
}

void PostSNS::ClearPosts() {
    postList().clear();
}

void PostSNS::SetDesktopHandOver(bool on) {
    handOver() = on;
}

}  // namespace Vamel
