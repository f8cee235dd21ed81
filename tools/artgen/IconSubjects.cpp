// The pictograms of the interface's icons, and the sweets in the shop's jars.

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

// These colours are built during static initialisation, and C++ fixes no order for that between
// source files. Painting must therefore not start from another file's static initialiser, or it
// could read them before they are set.
const Color kWhite = Color::hex("#FFFFFF");
const Color kInk = Color::hex("#3A2A22");
const Color kWood = Color::hex("#B98256");

void roof(Pen& p, const Color& tiles, double left, double right, double eaves, double ridge) {
    Canvas& c = p.c;
    double mid = (left + right) / 2;
    c.polygon({{left, eaves}, {mid - 10, ridge}, {mid + 10, ridge}, {right, eaves}});
    p.body(tiles);
    for (double k : {0.33, 0.66}) {
        double y = ridge + (eaves - ridge) * k;
        c.moveTo(left + (mid - 10 - left) * (1 - k), y);
        c.lineTo(right - (right - mid - 10) * (1 - k), y);
    }
    c.stroke(tiles.darker(0.25), 1);
}

}  // namespace

// Paints from back to front: side bunches, clothes, head, hair, face, bow. The order matters,
// because the head spans x = 22 to 78 and has to hide the inner part of the bunches and the top of
// the clothes. It stands outside the unnamed namespace, so code in other files can link to it.
void drawKid(Pen& p, const Color& hair, bool girl) {
    Canvas& c = p.c;
    if (girl) {
        for (double side : {-1.0, 1.0}) {
            c.ellipse(50 + side * 30, 58, 8, 14);
            p.body(hair);
        }
    }
    c.roundRect(28, 74, 44, 24, 12);
    p.body(girl ? hex("#F29C9C") : hex("#8FC3E8"));
    c.circle(50, 52, 28);
    p.body(hex("#F8D9C0"));
    c.moveTo(22, 50);
    c.curveTo(20, 20, 80, 20, 78, 50);
    c.curveTo(70, 40, 60, 36, 54, 42);
    c.curveTo(48, 34, 34, 38, 22, 50);
    c.closePath();
    p.body(hair);
    for (double side : {-1.0, 1.0}) {
        c.ellipse(50 + side * 10, 56, 3, 4);
        c.fill(kInk);
        // The highlight is shifted by -1 for both eyes instead of being mirrored with side, so the
        // light seems to come from the left on both.
        c.circle(50 + side * 10 - 1, 54.5, 1.1);
        c.fill(kWhite);
        c.ellipse(50 + side * 17, 64, 4, 2.4);
        c.fill(hex("#FF8FA0").withAlpha(0.6));
    }
    c.moveTo(45, 66);
    c.curveTo(48, 70, 52, 70, 55, 66);
    c.stroke(kInk, 1.6);
    if (girl) {
        c.circle(72, 34, 5);
        p.flat(hex("#F05A7A"));
    }
}

