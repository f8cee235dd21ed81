// Foods and drinks: the shop's snacks and the album's summer dishes.

#include <cmath>

#include "FigurePainter.h"
#include "ThingPainter.h"

namespace artgen {

namespace {

// One row of a drawing table: a centre, a half-size and a colour as hex text. The pointer is not
// owned; the rows below use string literals, which live for the whole run.
struct XYRC {
    double x, y, r;
    const char* color;
};

Color hex(const char* text) {
    return Color::hex(text);
}

const Color kWhite = Color::hex("#FFFFFF");
const Color kWood = Color::hex("#E8C48A");

}  // namespace

// Built back to front around x = 50: cap, glass, lighter inside, marble, label, bubbles, shine.
// Later parts cover earlier ones, so the order of the calls matters. The glass starts at y 15 and
// so overlaps the cap, which ends at y 16.
void drawRamuneBottle(Pen& p, const Color& glass, const Color& cap, bool bubbles) {
    Canvas& c = p.c;
    c.roundRect(42.5, 5, 15, 11, 3);
    p.body(cap);
    // Each pair is a height and the half-width of the glass there. The neck swells to 11.5 at y
    // 33, where the marble of radius 6.8 sits, and pinches to 8 just below it.
    shape::lathe(c, 50,
                 {{15, 6},
                  {22, 6},
                  {27, 8},
                  {33, 11.5},
                  {39, 8},
                  {45, 10.5},
                  {53, 16},
                  {62, 16.5},
                  {91, 16.5}});
    p.body(glass.withAlpha(0.92));
    // The same profile drawn 2 units further in (14.5 against 16.5) and ending 3 units higher, so
    // a rim of plain glass stays visible around the lighter inside.
    shape::lathe(c, 50, {{55, 14}, {62, 14.5}, {88, 14.5}});
    c.fill(kWhite.withAlpha(0.3));
    // The marble that seals the bottle, caught in the neck.
    c.circle(50, 33, 6.8);
    p.body(hex("#EEF9FC"));
    p.shine(48, 31, 2.2, 1.5, 0.95);
    // The label spans 50 ± 15.8, just inside the glass at 50 ± 16.5. If the bottle's lower
    // half-width changes, this has to follow.
    c.rect(34.2, 64, 31.6, 12);
    c.fill(cap.withAlpha(0.9));
    c.moveTo(36, 71);
    c.curveTo(42, 66, 46, 75, 52, 70);
    c.curveTo(57, 66, 60, 74, 64, 69);
    c.stroke(kWhite, 1.8);
    // Three bubbles lie below the label, which ends at y 76, and one above its top at y 64, so
    // none of them lands on the label.
    if (bubbles) {
        for (auto [x, y, r] : List<XYR>{
                 {44.0, 83.0, 1.7}, {56.0, 79.0, 1.3}, {52.0, 86.0, 1.0}, {47.0, 56.0, 1.2}}) {
            c.circle(x, y, r);
            c.fill(kWhite.withAlpha(0.8));
        }
    }
    p.shine(40, 76, 1.8, 11, 0.55);
    p.shine(45.5, 24, 1, 3, 0.6);
}

namespace {

// Traces the cup from the left rim across to the right rim, down to the foot and back up. The rim
// is at y 56 and shavedIce reaches down to 57, so the cup has to be drawn first for the ice to sit
// over its edge.
void kakigoriCup(Pen& p, const Color& cup) {
    Canvas& c = p.c;
    c.moveTo(22, 56);
    c.lineTo(78, 56);
    c.curveTo(76, 70, 66, 78, 58, 79);
    c.lineTo(60, 88);
    c.lineTo(40, 88);
    c.lineTo(42, 79);
    c.curveTo(34, 78, 24, 70, 22, 56);
    c.closePath();
    p.body(cup);
    c.ellipse(50, 89, 16, 3.5);
    p.flat(cup);
    p.shine(31, 62, 2.5, 4, 0.7);
}

// Only the peak and shoulders follow top; the sides at y 44 and the base at 57 are fixed. With top
// = 18 the ice peaks at 18 with shoulders at 24, and the syrup peaks at 20 with shoulders at 28.
// Keep top well under 38, where the shoulders would sink to the level of the sides.
void shavedIce(Pen& p, const Color& syrup, double top) {
    Canvas& c = p.c;
    shape::blob(c,
                {{20, 57}, {26, 44}, {36, top + 6}, {50, top}, {64, top + 6}, {74, 44}, {80, 57}});
    p.body(hex("#FBFDFF"));
    // Syrup soaking down from the top.
    shape::blob(c, {{26, 50},
                    {32, top + 10},
                    {50, top + 2},
                    {68, top + 10},
                    {74, 50},
                    {62, 54},
                    {52, 48},
                    {42, 54}});
    // The syrup's wavy lower edge stays between y 48 and 54, above the ice's base at 57, so a
    // white band remains under it. The alpha lets some of the ice show through.
    c.fill(syrup.withAlpha(0.85));
    for (auto [x, y] : List<XY>{{30.0, 46.0}, {44.0, 40.0}, {58.0, 44.0}, {68.0, 50.0}}) {
        c.circle(x, y, 1.2);
        c.fill(kWhite.withAlpha(0.9));
    }
}

}  // namespace

// Registers one drawing per name. The lambdas capture nothing, so they hold no reference to this
// function's locals. Each one puts down its shadow first, so that the food covers it, and works in
// units where x = 50 is the middle. Colours taken from the Tint can vary; those written as plain
// hex stay the same.
void addFoodSubjects(ThingPainter& painter) {
    painter.add("ramune", [](Pen& p, const Tint& t) {
        p.shadow(50, 92, 20);
        drawRamuneBottle(p, t.main("#A8DCEB"), t.second("#3E7FC1"), true);
    });

    painter.add("popsicle", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color ice = t.main("#8FD3F4");
        p.shadow(50, 93, 16);
        // The stick goes first: it starts at y 60 and the bar reaches down to 70, so the bar hides
        // its top 10 units and the stick seems to run inside.
        c.roundRect(44.5, 60, 11, 33, 5);
        p.body(kWood);
        c.roundRect(29, 8, 42, 62, 15);
        p.body(ice);
        // A drip running down and the frost of the cold bar.
        shape::blob(c, {{60, 66}, {64, 66}, {64, 76}, {62, 79}, {60, 76}});
        // The drip starts at y 66, inside the bar that ends at 70, and has the bar's colour, so
        // the two join without a gap.
        p.flat(ice);
        c.moveTo(34, 30);
        c.lineTo(66, 30);
        c.moveTo(34, 48);
        c.lineTo(66, 48);
        c.stroke(kWhite.withAlpha(0.5), 2);
        p.shine(37, 26, 3, 10, 0.65);
        c.circle(62, 16, 1.5);
        c.fill(kWhite.withAlpha(0.8));
    });

