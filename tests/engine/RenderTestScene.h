#pragma once
// The small scene the drawing tests show (tests/data/render/render.json):
// Japanese text with an outline and a colour tag, emoji in text, a rotated,
// a faded and a turning picture, a flipped sprite and a masked list. Its
// pictures are drawn here, so no picture file comes from outside.

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/PictureLibrary.h"
#include "engine/PictureSurface.h"
#include "engine/RendererHooks.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"

namespace engine::render_test {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 568;

inline std::filesystem::path dataFolder() {
    return std::filesystem::path(MISESAKI_SOURCE_DIR) / "tests" / "data" / "render";
}
inline std::filesystem::path referenceFile() {
    return dataFolder() / "reference.png";
}

inline void put(SDL_Surface* s, int x, int y, std::uint32_t argb) {
    static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = argb;
}

inline std::uint32_t argb(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) << 24 | r << 16 | g << 8 | b;
}

// A card with a white border and an arrow pointing up: rotations and flips show.
inline PictureSurface drawCard() {
    const int n = 128;
    PictureSurface s = MakePictureSurface(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool border = x < 8 || y < 8 || x >= n - 8 || y >= n - 8;
            int dx = std::abs(x - n / 2);
            bool arrowHead = y >= 24 && y < 64 && dx <= (y - 24);
            bool arrowShaft = y >= 64 && y < 104 && dx <= 12;
            std::uint32_t color = border ? argb(255, 255, 255, 255)
                                  : arrowHead || arrowShaft
                                      ? argb(255, 70, 50, 120)
                                      : argb(255, 240, 140 + y / 2, 80 + x / 3);
            put(s.get(), x, y, color);
        }
    return s;
}

// A gold coin with a dark crescent on its left: the flip shows.
inline PictureSurface drawCoin() {
    const int n = 96;
    PictureSurface s = MakePictureSurface(n, n);
    const float c = (n - 1) * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float r = std::hypot(x - c, y - c);
            if (r > c) continue;
            bool ring = r > c - 7;
            bool mark = std::hypot(x - c + 18, y - c) < 22 && std::hypot(x - c + 8, y - c) > 20;
            put(s.get(), x, y,
                ring   ? argb(255, 200, 140, 20)
                : mark ? argb(255, 120, 70, 10)
                       : argb(255, 250, 205, 60));
        }
    return s;
}

// A runtime with the scene loaded and started, the screen at the test size.
class TestScene {
  public:
    TestScene() {
        RendererHooks::Install();
        PictureLibrary::Shared().Register("test_card", drawCard());
        PictureLibrary::Shared().Register("test_coin", drawCoin());
        Screen::SetSize(kWidth, kHeight);
        runtime_ = std::make_unique<Runtime>();
        SceneManager::SetSceneFolder(dataFolder());
        loaded_ = SceneManager::LoadScene("render");
        for (int i = 0; i < 3; ++i) runtime_->Step(1.0f / 30.0f);
    }
    ~TestScene() {
        SceneManager::SetSceneFolder({});
        runtime_.reset();
        PictureLibrary::Shared().Clear();
    }
    bool loaded() const { return loaded_; }
    Runtime& runtime() { return *runtime_; }

  private:
    std::unique_ptr<Runtime> runtime_;
    bool loaded_ = false;
};

// Compares two pictures pixel by pixel: a pixel differs when a channel is
// off by more than the tolerance. Gives the share of differing pixels, or
// 1 when the sizes differ.
inline double differingShare(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    PictureSurface x = ToPictureSurface(a), y = ToPictureSurface(b);
    if (!x || !y || x->w != y->w || x->h != y->h) return 1.0;
    long differing = 0;
    for (int row = 0; row < x->h; ++row) {
        auto* p = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(x->pixels) + row * x->pitch);
        auto* q = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(y->pixels) + row * y->pitch);
        for (int col = 0; col < x->w; ++col)
            for (int shift = 0; shift < 24; shift += 8)
                if (std::abs(static_cast<int>(p[col] >> shift & 0xFF) -
                             static_cast<int>(q[col] >> shift & 0xFF)) > tolerance) {
                    ++differing;
                    break;
                }
    }
    return static_cast<double>(differing) / (x->w * x->h);
}

}  // namespace engine::render_test