// Registers one drawing per name. IconArt passes the subject word of a table row to ThingPainter,
// so renaming a drawing here also means changing the data. Shapes are given in a square of 100 by
// 100, and later ones cover earlier ones. The lambdas capture nothing and can be kept after this
// call returns.
void addIconSubjects(ThingPainter& painter) {
    painter.add("backpack", [](Pen& p, const Tint& t) { drawBackpack(p, t.main("#5A8FD0")); });

    painter.add("shop_basket", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color basket = t.main("#E8B870");
        // Cairo joins an arc to the current point with a straight line if there is one, so the
        // path is cleared first. With y growing downwards, the angles from pi to 2 pi run over the
        // top, from (22, 46) up to y = 18 and down to (78, 46).
        c.newPath();
        c.arc(50, 46, 28, M_PI, 2 * M_PI);
        strokeRod(p, basket.darker(0.15), 4);
        // Sweets peeking out: a lollipop and a wrapped candy.
        c.moveTo(36, 46);
        c.lineTo(32, 22);
        strokeRod(p, kWhite, 2);
        c.circle(32, 20, 8);
        p.body(hex("#F05A7A"));
        c.newPath();
        c.arc(32, 20, 4, 0, 5);
        c.stroke(kWhite, 1.6);
        c.circle(62, 40, 7);
        p.body(hex("#F6C84B"));
        c.polygon({{68, 40}, {76, 35}, {76, 45}});
        p.flat(hex("#F6C84B"));
        c.polygon({{56, 40}, {48, 35}, {48, 45}});
        p.flat(hex("#F6C84B"));
        // The basket comes after the handle and the sweets, since it and its rim have to hide the
        // handle's ends and the foot of the lollipop stick, which reach down to y = 46.
        c.polygon({{18, 44}, {82, 44}, {74, 84}, {26, 84}});
        p.body(basket);
        for (double y = 54; y < 84; y += 10) {
            c.moveTo(20, y);
            c.lineTo(80, y);
        }
        for (double x = 34; x < 70; x += 10) {
            c.moveTo(x, 44);
            c.lineTo(x + (x - 50) * 0.1, 84);
        }
        c.stroke(basket.darker(0.25), 1);
        c.roundRect(16, 42, 68, 6, 3);
        p.body(basket.darker(0.1));
    });

    painter.add("kid", [](Pen& p, const Tint& t) { drawKid(p, t.main("#3A2A22"), false); });

    painter.add("new_friend", [](Pen& p, const Tint& t) {
        drawKid(p, t.main("#6B4A3A"), true);
        MangaMarks::sparkle(p.c, 86, 18, 9, hex("#FFF1A0"));
        MangaMarks::sparkle(p.c, 14, 26, 6, hex("#FFF1A0"));
    });

    painter.add("photo_album", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color cover = t.main("#A06A4A");
        c.roundRect(18, 12, 66, 78, 5);
        p.body(cover);
        c.rect(18, 12, 10, 78);
        c.fill(cover.darker(0.2));
        c.save();
        // The photo is drawn around its own middle and tilted by 0.1 radians, about 6 degrees
        // anticlockwise. The restore further down ends the tilt, without which the label would
        // lean as well.
        c.translate(56, 48);
        c.rotate(-0.1);
        c.rect(-18, -18, 36, 30);
        p.flat(kWhite);
        // The picture leaves 3 units of the white card free at the left, right and top but 7 at
        // the bottom, like an instant print.
        c.rect(-15, -15, 30, 20);
        c.fillVertical(-15, hex("#8FD3F4"), 5, hex("#DDF3FA"));
        c.rect(-15, 0, 30, 5);
        c.fill(hex("#3E8FC8"));
        c.circle(8, -8, 3.5);
        c.fill(hex("#F6A03A"));
        c.restore();
        c.roundRect(36, 72, 36, 8, 2);
        p.flat(hex("#F6E2A0"));
    });

    painter.add("back_arrow", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color arrow = t.main("#FFFFFF");
        c.moveTo(70, 78);
        c.curveTo(92, 70, 88, 34, 60, 34);
        c.lineTo(40, 34);
        strokeRod(p, arrow, 13);
        c.polygon({{14, 34}, {42, 12}, {42, 56}});
        p.flat(arrow);
    });

    painter.add("gear", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color metal = t.main("#FFFFFF");
        shape::toothed(c, 50, 50, 38, 8, 9);
        c.circle(50, 50, 12);
        // Outline and circle form one path. Under the even-odd rule a point inside both counts
        // twice and stays empty, which makes the hole. The rule is part of the Cairo context's
        // state, so it is set back afterwards, or later shapes would be filled by it too.
        cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        p.body(metal);
        cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
    });

    painter.add("log_scroll", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color paper = t.main("#FFF6E0");
        c.rect(24, 18, 52, 64);
        p.body(paper);
        for (double y : {18.0, 82.0}) {
            c.roundRect(18, y - 6, 64, 12, 6);
            p.body(hex("#C8553D"));
        }
        for (double y = 32; y < 74; y += 9) {
            c.moveTo(32, y);
            // The step of 9 makes y change between even and odd, and odd rows end 10 earlier: the
            // lines at 32, 50 and 68 reach x = 68, those at 41 and 59 stop at 58. An even step
            // would make the lines equally long.
            c.lineTo(68 - (static_cast<int>(y) % 2) * 10, y);
        }
        c.stroke(hex("#8A6A5A"), 2.5);
    });

    painter.add("coin", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color gold = t.main("#F2C84B");
        c.circle(50, 50, 40);
        p.body(gold);
        c.circle(50, 50, 31);
        c.stroke(gold.darker(0.2), 2);
        p.letters("円", 50, 64, 36, gold.darker(0.35));
        p.shine(34, 30, 8, 4, 0.6);
    });

    painter.add("kuji_ticket", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color ticket = t.main("#F7B7CF");
        c.save();
        c.translate(50, 50);
        c.rotate(-0.3);
        c.moveTo(-40, -22);
        c.lineTo(40, -22);
        c.arc(40, 0, 6, -M_PI / 2, M_PI / 2);
        c.lineTo(40, 22);
        c.lineTo(-40, 22);
        // Running the angles backwards from pi/2 to -pi/2 passes through 0, so this arc cuts into
        // the ticket as far as x = -34. With growing angles it would bulge out to -46 instead.
        cairo_arc_negative(c.cr(), -40, 0, 6, M_PI / 2, -M_PI / 2);
        c.closePath();
        p.body(ticket);
        c.moveTo(18, -20);
        c.lineTo(18, 20);
        // Cairo copies the dash lengths, so the temporary array may vanish after the call. The
        // pattern stays set on the context until it is cleared below, which keeps the strokes that
        // follow solid.
        cairo_set_dash(c.cr(), std::array<double, 2>{3, 3}.data(), 2, 0);
        c.stroke(lineFor(ticket), 1.5);
        cairo_set_dash(c.cr(), nullptr, 0, 0);
        p.letters("くじ", -10, 9, 24, hex("#C83A6A"));
        shape::star(c, 29, 0, 7);
        p.flat(hex("#F6C84B"));
        c.restore();
    });

    painter.add("alarm_clock", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color body = t.main("#E8504A");
        // Bells and legs come before the round body so that it covers their inner ends. The legs
        // start about 25 from its centre, well inside its radius of 34.
        for (double side : {-1.0, 1.0}) {
            c.circle(50 + side * 24, 20, 10);
            p.body(hex("#F6C84B"));
            c.moveTo(50 + side * 24, 64);
            c.lineTo(50 + side * 32, 90);
            strokeRod(p, kInk, 3);
        }
        c.circle(50, 56, 34);
        p.body(body);
        c.circle(50, 56, 26);
        p.body(kWhite);
        // The long hand points straight up and the short one to the right, so the clock shows
        // three o'clock. The second moveTo starts a separate line within the same stroke.
        c.moveTo(50, 56);
        c.lineTo(50, 38);
        c.moveTo(50, 56);
        c.lineTo(64, 56);
        c.stroke(kInk, 3.5);
        c.circle(50, 56, 3);
        c.fill(kInk);
    });

    painter.add("shopfront", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color noren = t.main("#3E6AA8");
        c.rect(14, 36, 72, 52);
        p.body(hex("#D9A877"));
        // The roof takes the second tint and the curtains the main one. It is painted over the
        // wall, whose top at y = 36 lies above the eaves at 40.
        roof(p, t.second("#5F6F86"), 6, 94, 40, 14);
        // Shelves of sweets in the shade behind the curtain.
        c.rect(20, 48, 60, 40);
        p.flat(hex("#7A5238"));
        for (double x = 26; x < 78; x += 10) {
            c.roundRect(x, 70, 7, 12, 2);
            c.fill(hex("#BFE4F2").withAlpha(0.9));
            c.circle(x + 3.5, 77, 2);
            c.fill(x < 50 ? hex("#F05A7A") : hex("#F6C84B"));
        }
        for (int i = 0; i < 3; ++i) {
            c.rect(20 + i * 20 + 1, 44, 18, 22);
            p.flat(noren);
        }
        const char* letters[] = {"だ", "が", "し"};
        // The x values 30, 50 and 70 are the middles of the three curtains, which span 21 to 39,
        // 41 to 59 and 61 to 79. Moving the curtains means moving these too.
        for (int i = 0; i < 3; ++i) p.letters(letters[i], 30 + i * 20, 60, 13, kWhite);
    });

    painter.add("house", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        c.rect(18, 44, 64, 44);
        p.body(hex("#F3E6CF"));
        roof(p, t.second("#8A5A44"), 8, 92, 48, 16);
        // Sliding paper doors and the veranda's boards.
        for (int i = 0; i < 3; ++i) {
            c.rect(24 + i * 18, 54, 16, 26);
            p.flat(hex("#FFFDF6"));
            c.moveTo(24 + i * 18, 67);
            c.lineTo(40 + i * 18, 67);
            c.moveTo(32 + i * 18, 54);
            c.lineTo(32 + i * 18, 80);
            c.stroke(hex("#C8A878"), 0.9);
        }
        c.rect(12, 80, 76, 8);
        // Here the main tint colours the veranda, while the roof takes the second one.
        p.body(t.main("#B98256"));
        // A wind chime under the eaves.
        c.moveTo(74, 48);
        c.lineTo(74, 54);
        c.stroke(kInk, 0.9);
        c.newPath();
        c.arc(74, 58, 4, M_PI, 2 * M_PI);
        c.closePath();
        p.flat(hex("#BFE4F2"));
    });

    painter.add("island", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        c.ellipse(50, 76, 44, 12);
        p.body(t.second("#7FC3E8"));
        shape::blob(c, {{22, 74}, {36, 58}, {60, 56}, {80, 72}, {50, 80}});
        p.body(t.main("#F6E2A0"));
        c.moveTo(50, 64);
        c.curveTo(50, 44, 54, 30, 60, 22);
        strokeRod(p, kWood, 4);
        // The four fronds fan out from the crown at (60, 22), and negative angles point upwards.
        // The extra 8 on the end point makes them droop: the frond at -0.2 ends near (81.6, 28.4),
        // below the crown it started from.
        for (double a : {-2.8, -2.0, -1.0, -0.2}) {
            c.moveTo(60, 22);
            c.curveTo(60 + std::cos(a) * 10, 22 + std::sin(a) * 10 - 4, 60 + std::cos(a) * 18,
                      22 + std::sin(a) * 18, 60 + std::cos(a) * 22, 24 + std::sin(a) * 18 + 8);
        }
        strokeRod(p, hex("#5AA84A"), 4);
        MangaMarks::sparkle(c, 24, 30, 8, hex("#FFF1A0"));
    });

    painter.add("padlock", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color metal = t.main("#F2C84B");
        // The bow is traced from the left over the top and down to (68, 50). The left leg is then
        // added as its own line. Both legs end at y = 50, where the lock's body, painted
        // afterwards from y = 46, hides them.
        c.newPath();
        c.arc(50, 42, 18, M_PI, 2 * M_PI);
        c.lineTo(68, 50);
        c.moveTo(32, 50);
        c.lineTo(32, 42);
        strokeRod(p, hex("#C8D0D8"), 7);
        c.roundRect(22, 46, 56, 42, 8);
        p.body(metal);
        c.circle(50, 62, 5);
        c.fill(kInk);
        c.polygon({{47, 64}, {53, 64}, {54, 76}, {46, 76}});
        c.fill(kInk);
        p.shine(30, 54, 3, 8, 0.5);
    });
}

