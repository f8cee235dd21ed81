/*
 * Paints a landscape from a scene recipe. draw works out the horizon and the ground line, clips to
 * the target rectangle and then layers sky, skyline, ground, named landmarks and a colour wash.
 * The landmarks are functions of one signature, kept in a table by name, and share a Frame with
 * the measures, in which u is a hundredth of the shorter side. One random generator, seeded from
 * the recipe, runs through the steps in turn, so taking one number more or less in a step changes
 * what the later steps draw.
 */
#include "LandscapePainter.h"

#include <cmath>

#include "FigurePainter.h"

namespace artgen {

namespace {

Color hex(const char* text) {
    return Color::hex(text);
}

const Color kWhite = hex("#FFFFFF");
const Color kWood = hex("#C8956A");
const Color kRoof = hex("#6F8FB5");

using Frame = LandscapePainter::Frame;

// Line width grows with the picture but never falls below 1. With u = 6.4 it is 2.24; the lower
// bound takes over when the shorter side is less than about 286.
double line(const Frame& f) {
    return std::max(1.0, f.u * 0.35);
}

// The table holds offset and radius of the puffs in units of s, so with s = 10 a cloud reaches
// from x - 23.5 to x + 24. The circles are filled as one path; filled singly, a see-through colour
// would show darker where they overlap.
void cloud(Canvas& c, double x, double y, double s, const Color& color) {
    const double puffs[][3] = {{0, 0, 1.0},      {1.1, 0.25, 0.8},  {-1.1, 0.3, 0.75},
                               {0.5, -0.6, 0.8}, {-0.5, -0.4, 0.7}, {1.9, 0.55, 0.5},
                               {-1.9, 0.6, 0.45}};
    for (const auto& p : puffs) c.circle(x + p[0] * s, y + p[1] * s, p[2] * s);
    c.fill(color);
    c.ellipse(x, y + s * 0.75, s * 2.2, s * 0.35);
    c.fill(color.darker(0.06));
}

// Here base is the foot of the trunk and s sets the scale: the crown's top lies 1.87 s above base.
// The trunk is 0.9 s tall and painted first, so its upper end disappears in the leaves.
void roundTree(Canvas& c, double x, double base, double s, const Color& leaf) {
    c.rect(x - s * 0.12, base - s * 0.9, s * 0.24, s * 0.9);
    c.fillOutlined(hex("#A0714F"), lineFor(hex("#A0714F")), s * 0.05);
    c.circle(x, base - s * 1.25, s * 0.62);
    c.circle(x - s * 0.4, base - s * 0.95, s * 0.45);
    c.circle(x + s * 0.42, base - s * 0.98, s * 0.45);
    c.fillOutlined(leaf, lineFor(leaf), s * 0.05);
    c.circle(x - s * 0.18, base - s * 1.45, s * 0.2);
    c.fill(leaf.lighter(0.3));
}

// The left wall is at x and the foot at base. The roof sticks out by 12% of the width on both
// sides and rises 0.45 of the width above the wall, so the full height is h + 0.45 w, more than h
// alone.
void house(Canvas& c, double x, double base, double w, double h, const Color& wall,
           const Color& roof, double lw) {
    c.rect(x, base - h, w, h);
    c.fillOutlined(wall, lineFor(wall), lw);
    c.polygon(
        {{x - w * 0.12, base - h}, {x + w / 2, base - h - w * 0.45}, {x + w * 1.12, base - h}});
    c.fillOutlined(roof, lineFor(roof), lw);
    c.rect(x + w * 0.2, base - h * 0.7, w * 0.22, h * 0.3);
    c.fillOutlined(hex("#FFF3C8"), lineFor(wall), lw * 0.7);
}

// ---- landmarks -------------------------------------------------------------

void shop(Canvas& c, const Frame& f, Random&) {
    double w = f.w * 0.55, h = f.h * 0.3, x = f.w * 0.22, base = f.groundTop + f.u * 6;
    double lw = line(f);
    c.rect(x, base - h, w, h);
    c.fillOutlined(hex("#D9A877"), lineFor(hex("#D9A877")), lw);
    c.polygon(
        {{x - w * 0.08, base - h}, {x + w * 0.5, base - h - h * 0.45}, {x + w * 1.08, base - h}});
    c.fillOutlined(hex("#7D8FA8"), lineFor(hex("#7D8FA8")), lw);
    // Sign board and the noren curtains.
    c.roundRect(x + w * 0.2, base - h * 1.02, w * 0.6, h * 0.16, f.u);
    c.fillOutlined(hex("#FFF6E0"), lineFor(hex("#C8956A")), lw);
    // The curtains hang from 0.8 down to 0.52 of the wall's height, and the dark opening painted
    // next starts at 0.5. Longer curtains would be darkened by it, as it is painted later.
    for (int i = 0; i < 4; ++i) {
        c.rect(x + w * (0.14 + i * 0.18), base - h * 0.8, w * 0.16, h * 0.28);
        c.fillOutlined(hex("#5C7FC0"), lineFor(hex("#5C7FC0")), lw * 0.8);
    }
    c.rect(x + w * 0.1, base - h * 0.5, w * 0.8, h * 0.5);
    c.fill(hex("#8A6448").withAlpha(0.55));
    for (int i = 0; i < 3; ++i) {
        c.roundRect(x + w * (0.18 + i * 0.24), base - h * 0.36, w * 0.14, h * 0.2, f.u);
        c.fillOutlined(hex("#DDF2FA").withAlpha(0.85), lineFor(hex("#DDF2FA")), lw * 0.7);
    }
}

void shops(Canvas& c, const Frame& f, Random& random) {
    const char* awnings[] = {"#F29C9C", "#8CCB7E", "#F9D77E", "#8FC3E8"};
    // Three fronts of width / 3.4 take 0.88 of the picture. The margin and the two gaps add 10 u,
    // at most another 0.1, because u is never more than a hundredth of the width. So the walls fit
    // in the frame.
    double base = f.groundTop + f.u * 4, w = f.w / 3.4;
    for (int i = 0; i < 3; ++i) {
        double x = f.u * 4 + i * (w + f.u * 3), h = f.h * (0.2 + random.range(0, 0.06));
        house(c, x, base, w, h, hex("#F3E4CC"), kRoof.lighter(0.2 * i), line(f));
        // The shift is drawn anew for each shop, so two shops can get the same colour.
        Color awning = hex(awnings[(i + random.next() % 4) % 4]);
        for (int k = 0; k < 5; ++k) {
            c.rect(x + k * w / 5, base - h * 0.45, w / 5, f.u * 3);
            // Five strips with the odd ones white mean that both ends of the awning are coloured.
            c.fill(k % 2 ? kWhite : awning);
        }
    }
}

void lanterns(Canvas& c, const Frame& f, Random&) {
    double y = f.horizon - f.h * 0.18;
    c.moveTo(0, y);
    c.curveTo(f.w * 0.3, y + f.u * 6, f.w * 0.7, y + f.u * 6, f.w, y);
    c.stroke(hex("#6B4A3A"), line(f) * 0.8);
    for (int i = 1; i < 8; ++i) {
        // The string is a curve whose control points hang 6 u low, and such a curve sags by three
        // quarters of that, 4.5 u, in the middle. The sine uses the same 4.5 u, so the lanterns
        // stay close to the string. Change the two together.
        double x = f.w * i / 8, sag = std::sin(M_PI * i / 8) * f.u * 4.5;
        c.ellipse(x, y + sag + f.u * 2.5, f.u * 2, f.u * 2.6);
        c.fillOutlined(hex("#F26B5B"), lineFor(hex("#F26B5B")), line(f) * 0.6);
        // Lanterns shine just in the evening and at night. The glow is painted over the lantern,
        // so it brightens the paper too.
        if (f.time == TimeOfDay::Night || f.time == TimeOfDay::Evening) {
            c.glow(x, y + sag + f.u * 2.5, f.u * 6, hex("#FFD27A").withAlpha(0.5));
        }
    }
}

void fence(Canvas& c, const Frame& f, Random&) {
    double base = f.groundTop + f.u * 2;
    // Boards are 3.4 u wide and come every 5 u, which leaves gaps of 1.6 u. The rail is painted
    // after the loop, so it runs across the front of the boards.
    for (double x = 0; x < f.w; x += f.u * 5) {
        c.roundRect(x, base - f.u * 14, f.u * 3.4, f.u * 14, f.u);
        c.fillOutlined(hex("#E9D3B0"), lineFor(hex("#E9D3B0")), line(f) * 0.7);
    }
    c.rect(0, base - f.u * 10, f.w, f.u * 1.5);
    c.fill(hex("#C8A67E"));
}

void flowers(Canvas& c, const Frame& f, Random& random) {
    const char* colors[] = {"#F6A6C1", "#FFFFFF", "#F9D77E", "#B8A8F0"};
    for (int i = 0; i < 14; ++i) {
        double x = random.range(0, f.w), y = random.range(f.groundTop + f.u * 6, f.h * 0.95);
        Color petal = hex(colors[i % 4]);
        // Five petals of radius 1.1 u sit 1.3 u from the middle and are filled in one go. The
        // yellow centre has to follow, since the petals overlap it.
        for (int p = 0; p < 5; ++p) {
            double a = p * 2 * M_PI / 5;
            c.circle(x + std::cos(a) * f.u * 1.3, y + std::sin(a) * f.u * 1.3, f.u * 1.1);
        }
        c.fill(petal);
        c.circle(x, y, f.u * 0.8);
        c.fill(hex("#F2B84B"));
    }
}

void laundry(Canvas& c, const Frame& f, Random&) {
    double y = f.horizon - f.h * 0.12, x0 = f.w * 0.1, x1 = f.w * 0.9;
    c.moveTo(x0, y);
    c.lineTo(x1, y);
    c.stroke(hex("#8A7A6A"), line(f) * 0.7);
    const char* colors[] = {"#FFFFFF", "#8FC3E8", "#F6A6C1", "#FFF3B0"};
    for (int i = 0; i < 4; ++i) {
        double x = x0 + (x1 - x0) * (0.1 + i * 0.22);
        // Eight points trace a shirt that hangs from the line by its shoulders. The sleeves reach
        // 1 u past the shoulders and end 3 to 4 u down, and the body runs from 1.5 u to 8.5 u
        // across and 12 u down.
        c.polygon({{x, y},
                   {x + f.u * 10, y},
                   {x + f.u * 11, y + f.u * 4},
                   {x + f.u * 8.5, y + f.u * 3},
                   {x + f.u * 8.5, y + f.u * 12},
                   {x + f.u * 1.5, y + f.u * 12},
                   {x + f.u * 1.5, y + f.u * 3},
                   {x - f.u, y + f.u * 4}});
        c.fillOutlined(hex(colors[i]), lineFor(hex(colors[i])), line(f) * 0.7);
    }
}

void veranda(Canvas& c, const Frame& f, Random&) {
    // The boards cover the lowest 28% of the picture, whatever was painted there before. Landmarks
    // standing that low must come after this one in the recipe to be seen.
    double top = f.h * 0.72;
    c.rect(0, top, f.w, f.h - top);
    c.fillVertical(top, kWood.lighter(0.15), f.h, kWood.darker(0.1));
    for (double x = 0; x < f.w; x += f.u * 12) {
        c.moveTo(x, top);
        c.lineTo(x - f.u * 4, f.h);
        c.stroke(kWood.darker(0.25), line(f) * 0.5);
    }
    // The eaves and a post frame the garden.
    c.rect(0, 0, f.w, f.u * 7);
    c.fill(hex("#7A5A44"));
    c.rect(f.w * 0.06, 0, f.u * 4, top);
    c.fill(hex("#8A6448"));
}

void windchime(Canvas& c, const Frame& f, Random&) {
    // 7 u is the lower edge of the veranda's eaves, so the chime hangs from them when both are in
    // a scene. The string is 8 u long and ends at the top of the glass, whose arc is centred 12 u
    // down with radius 4 u.
    double x = f.w * 0.72, y = f.u * 7;
    c.moveTo(x, y);
    c.lineTo(x, y + f.u * 8);
    c.stroke(hex("#6B4A3A"), line(f) * 0.5);
    c.arc(x, y + f.u * 12, f.u * 4, M_PI, 2 * M_PI);
    c.closePath();
    c.fillOutlined(hex("#DDF2FA").withAlpha(0.9), hex("#6FA8DC"), line(f) * 0.6);
    c.circle(x - f.u * 1.5, y + f.u * 10.5, f.u * 0.8);
    c.fill(hex("#F26B5B"));
    c.rect(x - f.u * 1.5, y + f.u * 13, f.u * 3, f.u * 8);
    c.fillOutlined(hex("#FFF6E0"), lineFor(hex("#FFF6E0")), line(f) * 0.4);
}

void roofs(Canvas& c, const Frame& f, Random& random) {
    double base = f.h;
    // Roofs are 24 u wide and follow one another every 22 to 30 u, so neighbours overlap by up to
    // 2 u or leave a gap of up to 6 u. Starting at -5 u puts the first one partly outside, which
    // avoids a bare left edge.
    for (double x = -f.u * 5; x < f.w; x += f.u * random.range(22, 30)) {
        double w = f.u * 24, top = f.groundTop + f.u * random.range(4, 12);
        c.polygon({{x, base},
                   {x, top + f.u * 6},
                   {x + w / 2, top},
                   {x + w, top + f.u * 6},
                   {x + w, base}});
        c.fillOutlined(kRoof.mix(hex("#8A9AB0"), random.range(0, 1)), lineFor(kRoof), line(f));
    }
}

void parasol(Canvas& c, const Frame& f, Random&) {
    double x = f.w * 0.72, base = f.groundTop + (f.h - f.groundTop) * 0.55;
    c.moveTo(x, base);
    c.lineTo(x - f.u * 2, base - f.u * 26);
    c.stroke(hex("#8A6448"), line(f) * 1.2);
    // The canopy opens from the pole's top, so this point repeats the end of the pole's line above
    // and has to move with it.
    double cx = x - f.u * 2, cy = base - f.u * 26;
    for (int i = 0; i < 6; ++i) {
        double a0 = M_PI + i * M_PI / 6, a1 = a0 + M_PI / 6;
        c.moveTo(cx, cy);
        // A panel is a wedge from the pole's top to a 30 degree piece of a circle centred 4 u
        // lower. Six of them make the half circle, and the lower centre lets the canopy's
        // underside slope down to both sides.
        c.arc(cx, cy + f.u * 4, f.u * 18, a0, a1);
        c.closePath();
        c.fillOutlined(i % 2 ? kWhite : hex("#F26B5B"), lineFor(hex("#F26B5B")), line(f) * 0.6);
    }
    c.ellipse(x + f.u * 6, base + f.u * 2, f.u * 12, f.u * 3);
    c.fill(hex("#8A6448").withAlpha(0.15));
}

void waves(Canvas& c, const Frame& f, Random& random) {
    for (int i = 0; i < 6; ++i) {
        // Crests keep to the middle part of the strip between horizon and ground, which the sea
        // skyline fills with water.
        double y = f.horizon + (f.groundTop - f.horizon) * random.range(0.2, 0.9);
        double x = random.range(0, f.w * 0.9);
        c.moveTo(x, y);
        c.curveTo(x + f.u * 3, y - f.u * 1.5, x + f.u * 6, y - f.u * 1.5, x + f.u * 9, y);
        c.stroke(kWhite.withAlpha(0.8), line(f) * 0.7);
    }
}

void torii(Canvas& c, const Frame& f, Random&) {
    // The posts stand 0.36 w either side of the middle, the crossbar reaches 0.45 w and the top
    // beam 0.6 w, so the parts stick out further the higher they are.
    double x = f.w * 0.5, base = f.groundTop + f.u * 10, h = f.h * 0.38, w = f.w * 0.34;
    Color red = hex("#E8604C");
    double lw = line(f);
    for (double side : {-1.0, 1.0}) {
        c.rect(x + side * w * 0.36 - f.u * 2, base - h, f.u * 4, h);
        c.fillOutlined(red, lineFor(red), lw);
    }
    c.rect(x - w * 0.45, base - h * 0.82, w * 0.9, f.u * 3);
    c.fillOutlined(red, lineFor(red), lw);
    c.moveTo(x - w * 0.6, base - h - f.u * 1);
    // The beam is traced along its lower edge to the right and back along its upper edge. Control
    // points lower than the ends make both edges dip in the middle, which turns the tips up.
    c.curveTo(x - w * 0.3, base - h + f.u * 1.5, x + w * 0.3, base - h + f.u * 1.5, x + w * 0.6,
              base - h - f.u * 1);
    c.lineTo(x + w * 0.58, base - h - f.u * 5);
    c.curveTo(x + w * 0.3, base - h - f.u * 2.5, x - w * 0.3, base - h - f.u * 2.5, x - w * 0.58,
              base - h - f.u * 5);
    c.closePath();
    c.fillOutlined(hex("#4A3A3A"), lineFor(hex("#4A3A3A")), lw);
}

void trees(Canvas& c, const Frame& f, Random& random) {
    const char* leaves[] = {"#7DBE6A", "#6AAE6A", "#8CCB7E", "#5FA070"};
    for (int i = 0; i < 5; ++i) {
        // Two trees go to the left 22% of the width, two to the right 22%, and the fifth may stand
        // anywhere. That keeps the middle mostly open for other landmarks.
        double x = (i < 2   ? random.range(0, f.w * 0.22)
                    : i < 4 ? random.range(f.w * 0.78, f.w)
                            : random.range(0, f.w));
        double s = f.u * random.range(9, 15);
        roundTree(c, x, f.groundTop + random.range(f.u * 2, f.u * 9), s, hex(leaves[i % 4]));
    }
}

void sunflowers(Canvas& c, const Frame& f, Random& random) {
    for (int row = 0; row < 3; ++row) {
        // Rows go from back to front. Their feet lie at 0.15, 0.5 and 0.85 of the ground's depth
        // and s grows from 2.2 u to 3.6 u and 5 u, so nearer flowers are larger and cover those
        // behind.
        double base = f.groundTop + (f.h - f.groundTop) * (0.15 + row * 0.35);
        double s = f.u * (2.2 + row * 1.4);
        // The random start, up to three sizes in, keeps the rows from lining up. Running to f.w +
        // s adds a flower that is cut by the right edge, so the row does not stop short of it.
        for (double x = random.range(0, s * 3); x < f.w + s; x += s * 3.2) {
            c.moveTo(x, base);
            c.lineTo(x, base - s * 4);
            c.stroke(hex("#5FA070"), s * 0.3);
            for (int p = 0; p < 12; ++p) {
                double a = p * M_PI / 6;
                c.ellipse(x + std::cos(a) * s * 0.9, base - s * 4 + std::sin(a) * s * 0.9, s * 0.55,
                          s * 0.55);
            }
            c.fill(hex("#FFD23F"));
            c.circle(x, base - s * 4, s * 0.6);
            c.fill(hex("#8A5A30"));
        }
    }
}

void reeds(Canvas& c, const Frame& f, Random& random) {
    for (int i = 0; i < 40; ++i) {
        double x = random.range(0, f.w), base = random.range(f.h * 0.8, f.h);
        // Blades bend to either side by the same range. The tip moves 1.5 times the lean, so a
        // lean of 2 u puts it 3 u beside the root and 14 u above it.
        double lean = random.range(-f.u * 3, f.u * 3);
        c.moveTo(x, base);
        c.curveTo(x, base - f.u * 6, x + lean, base - f.u * 10, x + lean * 1.5, base - f.u * 14);
        c.stroke(hex("#6FAE5A"), line(f) * 0.8);
    }
}

void bridge(Canvas& c, const Frame& f, Random&) {
    double y = f.horizon + (f.groundTop - f.horizon) * 0.4 + f.u * 8;
    c.moveTo(f.w * 0.15, y);
    c.curveTo(f.w * 0.35, y - f.u * 14, f.w * 0.65, y - f.u * 14, f.w * 0.85, y);
    c.stroke(hex("#E8604C"), f.u * 2.2);
    for (int i = 1; i < 8; ++i) {
        double t = i / 8.0, x = f.w * (0.15 + 0.7 * t);
        // With control points 14 u up, the arch rises by three quarters of that, 10.5 u, in the
        // middle. The posts use this height in their sine and so stand close to the arch; a new
        // arch height needs a new factor here.
        double top = y - std::sin(M_PI * t) * f.u * 10.5;
        c.moveTo(x, top);
        c.lineTo(x, top - f.u * 5);
        c.stroke(hex("#E8604C"), f.u * 0.8);
    }
}

void tetrapods(Canvas& c, const Frame& f, Random& random) {
    for (int i = 0; i < 7; ++i) {
        double x = random.range(f.w * 0.05, f.w * 0.95), y = f.groundTop + random.range(0, f.u * 8);
        double s = f.u * random.range(3.5, 5.5);
        for (int k = 0; k < 3; ++k) {
            // The first leg points up and the others follow at 120 degrees, with up to 0.3
            // radians, about 17 degrees, of random turn. The lighter disc painted after the loop
            // covers the joint.
            double a = -M_PI / 2 + k * 2 * M_PI / 3 + random.range(-0.3, 0.3);
            c.moveTo(x, y);
            c.lineTo(x + std::cos(a) * s * 1.6, y + std::sin(a) * s * 1.6);
            c.stroke(hex("#9AA3A8"), s * 0.9);
        }
        c.circle(x, y, s * 0.6);
        c.fill(hex("#B8C0C4"));
    }
}

void boat(Canvas& c, const Frame& f, Random& random) {
    // The boat stays left of 0.55 of the width and halfway between horizon and ground line. The
    // ferry has its place at 0.62, a little further back.
    double x = random.range(f.w * 0.15, f.w * 0.55),
           y = f.horizon + (f.groundTop - f.horizon) * 0.5;
    double s = f.u * 6;
    c.polygon({{x - s * 2, y - s * 0.5},
               {x + s * 2.2, y - s * 0.5},
               {x + s * 1.6, y + s * 0.4},
               {x - s * 1.6, y + s * 0.4}});
    c.fillOutlined(kWhite, lineFor(hex("#8FA8C0")), line(f));
    c.rect(x - s * 0.6, y - s * 1.3, s * 1.3, s * 0.8);
    c.fillOutlined(hex("#8FC3E8"), lineFor(hex("#8FC3E8")), line(f));
    c.rect(x - s * 2, y - s * 0.5, s * 4.2, s * 0.25);
    c.fill(hex("#E8604C"));
}

void hut(Canvas& c, const Frame& f, Random&) {
    double x = f.w * 0.58, base = f.groundTop + f.u * 14, w = f.w * 0.28, h = f.h * 0.2;
    // The right wall is a tenth taller than the left, which gives the slanted roof line. The
    // flagstick starts at 1.1 h, the height of that taller corner.
    c.polygon({{x, base}, {x + w * 0.08, base - h}, {x + w * 0.92, base - h * 1.1}, {x + w, base}});
    c.fillOutlined(hex("#C9A27A"), lineFor(hex("#C9A27A")), line(f));
    for (int i = 1; i < 5; ++i) {
        c.moveTo(x + w * i / 5, base - h * 1.02);
        c.lineTo(x + w * i / 5, base);
        c.stroke(lineFor(hex("#C9A27A")), line(f) * 0.6);
    }
    c.rect(x + w * 0.35, base - h * 0.55, w * 0.3, h * 0.55);
    c.fill(hex("#6B4A3A"));
    // A little flag on a stick.
    c.moveTo(x + w * 0.9, base - h * 1.1);
    c.lineTo(x + w * 0.9, base - h * 1.6);
    c.stroke(hex("#6B4A3A"), line(f));
    c.polygon({{x + w * 0.9, base - h * 1.6},
               {x + w * 1.15, base - h * 1.5},
               {x + w * 0.9, base - h * 1.4}});
    c.fill(hex("#F26B5B"));
}

void cliff(Canvas& c, const Frame& f, Random&) {
    Color rock = hex("#B8A48E");
    c.polygon({{0, f.h},
               {0, f.horizon - f.h * 0.12},
               {f.w * 0.08, f.horizon - f.h * 0.16},
               {f.w * 0.2, f.horizon - f.h * 0.05},
               {f.w * 0.26, f.groundTop},
               {f.w * 0.3, f.h}});
    c.fillOutlined(rock, lineFor(rock), line(f));
    // The grass reuses three corner points of the rock's outline, so its upper edge follows the
    // rock. If the outline changes, these points must change too.
    c.polygon({{0, f.horizon - f.h * 0.12},
               {f.w * 0.08, f.horizon - f.h * 0.16},
               {f.w * 0.2, f.horizon - f.h * 0.05},
               {f.w * 0.12, f.horizon - f.h * 0.08}});
    c.fill(hex("#8CCB7E"));
}

void school(Canvas& c, const Frame& f, Random&) {
    // The foot lies just below the horizon, not on the ground line, which makes the building look
    // far away. As the ground is already painted by then, nothing of it hides the school.
    double w = f.w * 0.7, h = f.h * 0.16, x = f.w * 0.15, base = f.horizon + f.u * 2;
    c.rect(x, base - h, w, h);
    c.fillOutlined(hex("#F3EEE0"), lineFor(hex("#D8CFBA")), line(f));
    for (int i = 0; i < 8; ++i) {
        c.rect(x + w * (0.05 + i * 0.118), base - h * 0.75, w * 0.08, h * 0.25);
        c.fill(hex("#8FC3E8"));
    }
    // The tower starts 1.45 h up and is 0.45 h tall, so it stands exactly on the roof. The clock's
    // centre at 1.22 h lies near its middle.
    c.rect(x + w * 0.42, base - h * 1.45, w * 0.16, h * 0.45);
    c.fillOutlined(hex("#F3EEE0"), lineFor(hex("#D8CFBA")), line(f));
    c.circle(x + w * 0.5, base - h * 1.22, h * 0.15);
    c.fillOutlined(kWhite, hex("#6B4A3A"), line(f) * 0.6);
}

void library(Canvas& c, const Frame& f, Random&) {
    double w = f.w * 0.5, h = f.h * 0.2, x = f.w * 0.25, base = f.groundTop + f.u * 4;
    c.rect(x, base - h, w, h);
    c.fillOutlined(hex("#F0D9C0"), lineFor(hex("#F0D9C0")), line(f));
    c.polygon({{x - w * 0.05, base - h}, {x + w / 2, base - h * 1.45}, {x + w * 1.05, base - h}});
    c.fillOutlined(hex("#A0714F"), lineFor(hex("#A0714F")), line(f));
    for (int i = 0; i < 4; ++i) {
        // The columns are as tall as 0.85 of the wall and stand on its foot. The last one ends at
        // 0.85 of the width, which leaves about as much wall on the right as the 0.12 on the left.
        c.rect(x + w * (0.12 + i * 0.22), base - h * 0.85, w * 0.07, h * 0.85);
        c.fill(kWhite.withAlpha(0.9));
    }
}

void lighthouse(Canvas& c, const Frame& f, Random&) {
    double x = f.w * 0.72, base = f.groundTop + f.u * 4, h = f.h * 0.46, w = f.u * 12;
    c.polygon({{x - w * 0.5, base},
               {x - w * 0.32, base - h},
               {x + w * 0.32, base - h},
               {x + w * 0.5, base}});
    c.fillOutlined(kWhite, lineFor(hex("#D8CFBA")), line(f));
    for (int i = 0; i < 3; ++i) {
        double y0 = base - h * (0.2 + i * 0.28), y1 = y0 - h * 0.1;
        // The tower's half width shrinks from 0.5 w at the foot to 0.32 w at the top, and k
        // follows that taper. The lowest stripe runs from 20% to 30% of the height, so k is 0.464
        // at its lower edge and 0.446 at its upper one, and the stripe's ends lie on the walls.
        double k0 = 0.5 - 0.18 * (base - y0) / h, k1 = 0.5 - 0.18 * (base - y1) / h;
        c.polygon({{x - w * k0, y0}, {x - w * k1, y1}, {x + w * k1, y1}, {x + w * k0, y0}});
        c.fill(hex("#E8604C"));
    }
    c.rect(x - w * 0.28, base - h - w * 0.5, w * 0.56, w * 0.5);
    c.fillOutlined(hex("#FFF3B0"), lineFor(hex("#D8CFBA")), line(f));
    c.polygon({{x - w * 0.38, base - h - w * 0.5},
               {x, base - h - w * 0.95},
               {x + w * 0.38, base - h - w * 0.5}});
    c.fillOutlined(hex("#E8604C"), lineFor(hex("#E8604C")), line(f));
    // The lamp shines in the evening and at night. The glow reaches 2.5 times the tower's foot
    // width and is painted last, so it also lights the roof.
    if (f.time == TimeOfDay::Night || f.time == TimeOfDay::Evening) {
        c.glow(x, base - h - w * 0.25, w * 2.5, hex("#FFE9A0").withAlpha(0.7));
    }
}

void pier(Canvas& c, const Frame& f, Random&) {
    double y = f.groundTop;
    c.polygon({{f.w * 0.05, f.h}, {f.w * 0.4, y}, {f.w * 0.55, y}, {f.w * 0.55, f.h}});
    c.fillVertical(y, kWood.lighter(0.1), f.h, kWood.darker(0.1));
    for (int i = 0; i < 6; ++i) {
        double t = (i + 1) / 7.0;
        // The left end of a plank line follows the pier's slanted side, which runs from 0.4 of the
        // width at the far end to 0.05 at the picture's bottom. For t = 4/7 it starts at 0.2. The
        // right side is upright, so the other end stays at 0.55.
        c.moveTo(f.w * (0.4 - 0.35 * t), y + (f.h - y) * t);
        c.lineTo(f.w * 0.55, y + (f.h - y) * t);
        c.stroke(kWood.darker(0.3), line(f) * 0.6);
    }
    c.rect(f.w * 0.52, y - f.u * 6, f.u * 1.5, f.u * 6);
    c.fill(hex("#6B4A3A"));
}

void ferry(Canvas& c, const Frame& f, Random&) {
    // The sizes below hang on s. Hull, cabin and funnel are painted in that order, with the
    // funnel's foot on the cabin's roof, 1.3 s above y.
    double x = f.w * 0.62, y = f.horizon + (f.groundTop - f.horizon) * 0.35, s = f.u * 7;
    c.polygon({{x - s * 3, y - s * 0.4},
               {x + s * 3.2, y - s * 0.4},
               {x + s * 2.6, y + s * 0.6},
               {x - s * 2.6, y + s * 0.6}});
    c.fillOutlined(kWhite, lineFor(hex("#8FA8C0")), line(f));
    c.rect(x - s * 1.8, y - s * 1.3, s * 3.2, s * 0.9);
    c.fillOutlined(kWhite, lineFor(hex("#8FA8C0")), line(f));
    for (int i = 0; i < 4; ++i) {
        c.circle(x - s * 1.4 + i * s * 0.8, y - s * 0.85, s * 0.18);
        c.fill(hex("#6FA8DC"));
    }
    c.rect(x + s * 0.6, y - s * 2.0, s * 0.5, s * 0.7);
    c.fill(hex("#E8604C"));
    c.rect(x - s * 3, y - s * 0.1, s * 6.2, s * 0.2);
    c.fill(hex("#5C7FC0"));
}

void tent(Canvas& c, const Frame& f, Random&) {
    double x = f.w * 0.3, base = f.groundTop + (f.h - f.groundTop) * 0.45, w = f.w * 0.3;
    // The tent is 0.65 times as high as it is wide. The dark opening below is a smaller triangle
    // on the same base line.
    c.polygon({{x - w / 2, base}, {x, base - w * 0.65}, {x + w / 2, base}});
    c.fillOutlined(hex("#F29C5B"), lineFor(hex("#F29C5B")), line(f));
    c.polygon({{x - w * 0.12, base}, {x, base - w * 0.4}, {x + w * 0.12, base}});
    c.fill(hex("#8A5A30"));
}

void campfire(Canvas& c, const Frame& f, Random&) {
    double x = f.w * 0.66, base = f.groundTop + (f.h - f.groundTop) * 0.6, s = f.u * 5;
    // Swapping the sign of side gives two logs that cross, both rising by half of s.
    for (double side : {-1.0, 1.0}) {
        c.moveTo(x - side * s, base);
        c.lineTo(x + side * s, base - s * 0.5);
        c.stroke(hex("#8A5A30"), s * 0.35);
    }
    c.moveTo(x, base - s * 2.6);
    // The flame is a drop: one curve goes from the tip down the right side, the next is its mirror
    // image back up the left. Both ends meet at the tip, so the path is closed without a
    // closePath.
    c.curveTo(x + s * 1.2, base - s * 1.2, x + s * 0.8, base - s * 0.2, x, base - s * 0.2);
    c.curveTo(x - s * 0.8, base - s * 0.2, x - s * 1.2, base - s * 1.2, x, base - s * 2.6);
    c.fill(hex("#F6A04D"));
    c.ellipse(x, base - s * 0.8, s * 0.4, s * 0.6);
    c.fill(hex("#FFE28A"));
    c.glow(x, base - s, s * 5, hex("#FFB86A").withAlpha(0.35));
}

void island(Canvas& c, const Frame& f, Random&) {
    double x = f.w * 0.3, y = f.horizon;
    // The ellipse is centred on the horizon, so half of it lies over the water. That half shows
    // because landmarks are painted after the skyline.
    c.ellipse(x, y, f.w * 0.16, f.u * 5);
    c.fill(hex("#7DA88A"));
    c.ellipse(x + f.w * 0.04, y - f.u * 2, f.w * 0.08, f.u * 4);
    c.fill(hex("#6A9A7A"));
}

void palms(Canvas& c, const Frame& f, Random& random) {
    for (double x : {f.w * 0.12, f.w * 0.88}) {
        double base = f.groundTop + f.u * random.range(6, 10), h = f.h * 0.32;
        c.moveTo(x, base);
        c.curveTo(x + f.u * 2, base - h * 0.5, x - f.u * 2, base - h * 0.8, x + f.u, base - h);
        c.stroke(hex("#A0714F"), f.u * 2);
        for (int k = 0; k < 5; ++k) {
            // The five fronds spread over the upper half circle, from 1.05 pi to 1.93 pi. The 5 u
            // added to ty bends them down: the outer ones end 3.5 to 4 u below the crown, the
            // middle one about 2 u above it.
            double a = M_PI * (1.05 + k * 0.22);
            double tx = x + f.u + std::cos(a) * f.u * 14,
                   ty = base - h + std::sin(a) * f.u * 7 + f.u * 5;
            c.moveTo(x + f.u, base - h);
            c.curveTo(x + f.u + std::cos(a) * f.u * 6, base - h - f.u * 4, tx, ty - f.u * 3, tx,
                      ty);
            c.stroke(hex("#6AAE6A"), f.u * 1.8);
        }
    }
}

void hospital(Canvas& c, const Frame& f, Random&) {
    double w = f.w * 0.5, h = f.h * 0.3, x = f.w * 0.25, base = f.groundTop + f.u * 4;
    c.rect(x, base - h, w, h);
    c.fillOutlined(hex("#F6F6F2"), lineFor(hex("#D8D8D0")), line(f));
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 5; ++k) {
            // The rows start at 0.85, 0.58 and 0.31 of the wall's height, and the fifth column
            // ends at 0.9 of the width, so the windows stay inside the wall.
            c.rect(x + w * (0.08 + k * 0.18), base - h * (0.85 - r * 0.27), w * 0.1, h * 0.14);
            c.fill(hex("#9FCBE8"));
        }
    }
    // Two bars in one path make the cross. The upright one reaches from 1.25 h down to 0.95 h, a
    // little below the roof line, so that the cross stands on the building without a gap.
    c.rect(x + w * 0.45, base - h * 1.25, w * 0.1, h * 0.3);
    c.rect(x + w * 0.375, base - h * 1.15, w * 0.25, h * 0.1);
    c.fill(hex("#E8604C"));
}