    painter.add("onigiri", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        p.shadow(50, 90, 34);
        shape::blob(
            c, {{50, 12}, {66, 34}, {84, 66}, {80, 85}, {50, 89}, {20, 85}, {16, 66}, {34, 34}});
        p.body(hex("#FFFDF6"));
        // The seaweed ends at y 89, the same as the lowest point of the rice. The grains further
        // down all have their centres above its top at y 58, so they fall on rice.
        c.roundRect(35, 58, 30, 31, 3);
        p.flat(t.main("#2F3B36"));
        c.moveTo(38, 62);
        c.lineTo(38, 86);
        c.stroke(hex("#4B5A52"), 1.2);
        for (auto [x, y] :
             List<XY>{{40.0, 36.0}, {56.0, 30.0}, {30.0, 56.0}, {70.0, 52.0}, {60.0, 44.0}}) {
            c.ellipse(x, y, 1.2, 0.8);
            c.fill(hex("#E8DCC8"));
        }
        p.shine(40, 32, 3, 6, 0.7);
    });

    painter.add("flask", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color body = t.main("#7FB8D8"), cap = t.second("#F2A04D");
        p.shadow(50, 92, 22);
        // The shoulder strap, looped behind.
        c.moveTo(34, 24);
        // The strap ends at y 24, inside the area of the cap (y 16 to 31), which is drawn later
        // and hides both ends. The middle of the curve rises to y 9, clear of the cap's top.
        c.curveTo(20, 4, 80, 4, 66, 24);
        p.edge(body, 1.8);
        c.moveTo(34, 24);
        c.curveTo(20, 4, 80, 4, 66, 24);
        c.stroke(hex("#E86F5A"), 2.4);
        c.roundRect(31, 28, 38, 62, 13);
        p.body(body);
        // The cap reaches 3 units below the top of the body at y 28 and is drawn after it, so it
        // looks pushed over the neck.
        c.roundRect(33, 16, 34, 15, 5);
        p.body(cap);
        // The window that shows the barley tea inside.
        c.roundRect(40, 42, 7, 38, 3.5);
        p.flat(hex("#C98A3E"));
        p.shine(42.5, 50, 1, 5, 0.7);
        c.circle(58, 60, 7);
        p.flat(kWhite);
        p.letters("茶", 58, 64, 10, hex("#5A7A3A"));
        p.shine(36, 40, 1.8, 8, 0.5);
    });

    painter.add("watermelon", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color rind = t.main("#5DAE5A");
        p.shadow(50, 90, 32);
        c.circle(50, 55, 34);
        p.body(rind);
        // The stripes run down to y 94 while the fruit ends at 89, so they are clipped to a circle
        // one unit smaller than the rind. The restore takes the clip away again before the outline
        // is redrawn over the stripe ends.
        c.save();
        c.circle(50, 55, 33);
        c.clip();
        for (int i = -2; i <= 2; ++i) {
            double x = 50 + i * 14;
            c.moveTo(x, 18);
            for (int k = 1; k <= 8; ++k) {
                // Odd steps swing right and even ones left by 3.5, and i * k * 0.6 spreads the
                // outer stripes as they go down. For i = 2 the stripe starts at x 78 and ends at
                // 78 - 3.5 + 9.6 = 84.1; for i = 0 it stays between 46.5 and 53.5.
                c.lineTo(x + ((k % 2) ? 3.5 : -3.5) + i * k * 0.6, 18 + k * 9.5);
            }
        }
        c.stroke(hex("#24502A"), 4);
        c.restore();
        c.circle(50, 55, 34);
        p.edge(rind);
        c.moveTo(50, 22);
        c.curveTo(50, 16, 56, 14, 58, 17);
        p.edge(hex("#8A6A3A"), 1.6);
        p.shine(35, 38, 6, 4, 0.45);
    });

    painter.add("watermelon_split", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color flesh = t.main("#F0505A"), rind = t.second("#4E9E4A");
        p.shadow(50, 88, 40);
        // The stick that split it, lying behind.
        c.save();
        // Moving the origin to the stick's middle before turning makes it tilt about its own
        // centre. The restore is needed so that the pieces start again from the untilted axes.
        c.translate(50, 84);
        c.rotate(-0.12);
        c.roundRect(-38, -3.5, 76, 7, 3.5);
        p.body(kWood.darker(0.1));
        c.restore();
        struct Piece {
            double x, y, angle;
        };
        // Both halves share one drawing in local units, with the origin in the middle of the cut
        // and the round side facing down. Only the place and the tilt differ.
        for (const Piece& piece : {Piece{30, 66, -0.45}, Piece{71, 64, 0.5}}) {
            c.save();
            c.translate(piece.x, piece.y);
            c.rotate(piece.angle);
            double r = 22;
            c.moveTo(r, 0);
            c.arc(0, 0, r, 0, M_PI);
            // The jagged cut runs from left to right, up to -5 on odd steps and down to 1 on even
            // ones. The first point is at x = -22 + 6.3 = -15.7 and the seventh at (22, -5), from
            // where closePath returns to the start at (22, 0).
            for (int i = 1; i <= 7; ++i) c.lineTo(-r + i * r * 2 / 7, (i % 2) ? -5 : 1);
            c.closePath();
            p.body(flesh);
            // newPath leaves no earlier point for the arc to be joined to. The rind is a 5-wide
            // stroke at radius 19.5, covering 17 to 22 and so ending at the piece's edge; the pale
            // stroke at radius 16 covers 15 to 17 and meets it without a gap.
            c.newPath();
            c.arc(0, 0, r - 2.5, 0.05, M_PI - 0.05);
            c.stroke(rind, 5);
            c.newPath();
            c.arc(0, 0, r - 6, 0.1, M_PI - 0.1);
            c.stroke(hex("#FBEFD0"), 2);
            // The seed centres lie within 15 of the origin, inside the pale band; the furthest,
            // (5, 14), is about 14.9 away. Moving them out would put them on the rind.
            for (auto [sx, sy] :
                 List<XY>{{-9.0, 5.0}, {0.0, 9.0}, {9.0, 5.0}, {-4.0, 13.0}, {5.0, 14.0}}) {
                c.ellipse(sx, sy, 1.2, 2);
                c.fill(hex("#2A1E1A"));
            }
            c.restore();
        }
        // The crack it made.
        for (auto [x1, y1, x2, y2] : List<XYXY>{
                 {50.0, 30.0, 50.0, 42.0}, {38.0, 34.0, 43.0, 44.0}, {62.0, 34.0, 57.0, 44.0}}) {
            c.moveTo(x1, y1);
            c.lineTo(x2, y2);
        }
        c.stroke(hex("#F2A04D"), 2.5);
    });

    painter.add("grilled_corn", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        p.shadow(50, 93, 18);
        c.save();
        // From here the corn is drawn upright around its own origin, and the rotation tilts all of
        // it together. The stick starts at y 22 and the cob drawn over it ends at 26, which hides
        // the joint.
        c.translate(50, 52);
        c.rotate(0.35);
        c.roundRect(-4.5, 22, 9, 24, 4);
        p.body(kWood);
        c.roundRect(-15, -40, 30, 66, 15);
        p.body(t.main("#F6C84B"));
        // This inner save holds only the clip to the cob, so its restore keeps the tilt. The
        // kernel lines run the full width and would stick out at the rounded ends: at y -36 the
        // cob is only about 10 to each side, not 15.
        c.save();
        c.roundRect(-15, -40, 30, 66, 15);
        c.clip();
        for (double y = -36; y < 26; y += 6) {
            c.moveTo(-15, y);
            c.lineTo(15, y);
        }
        // The steps are whole numbers, which a double holds exactly, so the last column at x = 10
        // is reached.
        for (double x = -10; x <= 10; x += 5) {
            c.moveTo(x, -40);
            c.lineTo(x, 26);
        }
        c.stroke(hex("#D9A030"), 1.1);
        // The third number is the horizontal radius here; the vertical one is 4 for each mark.
        for (auto [x, y, rx] : List<XYR>{
                 {-6.0, -20.0, 6.0}, {5.0, -4.0, 7.0}, {-4.0, 12.0, 6.0}, {6.0, -30.0, 4.0}}) {
            c.ellipse(x, y, rx, 4);
            c.fill(hex("#9A5A24").withAlpha(0.75));
        }
        c.restore();
        // The outline is laid out again because the lines and scorch marks were painted over the
        // inner half of the first one.
        c.roundRect(-15, -40, 30, 66, 15);
        p.edge(hex("#F6C84B"));
        p.shine(-8, -22, 2, 10, 0.5);
        c.restore();
    });

    painter.add("bento", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color box = t.main("#C8553D");
        p.shadow(50, 86, 40);
        c.roundRect(12, 24, 76, 58, 9);
        p.body(box);
        c.roundRect(17, 29, 66, 48, 6);
        p.flat(hex("#F8EEDC"));
        // Rice with a pickled plum, then the side dishes.
        c.roundRect(19, 31, 30, 44, 4);
        p.flat(hex("#FFFFFF"));
        // The plum sits at the exact middle of the rice: 19 + 30 / 2 = 34 and 31 + 44 / 2 = 53.
        // Move the two together.
        c.circle(34, 53, 5);
        p.body(hex("#D93A4A"));
        c.rect(49, 31, 2, 44);
        c.fill(hex("#6FBF5A"));
        for (int i = 0; i < 3; ++i) {
            // A step of 8.5 with a width of 8 leaves half a unit between slices. The third ends at
            // 54 + 17 + 8 = 79, inside the lining that ends at 83.
            c.roundRect(54 + i * 8.5, 34, 8, 13, 2);
            p.body(hex("#F8D458"));
        }
        c.moveTo(56, 38);
        c.lineTo(60, 38);
        c.stroke(hex("#E8B030"), 1);
        // A little octopus sausage.
        c.moveTo(60, 66);
        // The arc makes the round head and ends at (70, 62). The loop then walks back to the left
        // from x 70 to 60, alternating between y 68 and 72 to make the legs, and closePath returns
        // to (60, 66).
        c.arc(64, 62, 6, M_PI, 0);
        for (int i = 0; i <= 4; ++i) c.lineTo(70 - i * 2.5, (i % 2) ? 72 : 68);
        c.closePath();
        p.body(hex("#E8504A"));
        for (auto [x, y] : List<XY>{{76.0, 56.0}, {79.0, 62.0}, {75.0, 67.0}}) {
            c.circle(x, y, 4.2);
        }
        // Filled once after the loop, so the three overlapping circles form a single clump.
        p.flat(hex("#5AA84A"));
        p.shine(22, 32, 6, 1.6, 0.45);
    });

    painter.add("kakigori_special", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        p.shadow(50, 93, 20);
        kakigoriCup(p, hex("#D8EEF6").withAlpha(0.95));
        // The ice has to come after the cup and before the extra syrups, the milk and the cherry,
        // which all lie on top of it.
        shavedIce(p, t.main("#4AA8E8"), 18);
        // Three syrups, sweet milk and a cherry: the shop's own.
        shape::blob(c, {{56, 26}, {70, 32}, {76, 48}, {66, 50}, {60, 38}});
        c.fill(hex("#F6D24A").withAlpha(0.9));
        shape::blob(c, {{24, 46}, {30, 32}, {40, 26}, {40, 38}, {34, 50}});
        c.fill(hex("#F05A6A").withAlpha(0.85));
        c.moveTo(30, 40);
        c.curveTo(40, 34, 52, 42, 66, 34);
        c.stroke(hex("#FFF8E8"), 3);
        // The stalk starts at y 14, inside the cherry (centre y 16, radius 5). Drawing the cherry
        // afterwards hides that end.
        c.moveTo(52, 14);
        c.curveTo(54, 8, 60, 6, 62, 4);
        p.edge(hex("#5AA84A"), 1.4);
        c.circle(52, 16, 5);
        p.body(hex("#E8304A"));
        p.shine(50.5, 14.5, 1.4, 1, 0.9);
        c.save();
        c.translate(72, 30);
        c.rotate(0.5);
        c.roundRect(-2, -20, 4, 26, 2);
        p.flat(hex("#F29C9C"));
        c.restore();
    });

    painter.add("kakigori_strawberry", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        p.shadow(50, 93, 20);
        kakigoriCup(p, hex("#FFFFFF"));
        c.moveTo(30, 64);
        c.lineTo(70, 64);
        c.stroke(hex("#F05A6A"), 3);
        // The peak is lower here than in the special, 24 instead of 18, to make room for the
        // strawberry, which spans y 14 to 32 and so sinks 8 units into the ice.
        shavedIce(p, t.main("#F0405A"), 24);
        // The strawberry on top.
        shape::blob(c, {{50, 32}, {56, 24}, {58, 16}, {50, 14}, {42, 16}, {44, 24}});
        p.body(hex("#E8304A"));
        for (auto [x, y] : List<XY>{{47.0, 20.0}, {53.0, 20.0}, {50.0, 26.0}}) {
            c.ellipse(x, y, 0.6, 1);
            c.fill(hex("#FFE8A0"));
        }
        c.polygon({{43, 15}, {47, 11}, {50, 14}, {53, 11}, {57, 15}, {50, 16}});
        p.flat(hex("#5AA84A"));
    });

    painter.add("takoyaki", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        p.shadow(50, 88, 42);
        c.polygon({{10, 44}, {90, 44}, {82, 84}, {18, 84}});
        p.body(t.second("#E8C48A"));
        c.polygon({{15, 47}, {85, 47}, {79, 80}, {21, 80}});
        c.fill(hex("#D9AE70"));
        Color ball = t.main("#C88A4A");
        // The back row is drawn first so that the front one overlaps it: the back balls end at 52
        // + 10 = 62 and the front ones start at 68 - 11 = 57.
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 3; ++i) {
                double x = 30 + i * 20, y = row ? 68 : 52, r = row ? 11 : 10;
                c.circle(x, y, r);
                p.body(ball);
                // The sauce is placed relative to x, y and r, so it fits both ball sizes. Sauce,
                // mayonnaise and green flecks follow the ball at once, which lets a later ball
                // cover the toppings of an earlier one as well.
                shape::blob(c, {{x - r + 2, y - 1},
                                {x - 3, y - r + 1},
                                {x + r - 2, y - 3},
                                {x + r - 3, y + 2},
                                {x, y + 1}});
                c.fill(hex("#5A2E1E"));
                c.moveTo(x - 6, y - 3);
                c.lineTo(x - 2, y - 6);
                c.lineTo(x + 2, y - 2);
                c.lineTo(x + 6, y - 5);
                c.stroke(hex("#FFF8E0"), 1.4);
                for (auto [dx, dy] : List<XY>{{-3.0, 2.0}, {3.0, -1.0}, {1.0, 4.0}}) {
                    c.circle(x + dx, y + dy - 4, 0.9);
                    c.fill(hex("#5AA84A"));
                }
            }
        }
        c.save();
        c.translate(72, 60);
        c.rotate(0.4);
        c.rect(-1, -36, 2, 30);
        p.flat(kWood);
        c.restore();
    });

    painter.add("grilled_squid", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color squid = t.main("#D9884A");
        p.shadow(50, 94, 14);
        c.rect(48.5, 10, 3, 84);
        p.flat(kWood);
        c.save();
        c.translate(50, 0);
        // Tentacles below the body.
        for (int i = -3; i <= 3; ++i) {
            // In C++ i % 2 is -1 for negative odd i, so the bend mirrors itself: the second
            // control point is at 18.5 for i = 3 and at -18.5 for i = -3.
            c.moveTo(i * 3.2, 58);
            c.curveTo(i * 4.5, 66, i * 5.5 + 2 * (i % 2), 72, i * 6, 80);
        }
        // All tentacles get the wide dark stroke first and the narrow light one after, which
        // leaves a line of (4.6 - 2.6) / 2 = 1 unit on each side. Doing both per tentacle would
        // draw dark lines across neighbours. The two loops must build the same curves.
        c.stroke(lineFor(squid), 4.6);
        for (int i = -3; i <= 3; ++i) {
            c.moveTo(i * 3.2, 58);
            c.curveTo(i * 4.5, 66, i * 5.5 + 2 * (i % 2), 72, i * 6, 80);
        }
        c.stroke(squid, 2.6);
        // The mantle with its fins on top.
        shape::blob(
            c, {{0, 6}, {16, 22}, {12, 28}, {14, 52}, {0, 62}, {-14, 52}, {-12, 28}, {-16, 22}});
        p.body(squid);
        for (double y : {30.0, 40.0, 50.0}) {
            // The marks reach 11 to each side, just inside the mantle's narrowest half-width of 12
            // at y 28.
            c.moveTo(-11, y);
            c.lineTo(11, y - 4);
        }
        c.stroke(hex("#7A3A1A").withAlpha(0.7), 2);
        p.shine(-6, 30, 2, 8, 0.45);
        c.restore();
    });

    painter.add("cucumber", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        p.shadow(50, 90, 30);
        // The third number is the side of an ice cube, not a radius. The highlight scales with it:
        // for s = 12 it is moved by 2.4 and measures 2 by 1.5.
        for (auto [x, y, s] : List<XYR>{{28.0, 80.0, 12.0}, {66.0, 82.0, 11.0}}) {
            c.roundRect(x - s / 2, y - s / 2, s, s, 2.5);
            p.body(hex("#DDF3FA").withAlpha(0.9));
            p.shine(x - s / 5, y - s / 5, s / 6, s / 8, 0.9);
        }
        c.save();
        c.translate(50, 50);
        c.rotate(-0.7);
        c.rect(-1.5, 14, 3, 40);
        p.flat(kWood);
        // Drawn after the stick, which starts at y 14, so the cucumber's lower end at y 22 hides
        // the first 8 units of it.
        c.roundRect(-10, -44, 20, 66, 10);
        p.body(t.main("#4E9A3E"));
        for (auto [x, y] : List<XY>{{-5.0, -30.0},
                                    {4.0, -18.0},
                                    {-3.0, -4.0},
                                    {5.0, 8.0},
                                    {-5.0, 14.0},
                                    {3.0, -36.0}}) {
            c.circle(x, y, 1);
            c.fill(hex("#CFE8A0"));
        }
        p.shine(-5, -20, 1.6, 14, 0.5);
        c.restore();
        // The drops come after the restore, so they hang upright instead of following the
        // cucumber's tilt.
        for (auto [x, y] : List<XY>{{74.0, 24.0}, {80.0, 34.0}, {20.0, 40.0}}) {
            shape::blob(c, {{x, y - 4}, {x + 2.5, y + 1}, {x, y + 3}, {x - 2.5, y + 1}});
            p.flat(hex("#BDE6F6"));
        }
    });

    painter.add("cotton_candy", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color floss = t.main("#F8B8D0");
        p.shadow(50, 94, 12);
        c.rect(48.5, 50, 3, 44);
        p.flat(kWood);
        for (auto [x, y, r] : List<XYR>{{50.0, 34.0, 26.0},
                                        {30.0, 40.0, 14.0},
                                        {70.0, 40.0, 14.0},
                                        {38.0, 20.0, 14.0},
                                        {62.0, 20.0, 14.0},
                                        {50.0, 52.0, 12.0}}) {
            c.circle(x, y, r);
        }
        p.body(floss);
        // The same centres with each radius one smaller (26 to 25, 14 to 13, 12 to 11). This
        // lighter layer covers what was drawn where the puffs overlap and leaves a rim of one unit
        // around the cluster. Change both tables together.
        for (auto [x, y, r] : List<XYR>{{50.0, 34.0, 25.0},
                                        {30.0, 40.0, 13.0},
                                        {70.0, 40.0, 13.0},
                                        {38.0, 20.0, 13.0},
                                        {62.0, 20.0, 13.0},
                                        {50.0, 52.0, 11.0}}) {
            c.circle(x, y, r);
        }
        c.fill(floss.lighter(0.15));
        for (auto [x, y, r] : List<XYR>{{42.0, 30.0, 7.0}, {58.0, 38.0, 6.0}, {50.0, 22.0, 5.0}}) {
            // Without newPath an arc could be joined to an earlier point. The sweep from 0.3 to
            // 4.2 radians, about 223 degrees, leaves each curl open.
            c.newPath();
            c.arc(x, y, r, 0.3, 4.2);
            c.stroke(kWhite.withAlpha(0.8), 1.6);
        }
    });

    painter.add("tokoroten", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        p.shadow(50, 90, 34);
        c.moveTo(14, 52);
        c.curveTo(16, 76, 32, 86, 50, 86);
        c.curveTo(68, 86, 84, 76, 86, 52);
        c.closePath();
        p.body(hex("#CFEAF2").withAlpha(0.95));
        // The horizontal radius of 36 spans x 14 to 86, exactly the ends of the bowl's flat top
        // edge, so the ellipse turns that edge into a round opening.
        c.ellipse(50, 52, 36, 9);
        p.flat(hex("#7A5A3A").withAlpha(0.8));
        // The clear strands piled up in the vinegar.
        Color strand = t.main("#EEF6E8");
        for (int i = 0; i < 9; ++i) {
            double x = 22 + i * 7;
            c.moveTo(x, 54);
            // i % 3 lets the tops end at y 28, 31 or 34 in turn, so the pile looks uneven. The
            // second loop has to repeat these numbers, since it lays the light stroke over the
            // dark one.
            c.curveTo(x + 8, 40, x - 6, 34, x + 4, 28 + (i % 3) * 3);
        }
        c.stroke(lineFor(strand), 4.5);
        for (int i = 0; i < 9; ++i) {
            double x = 22 + i * 7;
            c.moveTo(x, 54);
            c.curveTo(x + 8, 40, x - 6, 34, x + 4, 28 + (i % 3) * 3);
        }
        c.stroke(strand, 2.6);
        for (auto [x, y] : List<XY>{{40.0, 30.0}, {54.0, 27.0}, {62.0, 33.0}}) {
            c.rect(x, y, 6, 2);
            c.fill(hex("#2F3B36"));
        }
        c.circle(66, 46, 3);
        p.flat(hex("#F2C84B"));
        p.shine(24, 66, 2, 6, 0.6);
    });

    painter.add("mizuyokan", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color bean = t.main("#7A2E34");
        p.shadow(50, 86, 38);
        c.ellipse(50, 72, 40, 14);
        p.body(hex("#FFFFFF"));
        c.ellipse(50, 72, 30, 9);
        c.stroke(hex("#8FB8D8"), 1.5);
        // A bamboo leaf under the cake.
        shape::blob(c, {{16, 70}, {40, 62}, {80, 60}, {44, 72}});
        p.flat(hex("#6FBF5A"));
        // The three faces of the block share their corners: (44, 54) belongs to all of them, and
        // each upright edge is 20 tall. Moving a corner means changing it in every face that uses
        // it, or gaps appear. The top is lighter and the left side darker to give depth.
        c.polygon({{32, 46}, {62, 40}, {74, 48}, {44, 54}});
        p.body(bean.lighter(0.2));
        c.polygon({{32, 46}, {44, 54}, {44, 74}, {32, 66}});
        p.body(bean.darker(0.1));
        c.polygon({{44, 54}, {74, 48}, {74, 68}, {44, 74}});
        p.body(bean);
        p.shine(56, 47, 7, 1.5, 0.5);
        p.shine(50, 60, 2, 6, 0.3);
        c.save();
        c.translate(70, 34);
        c.rotate(0.6);
        c.roundRect(-1.6, -18, 3.2, 34, 1.6);
        p.flat(hex("#C8A06A"));
        c.restore();
    });

    painter.add("curry", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        p.shadow(50, 84, 42);
        c.ellipse(50, 60, 42, 24);
        p.body(hex("#FFFFFF"));
        c.ellipse(50, 60, 42, 24);
        c.stroke(t.second("#3E7FC1"), 3);
        c.ellipse(50, 60, 33, 17);
        c.stroke(hex("#E8EEF2"), 1.5);
        shape::blob(c, {{20, 62}, {26, 48}, {42, 44}, {50, 52}, {46, 70}, {30, 74}});
        p.body(hex("#FFFDF6"));
        Color roux = t.main("#C8782A");
        // The roux starts at x 44 and the rice ends at x 50, so drawing it second lets it run over
        // the edge of the rice.
        shape::blob(c, {{46, 50}, {62, 44}, {80, 52}, {78, 68}, {60, 76}, {44, 70}});
        p.body(roux);
        for (auto [x, y, r, col] : List<XYRC>{{56.0, 56.0, 4.0, "#F2903A"},
                                              {68.0, 52.0, 3.5, "#F6D47A"},
                                              {64.0, 66.0, 4.0, "#8A4A2A"},
                                              {72.0, 62.0, 3.0, "#F2903A"},
                                              {52.0, 66.0, 3.5, "#F6D47A"}}) {
            // r is half the width, and the height is four fifths of the width: r = 4 gives a piece
            // 8 by 6.4 with corners of 2.
            c.roundRect(x - r, y - r * 0.8, r * 2, r * 1.6, r * 0.5);
            p.flat(hex(col));
        }
        // The spoon.
        c.save();
        c.translate(30, 40);
        c.rotate(-0.6);
        c.ellipse(0, 0, 6, 4);
        p.body(hex("#D8DEE6"));
        // The handle starts at x 4, inside the spoon's bowl of radius 6, so no gap shows between
        // them.
        c.roundRect(4, -1.5, 26, 3, 1.5);
        p.body(hex("#D8DEE6"));
        c.restore();
    });
}

}  // namespace artgen
