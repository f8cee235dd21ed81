/*
 * Paints a finished FontLayout into a new picture with transparent surroundings. Paint converts
 * design units to pixels, sizes the surface and has a Painter draw the glyphs, first the outlines
 * and then the fills. Text is rendered by SDL_ttf at its final size, while emoji are rendered at
 * their one size and shrunk. Both end in blendOver, which works on 32-bit pixels with straight
 * alpha in the top byte.
 */
#include "engine/FontRaster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Steps by the pitch in bytes, since a row may be longer than its pixels.
std::uint32_t* row(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            y * surface->pitch);
}

// Straight-alpha "over": SDL's own blend would darken the edges of glyphs
// painted onto a transparent picture.
void blendOver(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
    // The loop bounds clip the source to the destination; a negative offset skips the rows or
    // columns that would fall outside.
    for (int y = std::max(0, -dy); y < src->h && y + dy < dst->h; ++y) {
        const std::uint32_t* from = row(src, y);
        std::uint32_t* to = row(dst, y + dy);
        for (int x = std::max(0, -dx); x < src->w && x + dx < dst->w; ++x) {
            std::uint32_t s = from[x], d = to[x + dx];
            std::uint32_t sa = s >> 24, da = d >> 24;
            if (sa == 0) continue;
            // An opaque source, or an empty destination, needs no mixing. Copying also keeps the
            // exact colour.
            if (sa == 255 || da == 0) {
                to[x + dx] = s;
                continue;
            }
            // With both alphas at 128, keep is 128 * 127 = 16256 and outA is 32640 + 16256 =
            // 48896, so the alpha becomes 191. A source channel of 255 over 0 becomes 255 * 128 *
            // 255 / 48896 = 170. outA cannot be zero, as sa is at least 1 here.
            std::uint32_t keep = da * (255 - sa);  // destination weight, scaled by 255
            std::uint32_t outA = sa * 255 + keep;  // scaled by 255
            std::uint32_t out = (outA / 255) << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                std::uint32_t sc = s >> shift & 0xFF, dc = d >> shift & 0xFF;
                out |= ((sc * sa * 255 + dc * keep) / outA) << shift;
            }
            to[x + dx] = out;
        }
    }
}

// Forward multiplies the colour by alpha, backward divides it out again. At alpha 128 a channel of
// 200 becomes 100 and returns as 199, the loss coming from integer division. Alpha 0 gives black
// instead of a division by zero.
void premultiply(SDL_Surface* surface, bool forward) {
    for (int y = 0; y < surface->h; ++y) {
        std::uint32_t* pixels = row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            std::uint32_t p = pixels[x], a = p >> 24;
            if (a == 255) continue;
            std::uint32_t out = a << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                std::uint32_t c = p >> shift & 0xFF;
                c = forward ? c * a / 255 : (a ? std::min(255u, c * 255 / a) : 0);
                out |= c << shift;
            }
            pixels[x] = out;
        }
    }
}

// Halves the picture step by step before the last linear step, so that a
// large shrink still averages every pixel.
PictureSurface shrink(SDL_Surface* source, int width, int height) {
    PictureSurface current = ToPictureSurface(source);
    if (!current) return nullptr;
    // Averaging must weigh colours by their alpha, or the hidden colour of transparent pixels
    // would bleed into the edges.
    premultiply(current.get(), true);
    // Stops before either side would fall below its target. From 136 to 30 wide, with the height
    // allowing it, the steps are 68 and 34, and the last stretch goes from 34 to 30.
    while (current->w / 2 >= width && current->h / 2 >= height) {
        PictureSurface half = MakePictureSurface(current->w / 2, current->h / 2);
        if (!half) return nullptr;
        SDL_SoftStretchLinear(current.get(), nullptr, half.get(), nullptr);
        current = std::move(half);
    }
    PictureSurface out = MakePictureSurface(width, height);
    if (!out) return nullptr;
    SDL_SoftStretchLinear(current.get(), nullptr, out.get(), nullptr);
    premultiply(out.get(), false);
    return out;
}

