/*
 * Draws the sweets shop with plain shapes, text and emoji, and registers its three pictures as
 * jobs in the catalog. Painting runs from back to front, so a later shape covers an earlier one
 * and moving a block changes what is hidden. The front and the counter share the jar helper, which
 * takes its sweets from the designer's jar table; that is why those two jobs carry the table's
 * contents in their recipes.
 */
#include "ShopArt.h"

#include <cmath>

#include "FigurePainter.h"
#include "LandscapePainter.h"
#include "Random.h"
#include "ThingPainter.h"
#include "Utf8.h"

namespace artgen {

namespace {

Color hex(const char* text) {
    return Color::hex(text);
}

const Color kWood = hex("#B98256");
const Color kDarkWood = hex("#7A5238");
const Color kPlaster = hex("#F3E6CF");

// The jar's sweets, the k-th of the designer's list (data/art/jars.tsv).
const SubjectTable::Row* sweetOf(const ArtContext& context, int k) {
    // The search starts at row k, wrapped to the table's length, and moves on past rows that have
    // no subject or are photos. With four rows, k = 5 starts at row 1; if row 2 is skipped, k = 2
    // and k = 3 both show row 3. A table with nothing to draw gives null.
    const auto& rows = context.params.jarSubjects().rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[(k + i) % rows.size()];
        if (!row.subject.empty() && row.subject != "photo") return &row;
    }
    return nullptr;
}

// x is the middle of the jar and base the line it stands on. The glass is 1.2 w high and the lid
// rises 0.16 w above it. Without a sweet the jar stays empty.
void candyJar(Canvas& c, const ArtContext& context, double x, double base, double w, int k) {
    double h = w * 1.2;
    c.roundRect(x - w / 2, base - h, w, h, w * 0.25);
    c.fill(hex("#EAF6FA").withAlpha(0.75));
    if (const SubjectTable::Row* sweet = sweetOf(context, k)) {
        double piece = w * 0.4;
        for (int i = 0; i < 5; ++i) {
            // Three pieces lie at the bottom and two above, shifted by 0.12 w, half the 0.24 w
            // step, so they sit over the gaps. For i = 4, column 1 of the upper layer, px is x -
            // 0.34 w + 0.24 w + 0.12 w = x + 0.02 w.
            double px = x - w * 0.34 + (i % 3) * w * 0.24 + (i / 3) * w * 0.12;
            double py = base - h * 0.06 - piece - (i / 3) * piece * 0.8 - (i % 2) * w * 0.04;
            ThingPainter::instance().paint(c, context.text, sweet->subject, sweet->tint, px, py,
                                           piece);
        }
    }
    // The glass outline is traced again so that its edge lies over the sweets.
    c.roundRect(x - w / 2, base - h, w, h, w * 0.25);
    c.stroke(hex("#9FC3D0"), 2);
    c.roundRect(x - w * 0.4, base - h - w * 0.16, w * 0.8, w * 0.2, w * 0.06);
    c.fillOutlined(hex("#F29C9C"), lineFor(hex("#F29C9C")), 2);
    c.ellipse(x - w * 0.25, base - h * 0.7, w * 0.06, h * 0.2);
    c.fill(hex("#FFFFFF").withAlpha(0.7));
}

void shelves(Canvas& c, const ArtContext& context, double x, double y, double w, double h) {
    c.rect(x, y, w, h);
    c.fill(hex("#8A6448"));
    int k = 0;
    for (int row = 0; row < 3; ++row) {
        // Dividing by 3.2 instead of 3 puts the boards at about 0.31, 0.63 and 0.94 of the height,
        // so the lowest stays inside the cupboard. k runs on across the rows, from 0 to 14.
        double shelfY = y + h * (row + 1) / 3.2;
        c.rect(x, shelfY, w, 8);
        c.fill(kWood.lighter(0.2));
        for (int i = 0; i < 5; ++i) {
            candyJar(c, context, x + w * (0.12 + i * 0.19), shelfY, w * 0.13, k++);
        }
    }
}

}  // namespace