// The table is built on the first call, which C++ makes safe between threads, and is read-only
// from then on, so pictures may be painted in parallel. Its keys are the words that recipes use. A
// new landmark needs its function above and an entry here.
const std::map<std::string, LandscapePainter::Landmark>& allLandmarks() {
    static const std::map<std::string, LandscapePainter::Landmark> kAll = {
        {"shop", shop},
        {"shops", shops},
        {"lanterns", lanterns},
        {"fence", fence},
        {"flowers", flowers},
        {"laundry", laundry},
        {"veranda", veranda},
        {"windchime", windchime},
        {"roofs", roofs},
        {"parasol", parasol},
        {"waves", waves},
        {"torii", torii},
        {"trees", trees},
        {"sunflowers", sunflowers},
        {"reeds", reeds},
        {"bridge", bridge},
        {"tetrapods", tetrapods},
        {"boat", boat},
        {"hut", hut},
        {"cliff", cliff},
        {"school", school},
        {"library", library},
        {"lighthouse", lighthouse},
        {"pier", pier},
        {"ferry", ferry},
        {"tent", tent},
        {"campfire", campfire},
        {"island", island},
        {"palms", palms},
        {"hospital", hospital},
    };
    return kAll;
}

}  // namespace

const std::map<std::string, LandscapePainter::Landmark>& LandscapePainter::landmarks() {
    return allLandmarks();
}

