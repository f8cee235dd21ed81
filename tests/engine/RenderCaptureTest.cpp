/*
 * Checks reading a renderer's pixels back, serving queued capture requests, encoding PNG and
 * writing files. The fixture paints two colours side by side, and the pixel tests look for them
 * again after each route. Requests are queued through static functions and not held by the
 * fixture, so TearDown cancels what a test may have left waiting.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "engine/Capture.h"
#include "engine/PictureSurface.h"

namespace engine {
namespace {

// A software renderer over a small picture, painted in two halves.
class CaptureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target = MakePictureSurface(8, 4);
        renderer = SDL_CreateSoftwareRenderer(target.get());
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawColor(renderer, 200, 40, 10, 255);
        SDL_RenderClear(renderer);
        SDL_Rect right{4, 0, 4, 4};
        SDL_SetRenderDrawColor(renderer, 0, 90, 250, 255);
        SDL_RenderFillRect(renderer, &right);
    }
    void TearDown() override {
        Capture::Cancel();
        if (renderer) SDL_DestroyRenderer(renderer);
    }

    static std::vector<int> pixel(SDL_Surface* rgb, int x, int y) {
        // Rows are pitch bytes apart, which can be more than w * 3. The surface must be RGB24,
        // three bytes a pixel in the order red, green, blue.
        const auto* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }

    PictureSurface target;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(CaptureTest, ReadsTheWholeScreenAsRgb) {
    PictureSurface rgb = Capture::ReadRgb(renderer);
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->format->format, SDL_PIXELFORMAT_RGB24);
    EXPECT_EQ(rgb->w, 8);
    EXPECT_EQ(rgb->h, 4);
    EXPECT_EQ(pixel(rgb.get(), 0, 0), (std::vector<int>{200, 40, 10}));
    EXPECT_EQ(pixel(rgb.get(), 7, 3), (std::vector<int>{0, 90, 250}));
}

TEST_F(CaptureTest, RequestsAreServedOnceWhenTheFrameIsDrawn) {
    int served = 0;
    // The outer request adds 1 and the inner one 10, so the totals tell them apart: 1 after the
    // first Serve, 11 after the second.
    Capture::RequestAtEndOfFrame([&](SDL_Surface* rgb) {
        ++served;
        EXPECT_EQ(pixel(rgb, 5, 1), (std::vector<int>{0, 90, 250}));
        // Asked for while being served: waits for the next frame.
        Capture::RequestAtEndOfFrame([&](SDL_Surface*) { served += 10; });
    });
    EXPECT_TRUE(Capture::HasRequests());
    Capture::Serve(renderer);
    EXPECT_EQ(served, 1);
    EXPECT_TRUE(Capture::HasRequests());
    Capture::Serve(renderer);
    EXPECT_EQ(served, 11);
    EXPECT_FALSE(Capture::HasRequests());
}

TEST_F(CaptureTest, PngRoundTripKeepsThePixels) {
    PictureSurface rgb = Capture::ReadRgb(renderer);
    std::vector<unsigned char> png = Capture::EncodePng(rgb.get());
    // A PNG signature takes eight bytes, with its letters at offsets 1 to 3. Stopping here on a
    // short result also keeps the indexing below in range.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');
    // The closing 1 makes IMG_Load_RW close the stream. The stream reads png in place, so png must
    // live until decoding is done.
    PictureSurface decoded(
        IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
    ASSERT_TRUE(decoded);
    // The decoder chooses its own pixel format, while pixel() reads three bytes at a time.
    PictureSurface back(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGB24, 0));
    EXPECT_EQ(pixel(back.get(), 1, 2), (std::vector<int>{200, 40, 10}));
    EXPECT_EQ(pixel(back.get(), 6, 2), (std::vector<int>{0, 90, 250}));
}

TEST_F(CaptureTest, WritingReplacesTheFileAndReportsFailure) {
    auto file = std::filesystem::temp_directory_path() / "misesaki_capture_test.png";
    std::string error;
    ASSERT_TRUE(Capture::WriteFile(file, {1, 2, 3, 4, 5}, error)) << error;
    // Two bytes over five: a size of 5 would mean the old tail was left, 7 that the new bytes were
    // appended.
    ASSERT_TRUE(Capture::WriteFile(file, {9, 9}, error)) << error;
    EXPECT_EQ(std::filesystem::file_size(file), 2u);
    std::filesystem::remove(file);

    EXPECT_FALSE(Capture::WriteFile("/nonexistent-folder/x.png", {1}, error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
}

TEST(CaptureErrorTest, NothingToReadOrEncodeGivesNothing) {
    EXPECT_FALSE(Capture::ReadRgb(nullptr));
    EXPECT_TRUE(Capture::EncodePng(nullptr).empty());
}

}  // namespace
}  // namespace engine
