/*
 * Draws the pictures of the lottery and registers them with the catalog. Most measures are
 * fractions of the canvas, so the sizes are set in addTo and the painters follow them. Painters
 * that write text hold a reference to the context, which must therefore outlive the painting. The
 * number of rank cards comes from the prize data.
 */
#include "KujiArt.h"

#include <cmath>

#include "FigurePainter.h"
#include "MangaMarks.h"

namespace artgen {

namespace {

Color hex(const char* text) {
    return Color::hex(text);
}

const char* const kRankColors[] = {"#F2C84B", "#F29C9C", "#8FC3E8",
                                   "#8CCB7E", "#C9B6E4", "#F6B77A"};

void paintStick(Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundRect(w * 0.2, 2, w * 0.6, h - 4, w * 0.25);
    c.fillVertical(0, hex("#F3DDB8"), h, hex("#D9B88A"));
    // Filling uses up the path, so the same shape is traced again for its outline. The inset of 2
    // at top and bottom leaves room for the outer half of the line.
    c.roundRect(w * 0.2, 2, w * 0.6, h - 4, w * 0.25);
    c.stroke(hex("#A0714F"), 2);
}

void paintTip(Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundRect(w * 0.18, 2, w * 0.64, h - 4, w * 0.25);
    c.fillOutlined(hex("#FFFFFF"), hex("#C8B8A8"), 2);
}

void paintHolder(Canvas& c, const ArtContext& context) {
    double w = c.width(), h = c.height();
    c.polygon(
        {{w * 0.15, h * 0.12}, {w * 0.85, h * 0.12}, {w * 0.92, h * 0.95}, {w * 0.08, h * 0.95}});
    c.fillVertical(0, hex("#E8604C"), h, hex("#C84A3A"));
    c.polygon(
        {{w * 0.15, h * 0.12}, {w * 0.85, h * 0.12}, {w * 0.92, h * 0.95}, {w * 0.08, h * 0.95}});
    c.stroke(hex("#8A3A2A"), 3);
    // The opening is centred on the box's top edge and just as wide: half the width plus or minus
    // 0.35 gives 0.15 and 0.85, the corners of the box. Painted last, it turns the straight edge
    // into a rim.
    c.ellipse(w / 2, h * 0.12, w * 0.35, h * 0.06);
    c.fillOutlined(hex("#5A2A20"), hex("#8A3A2A"), 3);
    c.roundRect(w * 0.32, h * 0.35, w * 0.36, h * 0.45, 8);
    c.fillOutlined(hex("#FFF6E0"), hex("#8A3A2A"), 2);
    context.text.draw(c, "くじ", w / 2, h * 0.66, h * 0.2, hex("#8A3A2A"), TextFont::Align::Center);
}

void paintRank(Canvas& c, const ArtContext& context, int rank) {
    double w = c.width(), h = c.height();
    // Ranks count from 0, while the label below counts from 1. The six colours repeat, so rank 6
    // gets the colour of rank 0 again. A negative rank would read outside the array.
    Color color = hex(kRankColors[rank % 6]);
    c.glow(w / 2, h / 2, w * 0.5, color.lighter(0.5).withAlpha(0.7));
    c.roundRect(w * 0.1, h * 0.15, w * 0.8, h * 0.7, h * 0.2);
    c.fillVertical(h * 0.15, color.lighter(0.4), h * 0.85, color);
    c.roundRect(w * 0.1, h * 0.15, w * 0.8, h * 0.7, h * 0.2);
    c.stroke(hex("#FFFFFF"), 5);
    std::string label = std::to_string(rank + 1) + "等";
    context.text.draw(c, label, w / 2, h * 0.68, h * 0.45, hex("#FFFFFF"), TextFont::Align::Center,
                      lineFor(color), 5);
    if (rank == 0) {
        MangaMarks::sparkle(c, w * 0.12, h * 0.2, h * 0.12, hex("#FFF1B8"));
        MangaMarks::sparkle(c, w * 0.9, h * 0.78, h * 0.1, hex("#FFF1B8"));
    }
}

void paintHeading(Canvas& c, const ArtContext& context, bool first) {
    double w = c.width(), h = c.height();
    Color color = first ? hex("#F2C84B") : hex("#8FC3E8");
    // Both ribbon ends are collected in one path and filled together. Their notches reach in to
    // 0.12 of the width, and the plaque painted over them starts at 0.1, so it hides the notch
    // tips and the inner ends.
    c.polygon(
        {{0, h * 0.2}, {w * 0.12, h * 0.5}, {0, h * 0.8}, {w * 0.2, h * 0.8}, {w * 0.2, h * 0.2}});
    c.polygon(
        {{w, h * 0.2}, {w * 0.88, h * 0.5}, {w, h * 0.8}, {w * 0.8, h * 0.8}, {w * 0.8, h * 0.2}});
    c.fill(color.darker(0.15));
    c.roundRect(w * 0.1, h * 0.1, w * 0.8, h * 0.7, h * 0.15);
    c.fillOutlined(color, lineFor(color), 3);
    context.text.draw(c, first ? "大当たり！" : "当たり！", w / 2, h * 0.6, h * 0.4, hex("#FFFFFF"),
                      TextFont::Align::Center, lineFor(color), 4);
}

void paintSpotlight(Canvas& c) {
    double w = c.width();
    c.glow(w / 2, w / 2, w / 2, hex("#FFF6C8").withAlpha(0.95));
    for (int i = 0; i < 16; ++i) {
        // A beam starts every 22.5 degrees and is 11.25 degrees wide, so light and gap are equal
        // and 16 of them close the circle. Starting at the centre makes the path a wedge, not a
        // bare arc.
        double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
        c.moveTo(w / 2, w / 2);
        c.arc(w / 2, w / 2, w / 2, a0, a1);
        c.closePath();
        c.fill(hex("#FFFFFF").withAlpha(0.25));
    }
}

// The stall behind the lottery: a striped awning over a warm wall and the
// counter the holder stands on.
void paintBackdrop(Canvas& c) {
    double w = c.width(), h = c.height();
    c.rect(0, 0, w, h);
    c.fillVertical(0, hex("#FFF1D6"), h, hex("#F6D7A8"));
    const double awning = h * 0.16;
    for (int i = 0; i < 8; ++i) {
        c.rect(i * w / 8, 0, w / 8, awning);
        c.fill(hex(i % 2 ? "#FFFFFF" : "#E8604C"));
    }
    for (int i = 0; i < 8; ++i) {
        // The circle is as wide as its stripe and has the same colour, so its lower half forms the
        // awning's scalloped edge. On a canvas 640 wide a stripe is 80 wide and the first circle
        // sits at x = 40 with radius 40.
        c.circle(i * w / 8 + w / 16, awning, w / 16);
        c.fill(hex(i % 2 ? "#FFFFFF" : "#E8604C"));
    }
    c.rect(0, awning - 4, w, 6);
    c.fill(hex("#8A3A2A").withAlpha(0.35));
    c.glow(w / 2, h * 0.55, w * 0.6, hex("#FFFFFF").withAlpha(0.45));
    // The counter takes the lowest fifth: on the 1136 high canvas it starts at about 909. A light
    // strip of 10 and a dark line of 3 give it a front edge.
    const double top = h * 0.80;
    c.rect(0, top, w, h - top);
    c.fillVertical(top, hex("#C98A56"), h, hex("#A8683A"));
    c.rect(0, top, w, 10);
    c.fill(hex("#E0A870"));
    c.rect(0, top + 10, w, 3);
    c.fill(hex("#7A4A2A").withAlpha(0.5));
}

// The mark over a stick that can be pulled: a bobbing arrow pointing down.
void paintSelect(Canvas& c) {
    double w = c.width(), h = c.height();
    c.polygon({{w * 0.12, h * 0.1}, {w * 0.88, h * 0.1}, {w * 0.5, h * 0.9}});
    c.fillOutlined(hex("#F2A04D"), hex("#FFFFFF"), 4);
}

// The grey veil over the sticks while no draw is under way.
void paintCover(Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundRect(4, 4, w - 8, h - 8, 40);
    c.fill(hex("#5A5050").withAlpha(0.28));
}

}  // namespace

int KujiArt::rankCount() const {
    int ranks = 5;
    // The data's ranks count from 0, so a highest rank of 6 asks for seven cards. With no ranks,
    // or low ones, the count stays at five.
    for (int rank : context_.data.prizeRanks()) ranks = std::max(ranks, rank + 1);
    return ranks;
}

void KujiArt::addTo(Catalog& catalog) const {
    const ArtContext& context = context_;
    catalog.add("kuji_stick", 36, 280, paintStick);
    catalog.add("kuji_stick_tip", 36, 70, paintTip);
    // Capturing the local reference captures the context object behind it, so the lambda still
    // works after addTo has returned.
    catalog.add("kuji_holder", 260, 220, [&context](Canvas& c) { paintHolder(c, context); });
    for (int rank = 0; rank < rankCount(); ++rank) {
        catalog.add("kuji_rank" + twoDigits(rank + 1), 320, 160,
                    [&context, rank](Canvas& c) { paintRank(c, context, rank); });
    }
    catalog.add("kuji_prize_first", 480, 140,
                [&context](Canvas& c) { paintHeading(c, context, true); });
    catalog.add("kuji_prize_other", 480, 140,
                [&context](Canvas& c) { paintHeading(c, context, false); });
    catalog.add("kuji_spotlight", 640, 640, paintSpotlight);
    catalog.add("kuji_bg", 640, 1136, paintBackdrop);
    catalog.add("kuji_select", 48, 40, paintSelect);
    catalog.add("kuji_cover", 300, 320, paintCover);
}

}  // namespace artgen