// Lets a caller check a word beforehand, because draw passes over unknown landmarks without a
// message.
bool LandscapePainter::knows(const std::string& landmark) {
    return allLandmarks().count(landmark) != 0;
}

void LandscapePainter::sky(Canvas& c, const Frame& f, Random& random) {
    // The rectangle goes 1 further down than the horizon, so that no seam shows where the next
    // layer begins. It stays as the open path until the matching case below fills it.
    c.rect(0, 0, f.w, f.horizon + 1);
    switch (f.time) {
        case TimeOfDay::Day:
            c.fillVertical(0, hex("#79C3EE"), f.horizon, hex("#DDF2FA"));
            break;
        case TimeOfDay::Afternoon:
            c.fillVertical(0, hex("#86C2EA"), f.horizon, hex("#FCE3C0"));
            break;
        case TimeOfDay::Evening:
            c.fillVertical(0, hex("#8A86C8"), f.horizon, hex("#FFC48A"));
            break;
        case TimeOfDay::Night:
            c.fillVertical(0, hex("#1E2A5A"), f.horizon, hex("#4A4F8E"));
            break;
    }
    if (f.time == TimeOfDay::Night) {
        for (int i = 0; i < 60; ++i) {
            // Stars keep to the upper nine tenths of the sky, clear of the horizon.
            double x = random.range(0, f.w), y = random.range(0, f.horizon * 0.9);
            c.circle(x, y, f.u * random.range(0.15, 0.45));
            c.fill(hex("#FFF6D0").withAlpha(random.range(0.5, 1)));
        }
        double mx = f.w * 0.78, my = f.horizon * 0.25, mr = f.u * 6;
        c.glow(mx, my, mr * 3, hex("#FFF6D0").withAlpha(0.35));
        c.circle(mx, my, mr);
        c.fill(hex("#FFF3C0"));
        // A second disc in a night sky colour, a little smaller and moved right and up, covers
        // most of the moon and leaves a crescent at the lower left.
        c.circle(mx + mr * 0.45, my - mr * 0.25, mr * 0.85);
        c.fill(hex("#2A3466"));
        // Night ends here, without sun or clouds, and so takes none of the random numbers that the
        // clouds would use.
        return;
    }
    bool evening = f.time == TimeOfDay::Evening;
    // In the evening the sun is larger and low: with the horizon at 568 it sits at about 466,
    // against 125 by day.
    double sx = evening ? f.w * 0.7 : f.w * 0.8, sy = evening ? f.horizon * 0.82 : f.horizon * 0.22;
    double sr = f.u * (evening ? 9 : 6);
    c.glow(sx, sy, sr * 3.5, (evening ? hex("#FFB06A") : hex("#FFF6D0")).withAlpha(0.6));
    c.circle(sx, sy, sr);
    c.fill(evening ? hex("#FF9A5A") : hex("#FFF1B8"));
    Color puff = evening ? hex("#FFD9D0") : kWhite;
    // The remainder is 0, 1 or 2, which gives two to four clouds.
    int clouds = 2 + static_cast<int>(random.next() % 3);
    for (int i = 0; i < clouds; ++i) {
        double x = random.range(0.05, 0.95) * f.w, y = random.range(0.25, 0.75) * f.horizon;
        cloud(c, x, y, f.u * random.range(4, 8), puff.withAlpha(0.95));
    }
    // A tall summer cloud rising behind the horizon.
    if (!evening) cloud(c, f.w * random.range(0.15, 0.4), f.horizon * 0.72, f.u * 11, puff);
}

