#pragma once
// Hands a message, a link and a picture to the platform's share function
// through its plugin, made by class name (a setting) for each call. The
// desktop's plugin records the request and, where the desktop hand-over is
// switched on (the window program), opens the picture's folder in the file
// manager and puts the picture's path on the clipboard.

#include <string>
#include <vector>

#include "engine/Cloneable.h"

namespace Vamel {

class PostSNS : public engine::Cloneable<PostSNS> {
  public:
    static constexpr const char* kDesktopPlugin = "DesktopSharePlugin";

    struct Post {
        std::string message;
        std::string url;
        std::string path;  // empty for a share without a picture
        bool handedOver = false;
    };

    std::string pluginClassName = kDesktopPlugin;

    void Share(const std::string& message, const std::string& url);
    void ShareWithImage(const std::string& message, const std::string& url,
                        const std::string& path);

    // Every share of the run, oldest first.
    static const std::vector<Post>& posts();
    static void ClearPosts();
    static void SetDesktopHandOver(bool on);

    void ReadFields(engine::ComponentReader& reader) override;
};

}  // namespace Vamel
