// Creatures of the summer: beetles, a cicada, crabs, fish, a turtle, a tanuki.

#include <cmath>

#include "FigurePainter.h"
#include "ThingPainter.h"

namespace artgen {

namespace {

// Shorthand for the fixed colours inside the subjects. A malformed string throws
// std::invalid_argument when the subject is drawn.
Color hex(const char* text) {
    return Color::hex(text);
}

// Built during start-up, where a malformed string would end the program, as no handler is active
// yet. Color::hex relies on no other global, so the order in which files are initialised does not
// matter.
const Color kWhite = Color::hex("#FFFFFF");
const Color kInk = Color::hex("#2A2024");

// Six jointed legs of an insect seen from above, from the sides of its body.
void insectLegs(Pen& p, const Color& color, double cx, List<XY> hips, double reach) {
    // Each hip gives its x as a distance from cx, used on both sides, but its y as a place in the
    // picture.
    Canvas& c = p.c;
    int i = 0;
    for (const XY& hip : hips) {
        for (double side : {-1.0, 1.0}) {
            // Fans the legs out by index: -10, 0 and 10 for three hips, so the first pair points
            // forward and the last backward. With hip {12, 48}, cx 50 and reach 20, the right
            // front leg runs from (62, 48) over a knee at (73, 40) to a foot at (82, 32).
            double dy = (i - 1) * 10;
            c.moveTo(cx + side * hip.x, hip.y);
            c.lineTo(cx + side * (hip.x + reach * 0.55), hip.y + dy * 0.4 - 4);
            c.lineTo(cx + side * (hip.x + reach), hip.y + dy + (i == 0 ? -6 : 4));
        }
        ++i;
    }
    // The loops only gather the path, so all the legs are stroked together. Callers draw the legs
    // before the body, which then covers the hips.
    strokeRod(p, color, 2.2);
}

// Draws both crabs from the front, from back to front: legs, paddles, claws, shell, then markings
// and eyes. The swimmer flag adds the paddles and picks the wider shell; everything else is
// shared.
void crab(Pen& p, const Color& shell, bool swimmer) {
    Canvas& c = p.c;
    p.shadow(50, 88, 38);
    // Walking legs fanned out and bent at the knee; a swimming crab's last
    // pair ends in paddles.
    for (int i = 0; i < 4; ++i) {
        for (double side : {-1.0, 1.0}) {
            // The thigh angle grows from -0.45 to 0.69 radians over the four legs while the hips
            // step down from 52 to 64. Only the cosine is multiplied by side, so left and right
            // mirror each other at equal heights.
            double a = -0.45 + i * 0.38, hipY = 52 + i * 4;
            double kx = 50 + side * (18 + std::cos(a) * 16), ky = hipY + std::sin(a) * 16;
            c.moveTo(50 + side * 16, hipY);
            c.lineTo(kx, ky);
            // The shin turns 1.1 radians further down than the thigh. On the last leg that makes
            // 1.79, past the vertical, so its foot tucks back in under the knee.
            c.lineTo(kx + side * std::cos(a + 1.1) * 13, ky + std::sin(a + 1.1) * 13);
        }
    }
    strokeRod(p, shell.darker(0.1), 3.2);
    if (swimmer) {
        for (double side : {-1.0, 1.0}) {
            // Repeats the leg formula for i = 3, with 64 being 52 + 3 * 4, so that the paddle sits
            // on the last foot, about (77.5, 86.9) on the right. A change to the leg angles, hips
            // or lengths has to be made here as well.
            double a = -0.45 + 3 * 0.38;
            double kx = 50 + side * (18 + std::cos(a) * 16), ky = 64 + std::sin(a) * 16;
            c.ellipse(kx + side * std::cos(a + 1.1) * 13, ky + std::sin(a + 1.1) * 13, 4.5, 3);
            p.body(shell.darker(0.1));
        }
    }
    // Claws.
    for (double side : {-1.0, 1.0}) {
        // The arms start inside the outline of the shell, which is painted after them and hides
        // their inner ends.
        c.moveTo(50 + side * 16, 48);
        c.lineTo(50 + side * 26, 36);
        strokeRod(p, shell, 4);
        double x = 50 + side * 28;
        shape::blob(c, {{x - side * 6, 36},
                        {x - side * 2, 22},
                        {x + side * 6, 18},
                        {x + side * 8, 28},
                        {x + side * 2, 32},
                        {x + side * 6, 36},
                        {x, 40}});
        p.body(shell);
    }
    if (swimmer) {
        // The swimmer's shell comes to a point on each side, from x = 16 to 84, while the other is
        // rounder and spans only 28 to 72.
        shape::blob(
            c, {{50, 40}, {72, 42}, {84, 50}, {70, 66}, {50, 70}, {30, 66}, {16, 50}, {28, 42}});
    } else {
        shape::blob(
            c, {{50, 40}, {68, 42}, {72, 56}, {64, 68}, {50, 70}, {36, 68}, {28, 56}, {32, 42}});
    }
    p.body(shell);
    for (auto [x, y, r] : List<XYR>{{42, 54, 3}, {58, 54, 3}, {50, 62, 2.5}}) {
        c.circle(x, y, r);
        c.fill(shell.darker(0.25).withAlpha(0.6));
    }
    // Eyes come after the shell so that their stalks stand in front of it. The white glint is
    // shifted by -0.8 without side, so both eyes catch the light from the left.
    for (double side : {-1.0, 1.0}) {
        c.moveTo(50 + side * 5, 42);
        c.lineTo(50 + side * 7, 34);
        c.stroke(lineFor(shell), 2);
        c.circle(50 + side * 7, 33, 3);
        p.flat(kInk);
        c.circle(50 + side * 7 - 0.8, 32, 1);
        c.fill(kWhite);
    }
    p.shine(42, 46, 5, 2, 0.5);
}

}  // namespace

// Registers each creature under its name with a drawing function that captures nothing, so no
// state passes from one drawing to the next. The coordinates lie within about 0 to 100 with y
// pointing down. Inside a function the order of calls is the stacking order: what is painted later
// covers what came before, so limbs usually precede the body they join.
void addCreatureSubjects(ThingPainter& painter) {
    painter.add("rhino_beetle", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color shell = t.main("#6B3A22");
        p.shadow(50, 90, 38);
        // Seen from the side: three legs, the round back, the great curved horn.
        for (auto [x, dx] : List<XY>{{34, -8}, {50, 2}, {64, 10}}) {
            c.moveTo(x, 66);
            c.lineTo(x + dx * 0.6, 78);
            c.lineTo(x + dx, 88);
        }
        strokeRod(p, shell.darker(0.35), 2.6);
        shape::blob(
            c, {{22, 60}, {30, 44}, {50, 38}, {68, 44}, {74, 58}, {66, 70}, {42, 72}, {26, 70}});
        p.body(shell);
        // This curve across the back parts the front of the body from the wing cases; it goes on
        // top of the filled body, which would otherwise hide it.
        c.moveTo(44, 40);
        c.curveTo(48, 50, 48, 62, 42, 71);
        c.stroke(lineFor(shell), p.line);
        c.ellipse(76, 56, 10, 9);
        p.body(shell.darker(0.12));
        c.moveTo(74, 47);
        c.curveTo(72, 40, 68, 38, 66, 40);
        strokeRod(p, shell.darker(0.15), 2.6);
        // The horn is one long curve plus two short prongs that both start again at its tip, (86,
        // 18). They share a path, so all three get the same thickness.
        c.moveTo(80, 62);
        c.curveTo(92, 56, 94, 36, 86, 18);
        c.moveTo(86, 18);
        c.lineTo(80, 12);
        c.moveTo(86, 18);
        c.lineTo(92, 12);
        strokeRod(p, shell.darker(0.2), 5);
        // The eye waits until the horn is drawn, because the horn's root at (80, 62) reaches close
        // to it.
        c.circle(81, 58, 1.6);
        c.fill(kInk);
        p.shine(40, 46, 10, 3, 0.45);
        p.shine(74, 52, 3, 1.5, 0.4);
    });

