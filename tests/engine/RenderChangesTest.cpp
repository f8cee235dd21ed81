/*
 * Checks that redrawing only what changed ends with the same pixels as drawing the whole frame. A
 * small scene of canvas images and sprites is changed and built into a DrawList, which one Target
 * draws through DrawChanges and a fresh one through Draw. DrawChanges is handed the list and not
 * the scene, so the list is rebuilt after each change. The last test compares two ways of drawing
 * a single picture instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PictureLibrary.h"
#include "engine/Renderer.h"
#include "engine/RendererHooks.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"

namespace engine {
namespace {

constexpr int kSize = 200;

// A software target of its own: what DrawChanges left on it is compared with
// what a fresh renderer draws of the same list.
struct Target {
    // Members are initialised from top to bottom, each from the one above it, so their order must
    // stay: the SDL renderer draws into surface, and the Renderer is built on the SDL renderer.
    PictureSurface surface = MakePictureSurface(kSize, kSize);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface.get());
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(sdl);
    // Taken down in reverse: the Renderer goes while its SDL renderer still exists, and surface,
    // being a member, is released after this body.
    ~Target() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
    }
    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> out(kSize * kSize);
        // Copied row by row because pitch may exceed kSize * 4. The result has no gaps: pixel (x,
        // y) is at y * kSize + x.
        for (int y = 0; y < kSize; ++y)
            std::memcpy(&out[y * kSize],
                        static_cast<const Uint8*>(surface->pixels) + y * surface->pitch, kSize * 4);
        for (std::uint32_t& p : out) p &= 0xFFFFFF;  // what the screen shows
        return out;
    }
};

// Registered pictures: a half-transparent disc, an opaque striped card, an
// opaque picture of one colour (a backdrop) and a tall one with a soft top
// edge, so that every way of copying a picture is drawn.
class RenderChangesTest : public ::testing::Test {
  public:
    void SetUp() override {
        RendererHooks::Install();  // sprites take their pictures' sizes
        Screen::SetSize(kSize, kSize);
        GameObject::Create("UICamera")->AddComponent<Camera>()->SetOrthographicSize(kSize / 2.0f);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        PictureLibrary& library = PictureLibrary::Shared();
        PictureSurface disc = MakePictureSurface(30, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                // The limit of 200 is a squared radius, about 14.1 pixels, so the disc fits inside
                // the picture: dx = 14, dy = 0 gives 196 and is painted, dx = -15 gives 225 and
                // stays clear.
                const int dx = x - 15, dy = y - 15;
                const Uint32 alpha = dx * dx + dy * dy < 200 ? 0xC0 : 0x00;
                // Clear pixels carry the disc's colour too and differ only in alpha, so resampling
                // the rim mixes in no other colour.
                pixelAt(disc.get(), x, y) = alpha << 24 | 0x20E040;
            }
        library.Register("test_disc", std::move(disc));
        // Red on the left half and blue on the right, so a mirrored copy cannot pass for a
        // straight one.
        PictureSurface card = MakePictureSurface(40, 24);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x)
                pixelAt(card.get(), x, y) = x < 20 ? 0xFFE03020 : 0xFF2040E0;
        library.Register("test_card", std::move(card));
        PictureSurface white = MakePictureSurface(8, 8);
        SDL_FillRect(white.get(), nullptr, 0xFFFFFFFF);
        library.Register("test_white", std::move(white));
        // With 420 rows against a target of 200, part of it is cut off wherever it stands. The top
        // ten rows have alpha 0x80 and need blending, the rest is opaque.
        PictureSurface tall = MakePictureSurface(160, 420);
        for (int y = 0; y < 420; ++y)
            for (int x = 0; x < 160; ++x)
                pixelAt(tall.get(), x, y) = (y < 10 ? 0x80u : 0xFFu) << 24 | 0x405060u;
        library.Register("test_tall", std::move(tall));
    }
    // The library is shared by the whole process, so these pictures would otherwise stay
    // registered for later tests.
    void TearDown() override { PictureLibrary::Shared().Clear(); }

    // Steps y rows of pitch bytes, then x pixels of four bytes. It holds only for 32-bit surfaces,
    // and x and y must lie inside the picture.
    static Uint32& pixelAt(SDL_Surface* s, int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    }

    Image* image(const std::string& name, const std::string& picture, Vector3 at, Vector2 size) {
        GameObject* go = GameObject::Create(name, canvas->transform());
        go->transform()->SetLocalPosition(at);
        go->transform()->SetSizeDelta(size);
        Image* img = go->AddComponent<Image>();
        img->SetSprite(picture);
        return img;
    }
    // Sprites stand outside the canvas, so emptying the canvas does not remove them; a loop that
    // builds the scene again must destroy them itself.
    SpriteRenderer* sprite(const std::string& name, const std::string& picture, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetLocalPosition(at);
        SpriteRenderer* s = go->AddComponent<SpriteRenderer>();
        s->SetSprite(picture);
        return s;
    }
    // The busy little scene every case starts from.
    void build() {
        backdrop = sprite("Backdrop", "test_white", {0, 0, 0});
        // The picture is 8 pixels wide, and 8 * 25 = 200 is kSize, so it fills the target.
        backdrop->transform()->SetLocalScale({25.0f, 25.0f, 1.0f});
        backdrop->SetColor(Color(0.9f, 0.8f, 0.6f, 1.0f));
        backdrop->SetSortingOrder(-2);
        tall = sprite("Tall", "test_tall", {30, -100, 0});
        tall->SetSortingOrder(-1);
        card = image("Card", "test_card", {-40, 30, 0}, {40, 24});
        // Stands 15 units to the right of the card and 5 above it, so the half-transparent disc
        // overlaps the card and a change of their order shows.
        disc = image("Disc", "test_disc", {-25, 35, 0}, {30, 30});
        // A 30-pixel picture in a box of 47 is drawn about 1.57 times as large, so it cannot be
        // copied pixel for pixel.
        big = image("Big", "test_disc", {50, 50, 0}, {47, 47});
        flipped = sprite("Flipped", "test_card", {-60, -60, 0});
        flipped->SetFlipX(true);
        flipped->SetSortingOrder(1);
    }
    void step() { runtime.Step(0.0f); }

    Runtime runtime;
    GameObject* canvas = nullptr;
    SpriteRenderer* backdrop = nullptr;
    SpriteRenderer* tall = nullptr;
    SpriteRenderer* flipped = nullptr;
    Image* card = nullptr;
    Image* disc = nullptr;
    Image* big = nullptr;
};

TEST_F(RenderChangesTest, AFrameThatLooksTheSameIsNotDrawnAgain) {
    build();
    step();
    Target target;
    DrawList list;
    list.Build();
    // Nothing has been drawn on this target yet, so the first call must draw; the return value
    // tells whether it did.
    EXPECT_TRUE(target.renderer->DrawChanges(list));
    for (int i = 0; i < 3; ++i) {
        step();
        list.Build();
        EXPECT_FALSE(target.renderer->DrawChanges(list));
    }
    disc->SetAlpha(0.5f);
    list.Build();
    EXPECT_TRUE(target.renderer->DrawChanges(list));
    // The list built next describes the frame just drawn, so it is Invalidate alone that makes the
    // renderer draw again.
    target.renderer->Invalidate();
    list.Build();
    EXPECT_TRUE(target.renderer->DrawChanges(list)) << "a target that lost its pixels";
}

// Whatever changed, the pixels left by drawing only the changed places are
// those of drawing the whole frame anew.
TEST_F(RenderChangesTest, DrawingTheChangesLeavesTheFrameAFullDrawingMakes) {
    struct Change {
        const char* what;
        std::function<void(RenderChangesTest&)> apply;
    };
    // Each entry runs on a newly built scene, once for each value of settled, so no entry sees
    // what another one did.
    const std::vector<Change> changes = {
        {"a picture moves",
         [](auto& t) {
             t.card->transform()->SetLocalPosition({-10, 20, 0});
         }},
        {"a picture fades", [](auto& t) { t.disc->SetAlpha(0.3f); }},
        {"a picture is swapped", [](auto& t) { t.card->SetSprite("test_disc"); }},
        {"a picture is destroyed", [](auto& t) { Object::DestroyImmediate(t.disc->gameObject()); }},
        {"a picture comes",
         [](auto& t) {
             t.image("New", "test_card", {70, -20, 0}, {40, 24});
         }},
        {"the order changes", [](auto& t) { t.card->transform()->SetAsLastSibling(); }},
        {"a sprite turns half round",
         [](auto& t) {
             t.flipped->transform()->SetLocalEulerAngles({0, 120, 0});
         }},
        {"a sprite is resized",
         [](auto& t) {
             t.flipped->transform()->SetLocalScale({1.37f, 0.8f, 1});
         }},
        {"the backdrop is tinted",
         [](auto& t) { t.backdrop->SetColor(Color(0.2f, 0.4f, 0.9f, 1)); }},
        {"a picture spins",
         [](auto& t) {
             t.big->transform()->SetLocalEulerAngles({0, 0, 33});
         }},
        {"the tall one is hidden", [](auto& t) { t.tall->gameObject()->SetActive(false); }},
    };
    // Settled: the top sprite has been moving for a while, so that the items
    // below it are drawn from the kept backdrop.
    for (const Change& change : changes) {
        for (bool settled : {false, true}) {
            SCOPED_TRACE(change.what);
            SCOPED_TRACE(settled ? "settled" : "first frame");
            build();
            step();
            Target kept;
            DrawList list;
            list.Build();
            kept.renderer->DrawChanges(list);
            // Pass 0 leaves the sprite at -60, where build() put it. After that i % 7 gives a new
            // place on each pass, up to 6 units along, while the rest of the scene stays still.
            // The loop does not run at all when settled is false.
            for (int i = 0; settled && i < 45; ++i) {
                flipped->transform()->SetLocalPosition(
                    {-60.0f + static_cast<float>(i % 7), -60, 0});
                step();
                list.Build();
                kept.renderer->DrawChanges(list);
            }
            // Without this the settled case could pass while never keeping a backdrop, and would
            // then only repeat the first-frame case.
            if (settled) {
                EXPECT_GT(kept.renderer->backdropItems(), 0u);
            }
            change.apply(*this);
            step();
            list.Build();
            EXPECT_TRUE(kept.renderer->DrawChanges(list));
            // kept carries the old frame's pixels into this one, while fresh starts from nothing.
            // Both draw the same list, so a difference can only come from the way of drawing.
            Target fresh;
            fresh.renderer->Draw(list);
            EXPECT_TRUE(kept.pixels() == fresh.pixels());
            // Counting down keeps the remaining indices valid as children go. Asking the canvas
            // also finds the picture a change added, and avoids the disc pointer, which is stale
            // once a change has destroyed the disc.
            for (int i = canvas->transform()->childCount(); i-- > 0;)
                Object::DestroyImmediate(canvas->transform()->GetChild(i)->gameObject());
            for (SpriteRenderer* s : {backdrop, tall, flipped})
                Object::DestroyImmediate(s->gameObject());
            step();
        }
    }
}

// Upright pictures are copied straight or from resized copies; a turn of a
// tenth of a degree sends the same picture through the renderer's own
// resampling, which they must match.
TEST_F(RenderChangesTest, CopiedPicturesMatchTheResampledOnes) {
    struct Case {
        const char* what;
        Vector3 scale;
        bool flipX;
        Color tint;
    };
    const std::vector<Case> cases = {
        {"native", {1, 1, 1}, false, Color::white()},
        {"larger", {1.6f, 1.3f, 1}, false, Color::white()},
        {"smaller", {0.55f, 0.7f, 1}, false, Color::white()},
        {"mirrored", {1, 1, 1}, true, Color::white()},
        {"tinted and faded", {1.25f, 1, 1}, false, Color(1.0f, 0.5f, 0.25f, 0.6f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* picture : {"test_card", "test_disc", "test_tall", "test_white"}) {
            SCOPED_TRACE(picture);
            std::vector<std::uint32_t> drawn[2];
            for (int turned = 0; turned < 2; ++turned) {
                SpriteRenderer* s = sprite("Probe", picture, {0, 0, 0});
                // The white picture is only 8 pixels wide, so it is scaled ten times further: at
                // 1.6 it becomes 128 wide and not about 13, which leaves enough inside to compare.
                s->transform()->SetLocalScale(std::string(picture) == "test_white" ? c.scale * 10.0f
                                                                                   : c.scale);
                s->transform()->SetLocalEulerAngles({0, 0, turned ? 0.1f : 0.0f});
                s->SetFlipX(c.flipX);
                s->SetColor(c.tint);
                step();
                DrawList list;
                list.Build();
                Target target;
                target.renderer->Draw(list);
                drawn[turned] = target.pixels();
                Object::DestroyImmediate(s->gameObject());
            }
            // The turn softens the edges by a pixel; what counts is a
            // difference inside, where a pixel and its neighbours all differ.
            auto differs = [&](int x, int y) {
                // Blue, green and red are compared apart, at shifts 0, 8 and 16. A channel must be
                // off by more than 24: 100 against 124 passes as equal, 100 against 125 does not.
                const std::uint32_t a = drawn[0][y * kSize + x], b = drawn[1][y * kSize + x];
                for (int shift : {0, 8, 16})
                    if (std::abs(static_cast<int>(a >> shift & 0xFF) -
                                 static_cast<int>(b >> shift & 0xFF)) > 24)
                        return true;
                return false;
            };
            int differing = 0;
            // The outermost rows and columns are left out so that all four neighbours exist. A
            // strip of differences one or two pixels wide counts for nothing, since no pixel in it
            // has differing neighbours on every side.
            for (int y = 1; y + 1 < kSize; ++y)
                for (int x = 1; x + 1 < kSize; ++x)
                    if (differs(x, y) && differs(x - 1, y) && differs(x + 1, y) &&
                        differs(x, y - 1) && differs(x, y + 1))
                        ++differing;
            // 200 * 200 / 500 allows 80 pixels, 0.2 % of the picture.
            EXPECT_LE(differing, kSize * kSize / 500);
        }
    }
}

}  // namespace
}  // namespace engine
