// Treasures and secrets: shells, marbles, maps, tickets, keepsakes.

#include <array>
#include <cmath>

#include "FigurePainter.h"
#include "MangaMarks.h"
#include "ThingPainter.h"

namespace artgen {

namespace {

Color hex(const char* text) {
    return Color::hex(text);
}

const Color kWhite = Color::hex("#FFFFFF");
const Color kInk = Color::hex("#5A3A2A");
const Color kGold = Color::hex("#F2C84B");

// A thin oval shell with its growth rings, hinge at the bottom.
void shell(Pen& p, const Color& pink, double cx, double cy, double r) {
    Canvas& c = p.c;
    // Each point is a fraction of r around (cx, cy), mirrored about cx, so the outline keeps its
    // proportions at r 30 in pink_shell and r 20 in shell_brooch. The 0.9 ring stroke is fixed and
    // does not grow with r.
    shape::blob(c, {{cx, cy - r},
                    {cx + r * 0.9, cy - r * 0.5},
                    {cx + r, cy + r * 0.3},
                    {cx + r * 0.3, cy + r * 0.85},
                    {cx, cy + r * 0.8},
                    {cx - r * 0.3, cy + r * 0.85},
                    {cx - r, cy + r * 0.3},
                    {cx - r * 0.9, cy - r * 0.5}});
    p.body(pink);
    for (double k : {0.35, 0.6, 0.85}) {
        // Cairo joins an arc to an existing current point with a straight line, so the path is
        // emptied first; otherwise a stray line could run into the ring.
        c.newPath();
        c.save();
        c.translate(cx, cy + r * 0.8);
        c.scale(1, 0.95);
        // The rings share the hinge as their centre and sweep from 216 to 324 degrees, which is
        // the upper fan because y grows downward. With r 30 the radii come to 16.8, 28.8 and 40.8.
        c.arc(0, 0, r * 1.6 * k, M_PI * 1.2, M_PI * 1.8);
        // Cairo keeps the path through a restore, so the ring stays slightly flattened while the
        // pen that strokes it is no longer squashed by the 0.95 scale.
        c.restore();
        c.stroke(pink.darker(0.15), 0.9);
    }
    p.shine(cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.15, 0.7);
}

// The clear flag picks between two kinds of glass: a twisted band in the swirl colour, or a pale
// blue disc set off-centre. With clear set, swirl is not read, so the white that ramune_marble
// passes has no effect on the picture.
void marble(Pen& p, double cx, double cy, double r, const Color& swirl, bool clear) {
    Canvas& c = p.c;
    c.circle(cx, cy, r);
    p.body(clear ? hex("#DDF3F8").withAlpha(0.9) : hex("#EEF8FA").withAlpha(0.95));
    if (!clear) {
        // A twisted band of colour through the glass, as in the shop's marbles.
        c.save();
        // Clipping half of p.line short of the rim keeps the band from painting over the marble's
        // edge.
        c.circle(cx, cy, r - p.line * 0.5);
        c.clip();
        c.translate(cx, cy);
        c.rotate(-0.5);
        // The band is laid out around the marble's centre and deliberately overshoots: the corner
        // at (r, -0.28r) lies about 1.04r out, and the clip trims it to the circle.
        shape::blob(c, {{-r, -r * 0.12},
                        {-r * 0.45, -r * 0.42},
                        {r * 0.15, -r * 0.1},
                        {r, -r * 0.28},
                        {r, r * 0.1},
                        {r * 0.35, r * 0.3},
                        {-r * 0.25, r * 0.06},
                        {-r, r * 0.22}});
        c.fill(swirl.withAlpha(0.9));
        // This drops the clip together with the tilt, so the highlights below are placed in the
        // caller's coordinates and stay at the upper left and lower right.
        c.restore();
    } else {
        c.circle(cx + r * 0.2, cy + r * 0.25, r * 0.55);
        c.fill(hex("#8FD3E8").withAlpha(0.35));
    }
    p.shine(cx - r * 0.35, cy - r * 0.38, r * 0.28, r * 0.18, 0.95);
    c.circle(cx + r * 0.4, cy + r * 0.45, r * 0.08);
    c.fill(kWhite);
}

}  // namespace

// Draws the watch at fixed coordinates around (50, 56), so a caller who wants it elsewhere or
// smaller has to transform the canvas first, as ramune_marble does for its bottle. It casts no
// shadow; magic_watch lays one down before calling it.
void drawPocketWatch(Pen& p, const Color& gold, const Color& face) {
    Canvas& c = p.c;
    c.moveTo(50, 16);
    c.curveTo(70, 4, 92, 20, 84, 40);
    c.stroke(gold.darker(0.2), 2.2);
    c.circle(50, 14, 5);
    // The ring is stroked twice, 4.5 wide in the line colour and then 2.5 wide in gold, which
    // leaves a dark border of 1 unit on either side of the gold.
    c.stroke(lineFor(gold), 4.5);
    c.circle(50, 14, 5);
    c.stroke(gold, 2.5);
    // The neck spans y 18 to 26 and the case starts at y 24, so drawing the case afterwards hides
    // the joint.
    c.roundRect(45, 18, 10, 8, 2);
    p.body(gold);
    c.circle(50, 56, 32);
    p.body(gold);
    c.circle(50, 56, 25);
    p.body(face);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        // Hour marks run out to radius 23, inside the face's 25. Where i is 0, 3, 6 or 9 the
        // remainder is 0 and the mark starts at 18, giving 5 units of length instead of 2. Index 0
        // points to three o'clock.
        double r0 = i % 3 ? 21 : 18;
        c.moveTo(50 + std::cos(a) * r0, 56 + std::sin(a) * r0);
        c.lineTo(50 + std::cos(a) * 23, 56 + std::sin(a) * 23);
    }
    c.stroke(kInk, 1.4);
    // Both hands go into one path. The longer points straight up, 18 units; the shorter ends at
    // (62, 62), about 27 degrees below three o'clock, so the watch shows roughly four.
    c.moveTo(50, 56);
    c.lineTo(50, 38);
    c.moveTo(50, 56);
    c.lineTo(62, 62);
    c.stroke(kInk, 2.4);
    c.circle(50, 56, 2.5);
    c.fill(kInk);
    p.shine(36, 42, 5, 3, 0.6);
}