    painter.add("stag_beetle", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color shell = t.main("#9A5A2A");
        p.shadow(50, 93, 28);
        insectLegs(p, shell.darker(0.35), 50, {{12, 48}, {13, 62}, {13, 74}}, 20);
        // Big toothed jaws curving toward each other.
        for (double side : {-1.0, 1.0}) {
            c.moveTo(50 + side * 7, 34);
            // The outer edge runs up to the tip at y = 4 and the second curve returns along the
            // inner edge, which makes a closed, tapering jaw. The head plate painted next covers
            // both roots.
            c.curveTo(50 + side * 22, 24, 50 + side * 20, 12, 50 + side * 6, 4);
            c.lineTo(50 + side * 9, 12);
            c.curveTo(50 + side * 14, 18, 50 + side * 12, 24, 50 + side * 4, 30);
            c.closePath();
            p.body(shell.darker(0.1));
            // A short line across the jaw marks its tooth.
            c.moveTo(50 + side * 14, 20);
            c.lineTo(50 + side * 10, 19);
            c.stroke(lineFor(shell), 1.6);
        }
        // The wide head with its crest, then the body.
        c.roundRect(34, 28, 32, 14, 5);
        p.body(shell.darker(0.15));
        for (double side : {-1.0, 1.0}) {
            // At x = 35 and 65 the eyes sit right at the ends of the head plate, which spans 34 to
            // 66, so they bulge past it.
            c.circle(50 + side * 15, 31, 2.2);
            p.flat(kInk);
        }
        c.roundRect(36, 42, 28, 12, 5);
        p.body(shell.darker(0.05));
        c.ellipse(50, 72, 16, 20);
        p.body(shell);
        // The seam between the wing cases starts at 54, where the plate above ends, and stops at
        // 92, the lower end of the body ellipse (72 + 20).
        c.moveTo(50, 54);
        c.lineTo(50, 92);
        c.stroke(lineFor(shell), p.line);
        p.shine(44, 66, 3, 8, 0.4);
    });

    painter.add("cicada", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color body = t.main("#4A3E30"), wing = t.second("#A8683A");
        p.shadow(50, 94, 22);
        // Long opaque brown wings folded like a roof, well past the body,
        // their tips parting.
        for (double side : {-1.0, 1.0}) {
            // The inner edge stays 2 units from the middle down to y = 62 and then moves outward
            // to 6 and 13, which opens the gap between the tips.
            shape::blob(c, {{50 + side * 2, 42},
                            {50 + side * 19, 42},
                            {50 + side * 26, 64},
                            {50 + side * 21, 88},
                            {50 + side * 13, 96},
                            {50 + side * 6, 86},
                            {50 + side * 2, 62}});
            p.body(wing);
            // The veins are three separate lines in one half-transparent stroke, so a place where
            // they meet does not turn darker.
            c.moveTo(50 + side * 10, 44);
            c.curveTo(50 + side * 20, 56, 50 + side * 20, 76, 50 + side * 14, 92);
            c.moveTo(50 + side * 15, 62);
            c.lineTo(50 + side * 24, 66);
            c.moveTo(50 + side * 14, 76);
            c.lineTo(50 + side * 22, 80);
            c.stroke(wing.darker(0.35).withAlpha(0.8), 1);
            // These x values are distances from the middle line, mirrored by side.
            for (auto [x, y] : List<XY>{{8, 56}, {12, 72}, {16, 86}}) {
                c.circle(50 + side * x, y, 1.6);
                c.fill(wing.darker(0.3).withAlpha(0.7));
            }
        }
        // The wide back, then the head with its eyes standing out on both sides.
        shape::blob(c, {{34, 28}, {66, 28}, {74, 42}, {62, 50}, {50, 52}, {38, 50}, {26, 42}});
        p.body(body.lighter(0.1));
        c.moveTo(42, 38);
        c.lineTo(46, 44);
        c.lineTo(50, 39);
        c.lineTo(54, 44);
        c.lineTo(58, 38);
        c.stroke(body.lighter(0.35), 1.2);
        shape::blob(c, {{34, 22}, {50, 16}, {66, 22}, {62, 30}, {50, 32}, {38, 30}});
        p.body(body);
        for (double side : {-1.0, 1.0}) {
            // The eyes are centred 18 units out, beyond the head's own edge at 16, and are drawn
            // after it so that they stay whole.
            c.circle(50 + side * 18, 24, 5.5);
            p.body(hex("#7A6248"));
            p.shine(50 + side * 18 - 1.5, 22.5, 1.5, 1, 0.8);
        }
        // Its song.
        for (double side : {-1.0, 1.0}) {
            for (int i = 0; i < 3; ++i) {
                // Three short rays at -0.6, 0 and 0.6 radians run from 6 to 12 units off a point
                // beside the head; the middle one on the right goes from (86, 24) to (92, 24). The
                // stroke after the loops draws all six at once.
                double a = -0.6 + i * 0.6;
                double cx = 50 + side * 30, cy = 24;
                c.moveTo(cx + side * std::cos(a) * 6, cy + std::sin(a) * 6);
                c.lineTo(cx + side * std::cos(a) * 12, cy + std::sin(a) * 12);
            }
        }
        c.stroke(hex("#8A6A4A"), 1.6);
    });

    painter.add("firefly", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color light = t.main("#E8F86A");
        c.circle(50, 50, 44);
        // The night-blue disc fades to fully transparent at radius 44, the same as the circle, so
        // no hard rim shows.
        c.fillRadial(50, 50, 44, hex("#2E3A6A"), hex("#2E3A6A").withAlpha(0));
        // A blade of grass to sit on.
        c.moveTo(14, 96);
        // One curve goes out to the tip at (88, 60) and the other comes back below it, giving a
        // blade that narrows to a point.
        c.curveTo(30, 70, 50, 64, 88, 60);
        c.curveTo(54, 70, 36, 80, 24, 96);
        c.closePath();
        p.body(hex("#5AA84A"));
        c.glow(60, 66, 26, light.withAlpha(0.9));
        // From here to restore() the insect is drawn upright around its own origin, and the
        // transform moves it to (50, 48) and tilts it. The abdomen comes first, so the wing cases
        // cover its upper part and leave the lit end showing.
        c.save();
        c.translate(50, 48);
        c.rotate(0.5);
        c.ellipse(0, 20, 7, 9);
        p.body(light);
        for (double side : {-1.0, 1.0}) {
            shape::blob(c, {{side * 1, -8}, {side * 10, -2}, {side * 9, 16}, {side * 2, 14}});
            p.body(hex("#3A3A44"));
        }
        c.ellipse(0, -12, 7, 5);
        p.body(hex("#E8604A"));
        c.circle(0, -18, 3.5);
        p.flat(kInk);
        for (double side : {-1.0, 1.0}) {
            c.moveTo(side * 1.5, -20);
            c.curveTo(side * 4, -28, side * 8, -30, side * 10, -32);
        }
        c.stroke(kInk, 1);
        // The sparks below use whole-picture coordinates, so the tilt must be gone by now.
        c.restore();
        for (auto [x, y, r] : List<XYR>{{22, 28, 4}, {80, 24, 3}, {30, 54, 2.5}}) {
            // Each spark's r sets both sizes: 4 gives a halo of 10 around a dot of 2.
            c.glow(x, y, r * 2.5, light.withAlpha(0.7));
            c.circle(x, y, r * 0.5);
            c.fill(light);
        }
    });

    painter.add("hermit_crab", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color shell = t.main("#F2D2B0"), crab = t.second("#E2603A");
        p.shadow(50, 90, 34);
        // Legs and claws from the shell's mouth.
        for (int i = 0; i < 3; ++i) {
            c.moveTo(34, 70);
            c.lineTo(22 - i * 2, 72 + i * 4);
            c.lineTo(16 - i * 2, 88);
        }
        strokeRod(p, crab, 3);
        shape::blob(c, {{16, 56}, {24, 52}, {30, 58}, {26, 64}, {18, 66}});
        p.body(crab);
        shape::blob(c, {{28, 64}, {38, 60}, {42, 68}, {34, 74}, {26, 72}});
        p.body(crab);
        // The second eye is the first moved 8 units to the right, both stalks leaning left, the
        // way the crab faces.
        for (double dx : {0.0, 8.0}) {
            c.moveTo(36 + dx, 60);
            c.lineTo(32 + dx, 46);
            c.stroke(lineFor(crab), 1.6);
            c.circle(32 + dx, 45, 2.5);
            p.flat(kInk);
        }
        // The borrowed spiral shell.
        shape::blob(c, {{36, 60}, {44, 34}, {66, 22}, {86, 40}, {84, 70}, {62, 84}, {40, 80}});
        p.body(shell);
        c.moveTo(64, 56);
        // Forty short straight pieces make the spiral: the angle grows by 0.3 radians and the
        // radius by 0.55 each step, so it ends at 11.7 radians, nearly two turns, with a radius of
        // 23.45. Larger steps would show corners.
        for (int i = 0; i < 40; ++i) {
            double a = i * 0.3, r = 2 + i * 0.55;
            c.lineTo(64 + r * std::cos(a), 54 + r * std::sin(a));
        }
        c.stroke(shell.darker(0.35), 1.6);
        // The mouth is a see-through dark oval painted over the shell, so it only shades what lies
        // beneath.
        c.ellipse(42, 70, 8, 10);
        c.fill(hex("#6B4A3A").withAlpha(0.7));
        p.shine(56, 34, 6, 3, 0.5);
    });

    painter.add("horse_mackerel", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color back = t.main("#5E86A8"), belly = t.second("#E8EEF0");
        p.shadow(50, 82, 38);
        // The forked tail and the fins.
        c.polygon({{78, 50}, {96, 34}, {92, 50}, {96, 66}});
        p.body(back);
        c.polygon({{40, 36}, {54, 26}, {70, 38}});
        p.body(back.darker(0.1));
        c.polygon({{48, 62}, {62, 70}, {70, 60}});
        p.body(belly.darker(0.1));
        shape::blob(
            c, {{8, 50}, {20, 38}, {46, 32}, {70, 40}, {82, 50}, {70, 60}, {46, 66}, {20, 62}});
        c.save();
        // The outline is needed twice, as a clip for the colouring and later for the edge.
        // Clipping and the rectangles below use up the current path, so a copy is kept.
        cairo_path_t* path = cairo_copy_path(c.cr());
        c.clip();
        // Belly colour fills the whole clipped body first; the back then shades down over the
        // upper half, and a thin yellow band from 49 to 53 covers the seam.
        c.paint(belly);
        c.rect(0, 0, 100, 50);
        c.fillVertical(30, back, 54, back.mix(belly, 0.6));
        c.rect(0, 49, 100, 4);
        c.fill(hex("#E8D86A").withAlpha(0.7));
        // Restoring lifts the clip before the edge is drawn; otherwise the outer half of the
        // outline would be cut off. It does not bring the path back, hence the append. The copy
        // belongs to this function and has to be destroyed here.
        c.restore();
        cairo_append_path(c.cr(), path);
        cairo_path_destroy(path);
        p.edge(back);
        // The row of hard scales along its side, the mark of a horse mackerel.
        c.moveTo(24, 46);
        c.curveTo(40, 42, 54, 48, 80, 50);
        c.stroke(back.darker(0.3), 1.2);
        // Eight slanted ticks, from x = 50 to 78, sink by 0.1 per unit to follow the side line
        // toward the tail: the last runs from y = 49.3 to 53.3.
        for (double x = 50; x < 80; x += 4) {
            c.moveTo(x, 46.5 + (x - 50) * 0.1);
            c.lineTo(x + 2, 50.5 + (x - 50) * 0.1);
        }
        c.stroke(back.darker(0.3), 1);
        c.moveTo(26, 40);
        c.curveTo(30, 46, 30, 54, 26, 60);
        c.stroke(lineFor(back), 1.2);
        c.circle(18, 47, 5);
        p.flat(kWhite);
        c.circle(18, 47, 3);
        c.fill(kInk);
        p.shine(40, 40, 10, 2, 0.5);
    });

    // Both crabs share one drawing and differ in the colour passed to main() and in the flag; true
    // adds the paddles and the wide, pointed shell.
    painter.add("river_crab", [](Pen& p, const Tint& t) { crab(p, t.main("#E2603A"), false); });

    painter.add("stone_crab", [](Pen& p, const Tint& t) { crab(p, t.main("#6A6088"), true); });

    painter.add("dragonfly", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color body = t.main("#2A2A30"), band = t.second("#F2C84B");
        p.shadow(50, 94, 14);
        // Four long clear wings.
        for (double side : {-1.0, 1.0}) {
            // Each pair holds the height of the wing root and the tilt of its tip, so the front
            // wings rise by 5 and the hind wings drop by 4.
            for (auto [y, tilt] : List<XY>{{28, -5}, {38, 4}}) {
                shape::blob(c, {{50 + side * 4, y},
                                {50 + side * 24, y + tilt - 5},
                                {50 + side * 46, y + tilt - 2},
                                {50 + side * 44, y + tilt + 4},
                                {50 + side * 24, y + tilt + 5}});
                c.fill(hex("#E8F4FA").withAlpha(0.8));
                // The same outline is built again because filling has used up the first; both
                // point lists must stay equal or the rim leaves the wing.
                shape::blob(c, {{50 + side * 4, y},
                                {50 + side * 24, y + tilt - 5},
                                {50 + side * 46, y + tilt - 2},
                                {50 + side * 44, y + tilt + 4},
                                {50 + side * 24, y + tilt + 5}});
                c.stroke(hex("#8AA0B0"), 0.9);
                c.moveTo(50 + side * 6, y);
                c.lineTo(50 + side * 44, y + tilt);
                c.stroke(hex("#8AA0B0"), 0.6);
            }
        }
        // The long banded tail.
        c.roundRect(46.5, 40, 7, 54, 3.5);
        p.body(body);
        // Seven bands, at y = 46 to 88. They are 6 wide on a tail of 7, which leaves its outline
        // visible on both sides.
        for (double y = 46; y < 90; y += 7) {
            c.rect(47, y, 6, 2.5);
            c.fill(band);
        }
        // The chest overlaps the top of the tail, 40 against 42, and so hides the joint.
        c.ellipse(50, 32, 7, 10);
        p.body(body);
        c.moveTo(46, 28);
        c.lineTo(54, 36);
        c.moveTo(54, 28);
        c.lineTo(46, 36);
        c.stroke(band, 1.8);
        // Big green eyes that touch.
        for (double side : {-1.0, 1.0}) {
            // With centres 5 from the middle and a radius of 6.5, the eyes overlap by 3 units, the
            // right one on top.
            c.circle(50 + side * 5, 18, 6.5);
            p.body(hex("#4EB85A"));
            p.shine(50 + side * 5 - 2, 16, 2, 1.2, 0.8);
        }
    });

    painter.add("goldfish_bag", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color fish = t.main("#F05A3A");
        p.shadow(50, 94, 26);
        // The festival's water bag, tied at the top.
        shape::blob(c, {{44, 18},
                        {56, 18},
                        {60, 30},
                        {80, 50},
                        {80, 78},
                        {66, 92},
                        {34, 92},
                        {20, 78},
                        {20, 50},
                        {40, 30}});
        // The bag is painted in layers: this pale film, the water, the fish and bubbles, and last
        // the outline, so that its line stays unbroken in front of everything inside.
        c.fill(hex("#DDF3FA").withAlpha(0.55));
        // The water's surface lies at y = 52; its lower corners are those of the bag, so it fills
        // the bag to the bottom.
        shape::blob(c, {{24, 52}, {76, 52}, {80, 78}, {66, 92}, {34, 92}, {20, 78}});
        c.fill(hex("#8FD3F4").withAlpha(0.5));
        c.save();
        // The fish is drawn around its own middle, facing left, then tilted slightly. Its tail fin
        // comes before the body, which covers the root.
        c.translate(50, 70);
        c.rotate(-0.2);
        shape::blob(c, {{8, 0}, {22, -12}, {20, 0}, {22, 12}});
        p.body(fish.lighter(0.2));
        c.ellipse(-2, 0, 13, 9);
        p.body(fish);
        c.polygon({{-4, -8}, {4, -14}, {6, -7}});
        p.flat(fish);
        c.circle(-9, -2, 2.2);
        c.fill(kInk);
        c.circle(-9.6, -2.6, 0.7);
        c.fill(kWhite);
        c.restore();
        for (auto [x, y, r] : List<XYR>{{36, 60, 1.6}, {40, 54, 1.1}}) {
            c.circle(x, y, r);
            c.stroke(kWhite, 0.9);
        }
        // The points repeat those of the film above and have to change with them.
        shape::blob(c, {{44, 18},
                        {56, 18},
                        {60, 30},
                        {80, 50},
                        {80, 78},
                        {66, 92},
                        {34, 92},
                        {20, 78},
                        {20, 50},
                        {40, 30}});
        c.stroke(hex("#8FB8CC"), p.line * 0.8);
        // The cord and its loop are two lines in one path, so they get the same thickness.
        c.moveTo(40, 20);
        c.lineTo(60, 20);
        c.moveTo(50, 20);
        c.curveTo(44, 8, 56, 6, 52, 14);
        strokeRod(p, hex("#E8504A"), 2.5);
        p.shine(28, 60, 2, 10, 0.5);
    });

    painter.add("sea_turtle", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color shell = t.main("#7A9A4A"), skin = t.second("#A8C88A");
        p.shadow(50, 90, 36);
        // Flippers, head and tail all come before the shell, which spans 26 to 74 across and 26 to
        // 82 down and hides where they join.
        for (double side : {-1.0, 1.0}) {
            shape::blob(c, {{50 + side * 14, 38},
                            {50 + side * 38, 26},
                            {50 + side * 46, 32},
                            {50 + side * 22, 50}});
            p.body(skin);
            shape::blob(c, {{50 + side * 14, 66},
                            {50 + side * 30, 74},
                            {50 + side * 26, 82},
                            {50 + side * 12, 74}});
            p.body(skin);
        }
        c.ellipse(50, 22, 9, 11);
        p.body(skin);
        for (double side : {-1.0, 1.0}) {
            c.circle(50 + side * 4, 19, 1.6);
            c.fill(kInk);
        }
        c.polygon({{47, 80}, {53, 80}, {50, 90}});
        p.flat(skin);
        c.ellipse(50, 54, 24, 28);
        p.body(shell);
        // The plates of its shell.
        c.polygon({{44, 42}, {56, 42}, {60, 54}, {56, 66}, {44, 66}, {40, 54}});
        c.moveTo(44, 42);
        c.lineTo(38, 30);
        c.moveTo(56, 42);
        c.lineTo(62, 30);
        c.moveTo(40, 54);
        c.lineTo(27, 54);
        c.moveTo(60, 54);
        c.lineTo(73, 54);
        c.moveTo(44, 66);
        c.lineTo(40, 78);
        c.moveTo(56, 66);
        c.lineTo(60, 78);
        c.stroke(shell.darker(0.3), 1.3);
        p.shine(42, 40, 5, 3, 0.45);
    });

    painter.add("tanuki", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color fur = t.main("#A0805A"), dark = t.second("#4A3A30");
        p.shadow(50, 92, 30);
        // A striped, bushy tail.
        shape::blob(c, {{62, 84}, {80, 66}, {90, 72}, {86, 88}, {70, 92}});
        p.body(fur);
        c.moveTo(80, 70);
        c.lineTo(76, 78);
        c.moveTo(87, 76);
        c.lineTo(80, 86);
        c.stroke(dark, 3);
        c.ellipse(48, 72, 24, 20);
        p.body(fur);
        c.ellipse(48, 76, 14, 13);
        c.fill(fur.lighter(0.45));
        for (double side : {-1.0, 1.0}) {
            c.ellipse(48 + side * 12, 90, 7, 4);
            p.body(dark);
        }
        for (double side : {-1.0, 1.0}) {
            // The head, painted next, covers the lower part of the ears.
            c.circle(48 + side * 16, 20, 7);
            p.body(dark);
        }
        c.circle(48, 36, 22);
        p.body(fur);
        // The dark mask around the eyes.
        for (double side : {-1.0, 1.0}) {
            // The tilt applies only while the ellipse is added; the path keeps its shape after
            // restore(), so the fill and the eyes work in plain coordinates. Multiplying the angle
            // by side makes the outer end of each patch droop.
            c.save();
            c.translate(48 + side * 9, 36);
            c.rotate(side * 0.4);
            c.ellipse(0, 0, 8, 6);
            c.restore();
            c.fill(dark);
            c.circle(48 + side * 9, 35, 2.6);
            c.fill(kWhite);
            c.circle(48 + side * 9, 35.5, 1.6);
            c.fill(kInk);
        }
        // The pale muzzle comes before the nose and mouth, which would vanish beneath it
        // otherwise.
        c.ellipse(48, 46, 9, 6);
        c.fill(fur.lighter(0.55));
        c.ellipse(48, 43, 3, 2);
        c.fill(kInk);
        c.moveTo(45, 48);
        c.curveTo(47, 50, 49, 50, 51, 48);
        c.stroke(kInk, 1);
        p.shine(40, 22, 4, 2, 0.4);
    });
}

}  // namespace artgen