void LandscapePainter::skyline(Canvas& c, const std::string& kind, const Frame& f, Random& random) {
    if (kind == "sea") {
        // The water fills the strip down to the ground line, plus 1 that the ground then covers.
        // The draw function makes this strip deeper for the sea than for other skylines.
        c.rect(0, f.horizon, f.w, f.groundTop - f.horizon + 1);
        Color top = f.time == TimeOfDay::Night ? hex("#2A3A70") : hex("#5FB3D9");
        Color bottom = f.time == TimeOfDay::Night ? hex("#34508A") : hex("#9EDCEB");
        c.fillVertical(f.horizon, top, f.groundTop, bottom);
        for (int i = 0; i < 12; ++i) {
            double y = random.range(f.horizon + f.u, f.groundTop), x = random.range(0, f.w);
            c.moveTo(x, y);
            c.lineTo(x + f.u * random.range(3, 8), y);
            c.stroke(kWhite.withAlpha(0.55), line(f) * 0.6);
        }
        return;
    }
    if (kind == "mountains" || kind == "hills") {
        bool tall = kind == "mountains";
        const char* layers[] = {"#9DB8C8", "#8CB89A", "#7DAE7A"};
        for (int layer = 0; layer < 3; ++layer) {
            // Layers are painted from far to near, and the nearer ones are lower, so the ridges
            // behind show above them. Mountain peaks are at most 0.2, 0.16 and 0.12 of the height,
            // hills 0.08, 0.065 and 0.05.
            double peak = f.h * (tall ? 0.2 - layer * 0.04 : 0.08 - layer * 0.015);
            c.moveTo(0, f.groundTop + 2);
            int bumps = tall ? 3 : 4;
            double step = f.w / bumps;
            double phase = random.range(0, step);
            c.lineTo(0, f.horizon - peak * 0.4);
            // A bump ends at phase + i * step. At i = bumps that is already the full width plus
            // phase, and the further round takes the ridge well past the right edge. The clip set
            // in draw cuts off the rest, so no gap opens at the side for any phase.
            for (int i = 0; i <= bumps + 1; ++i) {
                double x = phase + i * step - step / 2;
                double height = peak * random.range(0.6, 1.0);
                // The bump peaks near its middle and falls to 45% of its own height, where the
                // next one starts. This keeps the ridge in one piece though the heights are
                // random.
                c.curveTo(x - step * 0.3, f.horizon - height, x + step * 0.3, f.horizon - height,
                          x + step * 0.5, f.horizon - height * 0.45);
            }
            c.lineTo(f.w, f.groundTop + 2);
            c.closePath();
            c.fill(hex(layers[layer]));
        }
        return;
    }
    // A town: rows of pastel houses on the horizon.
    for (double x = -f.u * 4; x < f.w; x += f.u * random.range(12, 18)) {
        // Houses are 10 to 14 u wide and begin every 12 to 18 u, so they may overlap a little or
        // stand apart. Their foot lies 1 below the ground line, where the ground painted next
        // covers it.
        double w = f.u * random.range(10, 14), h = f.u * random.range(6, 12);
        house(c, x, f.groundTop + 1, w, h, hex("#F3E4CC").mix(hex("#E8D8F0"), random.range(0, 1)),
              kRoof.mix(hex("#B86A5A"), random.range(0, 1)), line(f) * 0.6);
    }
}

