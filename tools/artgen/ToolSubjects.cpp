// Tools for the outings: nets, rods, rings, hats, the bicycle and the rest.

#include <cmath>

#include "FigurePainter.h"
#include "ThingPainter.h"

namespace artgen {

namespace {

Color hex(const char* text) {
    return Color::hex(text);
}

// Colours for parts that keep their look whatever tint the designer gives.
const Color kWhite = Color::hex("#FFFFFF");
const Color kWood = Color::hex("#D9A877");
const Color kMetal = Color::hex("#C8D0D8");
const Color kDark = Color::hex("#4A4E58");

// A thick outlined stroke: the line's colour underneath, the fill on top.
void rod(Pen& p, const Color& color, double width) {
    // Copied before the first stroke, because the same path is needed again for the second.
    cairo_path_t* path = cairo_copy_path(p.c.cr());
    // The extra width shows as one line's width on each side: a rod of 4.5 with a line of 2.3 gets
    // 9.1 underneath.
    p.c.stroke(lineFor(color), width + p.line * 2);
    cairo_append_path(p.c.cr(), path);
    p.c.stroke(color, width);
    cairo_path_destroy(path);
}

}  // namespace

// Lets the other subject families use rod, which is local to this file.
void strokeRod(Pen& p, const Color& color, double width) {
    rod(p, color, width);
}

void drawCamera(Pen& p, const Color& body, double x, double y, double w) {
    Canvas& c = p.c;
    // The camera is laid out 72 units wide with (x, y) at the body's top left corner. The scale
    // also applies to the outlines, so a width of 36 halves them. The buttons rise above y, by 6
    // units at full scale.
    double k = w / 72;
    c.save();
    c.translate(x, y);
    c.scale(k, k);
    // The buttons reach 2 units below the body's top edge, and the body painted next hides their
    // lower ends.
    c.roundRect(8, -6, 14, 8, 2);
    p.body(kMetal);
    c.roundRect(48, -4, 10, 6, 2);
    p.body(hex("#E8504A"));
    c.roundRect(0, 0, 72, 46, 8);
    p.body(body);
    c.rect(0, 10, 72, 26);
    c.fill(body.darker(0.25));
    // The dark band runs the full width and covers the inner half of the side outlines, so the
    // outline is drawn again.
    c.roundRect(0, 0, 72, 46, 8);
    p.edge(body);
    // The lens is built from the outside in, each smaller disc leaving a ring of the one before.
    c.circle(36, 24, 17);
    p.body(kMetal);
    c.circle(36, 24, 12);
    p.body(hex("#2A3040"));
    c.circle(36, 24, 7);
    p.flat(hex("#3E5A8A"));
    p.shine(32, 20, 3, 2, 0.8);
    c.roundRect(56, 5, 11, 7, 2);
    p.flat(hex("#BFE4F2"));
    c.restore();
}

void drawTownMap(Pen& p, const Color& paper) {
    Canvas& c = p.c;
    // Three folded panels, each leaning the other way.
    const double xs[] = {14, 38, 62, 86};
    // Edges shared by two panels must have equal heights: panel 0 falls from 16 to 22, panel 1
    // climbs from 22 back to 16. The outline polygon below repeats these corners and has to change
    // with them.
    for (int i = 0; i < 3; ++i) {
        double top = i % 2 ? 22 : 16, bottom = i % 2 ? 86 : 80;
        double top2 = i % 2 ? 16 : 22, bottom2 = i % 2 ? 80 : 86;
        c.polygon({{xs[i], top}, {xs[i + 1], top2}, {xs[i + 1], bottom2}, {xs[i], bottom}});
        p.body(i % 2 ? paper.darker(0.06) : paper);
    }
    // Clipping to the sheet lets the river and roads run straight past the slanted edges. At x =
    // 30 the sheet starts at y = 20, while the road starts at 16.
    c.save();
    c.polygon({{14, 16}, {38, 22}, {62, 16}, {86, 22}, {86, 86}, {62, 80}, {38, 86}, {14, 80}});
    c.clip();
    c.moveTo(14, 40);
    c.curveTo(40, 34, 60, 60, 86, 52);
    c.stroke(hex("#7FC3E8"), 6);
    c.rect(44, 24, 14, 12);
    c.fill(hex("#9ED88A"));
    c.moveTo(30, 16);
    c.lineTo(30, 86);
    c.moveTo(14, 66);
    c.lineTo(86, 70);
    c.moveTo(70, 16);
    c.lineTo(66, 86);
    c.stroke(kWhite, 3.5);
    c.restore();
    // Outlined after the clip is lifted, so the line keeps its full width and covers the cut ends
    // of the roads.
    c.polygon({{14, 16}, {38, 22}, {62, 16}, {86, 22}, {86, 86}, {62, 80}, {38, 86}, {14, 80}});
    p.edge(paper);
    // The pin where we are going.
    c.moveTo(56, 62);
    // Two mirrored curves form the pin, from its tip at (56, 62) up to the round head at y = 40
    // and back.
    c.curveTo(46, 50, 46, 40, 56, 40);
    c.curveTo(66, 40, 66, 50, 56, 62);
    c.closePath();
    p.body(hex("#E8504A"));
    c.circle(56, 47, 3);
    c.fill(kWhite);
}

void drawBackpack(Pen& p, const Color& bag) {
    Canvas& c = p.c;
    // The handle goes first, as its ends at y = 22 have to disappear behind the bag, which starts
    // at 20.
    c.moveTo(38, 22);
    c.curveTo(38, 8, 62, 8, 62, 22);
    rod(p, bag.darker(0.2), 4);
    c.roundRect(22, 20, 56, 68, 18);
    p.body(bag);
    // The flap's lower edge sags to about y = 54.5 in the middle, so the buckle, from 46 to 56,
    // straddles it.
    c.moveTo(22, 44);
    c.curveTo(22, 24, 78, 24, 78, 44);
    c.lineTo(78, 50);
    c.curveTo(66, 56, 34, 56, 22, 50);
    c.closePath();
    p.body(bag.darker(0.12));
    c.roundRect(46, 46, 8, 10, 3);
    p.flat(hex("#F6C84B"));
    c.roundRect(32, 62, 36, 20, 7);
    p.body(bag.lighter(0.15));
    c.moveTo(34, 68);
    c.lineTo(66, 68);
    c.stroke(lineFor(bag), p.line * 0.8);
    p.shine(30, 34, 3, 7, 0.45);
}

// Registers each tool under the name the designer's tables use. The colours passed to main and
// second are what a tool wears when its tint leaves them out. Parts are painted from back to
// front, and many are meant to be partly covered by the next, so the order of the blocks matters.
void addToolSubjects(ThingPainter& painter) {
    painter.add("bug_net", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color net = t.main("#8CD07A");
        p.shadow(40, 93, 26);
        c.moveTo(14, 92);
        c.lineTo(50, 46);
        rod(p, t.second("#F2C84B"), 4.5);
        // The net hanging from its hoop.
        c.moveTo(44, 30);
        c.curveTo(40, 56, 60, 78, 74, 74);
        c.curveTo(88, 70, 92, 44, 88, 22);
        c.closePath();
        c.fill(net.withAlpha(0.45));
        // The same outline again, this time as a clip, so that the mesh lines can simply cross the
        // whole box.
        c.save();
        c.moveTo(44, 30);
        c.curveTo(40, 56, 60, 78, 74, 74);
        c.curveTo(88, 70, 92, 44, 88, 22);
        c.closePath();
        c.clip();
        // Two sets of lines leaning opposite ways, 6 units apart. They are gathered into one path
        // and stroked once, so the translucent colour does not darken where they cross.
        for (double k = 0; k < 100; k += 6) {
            c.moveTo(k, 0);
            c.lineTo(k + 40, 100);
            c.moveTo(k + 40, 0);
            c.lineTo(k, 100);
        }
        c.stroke(net.darker(0.2).withAlpha(0.7), 0.9);
        c.restore();
        // Left open at the top, where the hoop will be drawn.
        c.moveTo(44, 30);
        c.curveTo(40, 56, 60, 78, 74, 74);
        c.curveTo(88, 70, 92, 44, 88, 22);
        p.edge(net);
        c.save();
        c.translate(66, 26);
        // The tilt brings the hoop's ends to about (43, 30) and (89, 22), which meets the net's
        // upper corners at (44, 30) and (88, 22). Moving one means moving the other.
        c.rotate(-0.18);
        c.ellipse(0, 0, 23, 8);
        c.restore();
        // The path outlives the restore; only the tilt is undone before it is stroked.
        rod(p, hex("#A8B0B8"), 2.5);
        // A short metal piece joins the handle's tip at (50, 46) to the hoop.
        c.moveTo(50, 46);
        c.lineTo(45, 31);
        rod(p, hex("#A8B0B8"), 2.5);
    });