void ShopArt::paintFront(Canvas& c, const ArtContext& context) {
    double w = c.width(), h = c.height();
    LandscapePainter::Frame frame{w, h, w / 100, h * 0.34, h * 0.66, TimeOfDay::Afternoon};
    Random random(42);
    LandscapePainter::sky(c, frame, random);
    // The street in front, where visitors stand.
    c.rect(0, h * 0.66, w, h * 0.34);
    c.fillVertical(h * 0.66, hex("#E6D8C2"), h, hex("#D4C2A6"));
    for (int i = 0; i < 40; ++i) {
        c.circle(random.range(0, w), random.range(h * 0.68, h), random.range(1, 2.5));
        c.fill(hex("#C4B090"));
    }
    // The house: walls, the deep tiled roof, the sign.
    double left = w * 0.04, right = w * 0.96, top = h * 0.2, bottom = h * 0.67;
    c.rect(left, top, right - left, bottom - top);
    c.fillOutlined(kWood, lineFor(kWood), 3);
    // The plank seams stop a fifth of the way down: at 1136 high they end near y = 334, just above
    // the noren's bar at 335.
    for (double x = left + 20; x < right; x += 24) {
        c.moveTo(x, top);
        c.lineTo(x, top + (bottom - top) * 0.2);
        c.stroke(kDarkWood.withAlpha(0.5), 2);
    }
    c.polygon({{left - 30, top + 10}, {w / 2, top - h * 0.1}, {right + 30, top + 10}});
    c.fillOutlined(hex("#5F6F86"), lineFor(hex("#5F6F86")), 3);
    for (int i = 1; i < 6; ++i) {
        // t is the share of the way from eaves to ridge, and both ends of the line follow the
        // roof's slopes. At t = 0.5 on a 640 by 1136 canvas the line starts at x = 157.8, y =
        // 175.4, halfway up the left slope.
        double t = i / 6.0;
        c.moveTo(left - 30 + (w / 2 - left + 30) * t, top + 10 - (h * 0.1 + 10) * t);
        c.lineTo(right + 30 - (right + 30 - w / 2) * t, top + 10 - (h * 0.1 + 10) * t);
        c.stroke(hex("#4A5870"), 2);
    }
    c.rect(left - 34, top + 6, right - left + 68, 18);
    c.fillOutlined(hex("#4A5870"), lineFor(hex("#4A5870")), 2);
    c.roundRect(w * 0.24, top + 34, w * 0.52, 64, 10);
    c.fillOutlined(hex("#FFF6E0"), kDarkWood, 4);
    context.text.draw(c, "駄菓子 みせさき", w / 2, top + 80, 36, hex("#6B3A2A"),
                      TextFont::Align::Center);
    // The open front: shelves of candy jars in the shade inside.
    double openTop = top + 120;
    // The shelves come first, since the noren hangs down over the top row of jars.
    shelves(c, context, left + 24, openTop, right - left - 48, bottom - openTop - 10);
    // Noren over the opening, split in panels, with the shop's name.
    const char* const kLetters[] = {"だ", "が", "し"};
    // Five panels share the width, with 3 pixels kept free on either side of each; only the middle
    // three carry a letter, hence the index i - 1.
    for (int i = 0; i < 5; ++i) {
        double x = left + 24 + i * (right - left - 48) / 5;
        c.rect(x + 3, openTop - 6, (right - left - 48) / 5 - 6, 92);
        c.fillOutlined(hex("#3E6AA8"), lineFor(hex("#3E6AA8")), 2);
        if (i >= 1 && i <= 3) {
            context.text.draw(c, kLetters[i - 1], x + (right - left - 48) / 10, openTop + 58, 40,
                              hex("#FFFFFF"), TextFont::Align::Center);
        }
    }
    c.rect(left + 20, openTop - 12, right - left - 40, 10);
    c.fill(kDarkWood);
    // A bench and a pot of morning glories at the sides.
    c.rect(w * 0.02, bottom + 40, 150, 16);
    c.fillOutlined(hex("#D9A877"), lineFor(hex("#D9A877")), 2);
    for (double x : {w * 0.02 + 12, w * 0.02 + 126}) {
        c.rect(x, bottom + 56, 12, 34);
        c.fill(kDarkWood);
    }
    context.emoji.draw(c, U'🪴', w * 0.9, bottom + 50, 90);
    context.emoji.draw(c, U'🎐', w * 0.88, top + 66, 56);
    // The tint goes last so that it lies over the whole scene, emoji included.
    LandscapePainter::tint(c, TimeOfDay::Afternoon, w, h);
}

void ShopArt::paintCounter(Canvas& c, const ArtContext& context) {
    double w = c.width(), h = c.height();
    c.rect(w * 0.06, h * 0.25, w * 0.88, h * 0.75);
    c.fillVertical(h * 0.25, kWood.lighter(0.15), h, kWood.darker(0.1));
    c.rect(w * 0.06, h * 0.25, w * 0.88, h * 0.75);
    c.stroke(lineFor(kWood), 3);
    c.rect(w * 0.04, h * 0.2, w * 0.92, h * 0.12);
    c.fillOutlined(kWood.lighter(0.3), lineFor(kWood), 3);
    // On the counter: an abacus-red cash box, jars, a small bell.
    candyJar(c, context, w * 0.18, h * 0.2, 56, 0);
    candyJar(c, context, w * 0.82, h * 0.2, 56, 1);
    context.emoji.draw(c, U'🛎', w * 0.66, h * 0.1, 44);
    for (int i = 0; i < 4; ++i) {
        c.rect(w * (0.1 + i * 0.22), h * 0.42, w * 0.18, h * 0.45);
        c.stroke(kDarkWood.withAlpha(0.6), 2);
    }
}