// Registers one drawing per subject name. The lambdas capture nothing, so they depend on no local
// of this function and can run after it returns. Drawings are laid out for a square of about 100
// units and build up from back to front, so moving a block changes what covers what. Colours
// written as plain hex ignore the Tint; those taken through t.main and t.second are the ones it
// can affect.
void addTreasureSubjects(ThingPainter& painter) {
    painter.add("girls_manga", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color cover = t.main("#F7B7CF");
        p.shadow(50, 92, 32);
        c.save();
        // Moving the origin to the middle of the book before rotating makes it tilt about its own
        // centre, by roughly 4.6 degrees, and lets everything printed on the cover tilt with it.
        c.translate(50, 52);
        c.rotate(-0.08);
        c.rect(-26, -36, 56, 76);
        p.flat(kWhite);
        // The cover has the same size as the white block but sits 4 units further left and 2
        // higher, so strips of page show at the right and bottom.
        c.rect(-30, -38, 56, 76);
        p.body(cover);
        c.rect(-30, -38, 7, 76);
        c.fill(cover.darker(0.15));
        // The heroine with starry eyes.
        c.circle(2, -6, 17);
        // The hair disc has radius 17 and the face 13, with the face 2 units lower: 6 units of
        // hair show above it and 2 below.
        p.flat(hex("#6B4A3A"));
        c.circle(2, -4, 13);
        p.flat(hex("#FBE0CC"));
        // The fringe is the area between two arcs from temple to temple. It has to follow the
        // face, since it covers the forehead.
        c.moveTo(-12, -10);
        c.curveTo(-6, -22, 12, -22, 16, -8);
        c.curveTo(8, -14, -4, -14, -12, -10);
        c.fill(hex("#6B4A3A"));
        for (double side : {-1.0, 1.0}) {
            // Eye centres mirror about x 2, landing at -3.5 and 7.5. The two white glints use
            // offsets that are not multiplied by side, so both eyes catch the light from the same
            // direction.
            c.ellipse(2 + side * 5.5, -3, 3.6, 4.8);
            c.fill(hex("#5A4AA8"));
            c.circle(2 + side * 5.5 - 1, -4.5, 1.6);
            c.fill(kWhite);
            c.circle(2 + side * 5.5 + 1.2, -1.5, 0.8);
            c.fill(kWhite);
        }
        c.moveTo(0, 4);
        c.curveTo(1.5, 5.5, 2.5, 5.5, 4, 4);
        c.stroke(hex("#E8504A"), 1);
        c.rect(-22, 22, 44, 10);
        p.flat(kWhite);
        p.letters("まんが", 0, 30.5, 8, hex("#E8508A"));
        c.restore();
        // From here on the tilt is undone, so the sparkle, star and heart stand upright in page
        // coordinates.
        MangaMarks::sparkle(c, 30, 26, 7, hex("#FFF1A0"));
        shape::star(c, 70, 36, 5);
        p.flat(kGold);
        // A heart: two humps meet in the dip at (32, 63) and the sides run to the point at (32,
        // 70).
        c.moveTo(28, 66);
        c.curveTo(24, 60, 32, 58, 32, 63);
        c.curveTo(32, 58, 40, 60, 36, 66);
        c.lineTo(32, 70);
        c.closePath();
        p.flat(hex("#F05A7A"));
    });

    painter.add("pink_shell", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        c.ellipse(50, 80, 40, 10);
        c.fill(hex("#F6E2B8"));
        for (auto [x, y] : List<XY>{{24, 80}, {70, 84}, {56, 76}, {36, 86}}) {
            c.circle(x, y, 0.9);
            c.fill(hex("#C8A878"));
        }
        shell(p, t.main("#F7B8C8"), 50, 50, 30);
    });

    painter.add("marbles", [](Pen& p, const Tint& t) {
        p.shadow(50, 86, 40);
        marble(p, 32, 62, 18, t.main("#4AA3D8"), false);
        marble(p, 68, 64, 16, t.second("#E8504A"), false);
        // The green marble comes last because it overlaps the left one: their centres are about
        // 31.6 apart and the radii add up to 34. Its colour is fixed, while the lower two take
        // theirs from the tint.
        marble(p, 50, 36, 16, hex("#5AB85A"), false);
    });

    painter.add("ramune_marble", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        c.save();
        // The shift comes before the scale, so it is measured in page units: a bottle point (50,
        // 50) lands at (23, 35). That leaves the right side free for the marble, which is drawn
        // over the bottle.
        c.translate(-8, 4);
        c.scale(0.62, 0.62);
        drawRamuneBottle(p, t.second("#A8DCEB"), hex("#3E7FC1"), false);
        c.restore();
        p.shadow(64, 88, 24);
        marble(p, 64, 64, 22, kWhite, true);
        MangaMarks::sparkle(c, 82, 40, 6, kWhite);
    });

    painter.add("omamori", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color cloth = t.main("#D9534F");
        p.shadow(50, 92, 24);
        // The knotted cord on top.
        for (double side : {-1.0, 1.0}) {
            c.ellipse(50 + side * 7, 12, 6, 4);
            c.stroke(hex("#F2A0C8"), 2.5);
        }
        // The cords start between the two loops and end at y 32. The bag's shoulder is at y 24
        // above those ends, so painting the cloth afterwards tucks them in.
        c.moveTo(48, 14);
        c.curveTo(44, 24, 40, 26, 38, 32);
        c.moveTo(52, 14);
        c.curveTo(56, 24, 60, 26, 62, 32);
        c.stroke(hex("#F2A0C8"), 2.5);
        c.moveTo(30, 28);
        c.lineTo(50, 18);
        c.lineTo(70, 28);
        c.lineTo(70, 88);
        c.lineTo(30, 88);
        c.closePath();
        p.body(cloth);
        c.rect(34, 44, 32, 38);
        c.fill(cloth.darker(0.12));
        for (double y = 48; y < 80; y += 8) {
            for (double x = 38; x < 64; x += 8) {
                // Rows at y 48 and 64 give remainder 0 and start at x 38; rows at 56 and 72 give 8
                // and shift by 4, which staggers the dots. The cast is needed because % does not
                // accept a double. Changing the row step of 8 breaks the alternation.
                c.circle(x + (static_cast<int>(y) % 16 ? 4 : 0), y, 1.4);
            }
        }
        c.fill(kGold.withAlpha(0.7));
        // The name tag covers y 30 to 60, hiding the dots behind it, so it must follow the
        // pattern.
        c.roundRect(40, 30, 20, 30, 3);
        p.flat(hex("#FFF6E0"));
        p.letters("守", 50, 52, 16, cloth.darker(0.2));
        MangaMarks::sparkle(c, 80, 22, 7, hex("#C9B6E4"));
        MangaMarks::sparkle(c, 20, 60, 5, hex("#C9B6E4"));
    });

    painter.add("treasure_map", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color parchment = t.main("#F1DDA8");
        p.shadow(50, 86, 42);
        shape::blob(
            c, {{14, 22}, {50, 18}, {86, 22}, {88, 50}, {86, 80}, {50, 84}, {14, 80}, {12, 50}});
        p.body(parchment);
        for (double x : {14.0, 86.0}) {
            // The rolled ends are 10 wide, centred on x 14 and 86, and cover the sheet's bulging
            // sides, which reach 12 and 88.
            c.roundRect(x - 5, 16, 10, 70, 5);
            p.body(parchment.darker(0.1));
        }
        // An island, the dotted way and the cross.
        shape::blob(c, {{30, 44}, {44, 34}, {64, 36}, {74, 52}, {66, 70}, {42, 70}, {28, 60}});
        p.flat(hex("#F6E2A0"));
        // A smaller outline inside the first leaves a sandy rim around the green as the beach.
        shape::blob(c, {{34, 46}, {46, 40}, {62, 42}, {68, 54}, {62, 64}, {44, 64}, {32, 58}});
        c.fill(hex("#A8D88A"));
        c.moveTo(36, 62);
        c.curveTo(44, 50, 52, 64, 62, 50);
        // Cairo copies the dash lengths during the call, so the temporary array may vanish at the
        // end of the statement.
        cairo_set_dash(c.cr(), std::array<double, 2>{3, 3}.data(), 2, 0);
        c.stroke(hex("#B8503A"), 1.8);
        // Dashing is state of the cairo context, not of one path. Without this reset the cross and
        // the palm below would be stroked dashed too.
        cairo_set_dash(c.cr(), nullptr, 0, 0);
        // The two strokes cross at (62.5, 49), right by the end of the dotted way at (62, 50).
        // Move both together.
        c.moveTo(59, 45);
        c.lineTo(66, 53);
        c.moveTo(66, 45);
        c.lineTo(59, 53);
        c.stroke(hex("#E8304A"), 3);
        c.moveTo(38, 58);
        c.lineTo(38, 46);
        c.stroke(hex("#8A6A3A"), 1.6);
        for (double a : {-2.6, -1.9, -1.2, -0.5}) {
            c.moveTo(38, 46);
            // Negative angles point upward here, and the added 2 makes the fronds droop. For -2.6
            // the tip lands near (32.9, 44.9), only about 1 unit above the trunk's top.
            c.lineTo(38 + std::cos(a) * 6, 46 + std::sin(a) * 6 + 2);
        }
        c.stroke(hex("#5AA84A"), 1.8);
        shape::star(c, 78, 30, 4, 0.35);
        c.fill(kInk.withAlpha(0.7));
    });

    painter.add("password_note", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color note = t.main("#FFF6D8");
        p.shadow(50, 88, 34);
        c.save();
        c.translate(50, 52);
        c.rotate(0.06);
        // The upper right corner is cut from (26, -26) to (34, -18). The darker triangle that
        // follows reuses those two points to show the folded flap, so the shapes have to change
        // together.
        c.polygon({{-34, -26}, {26, -26}, {34, -18}, {34, 30}, {-34, 30}});
        p.body(note);
        c.polygon({{26, -26}, {26, -18}, {34, -18}});
        p.flat(note.darker(0.1));
        p.letters("ひみつ", 0, -4, 15, hex("#6B4A3A"));
        p.letters("の あいことば", 0, 14, 8, hex("#8A6A5A"));
        c.restore();
        // A finger to the lips would give it away: a seal instead.
        c.circle(76, 76, 9);
        // The seal is drawn after the restore, so it does not share the note's slight tilt, and it
        // overlaps the lower right corner.
        p.body(hex("#E8504A"));
        p.letters("秘", 76, 80, 10, kWhite);
    });

    painter.add("magic_watch", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        p.shadow(50, 94, 26);
        drawPocketWatch(p, t.main("#F2C84B"), t.second("#EDE4FA"));
        MangaMarks::sparkle(c, 16, 30, 7, hex("#C9B6E4"));
        MangaMarks::sparkle(c, 86, 70, 6, hex("#FFB3C8"));
        MangaMarks::sparkle(c, 20, 78, 4, hex("#FFD45C"));
    });

    painter.add("ferry_tickets", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color ticket = t.main("#BFE6C8");
        p.shadow(50, 86, 38);
        for (int i = 0; i < 3; ++i) {
            c.save();
            c.translate(50, 54);
            c.rotate(-0.25 + i * 0.2);
            // This second shift follows the rotation, so each ticket slides along its own tilted
            // edges. The angles are -0.25, -0.05 and 0.15, the shifts (-4, 0), (0, -4) and (4,
            // -8), which fans the stack out.
            c.translate(-4 + i * 4, -i * 4);
            c.roundRect(-34, -16, 68, 32, 3);
            // The back ticket is darkened by 0.1 and the middle one by 0.05; the front one, drawn
            // last, keeps the plain colour.
            p.body(i == 2 ? ticket : ticket.darker(0.05 * (2 - i)));
            // The tear line at x 16 leaves a stub from 16 to 34, and the figure 1 is set at x 25,
            // its middle.
            c.moveTo(16, -16);
            c.lineTo(16, 16);
            cairo_set_dash(c.cr(), std::array<double, 2>{2, 2.5}.data(), 2, 0);
            c.stroke(lineFor(ticket), 1);
            // The dash has to go before the ferry is drawn, since the restore comes only at the
            // end of the pass.
            cairo_set_dash(c.cr(), nullptr, 0, 0);
            if (i == 2) {
                // A little ferry on the face.
                c.polygon({{-28, 2}, {2, 2}, {-4, 10}, {-24, 10}});
                p.flat(hex("#3E7FC1"));
                c.rect(-22, -6, 16, 8);
                p.flat(kWhite);
                c.rect(-14, -12, 4, 6);
                p.flat(hex("#E8504A"));
                p.letters("回数券", 4, -5, 7, hex("#3E6A4A"));
                p.letters("1", 25, 5, 11, hex("#3E6A4A"));
            }
            c.restore();
        }
    });

    painter.add("camp_booklet", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color cover = t.main("#A8D88A");
        p.shadow(50, 92, 30);
        c.save();
        c.translate(50, 52);
        c.rotate(0.07);
        c.rect(-28, -38, 58, 78);
        p.flat(kWhite);
        // Pages and cover are the same size, shifted by 2 units both ways, so the paper peeks out
        // at the right and bottom.
        c.rect(-30, -40, 58, 78);
        p.body(cover);
        p.letters("キャンプの", 0, -24, 8, hex("#3E5A2E"));
        p.letters("しおり", 0, -10, 13, hex("#3E5A2E"));
        c.polygon({{-14, 24}, {0, 2}, {14, 24}});
        p.body(hex("#F2A04D"));
        c.polygon({{-3, 24}, {0, 14}, {3, 24}});
        c.fill(hex("#6B4A3A"));
        c.polygon({{-24, 24}, {-20, 8}, {-16, 24}});
        p.flat(hex("#4E9A3E"));
        for (double y : {-34.0, 32.0}) {
            // The staples run from x -32 to -26 and so straddle the cover's left edge at -30.
            c.rect(-32, y, 6, 2.5);
            p.flat(hex("#C8D0D8"));
        }
        c.restore();
    });

    painter.add("sea_glass", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        c.ellipse(50, 78, 42, 12);
        c.fill(hex("#F6E2B8"));
        // One piece of glass: its centre, the size s that scales the outline, and its tilt a in
        // radians.
        struct Glass {
            double x, y, s, a;
            Color color;
        };
        for (const Glass& g : {Glass{32, 56, 16, -0.3, t.main("#8FD8B0")},
                               Glass{64, 58, 14, 0.5, t.second("#8FC8E8")},
                               Glass{50, 36, 12, 0.1, hex("#F2F6F2")}}) {
            c.save();
            c.translate(g.x, g.y);
            c.rotate(g.a);
            shape::blob(c, {{-g.s, -g.s * 0.3},
                            {-g.s * 0.3, -g.s * 0.8},
                            {g.s * 0.8, -g.s * 0.6},
                            {g.s, g.s * 0.3},
                            {g.s * 0.2, g.s * 0.75},
                            {-g.s * 0.8, g.s * 0.5}});
            // The path survives the restore, so the outline stays tilted while the shine below is
            // placed in page coordinates. That keeps the highlight toward the upper left however
            // the piece is turned.
            c.restore();
            p.body(g.color.withAlpha(0.85));
            p.shine(g.x - g.s * 0.3, g.y - g.s * 0.3, g.s * 0.3, g.s * 0.15, 0.6);
        }
        MangaMarks::sparkle(c, 80, 32, 6, kWhite);
    });

    painter.add("sparkler", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color spark = t.main("#F6A03A");
        c.circle(60, 66, 34);
        // The fill fades to zero alpha at radius 34, the same as the circle, so the dusk behind
        // the sparks has no hard edge.
        c.fillRadial(60, 66, 34, hex("#3A3060").withAlpha(0.55), hex("#3A3060").withAlpha(0));
        // The twisted paper stem.
        c.moveTo(30, 6);
        c.curveTo(40, 24, 52, 40, 58, 58);
        // The rod is stroked along the curve just built, so the curve must come first. The glow
        // and the ember follow and cover its lower end at (58, 58).
        strokeRod(p, t.second("#E86A9A"), 2.5);
        c.glow(60, 64, 12, hex("#FFD45C").withAlpha(0.8));
        c.circle(60, 64, 4.5);
        p.flat(hex("#F2603A"));
        // Pine-needle sparks.
        for (int i = 0; i < 9; ++i) {
            // Nine sparks stand 40 degrees apart, with reach r cycling through 16, 21 and 26. They
            // start 7 units out, clear of the ember's 4.5, and end in two twigs of 5 units, spread
            // about 40 degrees to either side.
            double a = i * 2 * M_PI / 9 + 0.2, r = 16 + (i % 3) * 5;
            double x = 60 + std::cos(a) * r, y = 64 + std::sin(a) * r;
            c.moveTo(60 + std::cos(a) * 7, 64 + std::sin(a) * 7);
            c.lineTo(x, y);
            c.moveTo(x, y);
            c.lineTo(x + std::cos(a + 0.7) * 5, y + std::sin(a + 0.7) * 5);
            c.moveTo(x, y);
            c.lineTo(x + std::cos(a - 0.7) * 5, y + std::sin(a - 0.7) * 5);
        }
        c.stroke(spark, 1.4);
    });

    painter.add("lighthouse_postcard", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        p.shadow(50, 84, 42);
        c.save();
        c.translate(50, 50);
        c.rotate(-0.1);
        c.rect(-40, -28, 80, 56);
        p.body(hex("#FFFDF6"));
        c.rect(-36, -24, 50, 48);
        c.fillVertical(-24, t.main("#8FD3F4"), 24, hex("#DDF3FA"));
        // The sea covers the lower 16 units of the sky, and the headland then covers part of the
        // sea.
        c.rect(-36, 8, 50, 16);
        c.fill(hex("#3E8FC8"));
        shape::blob(c, {{-36, 10}, {-24, 4}, {-8, 6}, {-4, 24}, {-36, 24}});
        c.fill(hex("#8A9A6A"));
        // The lighthouse, striped red and white, with its light.
        c.polygon({{-24, 6}, {-22, -14}, {-16, -14}, {-14, 6}});
        p.flat(kWhite);
        // The tower widens downward, so the upper stripe is 8 wide and the lower 10. Reshaping the
        // tower means refitting both.
        c.rect(-23, -6, 8, 4);
        c.fill(hex("#E8504A"));
        c.rect(-24, 0, 10, 4);
        c.fill(hex("#E8504A"));
        c.rect(-23.5, -19, 9, 5);
        p.flat(hex("#FFF1A0"));
        c.polygon({{-24, -19}, {-19, -24}, {-14, -19}});
        p.flat(hex("#E8504A"));
        // The beam ends at x 12, and its upper corner touches the picture's top at -24; the
        // picture's right edge is at 14, so the light stays within the printed scene.
        c.polygon({{-14, -17}, {12, -24}, {12, -12}});
        c.fill(hex("#FFF6B0").withAlpha(0.7));
        // Right of the picture is the writing side: a stamp, a postmark ring overlapping its lower
        // left corner, and three address lines.
        c.rect(20, -22, 14, 16);
        p.flat(hex("#F29C9C"));
        c.circle(22, -4, 7);
        c.stroke(hex("#8A7A9A"), 0.9);
        for (double y : {6.0, 12.0, 18.0}) {
            c.moveTo(18, y);
            c.lineTo(36, y);
        }
        c.stroke(hex("#C8C0B8"), 0.9);
        c.restore();
    });

    painter.add("sunflower_seeds", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        // A sunflower head behind its seeds.
        for (int i = 0; i < 14; ++i) {
            c.save();
            c.translate(66, 34);
            c.rotate(i * 2 * M_PI / 14);
            // Petals reach from 8 to 26 units out from the head's centre. The brown disc of radius
            // 11 is painted afterwards and hides their inner ends.
            c.ellipse(0, -17, 5, 9);
            c.restore();
            p.flat(t.second("#F6C83A"));
        }
        c.circle(66, 34, 11);
        p.body(hex("#7A4A2A"));
        p.shadow(44, 86, 34);
        // The third value is used as a tilt in radians here, while old_ferry_photo uses the same
        // type with a radius.
        for (auto [x, y, a] : List<XYR>{{26, 72, -0.6},
                                        {40, 78, 0.3},
                                        {54, 72, 1.2},
                                        {36, 62, 0.9},
                                        {50, 62, -0.2},
                                        {64, 80, -1.0},
                                        {22, 84, 0.4}}) {
            c.save();
            c.translate(x, y);
            c.rotate(a);
            shape::blob(c, {{0, -9}, {4, -3}, {3, 6}, {0, 8}, {-3, 6}, {-4, -3}});
            p.flat(t.main("#3A3430"));
            c.moveTo(-1.5, -5);
            c.lineTo(-1.5, 5);
            c.moveTo(1.5, -5);
            c.lineTo(1.5, 5);
            c.stroke(hex("#E8E2D8"), 1);
            c.restore();
        }
    });

    painter.add("base_badge", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color rim = t.main("#3E7FC1");
        p.shadow(50, 90, 28);
        for (double side : {-1.0, 1.0}) {
            // The ribbon tails start at y 70, well inside the disc that reaches y 80, so they must
            // be drawn before it to appear to hang from behind.
            c.polygon({{50 + side * 6, 70},
                       {50 + side * 18, 94},
                       {50 + side * 10, 90},
                       {50 + side * 4, 94}});
            p.flat(t.second("#E8504A"));
        }
        c.circle(50, 48, 32);
        p.body(rim);
        // Radius 25 on top of 32 leaves a 7-unit band of the rim colour.
        c.circle(50, 48, 25);
        p.body(hex("#FFF6E0"));
        // The base: a hut of boards in the trees, with its flag.
        c.polygon({{36, 52}, {50, 38}, {64, 52}});
        p.flat(hex("#C8553D"));
        c.rect(39, 52, 22, 14);
        p.flat(hex("#C89A6A"));
        c.rect(47, 56, 6, 10);
        c.fill(hex("#6B4A3A"));
        c.moveTo(50, 38);
        c.lineTo(50, 28);
        c.stroke(hex("#6B4A3A"), 1.4);
        c.polygon({{50, 28}, {58, 31}, {50, 34}});
        c.fill(hex("#F2C84B"));
        shape::star(c, 50, 14, 5);
        p.flat(kGold);
        p.shine(34, 32, 5, 3, 0.6);
    });

    painter.add("old_ferry_photo", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color sepia = t.main("#C8A878");
        p.shadow(50, 86, 40);
        c.save();
        c.translate(50, 50);
        c.rotate(0.08);
        c.rect(-38, -30, 76, 60);
        p.body(hex("#F6EEDC"));
        // The picture leaves 6 units of white print at the sides and top and 10 at the bottom. Its
        // tones are derived from sepia, so one tint recolours the whole scene.
        c.rect(-32, -24, 64, 44);
        c.fillVertical(-24, sepia.lighter(0.4), 20, sepia);
        c.rect(-32, 4, 64, 16);
        c.fill(sepia.darker(0.2));
        // An old ferry steaming across.
        c.polygon({{-22, 6}, {18, 6}, {12, 14}, {-18, 14}});
        c.fill(sepia.darker(0.55));
        c.rect(-14, -4, 22, 10);
        c.fill(sepia.darker(0.35));
        c.rect(-2, -14, 6, 10);
        c.fill(sepia.darker(0.55));
        for (auto [x, y, r] : List<XYR>{{2, -18, 3}, {6, -22, 4}, {12, -24, 3}}) {
            c.circle(x, y, r);
            c.fill(sepia.lighter(0.5).withAlpha(0.8));
        }
        // Photo corners holding it in the album.
        for (auto [x, y] : List<XY>{{-38, -30}, {38, -30}, {38, 30}, {-38, 30}}) {
            // The signs point from a corner toward the middle. At (38, -30) sx is -1 and sy is 1,
            // giving the triangle's other points (26, -30) and (38, -18).
            double sx = x < 0 ? 1 : -1, sy = y < 0 ? 1 : -1;
            c.polygon({{x, y}, {x + sx * 12, y}, {x, y + sy * 12}});
            c.fill(hex("#3A3430"));
        }
        c.restore();
    });

    painter.add("picture_diary", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color cover = t.main("#F2A04D");
        p.shadow(50, 92, 36);
        c.roundRect(14, 10, 72, 82, 4);
        p.body(cover);
        c.rect(18, 14, 64, 74);
        p.flat(hex("#FFFDF6"));
        // The top half is for the drawing: the sun, the sea, a friend.
        c.rect(22, 18, 56, 32);
        c.fill(hex("#EAF6FA"));
        c.rect(22, 38, 56, 12);
        c.fill(hex("#7FC3E8"));
        c.circle(68, 27, 6);
        p.flat(hex("#F6A03A"));
        c.circle(36, 32, 4);
        p.flat(hex("#F8D9C0"));
        c.moveTo(36, 36);
        c.lineTo(36, 44);
        c.moveTo(32, 40);
        c.lineTo(40, 40);
        c.stroke(hex("#E8504A"), 1.6);
        // The frame is traced again once the drawing is done, so its line lies on top of the sea's
        // edges.
        c.rect(22, 18, 56, 32);
        c.stroke(hex("#C8B8A0"), 0.9);
        // Below, the squares to write in.
        for (double x = 22; x <= 78.1; x += 7) {
            // Nine upright lines from 22 to 78 and five level ones from 54 to 84 make 8 by 4
            // squares. The limits sit 0.1 past the last line so that it is included.
            c.moveTo(x, 54);
            c.lineTo(x, 84);
        }
        for (double y = 54; y <= 84.1; y += 7.5) {
            c.moveTo(22, y);
            c.lineTo(78, y);
        }
        c.stroke(hex("#8FC3A0"), 0.7);
        p.letters("はれ", 36, 63, 6, hex("#6B4A3A"));
        c.save();
        c.translate(80, 80);
        c.rotate(-0.7);
        c.roundRect(-3, -14, 6, 24, 2);
        p.body(hex("#5AA84A"));
        c.restore();
    });

    painter.add("leaf_whistle", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color leaf = t.main("#5AA84A");
        p.shadow(46, 90, 26);
        c.save();
        c.translate(44, 56);
        c.rotate(-0.5);
        shape::blob(
            c, {{0, -36}, {14, -20}, {16, 4}, {6, 28}, {0, 34}, {-6, 28}, {-16, 4}, {-14, -20}});
        p.body(leaf);
        // The midrib runs on to y 40 while the leaf ends at 34, and the extra 6 units form the
        // stalk.
        c.moveTo(0, -32);
        c.lineTo(0, 40);
        c.stroke(leaf.darker(0.3), 1.4);
        for (double y = -20; y < 26; y += 10) {
            c.moveTo(0, y);
            c.lineTo(11, y - 8);
            c.moveTo(0, y);
            c.lineTo(-11, y - 8);
        }
        c.stroke(leaf.darker(0.25), 0.9);
        c.restore();
        MangaMarks::musicNote(c, 76, 30, 14, false);
        MangaMarks::musicNote(c, 82, 58, 10, true);
    });

    painter.add("shell_brooch", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color gold = t.second("#E8B84B");
        p.shadow(50, 90, 30);
        c.ellipse(50, 50, 36, 38);
        p.body(gold);
        for (int i = 0; i < 16; ++i) {
            double a = i * M_PI / 8;
            // Sixteen pearls sit 22.5 degrees apart on an ellipse midway between the gold's edge
            // (36 by 38) and the inner plate (27 by 29), so their radius of 2.6 fits the 9-unit
            // band.
            c.circle(50 + std::cos(a) * 31.5, 50 + std::sin(a) * 33.5, 2.6);
            p.flat(hex("#FFF6F0"));
        }
        c.ellipse(50, 50, 27, 29);
        p.body(hex("#FFF6F6"));
        shell(p, t.main("#F7A8BC"), 50, 48, 20);
        c.circle(50, 76, 3);
        p.flat(hex("#F7A8BC"));
    });

    painter.add("ten_yen", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color copper = t.main("#C87A45");
        p.shadow(50, 90, 34);
        // The ridged edge of the old coins.
        shape::toothed(c, 50, 50, 38, 44, 2.6);
        p.body(copper);
        c.circle(50, 50, 31);
        c.stroke(copper.darker(0.25), 1.4);
        c.circle(50, 50, 30);
        c.fill(copper.lighter(0.12));
        for (double side : {-1.0, 1.0}) {
            for (int i = 0; i < 5; ++i) {
                // The wreath starts near the bottom, at a quarter turn, and climbs both sides:
                // offsets run from 0.5 to 1.78 radians, leaving it open at the top. Multiplying
                // the lean by side as well keeps the two halves mirrored.
                double a = M_PI / 2 + side * (0.5 + i * 0.32);
                double x = 50 + std::cos(a) * 22, y = 50 + std::sin(a) * 22;
                c.save();
                c.translate(x, y);
                c.rotate(a + side * 1.2);
                c.ellipse(0, 0, 3.4, 1.5);
                c.restore();
                c.fill(copper.darker(0.3));
            }
        }
        p.letters("10", 50, 61, 30, copper.darker(0.35));
        p.shine(36, 32, 7, 3, 0.45);
    });

    painter.add("rain_boot", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color rubber = t.main("#F6C84B");
        c.ellipse(50, 88, 36, 6);
        c.fill(hex("#8FC3E8").withAlpha(0.6));
        // Just the one boot: the other was never found.
        c.moveTo(30, 14);
        c.lineTo(58, 14);
        c.lineTo(58, 60);
        c.curveTo(64, 62, 84, 66, 84, 76);
        c.lineTo(84, 84);
        c.lineTo(28, 84);
        // The outline returns to its start here. Its raw ends are covered next: the sole overhangs
        // the foot by 1 unit at either end and the cuff overhangs the shaft by 2.
        c.lineTo(30, 14);
        c.closePath();
        p.body(rubber);
        c.rect(27, 80, 58, 6);
        p.flat(rubber.darker(0.45));
        c.roundRect(28, 10, 32, 8, 3);
        p.body(rubber.darker(0.1));
        p.shine(36, 40, 2.5, 16, 0.55);
        c.circle(48, 28, 4);
        p.flat(hex("#E8504A"));
        MangaMarks::questionMark(c, 82, 34, 14);
    });
}

}  // namespace artgen
