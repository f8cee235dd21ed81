/*
 * Checks finding pictures by name, in atlas folders on disk or among registered ones, and what is
 * logged when that fails. The fixture writes small PNG files to a temporary folder, points the
 * shared library at it and gathers logged error lines through a Debug listener. Tests count those
 * lines as well as checking results, since a failure must be reported but not repeated. Folder and
 * listener are set outside the fixture, so TearDown has to undo both.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/PictureLibrary.h"

namespace engine {
namespace {

// An atlas folder with one picture in each atlas.
class PictureLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder.
        folder =
            std::filesystem::temp_directory_path() / ("misesaki_atlas_" + std::to_string(getpid()));
        write(PictureLibrary::Atlas::Main, "LandIcon01", 12, 8);
        write(PictureLibrary::Atlas::RGB, "memory_01_01", 20, 10);
        library().SetFolder(folder);
        // The callback holds this and appends to errors, so it must not stay registered after the
        // fixture is gone.
        listener = Debug::AddListener([this](LogType type, const std::string& line) {
            if (type == LogType::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        Debug::RemoveListener(listener);
        library().SetFolder({});
        std::filesystem::remove_all(folder);
    }

    void write(PictureLibrary::Atlas atlas, const std::string& name, int w, int h) {
        auto dir = folder / PictureLibrary::AtlasName(atlas);
        std::filesystem::create_directories(dir);
        PictureSurface picture = MakePictureSurface(w, h);
        SDL_FillRect(picture.get(), nullptr, 0xFF336699);
        IMG_SavePNG(picture.get(), (dir / (name + ".png")).c_str());
    }
    static PictureLibrary& library() { return PictureLibrary::Shared(); }

    std::filesystem::path folder;
    std::vector<std::string> errors;
    int listener = 0;
};

TEST_F(PictureLibraryTest, FindsANameInEitherAtlas) {
    SDL_Surface* icon = library().Find("LandIcon01");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(library().Size("memory_01_01"), Vector2(20, 10));
    EXPECT_TRUE(library().Has(PictureLibrary::Atlas::Main, "LandIcon01"));
    EXPECT_FALSE(library().Has(PictureLibrary::Atlas::RGB, "LandIcon01"));
    EXPECT_TRUE(library().Has(PictureLibrary::Atlas::RGB, "memory_01_01"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureLibraryTest, AMissingNameIsSaidOnceAndStaysEmpty) {
    // Three calls of Find and one of Size for a missing name must leave a single error line, so
    // the failure has to be remembered between calls.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(library().Find("item99"), nullptr);
    EXPECT_FALSE(library().Size("item99"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"item99\""), std::string::npos);
    EXPECT_EQ(library().Find(""), nullptr);  // no picture asked for: nothing to say
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PictureLibraryTest, NamesThatLeaveTheFolderAreRefused) {
    // This file really exists, one level above the atlas folder, so the lookup below cannot fail
    // merely because nothing is there.
    write(PictureLibrary::Atlas::Main, "../outside", 4, 4);
    EXPECT_EQ(library().Find("../outside"), nullptr);
    EXPECT_FALSE(library().Has(PictureLibrary::Atlas::Main, "../outside"));
    EXPECT_EQ(library().Find("/etc/passwd"), nullptr);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PictureLibraryTest, ABrokenFileIsReportedNotLoaded) {
    auto dir = folder / "ResourceAtlas";
    // The name and place are right but the contents are not PNG, so it is decoding that fails and
    // not the lookup.
    std::FILE* f = std::fopen((dir / "broken.png").c_str(), "w");
    std::fputs("not a png", f);
    std::fclose(f);
    EXPECT_EQ(library().Find("broken"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.png"), std::string::npos);
}

TEST_F(PictureLibraryTest, ARegisteredPictureHidesTheAtlasOneUntilCleared) {
    unsigned generation = library().generation();
    library().Register("LandIcon01", MakePictureSurface(3, 3));
    // A changed generation lets a holder of an earlier surface or size notice that it may be out
    // of date.
    EXPECT_NE(library().generation(), generation);
    EXPECT_EQ(library().Size("LandIcon01"), Vector2(3, 3));
    library().Register("made_here", MakePictureSurface(5, 2));
    EXPECT_EQ(library().Size("made_here"), Vector2(5, 2));
    // Clear drops the registered pictures but keeps the folder, so the name leads back to the 12
    // by 8 file.
    library().Clear();
    EXPECT_EQ(library().Size("LandIcon01"), Vector2(12, 8));
}

// Several pictures read at once give what reading them one by one gives;
// the missing and the broken ones are said once each, when asked for.
TEST_F(PictureLibraryTest, PicturesReadTogetherMatchThoseReadOneByOne) {
    // The sizes run from 5 by 40 for coin0 to 13 by 32 for coin8, all different, so a picture kept
    // under the wrong name shows. For coin4 that is 5 + 4 = 9 by 40 - 4 = 36.
    for (int i = 0; i < 9; ++i)
        write(PictureLibrary::Atlas::Main, "coin" + std::to_string(i), 5 + i, 40 - i);
    std::FILE* f = std::fopen((folder / "ResourceAtlas" / "broken.png").c_str(), "w");
    std::fputs("not a png", f);
    std::fclose(f);
    std::vector<std::string> names = {"broken", "item99", "memory_01_01"};
    for (int i = 0; i < 9; ++i) names.push_back("coin" + std::to_string(i));
    // A name listed twice in one batch must do no harm.
    names.push_back("coin3");
    EXPECT_EQ(library().Size("coin4"), Vector2(9, 36)) << "from the header, before reading";
    library().Preload(names);
    // item99 is missing as well, but Preload leaves that unsaid until somebody asks for it.
    EXPECT_EQ(errors.size(), 1u) << "the broken one, when read";
    for (int i = 0; i < 9; ++i) {
        SDL_Surface* coin = library().Find("coin" + std::to_string(i));
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->w, 5 + i);
        EXPECT_EQ(coin->h, 40 - i);
        // The colour write() filled in: it shows that the pixels were decoded, where a size alone
        // could come from the header.
        EXPECT_EQ(*static_cast<const Uint32*>(coin->pixels), 0xFF336699u);
    }
    EXPECT_NE(library().Find("memory_01_01"), nullptr);
    EXPECT_EQ(library().Find("broken"), nullptr);
    EXPECT_EQ(library().Find("item99"), nullptr);
    EXPECT_EQ(library().Find("item99"), nullptr);
    // One line came from Preload for the broken file and one from the first Find of item99. Asking
    // again for either adds nothing.
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace engine
