/*
 * Checks how viewports, backgrounds and cameras are fitted to the screen, first as plain
 * calculations and then through components in a running engine::Runtime. The calculation tests
 * call FitViewport and DistanceFor directly with numbers. The component tests set a screen size,
 * build an object, configure it and then call Step, which is when the fitting happens. The screen
 * size is shared state, so that fixture sets it before each test and puts it back after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Aspect.h"
#include "core/FillBG.h"
#include "core/FillBG_Camera.h"
#include "core/cameraViewAdjust.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace {

using ALIGN = Aspect::ALIGN;

struct FitCase {
    const char* name;
    float screenWidth, screenHeight;
    ALIGN align;
    engine::Rect expected;
};

// No fitted result in the table equals this odd rectangle, so a case that expects it proves that
// the viewport was left alone.
const engine::Rect kUnchanged{0.25f, 0.5f, 0.125f, 0.75f};

class AspectFitTest : public ::testing::TestWithParam<FitCase> {};

// The design is 640 / 1136 = 0.56338 wide per unit of height. A 768 x 1024 screen has 0.75, so the
// width becomes 0.56338 / 0.75 = 0.75117; the free 0.24883 lies on the left for RIGTH and is
// halved to 0.12441 for CENTER. A 1080 x 2340 screen has 0.46154, so the height becomes 0.46154 /
// 0.56338 = 0.81923, and UP starts at y 0.18077. An alignment along the other axis keeps the
// rectangle it was given.
TEST_P(AspectFitTest, NarrowsTheViewport) {
    const FitCase& c = GetParam();
    engine::Rect got =
        Aspect::FitViewport(c.screenWidth, c.screenHeight, 640.0f, 1136.0f, c.align, kUnchanged);
    EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(got.width, c.expected.width, 1e-4f);
    EXPECT_NEAR(got.height, c.expected.height, 1e-4f);
}

// A 768 x 1024 screen is wider than the design (bars at the sides); a
// 1080 x 2340 one is taller (bars above and below).
INSTANTIATE_TEST_SUITE_P(
    Screens, AspectFitTest,
    ::testing::Values(FitCase{"WideCenter", 768, 1024, ALIGN::CENTER, {0.12441f, 0, 0.75117f, 1}},
                      FitCase{"WideLeft", 768, 1024, ALIGN::LEFT, {0, 0, 0.75117f, 1}},
                      FitCase{"WideRight", 768, 1024, ALIGN::RIGTH, {0.24883f, 0, 0.75117f, 1}},
                      FitCase{"WideUpKeeps", 768, 1024, ALIGN::UP, kUnchanged},
                      FitCase{"WideDownKeeps", 768, 1024, ALIGN::DOWN, kUnchanged},
                      FitCase{"TallCenter", 1080, 2340, ALIGN::CENTER, {0, 0.09038f, 1, 0.81923f}},
                      FitCase{"TallUp", 1080, 2340, ALIGN::UP, {0, 0.18077f, 1, 0.81923f}},
                      FitCase{"TallDown", 1080, 2340, ALIGN::DOWN, {0, 0, 1, 0.81923f}},
                      FitCase{"TallLeftKeeps", 1080, 2340, ALIGN::LEFT, kUnchanged},
                      FitCase{"TallRightKeeps", 1080, 2340, ALIGN::RIGTH, kUnchanged},
                      FitCase{"ExactShapeFillsTheScreen", 320, 568, ALIGN::CENTER, {0, 0, 1, 1}},
                      FitCase{
                          "LandscapeScreen", 1920, 1080, ALIGN::CENTER, {0.34155f, 0, 0.31690f, 1}},
                      FitCase{"EmptyScreenKeeps", 0, 0, ALIGN::CENTER, kUnchanged}),
    [](const auto& info) { return std::string(info.param.name); });

// A base width of 0 gives no usable shape, so the given rectangle must come back exactly.
TEST(AspectFitTest, AnEmptyBaseKeepsTheViewport) {
    engine::Rect got = Aspect::FitViewport(768, 1024, 0, 1136, ALIGN::CENTER, kUnchanged);
    EXPECT_EQ(got, kUnchanged);
}

TEST(CameraViewAdjustTest, SixteenUnitsFillTheView) {
    for (float fov : {30.0f, 60.0f, 90.0f}) {
        float z = cameraViewAdjust::DistanceFor(fov);
        // Half the view height is the distance times the tangent of half the angle, with the angle
        // turned into radians. For 60 degrees that is 13.8564 * 0.57735 = 8, half of the sixteen
        // units. The minus sign is there because DistanceFor returns a negative z.
        float halfHeight = -z * std::tan(fov * 0.5f * 3.14159265f / 180.0f);
        EXPECT_NEAR(halfHeight, 8.0f, 1e-3f) << fov;
    }
    EXPECT_NEAR(cameraViewAdjust::DistanceFor(60.0f), -13.8564f, 1e-3f);
}

// The components at work: each fits its object once, when it starts.
class ScreenFittingTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Screen::SetSize(768, 1024); }
    // The size outlives the fixture, so it is set back for whichever test runs next.
    void TearDown() override { engine::Screen::SetSize(640, 1136); }

    engine::Camera* camera(const char* name) {
        auto* object = engine::GameObject::Create(name);
        return object->AddComponent<engine::Camera>();
    }

    engine::Runtime runtime;
};

TEST_F(ScreenFittingTest, AspectLetterboxesItsCameraAtStart) {
    engine::Camera* ui = camera("UICamera");
    auto* aspect = ui->gameObject()->AddComponent<Aspect>();
    aspect->screenAligh = ALIGN::RIGTH;
    // The component reads its settings in this first step, so screenAligh has to be set before it.
    // A step of 0 seconds is enough to start it.
    runtime.Step(0.0f);
    EXPECT_NEAR(ui->rect().x, 0.24883f, 1e-4f);
    EXPECT_NEAR(ui->rect().width, 0.75117f, 1e-4f);
    // Only once: a later screen change does not move it.
    engine::Screen::SetSize(1080, 2340);
    runtime.Step(0.0f);
    EXPECT_NEAR(ui->rect().x, 0.24883f, 1e-4f);
}

TEST_F(ScreenFittingTest, AspectWithoutACameraOnlyReports) {
    auto* object = engine::GameObject::Create("NoCamera");
    object->AddComponent<Aspect>();
    runtime.Step(0.0f);  // logged, nothing else
    SUCCEED();
}

TEST_F(ScreenFittingTest, FillBGScalesToTheScreenInPixels) {
    auto* background = engine::GameObject::Create("BG");
    background->AddComponent<FillBG>();
    runtime.Step(0.0f);
    EXPECT_EQ(background->transform()->localScale(), engine::Vector3(768, 1024, 1));
}

TEST_F(ScreenFittingTest, FillBGCameraShowsOneUnitPerPixel) {
    engine::Camera* bg = camera("BGCamera");
    bg->gameObject()->AddComponent<FillBG_Camera>();
    runtime.Step(0.0f);
    // The orthographic size is half the height of the view, so 1024 pixels at one unit each give
    // 512.
    EXPECT_FLOAT_EQ(bg->orthographicSize(), 512.0f);
}

TEST_F(ScreenFittingTest, CameraViewAdjustKeepsXAndY) {
    engine::Camera* perspective = camera("Perspective");
    perspective->SetOrthographic(false);
    perspective->SetFieldOfView(60.0f);
    // The z of -1 is there to be replaced; x and y must survive the fitting.
    perspective->transform()->SetLocalPosition({3, 4, -1});
    perspective->gameObject()->AddComponent<cameraViewAdjust>();
    runtime.Step(0.0f);
    engine::Vector3 p = perspective->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_FLOAT_EQ(p.y, 4.0f);
    EXPECT_NEAR(p.z, -13.8564f, 1e-3f);
}

}  // namespace
