#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "RenderTestScene.h"
#include "engine/Capture.h"
#include "engine/RendererOffscreen.h"

namespace engine {
namespace {

using namespace render_test;

// Drawn once for all tests of this file: the scene offscreen, as 24-bit RGB.
class RenderSceneTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        TestScene scene;
        ASSERT_TRUE(scene.loaded());
        RendererOffscreen offscreen(kWidth, kHeight);
        ASSERT_TRUE(offscreen.ok());
        offscreen.DrawScenes();
        frame = Capture::ReadRgb(offscreen.sdl()).release();
        ASSERT_NE(frame, nullptr);
        // Kept beside the build for a look when a comparison fails.
        auto out = std::filesystem::path(MISESAKI_BINARY_DIR) / "render_actual.png";
        IMG_SavePNG(frame, out.c_str());
    }
    static void TearDownTestSuite() {
        SDL_FreeSurface(frame);
        frame = nullptr;
    }
    void SetUp() override {
        if (!frame) GTEST_SKIP() << "the scene could not be drawn";
    }

    // The colour at a point of the design canvas.
    static SDL_Color at(float x, float y) {
        int px = static_cast<int>(x * kWidth / 640.0f + kWidth / 2.0f);
        int py = static_cast<int>(kHeight / 2.0f - y * kHeight / 1136.0f);
        const auto* p = static_cast<const Uint8*>(frame->pixels) + py * frame->pitch + px * 3;
        return {p[0], p[1], p[2], 255};
    }
    static bool near(SDL_Color c, int r, int g, int b, int tolerance = 12) {
        return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
               std::abs(c.b - b) <= tolerance;
    }
    // Pixels of a band of rows (design y from top to bottom) close to a colour.
    static int countNear(float top, float bottom, int r, int g, int b, int tolerance) {
        int count = 0;
        for (float y = top; y >= bottom; y -= 2.0f)
            for (float x = -318.0f; x < 318.0f; x += 2.0f)
                if (near(at(x, y), r, g, b, tolerance)) ++count;
        return count;
    }

    static SDL_Surface* frame;
};

SDL_Surface* RenderSceneTest::frame = nullptr;

constexpr int kSky[3] = {0xBD, 0xE3, 0xF0};

TEST_F(RenderSceneTest, MatchesTheReferencePicture) {
    if (std::getenv("MISESAKI_UPDATE_RENDER_REFERENCE")) {
        ASSERT_EQ(IMG_SavePNG(frame, referenceFile().c_str()), 0) << IMG_GetError();
        GTEST_SKIP() << "reference rewritten: " << referenceFile();
    }
    PictureSurface reference(IMG_Load(referenceFile().c_str()));
    ASSERT_TRUE(reference) << "no reference picture at " << referenceFile()
                           << "; make it with MISESAKI_UPDATE_RENDER_REFERENCE=1";
    EXPECT_LE(differingShare(frame, reference.get(), 24), 0.005)
        << "compare " << MISESAKI_BINARY_DIR << "/render_actual.png with " << referenceFile();
}

TEST_F(RenderSceneTest, AFadedPictureLetsTheBackgroundThrough) {
    // A spot of the card's body, at 35 % over the sky.
    SDL_Color c = at(-51.6f, 251.6f);
    EXPECT_TRUE(near(c, static_cast<int>(0.35 * 240 + 0.65 * kSky[0]),
                     static_cast<int>(0.35 * 150 + 0.65 * kSky[1]),
                     static_cast<int>(0.35 * 86 + 0.65 * kSky[2]), 14))
        << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

TEST_F(RenderSceneTest, ATurnAboutTheVerticalAxisNarrowsThePicture) {
    // 140 units wide turned by 60 degrees: cos 60 = half as wide.
    int covered = 0;
    for (float x = 100.0f; x < 280.0f; x += 1.0f)
        if (!near(at(x, 200.0f), kSky[0], kSky[1], kSky[2], 6)) ++covered;
    EXPECT_NEAR(covered, 70, 6);
}

TEST_F(RenderSceneTest, TheMaskClipsTheList) {
    // The list's top edge is at y = 0; the second row reaches above it.
    EXPECT_TRUE(near(at(150, 30), kSky[0], kSky[1], kSky[2], 4));
    EXPECT_TRUE(near(at(150, -10), 0xFB, 0xE3, 0xB8, 4));
    // The first row lies wholly above the edge.
    EXPECT_TRUE(near(at(150, 100), kSky[0], kSky[1], kSky[2], 4));
}

TEST_F(RenderSceneTest, TitleShowsItsOutlineAndTaggedColour) {
    EXPECT_GT(countNear(510, 430, 0x5A, 0x3A, 0x22, 20), 40) << "outline";
    EXPECT_GT(countNear(510, 430, 0xFF, 0x93, 0x72, 20), 20) << "colour tag";
    EXPECT_GT(countNear(510, 430, 255, 255, 255, 10), 40) << "white glyphs";
}

TEST_F(RenderSceneTest, EmojiKeepTheirOwnColours) {
    // The shaved ice is pink; nothing else in that line is.
    EXPECT_GT(countNear(410, 360, 240, 110, 150, 40), 5);
}

TEST_F(RenderSceneTest, AFlippedSpriteIsMirrored) {
    // The coin's dark mark sits on its left; flipped, it shows on the right.
    SDL_Color left = at(200 - 34, -470), right = at(200 + 34, -470);
    EXPECT_TRUE(near(right, 120, 70, 10, 20)) << int(right.r) << "," << int(right.g);
    EXPECT_TRUE(near(left, 250, 205, 60, 20)) << int(left.r) << "," << int(left.g);
}

}  // namespace
}  // namespace engine