void LandscapePainter::ground(Canvas& c, const std::string& kind, const Frame& f, Random& random) {
    // This path is filled by whichever branch is taken. A kind that no branch knows ends up as
    // grass, and a river is grass with water painted on top.
    c.rect(0, f.groundTop, f.w, f.h - f.groundTop);
    if (kind == "sand") {
        c.fillVertical(f.groundTop, hex("#FBE7C0"), f.h, hex("#F1D29E"));
        c.moveTo(0, f.groundTop);
        for (double x = 0; x <= f.w; x += f.u * 6) {
            // The points are 6 u apart and the sine divides by the same 6 u, so it moves on by one
            // radian a step: the offsets are 0, 0.84 u, 0.91 u, 0.14 u and so on. Stroked wide in
            // white, this makes a wavy edge to the sand.
            c.lineTo(x, f.groundTop + std::sin(x / (f.u * 6)) * f.u);
        }
        c.stroke(kWhite.withAlpha(0.9), f.u * 1.2);
        for (int i = 0; i < 10; ++i) {
            c.circle(random.range(0, f.w), random.range(f.groundTop + f.u * 4, f.h), f.u * 0.4);
            c.fill(hex("#E3C08A"));
        }
    } else if (kind == "town") {
        c.fillVertical(f.groundTop, hex("#D9D0C4"), f.h, hex("#C4B8AA"));
        c.rect(0, f.groundTop, f.w, f.u * 2);
        c.fill(hex("#EDE6DA"));
    } else if (kind == "stone") {
        c.fillVertical(f.groundTop, hex("#C8CCD0"), f.h, hex("#AEB4BA"));
        for (double x = 0; x < f.w; x += f.u * 16) {
            c.moveTo(x, f.groundTop);
            c.lineTo(x - f.u * 6, f.h);
            c.stroke(hex("#9AA0A6"), line(f) * 0.6);
        }
    } else if (kind == "deck") {
        c.fillVertical(f.groundTop, kWood.lighter(0.2), f.h, kWood);
        for (double y = f.groundTop; y < f.h; y += f.u * 5) {
            c.moveTo(0, y);
            c.lineTo(f.w, y);
            c.stroke(kWood.darker(0.2), line(f) * 0.5);
        }
    } else if (kind == "pool") {
        c.fillVertical(f.groundTop, hex("#EDE6DA"), f.h, hex("#E2D9CA"));
        double top = f.groundTop + f.u * 4;
        // The water is inset by 4 u at the sides and 3 u at the bottom, and the paving filled
        // before stays visible around it. The lane ropes use the same 4 u to end at the pool's
        // edge.
        c.rect(f.u * 4, top, f.w - f.u * 8, f.h - top - f.u * 3);
        c.fillVertical(top, hex("#8FDCEB"), f.h, hex("#5FC3DE"));
        for (int i = 1; i < 5; ++i) {
            double y = top + (f.h - top) * i / 5;
            c.moveTo(f.u * 4, y);
            c.lineTo(f.w - f.u * 4, y);
            c.stroke(hex("#F26B5B").withAlpha(0.7), f.u * 0.8);
        }
    } else {
        c.fillVertical(f.groundTop, hex("#A8D88A"), f.h, hex("#86C270"));
        for (int i = 0; i < 30; ++i) {
            double x = random.range(0, f.w), y = random.range(f.groundTop + f.u * 3, f.h);
            c.moveTo(x - f.u, y);
            c.lineTo(x, y - f.u * 2);
            c.lineTo(x + f.u, y);
            c.stroke(hex("#6FAE5A"), line(f) * 0.5);
        }
        if (kind == "river") {
            double y = f.groundTop + (f.h - f.groundTop) * 0.35;
            c.moveTo(0, y);
            // The far bank is traced to the right, then the near one back to the left, 16 to 18 u
            // lower at the edges. Opposite bends in the control points give the river its curve.
            c.curveTo(f.w * 0.3, y - f.u * 6, f.w * 0.6, y + f.u * 10, f.w, y);
            c.lineTo(f.w, y + f.u * 18);
            c.curveTo(f.w * 0.6, y + f.u * 26, f.w * 0.3, y + f.u * 10, 0, y + f.u * 16);
            c.closePath();
            // A curve stays within the range of its control points, here y - 6 u to y + 26 u, so
            // the colours run over the whole depth of the river.
            c.fillVertical(y - f.u * 6, hex("#9EDCEB"), y + f.u * 26, hex("#6FC0DC"));
            for (int i = 0; i < 6; ++i) {
                double rx = random.range(0, f.w), ry = y + random.range(f.u * 4, f.u * 14);
                c.moveTo(rx, ry);
                c.lineTo(rx + f.u * 5, ry);
                c.stroke(kWhite.withAlpha(0.7), line(f) * 0.6);
            }
        }
    }
}