void addSweetSubjects(ThingPainter& painter) {
    // Each fills a jar in a few pieces; the jar itself is the shop's.
    painter.add("wrapped_candy", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        Color candy = t.main("#F05A7A");
        // The wrapper's two ends are triangles whose tips lie 20 from the centre. The sweet's
        // radius of 26 covers the tips, so this loop has to run before the circle is painted.
        for (double side : {-1.0, 1.0}) {
            c.polygon({{50 + side * 20, 50}, {50 + side * 44, 30}, {50 + side * 44, 70}});
            p.flat(candy.lighter(0.3));
        }
        c.circle(50, 50, 26);
        p.body(candy);
        p.shine(42, 40, 8, 5, 0.7);
    });

    painter.add("lollipop", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        c.moveTo(50, 50);
        c.lineTo(50, 98);
        strokeRod(p, kWhite, 6);
        c.circle(50, 40, 34);
        p.body(t.main("#F6C84B"));
        c.newPath();
        // Angle and radius grow together, which gives a spiral. The last step, i = 59, has a =
        // 20.65, a little over three turns, and r = 29.5. With half the line's width added it
        // reaches 32, still inside the disc's radius of 34.
        for (int i = 0; i < 60; ++i) {
            double a = i * 0.35, r = i * 0.5;
            if (i == 0)
                c.moveTo(50, 40);
            else
                c.lineTo(50 + r * std::cos(a), 40 + r * std::sin(a));
        }
        c.stroke(hex("#F05A7A"), 5);
    });

    painter.add("konpeito", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        shape::toothed(c, 50, 50, 40, 9, 10);
        p.body(t.main("#C9B6E4"));
        p.shine(38, 36, 8, 5, 0.7);
    });

    painter.add("gumball", [](Pen& p, const Tint& t) {
        p.c.circle(50, 50, 40);
        p.body(t.main("#5AB85A"));
        p.shine(36, 34, 10, 6, 0.7);
    });

    painter.add("senbei", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        c.circle(50, 50, 40);
        p.body(t.main("#D9A060"));
        // At its lower edge, y = 74, the disc is still 64 wide, from x = 18 to 82, so this band of
        // 20 to 80 never sticks out over the rim.
        c.rect(20, 56, 60, 18);
        c.fill(hex("#2F3B36"));
        for (auto [x, y] : List<XY>{{36, 36}, {60, 32}, {50, 46}}) {
            c.circle(x, y, 3);
            c.fill(hex("#A8703A"));
        }
    });

    painter.add("choco_coin", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        shape::toothed(c, 50, 50, 40, 30, 3);
        p.body(t.main("#E8C04A"));
        c.circle(50, 50, 28);
        c.stroke(hex("#B8902A"), 3);
        shape::star(c, 50, 50, 16);
        c.fill(hex("#B8902A"));
    });

    painter.add("fugashi", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        c.save();
        c.translate(50, 50);
        // The bar is drawn upright around the origin and turned by 0.8 radians, about 46 degrees.
        // Its grooves can so be laid out with plain steps of 12 in y, slanted by 4, and turn along
        // with it.
        c.rotate(-0.8);
        c.roundRect(-14, -46, 28, 92, 12);
        p.body(t.main("#8A5A2A"));
        for (double y = -36; y < 40; y += 12) {
            c.moveTo(-14, y);
            c.lineTo(14, y + 4);
        }
        c.stroke(hex("#5A3A1A"), 2);
        c.restore();
    });

    painter.add("ramune_tablets", [](Pen& p, const Tint& t) {
        Canvas& c = p.c;
        c.ellipse(50, 52, 40, 30);
        p.body(t.main("#DDF3FA"));
        c.ellipse(50, 46, 30, 18);
        c.fill(kWhite.withAlpha(0.8));
        // The dish's ellipse is laid down once more, because the highlight has taken its place as
        // the path. Drawing the edge last keeps it on top of the highlight.
        c.ellipse(50, 52, 40, 30);
        p.edge(hex("#8FC3E8"));
    });
}

}  // namespace artgen
