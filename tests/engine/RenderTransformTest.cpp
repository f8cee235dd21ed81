/*
 * Draws small scenes offscreen and reads the pixels back to check where pictures land and in which
 * colours. The fixture makes one unit equal one pixel and registers a two-coloured picture; a test
 * places it under the canvas, and draw() steps the runtime, renders and measures the box around
 * whatever is not black. Most checks compare that box and the colour at a few points, since the
 * two halves reveal turns and mirroring. The last tests take screenshots and captures through the
 * same offscreen renderer.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Capture.h"
#include "engine/Debug.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PictureLibrary.h"
#include "engine/Renderer.h"
#include "engine/RendererOffscreen.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace engine {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// A 200 x 200 screen showing 200 x 200 units (one pixel each), black, and a
// picture whose left half is red and right half blue, so that a mirror shows.
class RenderTransformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(200, 200);
        // The orthographic size is half the visible height, so 100 shows 200 units on 200 pixels.
        GameObject::Create("UICamera")->AddComponent<Camera>()->SetOrthographicSize(100.0f);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        PictureSurface halves = MakePictureSurface(40, 20);
        SDL_Rect left{0, 0, 20, 20}, right{20, 0, 20, 20};
        SDL_FillRect(halves.get(), &left, kRed);
        SDL_FillRect(halves.get(), &right, kBlue);
        // The surface is moved into the library, so from here on the tests reach it only by its
        // name.
        PictureLibrary::Shared().Register("halves", std::move(halves));
    }
    // The screen size and the library are shared beyond the fixture, so without this a later test
    // in the same process would start with the small screen and the registered picture.
    void TearDown() override {
        PictureLibrary::Shared().Clear();
        Screen::SetSize(640, 1136);
    }

    // No position is set, so the picture is centred on the canvas and covers about x 80 to 119 and
    // y 90 to 109. A null parent means the canvas.
    Image* image(Vector3 euler = {}, Vector3 scale = Vector3::one(), Transform* parent = nullptr) {
        GameObject* object = GameObject::Create("Picture", parent ? parent : canvas->transform());
        object->transform()->SetSizeDelta({40.0f, 20.0f});
        object->transform()->SetLocalEulerAngles(euler);
        object->transform()->SetLocalScale(scale);
        Image* picture = object->AddComponent<Image>();
        picture->SetSprite("halves");
        return picture;
    }

    // What was drawn: the box around coloured pixels, the colour at points.
    struct Frame {
        PictureSurface rgb;
        // The box starts inside out so that the first coloured pixel sets all four sides. If there
        // is none, right stays -1, which the tests read as "nothing drawn"; width() and height()
        // mean nothing then.
        int left = 200, right = -1, top = 200, bottom = -1;
        // Rebuilds an ARGB value from bytes stored blue first and forces the alpha to opaque, so
        // results compare directly with kRed and kBlue. The row offset uses the pitch, which may
        // be larger than 4 * width.
        std::uint32_t at(int x, int y) const {
            auto* p = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 4;
            return 0xFF000000u | p[2] << 16 | p[1] << 8 | p[0];
        }
        int width() const { return right - left + 1; }
        int height() const { return bottom - top + 1; }
    };

    // Each call renders into a new offscreen target, so nothing is left from an earlier draw. The
    // zero step runs a frame without letting time pass.
    Frame draw() {
        runtime.Step(0.0f);
        RendererOffscreen offscreen(200, 200);
        offscreen.DrawScenes();
        Frame frame{ToPictureSurface(offscreen.picture())};
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if ((frame.at(x, y) & 0xFFFFFF) != 0) {
                    frame.left = std::min(frame.left, x), frame.right = std::max(frame.right, x);
                    frame.top = std::min(frame.top, y), frame.bottom = std::max(frame.bottom, y);
                }
        return frame;
    }

    Runtime runtime;
    GameObject* canvas = nullptr;
};

TEST_F(RenderTransformTest, AnUprightPictureCoversItsRectangle) {
    image();
    Frame f = draw();
    EXPECT_EQ(f.width(), 40);
    EXPECT_EQ(f.height(), 20);
    EXPECT_EQ(f.at(85, 100), kRed);
    EXPECT_EQ(f.at(115, 100), kBlue);
}

TEST_F(RenderTransformTest, ARotationAboutTheScreenAxisTurnsIt) {
    image({0, 0, 90});  // counter-clockwise: the left (red) half goes down
    Frame f = draw();
    EXPECT_NEAR(f.width(), 20, 1);
    EXPECT_NEAR(f.height(), 40, 1);
    // Picture rows count downwards, so y = 112 lies below the centre at 100 and y = 88 above it.
    EXPECT_EQ(f.at(100, 112), kRed);
    EXPECT_EQ(f.at(100, 88), kBlue);
}

struct SpinCase {
    const char* name;
    Vector3 euler;
    Vector3 scale;
    int width, height;
    bool mirrored;
};

class RenderSpinTest : public RenderTransformTest,
                       public ::testing::WithParamInterface<SpinCase> {};

TEST_P(RenderSpinTest, NarrowsAndShowsTheBackPastAQuarterTurn) {
    const SpinCase& c = GetParam();
    image(c.euler, c.scale);
    Frame f = draw();
    EXPECT_NEAR(f.width(), c.width, 1);
    EXPECT_NEAR(f.height(), c.height, 1);
    // A quarter of the measured width in from either side lands mid-half, so the same check works
    // for pictures 20 and 40 pixels wide.
    int inset = f.width() / 4;
    EXPECT_EQ(f.at(f.left + inset, 100), c.mirrored ? kBlue : kRed);
    EXPECT_EQ(f.at(f.right - inset, 100), c.mirrored ? kRed : kBlue);
}

// Turning scales a side by the cosine: 40 * cos 60 = 20, and cos 120 = -0.5 gives 20 again with
// the halves swapped. Each half has one colour from top to bottom, so the half turn looks the same
// as a plain mirror.
INSTANTIATE_TEST_SUITE_P(
    Turns, RenderSpinTest,
    ::testing::Values(SpinCase{"VerticalAxis60", {0, 60, 0}, {1, 1, 1}, 20, 20, false},
                      SpinCase{"VerticalAxis120", {0, 120, 0}, {1, 1, 1}, 20, 20, true},
                      SpinCase{"HorizontalAxis60", {60, 0, 0}, {1, 1, 1}, 40, 10, false},
                      SpinCase{"NegativeScaleMirrors", {0, 0, 0}, {-1, 1, 1}, 40, 20, true},
                      SpinCase{"BothNegatedIsAHalfTurn", {0, 0, 0}, {-1, -1, 1}, 40, 20, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTransformTest, EdgeOnDrawsNothing) {
    image({0, 90, 0});
    EXPECT_EQ(draw().right, -1);
}

TEST_F(RenderTransformTest, AShearedPictureIsStillDrawnWithinItsCorners) {
    // A rotated child of a squashed parent is a parallelogram on screen.
    GameObject* squashed = GameObject::Create("Squashed", canvas->transform());
    squashed->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    image({0, 0, 45}, Vector3::one(), squashed->transform());
    // The half extents of the turned picture are (20 + 10) * 0.707 = 21.2 both ways, and the
    // parent then doubles x alone.
    Frame f = draw();
    ASSERT_GE(f.right, 0);
    // Corners of 40 x 20 turned 45 degrees, then doubled in x: x within
    // +-42.4, y within +-21.2.
    EXPECT_NEAR(f.width(), 85, 3);
    EXPECT_NEAR(f.height(), 43, 3);
}

TEST_F(RenderTransformTest, ColourTintsAndAlphaFades) {
    Image* picture = image();
    picture->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    Frame f = draw();
    std::uint32_t red = f.at(85, 100);
    EXPECT_NEAR(static_cast<int>(red >> 16 & 0xFF), 128, 2);  // over black
    // The tint multiplies the picture, so the red half turns black although it is still drawn
    // opaque.
    picture->SetColor(Color(0.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(draw().at(85, 100) & 0xFFFFFF, 0u);  // red times no red
    picture->SetAlpha(0.0f);
    EXPECT_EQ(draw().right, -1);
}

TEST_F(RenderTransformTest, AMissingPictureDrawsNothingAndIsSaidOnce) {
    std::vector<std::string> errors;
    int id = Debug::AddListener([&](LogType type, const std::string& line) {
        if (type == LogType::Error) errors.push_back(line);
    });
    image()->SetSprite("no_such_picture");
    // Two draws try the same name, yet one error is expected in total, so the report must not
    // repeat each frame.
    EXPECT_EQ(draw().right, -1);
    EXPECT_EQ(draw().right, -1);
    // The listener holds a reference to the local list and has to be removed before that list goes
    // out of scope.
    Debug::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no_such_picture"), std::string::npos);
}

TEST_F(RenderTransformTest, APlainImageIsItsColour) {
    image()->SetSprite("");
    Frame f = draw();
    EXPECT_EQ(f.width(), 40);
    EXPECT_EQ(f.at(100, 100), 0xFFFFFFFFu);
}

TEST_F(RenderTransformTest, AScreenshotIsAPngOfTheScreen) {
    image();
    runtime.Step(0.0f);
    // The process id keeps test runs that go on at the same time from writing to the same file.
    auto file = std::filesystem::temp_directory_path() /
                ("misesaki_shot_" + std::to_string(getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(RendererOffscreen::Screenshot(file, error)) << error;
    PictureSurface shot(IMG_Load(file.c_str()));
    // Removed before the checks, so a failed one does not leave the picture behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 200);
    EXPECT_EQ(shot->h, 200);
    // The loader picks a pixel format to suit the file, so the picture is converted before it is
    // read as 32-bit values. The pitch is in bytes; divided by 4 it counts pixels, and the index
    // is the point (115, 100) in the blue half.
    PictureSurface argb = ToPictureSurface(shot.get());
    EXPECT_EQ(static_cast<const std::uint32_t*>(argb->pixels)[100 * (argb->pitch / 4) + 115],
              kBlue);

    EXPECT_FALSE(RendererOffscreen::Screenshot("/nonexistent-folder/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos);
}

TEST_F(RenderTransformTest, OffscreenDrawingServesWaitingCaptures) {
    image();
    runtime.Step(0.0f);
    RendererOffscreen::ServeCaptures();  // nothing waiting: nothing drawn, nothing fails
    std::vector<std::uint32_t> seen;
    // A failed ASSERT returns from the callback alone. The list then stays empty, so the
    // comparison at the end fails as well.
    Capture::RequestAtEndOfFrame([&](SDL_Surface* rgb) {
        ASSERT_EQ(rgb->format->format, SDL_PIXELFORMAT_RGB24);
        ASSERT_EQ(rgb->w, 200);
        const auto* p = static_cast<const std::uint8_t*>(rgb->pixels) + 100 * rgb->pitch + 85 * 3;
        seen.push_back(0xFF000000u | p[0] << 16 | p[1] << 8 | p[2]);
    });
    RendererOffscreen::ServeCaptures();
    // A request is served once: this second call must not run the callback again, or the list
    // would hold two colours.
    RendererOffscreen::ServeCaptures();
    EXPECT_EQ(seen, std::vector<std::uint32_t>{kRed});
}

}  // namespace
}  // namespace engine
