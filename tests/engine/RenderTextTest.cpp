/*
 * Follows text from markup to pixels: tagged strings are parsed into coloured characters,
 * characters are broken into placed lines, and lines are painted to a surface. The parsing tests
 * need no font. The layout and painting tests share a fixture that measures two glyphs of the real
 * main font, then states box widths and expected positions as multiples of those advances, so no
 * pixel size is fixed in advance. When that font cannot be opened they skip, so a run without
 * failures may not have exercised them.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/FontLayout.h"
#include "engine/FontLibrary.h"
#include "engine/FontRaster.h"
#include "engine/FontRichText.h"

namespace engine {
namespace {

// ---- rich text ----

std::string plain(const std::vector<FontRichText::Char>& chars) {
    // Each code point from 0x80 up comes out as one '?', so a kana and a replacement character
    // look the same here; the expected strings count such characters without telling them apart.
    std::u32string text;
    for (const auto& c : chars) text += c.code;
    std::string out;
    for (char32_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

struct RichCase {
    const char* name;
    const char* text;
    bool richText;
    const char* shown;  // non-ASCII shown as '?'
};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, KeepsWhatIsShown) {
    const RichCase& c = GetParam();
    EXPECT_EQ(plain(FontRichText::Parse(c.text, Color::black(), c.richText)), c.shown);
}

// In the byte cases, E3 81 starts a three-byte sequence that z cuts short, which gives one
// replacement for both bytes, while 80, FF, C0 and AF cannot start a valid sequence and give one
// each. The plain letter after the escapes is z because a hex digit such as a or b would be read
// as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTest,
    ::testing::Values(RichCase{"ColorTagIsHidden", "a<color=#FF9372>b</color>c", true, "abc"},
                      RichCase{"QuotedValue", "<color=\"#FF9D5F80\">x</color>", true, "x"},
                      RichCase{"NamedColor", "<color=yellow>flag</color>", true, "flag"},
                      RichCase{"UnclosedTagColoursTheRest", "<color=#00FF00>rest", true, "rest"},
                      RichCase{"StrayCloseStays", "a</color>b", true, "a</color>b"},
                      RichCase{"UnknownTagStays", "<b>bold</b>", true, "<b>bold</b>"},
                      RichCase{"BadColourStays", "<color=#GG0000>x", true, "<color=#GG0000>x"},
                      RichCase{"UnterminatedTagStays", "a<color=#FF0000", true, "a<color=#FF0000"},
                      RichCase{"TagsShownWithoutRichText", "<color=red>x</color>", false,
                               "<color=red>x</color>"},
                      RichCase{"CutSequenceIsOneReplacement", "a\xE3\x81z", true, "a?z"},
                      RichCase{"StrayBytesAreReplacedEach", "\x80\xFFz", true, "??z"},
                      RichCase{"OverlongFormIsReplaced", "\xC0\xAFz", true, "??z"}),
    [](const auto& info) { return std::string(info.param.name); });

// Colours act as a stack: the inner close brings back red for d, and the outer close brings back
// the base for e. Hex 80 is 128, hence the alpha of 128 / 255.
TEST(RichTextColorTest, TagsNestAndRestore) {
    Color base = Color::black();
    auto chars =
        FontRichText::Parse("a<color=#FF0000>b<color=#0000FF80>c</color>d</color>e", base, true);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, base);
    EXPECT_EQ(chars[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(chars[2].color, Color(0, 0, 1, 128 / 255.0f));
    EXPECT_EQ(chars[3].color, Color(1, 0, 0, 1));
    EXPECT_EQ(chars[4].color, base);
}

TEST(RichTextColorTest, ReadsEveryForm) {
    Color c;
    ASSERT_TRUE(FontRichText::ParseColor("#FF9372", c));
    EXPECT_EQ(c, Color(1.0f, 0x93 / 255.0f, 0x72 / 255.0f, 1.0f));
    // The short form doubles each digit, so f00 reads as FF0000, and a form without alpha digits
    // is opaque.
    ASSERT_TRUE(FontRichText::ParseColor("#f00", c));
    EXPECT_EQ(c, Color(1, 0, 0, 1));
    ASSERT_TRUE(FontRichText::ParseColor("#00000000", c));
    EXPECT_EQ(c, Color(0, 0, 0, 0));
    ASSERT_TRUE(FontRichText::ParseColor("orange", c));
    // The same variable still holds alpha 0 from the check above, so this also shows that a named
    // colour writes its alpha.
    EXPECT_EQ(c, Color(1.0f, 0xA5 / 255.0f, 0, 1));
    EXPECT_FALSE(FontRichText::ParseColor("#12345", c));
    EXPECT_FALSE(FontRichText::ParseColor("chartreuse", c));
    EXPECT_FALSE(FontRichText::ParseColor("", c));
}

// ---- layout ----

class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so no layout test
        // works with advances of zero.
        if (!FontLibrary::Shared().Get(FontFace::Main, kSize))
            GTEST_SKIP() << "the Japanese font is not installed";
        TTF_Font* font = FontLibrary::Shared().Get(FontFace::Main, kSize);
        // The advance is how far the pen moves, not the width of the ink, so multiples of it can
        // be compared with line widths and glyph positions.
        int advance = 0;
        TTF_GlyphMetrics32(font, U'あ', nullptr, nullptr, nullptr, nullptr, &advance);
        kana = static_cast<float>(advance);
        TTF_GlyphMetrics32(font, U'a', nullptr, nullptr, nullptr, nullptr, &advance);
        latin = static_cast<float>(advance);
    }

    static std::vector<std::string> linesOf(const FontLayout& layout) {
        std::vector<std::string> out;
        for (const auto& line : layout.lines()) {
            std::string text;
            for (const auto& glyph : line.glyphs) text += glyph.cluster;
            out.push_back(text);
        }
        return out;
    }

    // Only size and width are set. The wrapping tests therefore rely on wrap being on by default,
    // and the one test that needs it off says so itself.
    FontLayout::Style style(float boxWidth) const {
        FontLayout::Style s;
        s.size = kSize;
        s.boxWidth = boxWidth;
        return s;
    }

    static constexpr int kSize = 20;
    float kana = 0.0f;
    float latin = 0.0f;
};

TEST_F(LayoutTest, JapaneseWrapsBetweenAnyCharacters) {
    // Twelve kana in room for five give 5, 5 and 2. A line whose advances add up to exactly the
    // box width must still fit.
    FontLayout layout("あいうえおかきくけこさし", style(kana * 5));
    EXPECT_EQ(linesOf(layout), (std::vector<std::string>{"あいうえお", "かきくけこ", "さし"}));
}

TEST_F(LayoutTest, LatinWordsStayWhole) {
    // "hello world" does not fit in 8 letters: the break falls at the space.
    FontLayout layout("hello world", style(latin * 8));
    // The space stays at the end of the first line instead of being dropped, so the lines joined
    // together give the text back.
    EXPECT_EQ(linesOf(layout), (std::vector<std::string>{"hello ", "world"}));
}

TEST_F(LayoutTest, AWordLongerThanTheLineIsCut) {
    // With no space to break at, ten letters split as 4, 4 and 2, which takes them to be about as
    // wide as the measured 'a'.
    FontLayout layout("abcdefghij", style(latin * 4));
    EXPECT_EQ(linesOf(layout), (std::vector<std::string>{"abcd", "efgh", "ij"}));
}

TEST_F(LayoutTest, ClosingMarksDoNotStartALine) {
    // The full stop would come first on line two; it takes the kana before it along.
    FontLayout layout("あいうえお。", style(kana * 5));
    EXPECT_EQ(linesOf(layout), (std::vector<std::string>{"あいうえ", "お。"}));
}

TEST_F(LayoutTest, OpeningBracketsDoNotEndALine) {
    // Filling the line greedily would put the bracket fourth on line one. Moved down, it makes a
    // second line of exactly four characters, which still fits.
    FontLayout layout("あいう「えお」", style(kana * 4));
    EXPECT_EQ(linesOf(layout), (std::vector<std::string>{"あいう", "「えお」"}));
}

TEST_F(LayoutTest, NewlinesBreakAndCountAsLines) {
    FontLayout layout("あ\nい\n", style(kana * 10));
    // The newline at the end opens a third line with no glyphs, and that line counts towards the
    // height.
    EXPECT_EQ(linesOf(layout), (std::vector<std::string>{"あ", "い", ""}));
    EXPECT_FLOAT_EQ(layout.height(), layout.lineHeight() * 3);
}

TEST_F(LayoutTest, WithoutWrappingLinesRunOn) {
    FontLayout::Style s = style(kana * 2);
    s.wrap = false;
    FontLayout layout("あいうえお", s);
    EXPECT_EQ(layout.lines().size(), 1u);
    // The extent is taken from the text, not from the box: five kana, although the box is two
    // wide.
    EXPECT_FLOAT_EQ(layout.right() - layout.left(), kana * 5);
}

TEST_F(LayoutTest, EmptyTextHasNoHeight) {
    FontLayout layout("", style(100));
    EXPECT_TRUE(layout.lines().empty());
    EXPECT_EQ(layout.height(), 0.0f);
}

TEST_F(LayoutTest, LinesAlignInTheBox) {
    struct Case {
        FontLayout::Align align;
        float x;
    };
    // Two kana in a box of four leave two spare: none goes before the line on the left, one when
    // centred, two on the right. Glyph positions already include the line's own offset, so the
    // second glyph sits one kana beyond it.
    for (Case c : {Case{FontLayout::Align::Left, 0.0f}, Case{FontLayout::Align::Center, kana},
                   Case{FontLayout::Align::Right, kana * 2}}) {
        FontLayout::Style s = style(kana * 4);
        s.align = c.align;
        FontLayout layout("あい", s);
        ASSERT_EQ(layout.lines().size(), 1u);
        EXPECT_FLOAT_EQ(layout.lines()[0].x, c.x);
        EXPECT_FLOAT_EQ(layout.lines()[0].glyphs[1].x, c.x + kana);
    }
}

TEST_F(LayoutTest, TagsColourGlyphsButTakeNoSpace) {
    FontLayout layout("あ<color=#FF0000>い</color>", style(kana * 4));
    ASSERT_EQ(layout.lines().size(), 1u);
    const auto& glyphs = layout.lines()[0].glyphs;
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[1].color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(layout.lines()[0].width, kana * 2);
}

TEST_F(LayoutTest, EmojiComeFromTheEmojiFontAsOneCluster) {
    if (!FontLibrary::Shared().Get(FontFace::Emoji, kSize)) GTEST_SKIP() << "no emoji font";
    // Five code points make four glyphs, because U+FE0F, which asks for the emoji form, joins the
    // heart before it.
    FontLayout layout("あ🍧\u2764\uFE0Fい", style(kana * 10));
    ASSERT_EQ(layout.lines().size(), 1u);
    const auto& glyphs = layout.lines()[0].glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[0].face, FontFace::Main);
    EXPECT_EQ(glyphs[1].face, FontFace::Emoji);
    EXPECT_EQ(glyphs[2].cluster, "\u2764\uFE0F");
    EXPECT_EQ(glyphs[2].face, FontFace::Emoji);
    // Scaled to the line: about as wide as a kana.
    EXPECT_NEAR(glyphs[1].width, kana, kana * 0.25f);
}

// ---- painting ----

TEST_F(LayoutTest, PaintingCoversTheLinesAndTheOutline) {
    FontLayout layout("あい\nう", style(kana * 4));
    FontRaster::Picture plainPicture = FontRaster::Paint(layout, kSize, {}, 1.0f);
    FontRaster::Picture outlined = FontRaster::Paint(layout, kSize, {Color::white(), 2.0f}, 2.0f);
    ASSERT_TRUE(plainPicture.surface && outlined.surface);
    EXPECT_GE(plainPicture.width, kana * 2);
    EXPECT_GE(plainPicture.height, layout.height());
    // Twice the pixel density: about twice the pixels, and the same design size plus the stroke.
    EXPECT_NEAR(outlined.surface->h, 2 * (layout.height() + 2 * 2) + 2, 2);
    // The stroke adds 2 units above and 2 below. The extra 1 with a tolerance of 1 accepts 0 to 2
    // further units from rounding up to whole pixels.
    EXPECT_NEAR(outlined.height, layout.height() + 2 * 2 + 1, 1);
    EXPECT_LT(outlined.x, plainPicture.x);
}

TEST_F(LayoutTest, TheOutlineIsPaintedUnderTheGlyphs) {
    FontLayout::Style s = style(kana * 4);
    s.color = Color(1, 0, 0, 1);
    FontLayout layout("あ", s);
    FontRaster::Picture picture = FontRaster::Paint(layout, kSize, {Color(0, 0, 1, 1), 2.0f}, 1.0f);
    ASSERT_TRUE(picture.surface);
    int red = 0, blue = 0;
    auto* pixels = static_cast<Uint32*>(picture.surface->pixels);
    // One running index over w * h pixels works while rows are packed, that is, while the pitch is
    // w * 4 bytes.
    for (int i = 0; i < picture.surface->w * picture.surface->h; ++i) {
        Uint32 p = pixels[i];
        // Soft edge pixels are left out, so only nearly solid ones are counted. A blend of red and
        // blue passes neither test below.
        if ((p >> 24) < 250) continue;
        if (((p >> 16) & 0xFF) > 200 && (p & 0xFF) < 50) ++red;
        if ((p & 0xFF) > 200 && ((p >> 16) & 0xFF) < 50) ++blue;
    }
    // Had the outline been painted last, it would have covered the glyph and left little or no
    // red.
    EXPECT_GT(red, 10);
    EXPECT_GT(blue, 10);
}

}  // namespace
}  // namespace engine