void ShopArt::paintBack(Canvas& c, const ArtContext& context) {
    double w = c.width(), h = c.height();
    // The garden and the sea through the open veranda.
    SceneRecipe outside;
    outside.skyline = "sea";
    outside.ground = "grass";
    outside.landmarks = {"flowers"};
    outside.seed = 7;
    // The landscape fills the upper half of the picture; the wall, eaves and posts painted after
    // it frame what stays in view.
    LandscapePainter::draw(c, outside, 0, 0, w, h * 0.5);
    // Plaster wall above, the eaves, the tatami floor.
    c.rect(0, 0, w, h * 0.1);
    c.fill(kPlaster);
    c.rect(0, h * 0.1, w, 16);
    c.fill(kDarkWood);
    for (double x : {0.0, w - 22}) {
        c.rect(x, h * 0.1, 22, h * 0.42);
        c.fill(kDarkWood);
    }
    c.rect(0, h * 0.5, w, 18);
    c.fill(kWood);
    double floor = h * 0.5 + 18;
    // The floor covers the feet of the posts, which reach down to 0.52 h: at 1136 high the floor
    // starts at 586 and the posts end at 590.7.
    c.rect(0, floor, w, h - floor);
    c.fillVertical(floor, hex("#D8D49A"), h, hex("#C4BE7E"));
    for (double y = floor + 150; y < h; y += 190) {
        c.moveTo(0, y);
        c.lineTo(w, y);
        c.stroke(hex("#6B7A4A"), 5);
    }
    c.moveTo(w / 2, floor);
    c.lineTo(w / 2, h);
    c.stroke(hex("#6B7A4A"), 5);
    // The wind chime under the eaves, the electric fan, the low table.
    context.emoji.draw(c, U'🎐', w * 0.7, h * 0.17, 80);
    double fx = w * 0.16, fy = h * 0.66;
    c.rect(fx - 5, fy, 10, 120);
    c.fill(hex("#B8C8D8"));
    c.ellipse(fx, fy + 126, 46, 12);
    c.fillOutlined(hex("#B8C8D8"), lineFor(hex("#B8C8D8")), 2);
    c.circle(fx, fy - 10, 70);
    c.fillOutlined(hex("#EAF6FA").withAlpha(0.9), hex("#8FB0C8"), 4);
    for (int i = 0; i < 3; ++i) {
        double a = i * 2 * M_PI / 3 + 0.4;
        c.ellipse(fx + std::cos(a) * 30, fy - 10 + std::sin(a) * 30, 26, 14);
        c.fill(hex("#8FD3E8").withAlpha(0.8));
    }
    c.circle(fx, fy - 10, 12);
    c.fill(hex("#8FB0C8"));
    // The twelve spokes go into one path and are stroked once after the loop, so the half-clear
    // lines do not darken where they meet at the hub.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        c.moveTo(fx, fy - 10);
        c.lineTo(fx + std::cos(a) * 70, fy - 10 + std::sin(a) * 70);
    }
    c.stroke(hex("#8FB0C8").withAlpha(0.6), 1.5);
    double tx = w * 0.62, ty = h * 0.78;
    c.ellipse(tx, ty, 170, 50);
    c.fillOutlined(hex("#A0714F"), lineFor(hex("#A0714F")), 3);
    c.rect(tx - 130, ty, 16, 70);
    c.rect(tx + 114, ty, 16, 70);
    c.fill(kDarkWood);
    context.emoji.draw(c, U'🍉', tx - 50, ty - 20, 70);
    context.emoji.draw(c, U'🍵', tx + 60, ty - 18, 52);
    c.roundRect(w * 0.3, h * 0.9, 170, 80, 24);
    c.fillOutlined(hex("#E8A0A8"), lineFor(hex("#E8A0A8")), 3);
    LandscapePainter::tint(c, TimeOfDay::Afternoon, w, h);
}

void ShopArt::addTo(Catalog& catalog) const {
    const ArtContext& context = context_;
    // The jars' sweets are inputs of every picture that shows them.
    std::string jars;
    for (const auto& row : context_.params.jarSubjects().rows()) {
        jars += " " + row.subject + " " + row.tint.recipe();
    }
    struct Piece {
        const char* name;
        int width, height;
        void (*paint)(Canvas&, const ArtContext&);
        bool jars;
    };
    for (const Piece& piece : {Piece{"shop_front", 640, 1136, paintFront, true},
                               Piece{"shop_counter", 640, 220, paintCounter, true},
                               Piece{"shop_back", 640, 1136, paintBack, false}}) {
        PictureJob job;
        job.name = piece.name;
        job.width = piece.width;
        job.height = piece.height;
        // The back room shows no jars, so its recipe is the bare name and a change to the sweets
        // does not alter it.
        job.recipe = piece.name + (piece.jars ? jars : "");
        // The job keeps the function pointer and a reference to the context itself, not to this
        // ShopArt, so it is the context that has to outlive it.
        auto paint = piece.paint;
        job.paint = [&context, paint](Canvas& canvas) { paint(canvas, context); };
        catalog.add(std::move(job));
    }
}

}  // namespace artgen