SDL_Color toSdl(Color c) {
    auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// What stays the same for all glyphs of one picture. Sizes, stroke, pad and lineHeight are in
// pixels, while left is in design units like the glyph positions.
struct Painter {
    SDL_Surface* target;
    int size;
    int style;
    int stroke;
    int pad;
    float left;
    float pixelsPerUnit;
    float lineHeight;

    void glyph(const FontLayout::Glyph& glyph, int line, const FontRaster::Outline& outline,
               bool outlinePass) const {
        FontLibrary& fonts = FontLibrary::Shared();
        // Measured from the leftmost line edge, so a line that overflows the box to the left still
        // lands inside the picture.
        int x = pad + static_cast<int>(std::lround((glyph.x - left) * pixelsPerUnit));
        int y = pad + static_cast<int>(std::lround(line * lineHeight));
        TTF_Font* main = fonts.Get(FontFace::Main, size);
        if (glyph.face == FontFace::Emoji) {
            if (!outlinePass) emoji(glyph, x, y, main ? TTF_FontHeight(main) : size);
            return;
        }
        TTF_Font* plain = fonts.Get(glyph.face, size, 0, style);
        TTF_Font* font = outlinePass ? fonts.Get(glyph.face, size, stroke, style) : plain;
        if (!font) return;
        // Lines up the baselines when another face draws the glyph. With ascents of 30 and 26 the
        // glyph moves down by 4.
        if (main && plain) y += TTF_FontAscent(main) - TTF_FontAscent(plain);
        Color color =
            outlinePass ? outline.color.WithAlpha(outline.color.a * glyph.color.a) : glyph.color;
        PictureSurface ink(TTF_RenderUTF8_Blended(font, glyph.cluster.c_str(), toSdl(color)));
        if (!ink) return;
        // The stroke widens the rendered glyph on its left and top, so it is shifted back to stay
        // centred behind the fill.
        int offset = outlinePass ? -stroke : 0;
        blendOver(ToPictureSurface(ink.get()).get(), target, x + offset, y + offset);
    }

    // Rendered in white to leave the font's own colours untinted, then fitted to the width
    // measured by the layout and the height of the main font.
    void emoji(const FontLayout::Glyph& glyph, int x, int y, int height) const {
        TTF_Font* font = FontLibrary::Shared().Get(FontFace::Emoji, size);
        if (!font) return;
        PictureSurface ink(
            TTF_RenderUTF8_Blended(font, glyph.cluster.c_str(), SDL_Color{255, 255, 255, 255}));
        int width = static_cast<int>(std::lround(glyph.width * pixelsPerUnit));
        if (!ink || width <= 0 || height <= 0) return;
        if (PictureSurface scaled = shrink(ink.get(), width, height))
            blendOver(scaled.get(), target, x, y);
    }
};

// Spaces leave no ink, so rendering them would be wasted work; their width is already in the glyph
// positions.
bool isBlank(const std::string& cluster) {
    return cluster == " " || cluster == "\u3000";
}

}  // namespace

FontRaster::Picture FontRaster::Paint(const FontLayout& layout, int size, const Outline& outline,
                                      float pixelsPerUnit, int fontStyle) {
    Picture picture;
    if (layout.lines().empty() || size <= 0 || pixelsPerUnit <= 0.0f) return picture;
    int pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
    int stroke = outline.width > 0.0f
                     ? std::max(1, static_cast<int>(std::lround(outline.width * pixelsPerUnit)))
                     : 0;
    // One pixel more than the stroke leaves room for rounding. At 2 pixels per unit an outline of
    // 1.5 gives a stroke of 3 and a pad of 4.
    int pad = stroke + 1;
    int width = static_cast<int>(std::ceil((layout.right() - layout.left()) * pixelsPerUnit));
    int height = static_cast<int>(std::ceil(layout.height() * pixelsPerUnit));
    picture.surface = MakePictureSurface(width + 2 * pad, height + 2 * pad);
    if (!picture.surface) return picture;

    Painter painter{picture.surface.get(),
                    pixelSize,
                    fontStyle,
                    stroke,
                    pad,
                    layout.left(),
                    pixelsPerUnit,
                    layout.lineHeight() * pixelsPerUnit};
    // All outlines go down before any fill, otherwise the outline of one glyph would cover its
    // neighbour.
    for (bool outlinePass : {true, false}) {
        if (outlinePass && stroke == 0) continue;
        const auto& lines = layout.lines();
        for (std::size_t line = 0; line < lines.size(); ++line)
            for (const FontLayout::Glyph& glyph : lines[line].glyphs)
                if (!isBlank(glyph.cluster))
                    painter.glyph(glyph, static_cast<int>(line), outline, outlinePass);
    }
    // Back in design units and relative to the box, with the padding taken off so that the text
    // itself lands where the layout put it. A pad of 4 at 2 pixels per unit moves the picture 2
    // units left and up.
    picture.x = layout.left() - pad / pixelsPerUnit;
    picture.y = -pad / pixelsPerUnit;
    picture.width = picture.surface->w / pixelsPerUnit;
    picture.height = picture.surface->h / pixelsPerUnit;
    return picture;
}

}  // namespace engine
