/*
 * Checks how often a label is painted into a texture, when that texture is let go, and what size a
 * wrapped label reports. The fixture draws one label through a cache on a software renderer. Each
 * draw is a Get followed by EndFrame, so the cache sees one frame per draw. The evidence is in
 * paintCount and size: a count that stays put means the kept texture was used again.
 */
#include <gtest/gtest.h>

#include "engine/FontLibrary.h"
#include "engine/GameObject.h"
#include "engine/PictureSurface.h"
#include "engine/RendererHooks.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TextCache.h"

namespace engine {
namespace {

class TextCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // GTEST_SKIP returns from here but TearDown still runs, which is why it checks renderer
        // for null.
        if (!FontLibrary::Shared().Get(FontFace::Main, 20)) GTEST_SKIP() << "no Japanese font";
        target = MakePictureSurface(64, 64);
        renderer = SDL_CreateSoftwareRenderer(target.get());
        ASSERT_NE(renderer, nullptr);
        cache = std::make_unique<TextCache>(renderer);
        text = GameObject::Create("Label")->AddComponent<Text>();
        text->SetText("こんにちは");
        text->SetFontSize(20);
    }
    void TearDown() override {
        // The cache goes first: SDL_DestroyRenderer frees the renderer's textures, and a cache
        // still alive would be left with dangling ones.
        cache.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
    }
    const TextCache::Entry& draw() {
        const TextCache::Entry& entry = cache->Get(*text, 200.0f, 1.0f);
        cache->EndFrame();
        return entry;
    }

    Runtime runtime;
    PictureSurface target;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> cache;
    Text* text = nullptr;
};

TEST_F(TextCacheTest, AnUnchangedLabelIsPaintedOnce) {
    for (int i = 0; i < 10; ++i) EXPECT_NE(draw().texture, nullptr);
    EXPECT_EQ(cache->paintCount(), 1);
}

TEST_F(TextCacheTest, FadingDoesNotRepaintButChangesDo) {
    draw();
    text->SetAlpha(0.3f);
    draw();
    EXPECT_EQ(cache->paintCount(), 1);
    struct Change {
        const char* what;
        std::function<void(Text&)> apply;
    };
    // The changes pile up on one label, so each must differ from what the earlier ones left. The
    // colour entry keeps alpha at 0.3, so that only its red, green and blue are new.
    std::vector<Change> changes = {
        {"text", [](Text& t) { t.SetText("さようなら"); }},
        {"size", [](Text& t) { t.SetFontSize(24); }},
        {"colour", [](Text& t) { t.SetColor(Color(1, 0, 0, 0.3f)); }},
        {"outline", [](Text& t) { t.SetOutlineWidth(2); }},
        {"outline colour", [](Text& t) { t.SetOutlineColor(Color::white()); }},
        {"alignment", [](Text& t) { t.SetAlignment(TextAnchor::MiddleRight); }},
        {"style", [](Text& t) { t.SetFontStyle(FontStyle::Bold); }},
    };
    int painted = 1;
    for (const Change& change : changes) {
        change.apply(*text);
        draw();
        EXPECT_EQ(cache->paintCount(), ++painted) << change.what;
    }
}

TEST_F(TextCacheTest, LabelsNotDrawnForAWhileAreLetGo) {
    draw();
    EXPECT_EQ(cache->size(), 1u);
    for (int i = 0; i < 200; ++i) cache->EndFrame();
    EXPECT_EQ(cache->size(), 0u);
    draw();
    EXPECT_EQ(cache->paintCount(), 2);
}

TEST_F(TextCacheTest, AnEmptyLabelDrawsNothing) {
    text->SetText("");
    EXPECT_EQ(draw().texture, nullptr);
}

TEST_F(TextCacheTest, ThePreferredHeightCountsTheWrappedLines) {
    RendererHooks::Install();
    text->transform()->SetSizeDelta({100.0f, 30.0f});  // five kana a line
    text->SetText("あいうえおかきくけこさ");
    float oneLine = [&] {
        Text* single = GameObject::Create("One")->AddComponent<Text>();
        single->SetFontSize(20);
        single->SetText("あ");
        return single->preferredHeight();
    }();
    EXPECT_GT(oneLine, 0.0f);
    // Eleven kana of 20 units in a width of 100 wrap as 5 + 5 + 1, three lines. Unwrapped they are
    // one line, 20 * 11 = 220 wide.
    EXPECT_FLOAT_EQ(text->preferredHeight(), oneLine * 3);
    text->SetWrap(false);
    EXPECT_FLOAT_EQ(text->preferredHeight(), oneLine);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 20.0f * 11);
}

}  // namespace
}  // namespace engine
