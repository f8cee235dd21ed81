/*
 * Draws the small comic marks beside a head that show its mood. One entry point picks the marks
 * for an expression and places them relative to the head, in multiples of h.r, so they grow and
 * shrink with the figure. Marks that stand alone take a centre and a size and can be drawn
 * anywhere, while tears, blush and shock lines are laid out from the head itself. Nothing is kept
 * between calls; later shapes simply cover earlier ones. Y grows downwards, so subtracting from
 * h.cy moves a mark up.
 */
#include "MangaMarks.h"

#include <cmath>

namespace artgen {

namespace {

// Colour of the anger veins; blushLines spells out the same red itself, so a change here leaves
// the blush as it is.
const Color kVein = Color::hex("#E8505B");
const Color kWater = Color::hex("#8FD3F4");
const Color kInk = Color::hex("#5A3A2A");

}  // namespace

// Neutral leaves the canvas untouched. The other cases differ in number, place and size of marks:
// Angry gets one vein of 0.42 r, Fury a larger one of 0.55 r, a second on the other side and five
// shock lines.
void MangaMarks::draw(Canvas& canvas, Expression expression, const FigurePainter::Head& h) {
    double r = h.r;
    switch (expression) {
        case Expression::Neutral:
            break;
        case Expression::Angry:
            angerVein(canvas, h.cx + r * 0.8, h.cy - r * 0.85, r * 0.42);
            break;
        case Expression::Fury:
            angerVein(canvas, h.cx + r * 0.85, h.cy - r * 0.9, r * 0.55);
            angerVein(canvas, h.cx - r * 0.95, h.cy - r * 0.6, r * 0.35);
            shockLines(canvas, h, 5);
            break;
        case Expression::Smile:
            sparkle(canvas, h.cx + r * 1.15, h.cy - r * 0.9, r * 0.32, Color::hex("#FFD45C"));
            sparkle(canvas, h.cx - r * 1.2, h.cy - r * 0.5, r * 0.22, Color::hex("#FFB3C8"));
            sparkle(canvas, h.cx + r * 1.3, h.cy - r * 0.2, r * 0.18, Color::hex("#FFD45C"));
            break;
        case Expression::Doubt:
            questionMark(canvas, h.cx + r * 1.1, h.cy - r * 0.95, r * 0.6);
            break;
        case Expression::Sad:
            tears(canvas, h);
            break;
        case Expression::Sing:
            musicNote(canvas, h.cx + r * 1.15, h.cy - r * 0.7, r * 0.45, false);
            musicNote(canvas, h.cx - r * 1.25, h.cy - r * 0.45, r * 0.38, true);
            break;
        case Expression::Shy:
            blushLines(canvas, h);
            break;
        case Expression::Confuse:
            sweatDrop(canvas, h.cx + r * 0.95, h.cy - r * 0.45, r * 0.42);
            break;
        case Expression::BigSurprise:
            shockLines(canvas, h, 9);
            exclamation(canvas, h.cx + r * 1.1, h.cy - r * 0.95, r * 0.55);
            exclamation(canvas, h.cx + r * 1.45, h.cy - r * 0.85, r * 0.45);
            break;
        case Expression::Surprise:
            exclamation(canvas, h.cx + r * 1.05, h.cy - r * 0.95, r * 0.5);
            break;
    }
}

// The strokes sit at 45, 135, 225 and 315 degrees, 0.45 of size from the centre. Turning each by a
// further 45 degrees makes them upright or level, so together they form the broken cross.
void MangaMarks::angerVein(Canvas& canvas, double x, double y, double size) {
    // Four bent strokes around a centre, like a cross of swollen veins.
    for (int i = 0; i < 4; ++i) {
        double a = M_PI / 4 + i * M_PI / 2;
        double ox = x + std::cos(a) * size * 0.45, oy = y + std::sin(a) * size * 0.45;
        canvas.save();
        canvas.translate(ox, oy);
        canvas.rotate(a + M_PI / 4);
        canvas.moveTo(-size * 0.35, size * 0.05);
        canvas.curveTo(-size * 0.1, -size * 0.1, size * 0.1, -size * 0.1, size * 0.35, size * 0.05);
        // The path is laid out in the turned frame but stroked after the restore. This works
        // because cairo does not keep the current path in its saved state.
        canvas.restore();
        canvas.stroke(kVein, size * 0.16);
    }
}

// The outline starts at the tip, one size above y, runs down the right side, round the bottom and
// back up the left. The lowest point is y + 0.9 size (0.3 for the arc's centre plus 0.6 for its
// radius), so the drop is almost evenly spread about y.
void MangaMarks::sweatDrop(Canvas& canvas, double x, double y, double size) {
    canvas.moveTo(x, y - size);
    canvas.curveTo(x + size * 0.2, y - size * 0.4, x + size * 0.6, y, x + size * 0.6,
                   y + size * 0.3);
    // With y downwards, going from 0 to pi passes through the bottom. The arc starts where the
    // curve before it ended, at x + 0.6 size, so no joining line appears.
    canvas.arc(x, y + size * 0.3, size * 0.6, 0, M_PI);
    canvas.curveTo(x - size * 0.6, y, x - size * 0.2, y - size * 0.4, x, y - size);
    canvas.closePath();
    canvas.fillOutlined(kWater, Color::hex("#4A90C0"), size * 0.08);
    // The pale highlight goes on after the fill, left of the middle, or the water colour would
    // cover it.
    canvas.ellipse(x - size * 0.2, y + size * 0.25, size * 0.12, size * 0.2);
    canvas.fill(Color::hex("#FFFFFF").withAlpha(0.85));
}

// A star with four points. Both control points of each side lie 0.1 of size from the centre, which
// pulls the side inwards; moving them out makes the star fatter.
void MangaMarks::sparkle(Canvas& canvas, double x, double y, double size, const Color& color) {
    canvas.moveTo(x, y - size);
    canvas.curveTo(x + size * 0.1, y - size * 0.1, x + size * 0.1, y - size * 0.1, x + size, y);
    canvas.curveTo(x + size * 0.1, y + size * 0.1, x + size * 0.1, y + size * 0.1, x, y + size);
    canvas.curveTo(x - size * 0.1, y + size * 0.1, x - size * 0.1, y + size * 0.1, x - size, y);
    canvas.curveTo(x - size * 0.1, y - size * 0.1, x - size * 0.1, y - size * 0.1, x, y - size);
    canvas.closePath();
    canvas.fillOutlined(color, color.darker(0.25), size * 0.06);
}

void MangaMarks::questionMark(Canvas& canvas, double x, double y, double size) {
    Color blue = Color::hex("#6FA8DC");
    // The hook is traced twice, first wide and dark, then narrower and light. The widths 0.26 and
    // 0.17 leave a dark rim of 0.045 of size on either side, so both traces must keep the same
    // points.
    canvas.arc(x, y - size * 0.35, size * 0.38, M_PI * 1.05, M_PI * 2.3);
    canvas.curveTo(x + size * 0.05, y + size * 0.02, x, y + size * 0.1, x, y + size * 0.35);
    canvas.stroke(blue.darker(0.3), size * 0.26);
    canvas.arc(x, y - size * 0.35, size * 0.38, M_PI * 1.05, M_PI * 2.3);
    canvas.curveTo(x + size * 0.05, y + size * 0.02, x, y + size * 0.1, x, y + size * 0.35);
    canvas.stroke(blue, size * 0.17);
    canvas.circle(x, y + size * 0.68, size * 0.12);
    canvas.fillOutlined(blue, blue.darker(0.3), size * 0.05);
}

// The wedge narrows from 0.32 of size at the top to 0.14 at the bottom, and the dot below it is a
// separate shape with the same fill and outline.
void MangaMarks::exclamation(Canvas& canvas, double x, double y, double size) {
    Color red = Color::hex("#F26B5B");
    canvas.polygon({{x - size * 0.16, y - size * 0.8},
                    {x + size * 0.16, y - size * 0.8},
                    {x + size * 0.07, y + size * 0.3},
                    {x - size * 0.07, y + size * 0.3}});
    canvas.fillOutlined(red, red.darker(0.35), size * 0.06);
    canvas.circle(x, y + size * 0.58, size * 0.13);
    canvas.fillOutlined(red, red.darker(0.35), size * 0.06);
}

void MangaMarks::musicNote(Canvas& canvas, double x, double y, double size, bool twin) {
    Color pink = Color::hex("#F08AB0");
    double heads = twin ? 2 : 1;
    for (int i = 0; i < heads; ++i) {
        // The second head of a twin note sits 0.6 of size to the right and 0.12 higher, which
        // gives the beam its slope.
        double hx = x + i * size * 0.6, hy = y + size * 0.45 - i * size * 0.12;
        canvas.ellipse(hx, hy, size * 0.22, size * 0.16);
        canvas.fill(pink);
        canvas.moveTo(hx + size * 0.19, hy);
        canvas.lineTo(hx + size * 0.19, hy - size * 0.8);
        canvas.stroke(pink, size * 0.08);
    }
    if (twin) {
        // The beam must meet the stem tops worked out above. The first is at y + 0.45 - 0.8 = y -
        // 0.35, the second at x + 0.6 + 0.19 = x + 0.79 and y - 0.47, in units of size. Change the
        // stems and these numbers have to follow.
        canvas.moveTo(x + size * 0.19, y - size * 0.35);
        canvas.lineTo(x + size * 0.79, y - size * 0.47);
        canvas.stroke(pink, size * 0.14);
    } else {
        canvas.moveTo(x + size * 0.19, y - size * 0.35);
        canvas.curveTo(x + size * 0.5, y - size * 0.2, x + size * 0.5, y, x + size * 0.4,
                       y + size * 0.15);
        canvas.stroke(pink, size * 0.08);
    }
}

// Side is -1 or 1 and mirrors the stream for the other eye. Each stream runs from 0.3 r to 0.8 r
// below the head's centre, and two drops of unequal size and height hang near its end.
void MangaMarks::tears(Canvas& canvas, const FigurePainter::Head& h) {
    for (double side : {-1.0, 1.0}) {
        double x = h.cx + side * h.r * 0.36, y = h.cy + h.r * 0.3;
        canvas.moveTo(x, y);
        canvas.curveTo(x + side * h.r * 0.05, y + h.r * 0.2, x - side * h.r * 0.03, y + h.r * 0.35,
                       x + side * h.r * 0.02, y + h.r * 0.5);
        canvas.stroke(kWater.withAlpha(0.9), h.r * 0.09);
    }
    sweatDrop(canvas, h.cx - h.r * 0.5, h.cy + h.r * 0.75, h.r * 0.16);
    sweatDrop(canvas, h.cx + h.r * 0.55, h.cy + h.r * 0.82, h.r * 0.14);
}

void MangaMarks::blushLines(Canvas& canvas, const FigurePainter::Head& h) {
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            // The three strokes on a cheek start 0.45, 0.56 and 0.67 r from the middle. Only their
            // position is mirrored, so both cheeks lean the same way.
            double x = h.cx + side * (h.r * 0.45 + i * h.r * 0.11), y = h.cy + h.r * 0.36;
            canvas.moveTo(x + h.r * 0.05, y - h.r * 0.08);
            canvas.lineTo(x - h.r * 0.05, y + h.r * 0.08);
            canvas.stroke(Color::hex("#E8505B").withAlpha(0.8), h.r * 0.045);
        }
    }
}

// Spreads count strokes in a fan over the head, from 198 to 342 degrees, both ends included. Five
// strokes are 36 degrees apart and nine are 18.
void MangaMarks::shockLines(Canvas& canvas, const FigurePainter::Head& h, int count) {
    for (int i = 0; i < count; ++i) {
        // There is one gap fewer than strokes; the max keeps a count of 1 from dividing by zero.
        // The product is already a double when i comes in, so the division is not cut to whole
        // numbers.
        double a = M_PI * 1.1 + M_PI * 0.8 * i / std::max(1, count - 1);
        // Odd strokes end at 1.6 r and even ones at 1.75 r, which gives the fan a ragged edge.
        double inner = h.r * 1.3, outer = h.r * (i % 2 ? 1.6 : 1.75);
        canvas.moveTo(h.cx + std::cos(a) * inner, h.cy - h.r * 0.1 + std::sin(a) * inner);
        canvas.lineTo(h.cx + std::cos(a) * outer, h.cy - h.r * 0.1 + std::sin(a) * outer);
        canvas.stroke(kInk.withAlpha(0.85), h.r * 0.06);
    }
}

}  // namespace artgen