    painter.add("fishing_rod", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        p.shadow(40, 93, 28);
        // The line hangs from (84, 14), where the rod ends, to (76, 66), the top of the float. It
        // is drawn before the rod so that the rod's tip covers its start.
        c.moveTo(84, 14);
        c.curveTo(88, 30, 80, 50, 76, 66);
        c.stroke(hex("#6B7A8A"), 0.9);
        c.ellipse(76, 82, 14, 3.5);
        c.stroke(hex("#7FC3E8"), 1.6);
        // The float bobbing on the water.
        c.moveTo(76, 66);
        c.arc(76, 72, 6, -M_PI / 2, M_PI / 2);
        c.arc(76, 72, 6, M_PI / 2, 3 * M_PI / 2);
        p.body(t.second("#E8504A"));
        c.rect(70, 72, 12, 6);
        c.fill(kWhite);
        c.circle(76, 72, 6);
        p.edge(hex("#E8504A"));
        c.moveTo(16, 90);
        c.curveTo(40, 60, 64, 26, 84, 14);
        rod(p, t.main("#3E6AA8"), 3.5);
        // The grip starts at the same point as the rod and is thicker, 6 against 3.5, so it hides
        // the rod's lower end. The reel then sits over the grip.
        c.moveTo(16, 90);
        c.lineTo(28, 74);
        rod(p, hex("#6B4A3A"), 6);
        c.circle(30, 78, 7);
        p.body(kMetal);
        c.circle(30, 78, 2.5);
        c.fill(kDark);
    });

    painter.add("swim_ring", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color a = t.main("#E8504A"), b = t.second("#FFFFFF");
        p.shadow(50, 88, 36, 6);
        c.save();
        c.circle(50, 50, 38);
        c.circle(50, 50, 15);
        // With the even-odd rule the inner circle counts twice and falls outside the clip, which
        // leaves the hole empty. The restore below brings the former rule back too.
        cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        c.clip();
        // Eight wedges of 45 degrees alternate between the two colours, turned by 0.3 radians.
        // Their radius of 40 passes the ring's 38, so the clip alone shapes the edge.
        for (int i = 0; i < 8; ++i) {
            c.moveTo(50, 50);
            c.arc(50, 50, 40, i * M_PI / 4 + 0.3, (i + 1) * M_PI / 4 + 0.3);
            c.closePath();
            c.fill(i % 2 ? b : a);
        }
        c.circle(50, 50, 38);
        c.fillRadial(50, 50, 38, Color{0, 0, 0, 0}, hex("#5A3A2A").withAlpha(0.12));
        c.restore();
        c.circle(50, 50, 38);
        p.edge(a);
        c.circle(50, 50, 15);
        p.edge(a);
        // An arc is joined by a line to any current point, so the path is emptied before the
        // highlight.
        c.newPath();
        c.arc(50, 50, 30, 3.5, 4.5);
        c.stroke(kWhite.withAlpha(0.8), 3.5);
    });

    painter.add("straw_hat", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color straw = t.main("#F1D58A"), ribbon = t.second("#E8504A");
        p.shadow(50, 84, 40);
        c.ellipse(50, 64, 44, 17);
        p.body(straw);
        c.ellipse(50, 64, 34, 11);
        c.stroke(straw.darker(0.15), 1);
        // The crown is painted over the brim, and its lower edge bulges downwards so that it seems
        // to sit on it.
        c.moveTo(28, 62);
        c.curveTo(26, 28, 74, 28, 72, 62);
        c.curveTo(60, 68, 40, 68, 28, 62);
        c.closePath();
        p.body(straw);
        c.moveTo(28.5, 56);
        c.curveTo(40, 62, 60, 62, 71.5, 56);
        // The ribbon's lower edge repeats the crown's base curve point for point; a change to one
        // has to be made to both.
        c.lineTo(72, 62);
        c.curveTo(60, 68, 40, 68, 28, 62);
        c.closePath();
        p.flat(ribbon);
        for (double y : {42.0, 50.0}) {
            c.moveTo(32, y);
            c.curveTo(42, y + 3, 58, y + 3, 68, y);
        }
        c.stroke(straw.darker(0.18), 0.9);
        p.shine(40, 40, 5, 2.5, 0.5);
    });

    painter.add("bicycle", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color frame = t.main("#E8504A");
        p.shadow(50, 86, 42, 4);
        for (double x : {24.0, 76.0}) {
            c.circle(x, 66, 17);
            c.stroke(kDark, 4);
            c.circle(x, 66, 14);
            c.stroke(kMetal, 1);
            // Each line is a full diameter, so six of them, 30 degrees apart, show as twelve
            // spokes.
            for (int i = 0; i < 6; ++i) {
                double a = i * M_PI / 6;
                c.moveTo(x + 14 * std::cos(a), 66 + 14 * std::sin(a));
                c.lineTo(x - 14 * std::cos(a), 66 - 14 * std::sin(a));
            }
            c.stroke(kMetal, 0.8);
        }
        // All tubes go into a single path, so rod lays the whole outline first and no dark line
        // cuts across the joints.
        c.moveTo(24, 66);
        c.lineTo(46, 66);
        c.lineTo(38, 40);
        c.closePath();
        c.moveTo(46, 66);
        c.lineTo(68, 40);
        c.lineTo(38, 40);
        c.moveTo(68, 40);
        c.lineTo(76, 66);
        c.moveTo(68, 40);
        c.lineTo(66, 30);
        rod(p, frame, 3.5);
        c.moveTo(60, 28);
        c.lineTo(70, 29);
        rod(p, kDark, 3);
        c.roundRect(30, 33, 14, 5, 2.5);
        p.body(kDark);
        // The front basket of a town bicycle.
        c.polygon({{70, 30}, {88, 30}, {85, 44}, {73, 44}});
        p.body(kMetal);
        c.moveTo(76, 30);
        c.lineTo(76, 44);
        c.moveTo(82, 30);
        c.lineTo(81, 44);
        c.stroke(lineFor(kMetal), 0.8);
        // The crank covers the joint at (46, 66), where the lower tubes meet.
        c.circle(46, 66, 4);
        p.flat(kMetal);
    });

    painter.add("beach_sandals", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color sole = t.main("#4AA3D8"), strap = t.second("#FFFFFF");
        p.shadow(50, 90, 38);
        // Here XY carries a position and an angle. The signs differ, so the two toes lean away
        // from each other by about 7 degrees.
        for (auto [x, angle] : List<XY>{{34, -0.12}, {66, 0.12}}) {
            c.save();
            c.translate(x, 52);
            c.rotate(angle);
            // Points run clockwise from the toe, around an origin in the middle of the sole; the
            // narrower places at y = -8 and 12 form the waist.
            shape::blob(c, {{0, -36},
                            {11, -30},
                            {12, -8},
                            {10, 12},
                            {12, 30},
                            {0, 38},
                            {-12, 30},
                            {-10, 12},
                            {-12, -8},
                            {-11, -30}});
            p.body(sole);
            // A smaller copy of the shape, so a rim of the sole's own colour stays visible around
            // the footbed.
            shape::blob(c, {{0, -31},
                            {8, -26},
                            {8, -8},
                            {7, 12},
                            {8, 27},
                            {0, 32},
                            {-8, 27},
                            {-7, 12},
                            {-8, -8},
                            {-8, -26}});
            c.fill(sole.lighter(0.35));
            // The strap runs from one side up to the toe post at (0, -26) and down the other side
            // in one stroke.
            c.moveTo(-11, -2);
            c.curveTo(-6, -14, -2, -22, 0, -26);
            c.curveTo(2, -22, 6, -14, 11, -2);
            rod(p, strap, 3.5);
            c.restore();
        }
    });

    painter.add("bug_spray", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color can = t.main("#6FBF73");
        p.shadow(44, 92, 20);
        for (auto [x, y, r] : List<XYR>{{70, 20, 3},
                                        {78, 14, 2.4},
                                        {80, 24, 2.6},
                                        {88, 18, 2},
                                        {86, 30, 1.8},
                                        {74, 30, 2}}) {
            c.circle(x, y, r);
            c.fill(hex("#9FD0EC").withAlpha(0.85));
        }
        // Cap and nozzle come before the can, whose top at y = 22 hides the cap's last 2 units.
        c.roundRect(38, 16, 14, 8, 2);
        p.body(kWhite);
        c.rect(50, 18, 8, 3);
        p.flat(kWhite);
        c.roundRect(30, 22, 30, 70, 7);
        p.body(can);
        c.roundRect(30, 44, 30, 28, 2);
        p.flat(kWhite);
        // A mosquito, struck out.
        c.ellipse(45, 58, 5, 2.5);
        c.fill(kDark);
        c.moveTo(41, 55);
        c.lineTo(37, 51);
        c.moveTo(45, 55);
        c.lineTo(47, 50);
        c.stroke(kDark, 1);
        // The slash ends 9.9 units from the centre on either side, so it just meets the ring of
        // radius 10. Both are one path and get the same stroke.
        c.circle(45, 58, 10);
        c.moveTo(38, 65);
        c.lineTo(52, 51);
        c.stroke(hex("#E8504A"), 2);
        p.shine(34, 34, 1.8, 8, 0.5);
    });

    painter.add("goggles", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color frame = t.main("#4AA3D8"), strap = t.second("#2A3040");
        p.shadow(50, 82, 40);
        // The strap's back half, seen behind the lenses.
        c.moveTo(16, 52);
        c.curveTo(14, 26, 86, 26, 84, 52);
        rod(p, strap, 4);
        for (double x : {32.0, 68.0}) {
            c.ellipse(x, 50, 17, 13);
            p.body(frame);
            c.ellipse(x, 50, 12.5, 9);
            // The gradient runs from 40 to 60, just beyond the lens, which spans 41 to 59.
            c.fillVertical(40, hex("#D8F2FB"), 60, hex("#7FC3E8"));
            c.ellipse(x, 50, 12.5, 9);
            p.edge(frame, 0.8);
            p.shine(x - 5, 46, 3, 2, 0.9);
        }
        // The frames end at x = 49 and 51; the bridge from 48 to 52 closes that gap and overlaps
        // both.
        c.moveTo(48, 48);
        c.curveTo(50, 44, 50, 44, 52, 48);
        rod(p, frame, 3);
    });

    painter.add("flashlight", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color body = t.main("#F2C84B");
        // The beam first, so the torch sits on it.
        c.polygon({{54, 36}, {96, 4}, {96, 60}});
        // The glow reaches zero 48 units from the lens, just short of the beam's far corners, so
        // no hard tips show there. Both stops share one hue and only the alpha changes.
        c.fillRadial(54, 36, 48, hex("#FFF6B0").withAlpha(0.9), hex("#FFF6B0").withAlpha(0));
        p.shadow(36, 90, 26);
        c.save();
        c.translate(36, 56);
        // The torch is drawn lying along the x axis, and this turn points its lens up and to the
        // right, into the beam.
        c.rotate(-0.6);
        c.roundRect(-30, -8, 40, 16, 6);
        p.body(body);
        // Each part starts a little inside the one before: the barrel ends at 10, the head spans 8
        // to 20, the rim begins at 19.
        c.polygon({{8, -9}, {20, -14}, {20, 14}, {8, 9}});
        p.body(body.darker(0.1));
        c.roundRect(19, -15, 6, 30, 2);
        p.body(kMetal);
        c.ellipse(25, 0, 2.5, 13);
        p.flat(hex("#FFF6B0"));
        c.roundRect(-14, -11, 8, 4, 1.5);
        p.flat(hex("#E8504A"));
        for (double x : {-26.0, -22.0, -18.0}) {
            c.moveTo(x, -6);
            c.lineTo(x, 6);
        }
        c.stroke(lineFor(body).withAlpha(0.6), 1);
        c.restore();
    });

    painter.add("town_map", [](Pen& p, const Tint& t) {
        // The shadow belongs to the subject and not to drawTownMap, so other pictures can use the
        // map without one.
        p.shadow(50, 90, 38);
        drawTownMap(p, t.main("#FFF6E0"));
    });

    painter.add("errand_memo", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color paper = t.main("#FFFDF2");
        p.shadow(48, 92, 30);
        c.save();
        c.translate(48, 52);
        c.rotate(-0.08);
        c.moveTo(-28, -36);
        // The torn top edge: nine points 7 units apart, from -28 to 28, alternating between -35
        // and -38.
        for (int i = 0; i <= 8; ++i) c.lineTo(-28 + i * 7, i % 2 ? -38 : -35);
        c.lineTo(28, 38);
        c.lineTo(-28, 38);
        c.closePath();
        p.body(paper);
        for (double y = -20; y < 36; y += 11) {
            c.moveTo(-24, y);
            c.lineTo(24, y);
        }
        c.stroke(hex("#A8D0E8"), 0.8);
        p.letters("おつかい", 0, -24, 10, hex("#E8504A"));
        // XY holds a row's height and the length of its scribble. Rows are 11 apart like the ruled
        // lines, and each y lies 3 above a rule: -12 over -9, -1 over 2.
        for (auto [y, w] : List<XY>{{-12, 30}, {-1, 22}, {10, 34}, {21, 18}}) {
            c.circle(-20, y - 2.5, 1.3);
            c.fill(hex("#6B4A3A"));
            c.moveTo(-15, y - 2.5);
            c.curveTo(-15 + w * 0.3, y - 5, -15 + w * 0.6, y, -15 + w, y - 3);
            c.stroke(hex("#6B4A3A"), 1.3);
        }
        c.restore();
        // The pencil gets its own transform, after the memo's tilt is undone. Its tip at (0, 22)
        // lands near (63, 81), at the lower right of the sheet.
        c.save();
        c.translate(74, 62);
        c.rotate(0.5);
        c.rect(-3, -26, 6, 40);
        p.body(hex("#F6C84B"));
        c.polygon({{-3, 14}, {3, 14}, {0, 22}});
        p.flat(hex("#F1D5A8"));
        c.restore();
    });

    painter.add("crab_bucket", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color bucket = t.main("#4AA3D8"), crab = hex("#E2603A");
        p.shadow(50, 92, 30);
        // Emptied first so that nothing is joined to the start of the handle's arc, which ends a
        // little above the rim on both sides.
        c.newPath();
        c.arc(50, 42, 30, M_PI * 1.05, M_PI * 1.95);
        rod(p, hex("#F2C84B"), 3);
        c.polygon({{20, 42}, {80, 42}, {72, 90}, {28, 90}});
        p.body(bucket);
        c.ellipse(50, 42, 30, 6);
        p.body(bucket.lighter(0.2));
        c.ellipse(50, 42, 26, 4);
        c.fill(hex("#7FC3E8"));
        // A crab climbing out over the rim, claws up.
        for (double side : {-1.0, 1.0}) {
            c.moveTo(50 + side * 8, 40);
            c.lineTo(50 + side * 16, 46);
            c.lineTo(50 + side * 20, 54);
            rod(p, crab, 2.4);
            c.moveTo(50 + side * 7, 34);
            c.curveTo(50 + side * 12, 26, 50 + side * 16, 24, 50 + side * 18, 20);
            rod(p, crab, 3);
            // The point at (20, 18) lies between the two pincer tips and cuts the notch that makes
            // the claw look open.
            shape::blob(c, {{50 + side * 14, 20},
                            {50 + side * 16, 12},
                            {50 + side * 22, 10},
                            {50 + side * 24, 16},
                            {50 + side * 20, 18},
                            {50 + side * 22, 22},
                            {50 + side * 18, 24}});
            p.body(crab);
        }
        c.ellipse(50, 36, 11, 7);
        p.body(crab);
        // The eyes need a loop of their own, since the body would cover them if they were drawn
        // with the limbs.
        for (double side : {-1.0, 1.0}) {
            c.circle(50 + side * 4, 30, 2.2);
            p.flat(hex("#2A2024"));
        }
        c.moveTo(24, 56);
        c.lineTo(76, 56);
        c.stroke(bucket.lighter(0.4), 2);
        p.shine(30, 66, 2, 10, 0.4);
    });

    painter.add("binoculars", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color body = t.main("#4A5A6A");
        p.shadow(50, 90, 36);
        for (double x : {32.0, 68.0}) {
            // The eyepiece reaches down to 38 and the barrel starts at 34, so the barrel has to
            // come second.
            c.roundRect(x - 9, 18, 18, 20, 5);
            p.body(body.lighter(0.15));
            c.roundRect(x - 14, 34, 28, 48, 9);
            p.body(body);
            c.rect(x - 14, 48, 28, 16);
            c.fill(body.darker(0.2));
            // The grip band has covered the inner half of the barrel's side outlines; this
            // restores them.
            c.roundRect(x - 14, 34, 28, 48, 9);
            p.edge(body);
            c.ellipse(x, 80, 12, 4.5);
            p.flat(hex("#7FC3E8"));
            p.shine(x - 4, 79, 3, 1.3, 0.8);
            p.shine(x - 9, 44, 1.5, 4, 0.4);
        }
        // The barrels leave a gap from x = 46 to 54, and the bridge overlaps each of them by 2
        // units.
        c.roundRect(44, 40, 12, 14, 3);
        p.body(kMetal);
        c.circle(50, 30, 5);
        p.body(kMetal);
    });

    painter.add("camera", [](Pen& p, const Tint& t) {
        p.shadow(50, 86, 40);
        // A width of 72 is the camera's own layout width, so it is drawn unscaled, centred between
        // x = 14 and 86.
        drawCamera(p, t.main("#4A4E58"), 14, 32, 72);
    });
}

}  // namespace artgen