void LandscapePainter::tint(Canvas& c, TimeOfDay time, double w, double h) {
    c.rect(0, 0, w, h);
    switch (time) {
        case TimeOfDay::Day:
            // By day nothing is painted, but the rectangle must still be dropped. Cairo's restore
            // does not reset the path, so it would otherwise become part of the next shape.
            return c.newPath();
        case TimeOfDay::Afternoon:
            return c.fill(hex("#FFC070").withAlpha(0.08));
        case TimeOfDay::Evening:
            return c.fill(hex("#FF8A5A").withAlpha(0.18));
        case TimeOfDay::Night:
            // Night has the strongest wash. It lies over the landmarks and their glows too, so
            // their colours come out darker than written above.
            return c.fill(hex("#1E2A6A").withAlpha(0.38));
    }
}

void LandscapePainter::draw(Canvas& c, const SceneRecipe& scene, double x, double y, double w,
                            double h) {
    // For 640 by 1136, u is 6.4 and the picture counts as tall, so the horizon is at 568. The
    // ground then starts at about 784 behind a sea and at 625 otherwise. Both lines are filled in
    // below, before a layer reads them.
    Frame f{w, h, std::min(w, h) / 100, 0, 0, scene.time};
    bool tall = h > w * 1.2;
    f.horizon = h * (tall ? 0.5 : 0.45);
    f.groundTop = f.horizon + (h - f.horizon) * (scene.skyline == "sea" ? 0.38 : 0.1);
    Random random(scene.seed);
    c.save();
    c.translate(x, y);
    // After the translate the corner is at 0, 0, and the painters work from there. The clip is
    // needed since clouds, roofs and trees run over the edges on purpose; restore ends both the
    // clip and the shift.
    c.rect(0, 0, w, h);
    c.clip();
    sky(c, f, random);
    skyline(c, scene.skyline, f, random);
    ground(c, scene.ground, f, random);
    // Landmarks are painted in the recipe's order, so later ones cover earlier ones. An unknown
    // name is skipped and takes no random numbers.
    for (const auto& name : scene.landmarks) {
        auto found = landmarks().find(name);
        if (found != landmarks().end()) found->second(c, f, random);
    }
    tint(c, scene.time, w, h);
    c.restore();
}

}  // namespace artgen
