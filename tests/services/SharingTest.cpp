// Sharing a screenshot: the picture is taken at the end of the frame in
// which it was asked, each capture is a new file with a fresh name in the
// player's pictures folder, the confirmation's "yes" shares the last one
// with the game's message and link, "no" and the back key share nothing.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>

#include "engine/GameObject.h"
#include "engine/PictureSurface.h"
#include "engine/Screen.h"
#include "services/PostSNS.h"
#include "services/ScreenShot.h"
#include "services/SnsManager.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

// The tests append "BUTTON_yes" or "BUTTON_no" to this path to name the button to tap.
constexpr const char* kConfirm = "Canvas-screenShot/DocumentRoot/";

// Sets an environment variable for the scope of a test.
class Env {
  public:
    Env(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before setenv or unsetenv runs, because either
        // call may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // Null removes the variable, which is a different state from setting it to an empty
        // string.
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Puts the earlier state back. The optional keeps "was not set" apart from "was set to an
    // empty string", so an unset variable ends up unset again.
    ~Env() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

class Sharing : public testing::Test {
  protected:
    // The folder is redirected before the launch, so a capture from the first frame on lands in
    // the temporary folder.
    void SetUp() override {
        Vamel::ScreenShot::SetFolder(pictures.path());
        ASSERT_TRUE(game.Launch());
    }
    // The folder choice is static in ScreenShot and would outlive this fixture's temporary folder.
    // Without this, the SharingFolder tests would read it back from Folder().
    void TearDown() override { Vamel::ScreenShot::SetFolder(std::nullopt); }
    SnsManager& Sns() const { return SnsManager::instance(); }
    // A window that is not there counts as not shown. activeSelf() is the window's own flag and
    // says nothing of its parents.
    bool ConfirmShown() const {
        const engine::GameObject* window = Sns().refCameraWindow.get();
        return window && window->activeSelf();
    }

    // Declared before the game, so it is destroyed after it: the folder still exists while the
    // game shuts down.
    TempDir pictures;
    GameHarness game;
};

TEST_F(Sharing, TheCaptureIsTakenAtTheEndOfTheFrameItWasAskedIn) {
    // Called directly and not by a tap on the button, so that no frame has run yet when the next
    // two expectations look.
    Sns().StartCapture();
    EXPECT_TRUE(Sns().filepath.empty());
    EXPECT_FALSE(ConfirmShown());
    ASSERT_TRUE(game.Frames(1));
    ASSERT_EQ(Sns().captureCount, 1);
    EXPECT_TRUE(ConfirmShown());
    const std::filesystem::path file = Sns().filepath;
    EXPECT_EQ(file.parent_path(), pictures.path());
    EXPECT_EQ(file.extension(), ".png");
    // Decoding the file shows that it holds a real picture, which the .png extension alone would
    // not.
    engine::PictureSurface picture(IMG_Load(file.c_str()));
    ASSERT_TRUE(picture) << file;
    EXPECT_EQ(picture->w, engine::Screen::width());
    EXPECT_EQ(picture->h, engine::Screen::height());
}

TEST_F(Sharing, EachCaptureIsANewFileAndYesSharesTheLastOne) {
    std::vector<std::string> files;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(game.Tap("Canvas-Header/screenShotButton"));
        ASSERT_TRUE(ConfirmShown());
        // The first two confirmations are closed with "no"; the third (i = 2) stays open for the
        // "yes" after the loop.
        if (i < 2) {
            ASSERT_TRUE(game.Tap(std::string(kConfirm) + "BUTTON_no"));
        }
        EXPECT_TRUE(std::filesystem::exists(Sns().filepath));
        for (const std::string& before : files) EXPECT_NE(before, Sns().filepath);
        files.push_back(Sns().filepath);
    }
    // Three captures and two refusals so far, and none of them may have posted anything.
    EXPECT_TRUE(Vamel::PostSNS::posts().empty());
    ASSERT_TRUE(game.Tap(std::string(kConfirm) + "BUTTON_yes"));
    EXPECT_FALSE(ConfirmShown());
    ASSERT_EQ(Vamel::PostSNS::posts().size(), 1u);
    const Vamel::PostSNS::Post& post = Vamel::PostSNS::posts()[0];
    // files.back() is the third capture, the one whose confirmation was still open.
    EXPECT_EQ(post.path, files.back());
    EXPECT_EQ(post.message, "「みせさきの夏」で、こんな思い出ができたよ。 #みせさきの夏");
    EXPECT_EQ(post.url, "https://example.com/misesaki");
    EXPECT_FALSE(post.handedOver);  // tests never reach the desktop
}

TEST_F(Sharing, TheBackKeyClosesTheConfirmationWithoutSharing) {
    ASSERT_TRUE(game.Tap("Canvas-Header/screenShotButton"));
    ASSERT_TRUE(ConfirmShown());
    ASSERT_TRUE(game.Back());
    EXPECT_FALSE(ConfirmShown());
    EXPECT_TRUE(Vamel::PostSNS::posts().empty());
    // The same key press must not also bring up Canvas-backTitle behind the closed confirmation.
    EXPECT_EQ(game.Value("/objects/Canvas-backTitle/active"), false);
}

// Home, config and data folders all point into a temporary folder, so the desktop settings of the
// machine running the test have no say.
TEST(SharingFolder, PicturesGoToTheDesktopsPicturesFolderOrElseTheDataFolder) {
    TempDir home;
    Env homeVar("HOME", home.path().c_str());
    Env config("XDG_CONFIG_HOME", (home.path() / "config").c_str());
    Env data("XDG_DATA_HOME", (home.path() / "data").c_str());
    {
        // No shell expands this "$HOME"; Folder() has to do it. The inner scope ends the setting
        // before the variable is unset below.
        Env pictures("XDG_PICTURES_DIR", "$HOME/Bilder");
        EXPECT_EQ(Vamel::ScreenShot::Folder(), home.path() / "Bilder" / "misesaki");
    }
    Env pictures("XDG_PICTURES_DIR", nullptr);
    // Not configured at all: the game's data folder.
    EXPECT_EQ(Vamel::ScreenShot::Folder(), home.path() / "data" / "misesaki");
    // Created only now, so the expectation above ran with no configuration at all.
    std::filesystem::create_directories(home.path() / "config");
    struct Case {
        const char* line;
        std::filesystem::path folder;
    };
    for (const Case& c :
         {Case{"XDG_PICTURES_DIR=\"$HOME/Pictures\"", home.path() / "Pictures" / "misesaki"},
          Case{"XDG_PICTURES_DIR=\"/srv/pics\"", "/srv/pics/misesaki"},
          // Switched off (the home folder itself) or relative: not used.
          Case{"XDG_PICTURES_DIR=\"$HOME/\"", home.path() / "data" / "misesaki"},
          Case{"XDG_PICTURES_DIR=\"pics\"", home.path() / "data" / "misesaki"}}) {
        SCOPED_TRACE(c.line);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Folder() reads it. Opening it truncates the file, so each case sees its own line only.
        std::ofstream(home.path() / "config" / "user-dirs.dirs")
            << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
            << c.line << "\n";
        // The answer changes from case to case, so Folder() must read the configuration anew on
        // each call.
        EXPECT_EQ(Vamel::ScreenShot::Folder(), c.folder);
    }
}

TEST(SharingFolder, NamesAreFreshPngNames) {
    std::set<std::string> names;
    // Names made this quickly would collide if they rested on the clock's seconds alone. The set
    // drops duplicates, so its size reaches 200 only when all differ.
    for (int i = 0; i < 200; ++i) {
        const std::string name = Vamel::ScreenShot::FreshName();
        EXPECT_EQ(std::filesystem::path(name).extension(), ".png");
        EXPECT_EQ(name.find('/'), std::string::npos);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 200u);
}

}  // namespace
