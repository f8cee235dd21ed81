#pragma once
// Pictures of the screen to share: a capture waits for the end of the frame
// in which it was asked (so the frame is fully drawn), writes the whole
// screen as a PNG under a fresh random name into the player's pictures
// folder ($XDG_PICTURES_DIR/misesaki, else the game's data folder) and
// tells takenScreenShotEvent the file's path. The last picture is also kept
// under the picture name kPictureName for the confirmation window.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Cloneable.h"

struct SDL_Surface;

namespace Vamel {

class ScreenShot : public engine::Cloneable<ScreenShot> {
  public:
    static constexpr const char* kPictureName = "sns_capture";
    using Listener = std::function<void(const std::string& path)>;

    std::vector<Listener> takenScreenShotEvent;

    void StartCapture();
    bool waiting() const { return waiting_; }

    // The folder pictures go to; a set folder (tests, the headless runner)
    // wins over the desktop's.
    static std::filesystem::path Folder();
    static void SetFolder(std::optional<std::filesystem::path> folder);
    // The desktop's pictures folder from the environment or user-dirs.dirs;
    // none when it is not set or is the home folder itself.
    static std::optional<std::filesystem::path> PicturesDir();
    // A name the platform has never given: random letters, ".png".
    static std::string FreshName();

  protected:
    void Awake() override;

  private:
    void Captured(SDL_Surface* rgb);

    bool waiting_ = false;
    std::shared_ptr<bool> alive_;
};

}  // namespace Vamel
