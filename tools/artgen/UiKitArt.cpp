/*
 * Draws the interface pieces, from panels, buttons and badges to effects and map screens, and
 * registers them in a Catalog. An entry is a name, a width, a height and a lambda that paints onto
 * a Canvas. The shared helpers take their measurements from that canvas, so one helper serves
 * entries of several sizes and a new size needs no new drawing code. Entries with text or emoji
 * reach the fonts through the ArtContext, which therefore has to live as long as their lambdas may
 * run.
 */
#include "UiKitArt.h"

#include <cmath>

#include "FigurePainter.h"
#include "MangaMarks.h"
#include "ThingPainter.h"
#include "Utf8.h"

namespace artgen {

namespace {

Color hex(const char* text) {
    return Color::hex(text);
}

const Color kCream = hex("#FFF8EC");
const Color kEdge = hex("#E8B890");
const Color kInk = hex("#6B4A3A");

// Builds the panel in four passes: a soft shadow 4 units lower, the gradient body, the edge, and a
// pale inner line. The body is 4 units shorter than the padding alone would allow, which leaves
// room for the shadow: at height 200 the body covers y 6 to 190 and the shadow ends at 194.
void panel(Canvas& c, const Color& fill, const Color& edge, double radius) {
    double w = c.width(), h = c.height(), pad = 6;
    c.roundRect(pad, pad + 4, w - 2 * pad, h - 2 * pad - 4, radius);
    c.fill(hex("#5A3A2A").withAlpha(0.18));
    c.roundRect(pad, pad, w - 2 * pad, h - 2 * pad - 4, radius);
    c.fillVertical(pad, fill.lighter(0.3), h, fill);
    c.roundRect(pad, pad, w - 2 * pad, h - 2 * pad - 4, radius);
    c.stroke(edge, 5);
    // The line is inset by 8 on every side, and the radius shrinks by the same 8 so the corners
    // stay parallel to the edge. The floor of 4 guards small radii; the callers here pass 20 to
    // 36.
    c.roundRect(pad + 8, pad + 8, w - 2 * pad - 16, h - 2 * pad - 20, std::max(4.0, radius - 8));
    c.stroke(hex("#FFFFFF").withAlpha(0.8), 2);
}

// A darker pill sits 6 units below the bright one and shows as the button's thickness. At height
// 88 both are 78 tall with radius 39, the upper from y 2 to 80 and the lower from 8 to 86. The
// label must not be null, as its first character is read; an empty one leaves the button blank.
void button(Canvas& c, const ArtContext& context, const Color& color, const char* label) {
    double w = c.width(), h = c.height();
    c.roundRect(4, 8, w - 8, h - 10, (h - 10) / 2);
    c.fill(color.darker(0.25));
    c.roundRect(4, 2, w - 8, h - 10, (h - 10) / 2);
    c.fillVertical(2, color.lighter(0.35), h - 8, color);
    c.ellipse(w / 2, h * 0.26, w * 0.36, h * 0.1);
    c.fill(hex("#FFFFFF").withAlpha(0.35));
    if (*label) {
        context.text.draw(c, label, w / 2, h * 0.62, h * 0.4, hex("#FFFFFF"),
                          TextFont::Align::Center, color.darker(0.35), 3);
    }
}

void arrow(Canvas& c, bool right) {
    double w = c.width(), h = c.height();
    c.save();
    if (!right) {
        // Moving by w and then flipping maps x to w - x, so the tip goes from 0.88w to 0.12w and a
        // single outline serves both directions.
        c.translate(w, 0);
        c.scale(-1, 1);
    }
    c.polygon({{w * 0.2, h * 0.12}, {w * 0.88, h * 0.5}, {w * 0.2, h * 0.88}, {w * 0.35, h * 0.5}});
    c.fillOutlined(hex("#F2A04D"), hex("#FFFFFF"), 5);
    c.restore();
}

// Body and tail are outlined together, with the tail's top tucked 6 units into the body. The
// second fill then paints over that inner edge: at height 130 the body ends at 104, the tail
// starts at 98 and the inner fill reaches 100.
void bubble(Canvas& c, const Color& fill, bool tailLeft) {
    double w = c.width(), h = c.height();
    double bottom = h * 0.8;
    c.roundRect(4, 4, w - 8, bottom - 4, h * 0.3);
    double tx = tailLeft ? w * 0.25 : w * 0.6;
    c.moveTo(tx, bottom - 6);
    c.lineTo(tx + w * 0.06, h - 4);
    c.lineTo(tx + w * 0.14, bottom - 6);
    c.closePath();
    c.fillOutlined(fill, kEdge, 4);
    c.roundRect(8, 8, w - 16, bottom - 12, h * 0.27);
    c.fill(fill);
}

// The radius is exactly half the pill's height, which makes the ends round. The text size depends
// on the height alone and nothing here fits it to the width, so a longer text needs a wider entry.
void badge(Canvas& c, const ArtContext& context, const Color& color, const char* text) {
    double w = c.width(), h = c.height();
    c.roundRect(2, 2, w - 4, h - 4, h / 2 - 2);
    c.fillOutlined(color, hex("#FFFFFF"), 3);
    context.text.draw(c, text, w / 2, h * 0.7, h * 0.55, hex("#FFFFFF"), TextFont::Align::Center);
}

// Shape 0 is a rectangle and 1 an ellipse; any other value gives a triangle.
void confetti(Canvas& c, const Color& color, int shape) {
    double w = c.width(), h = c.height();
    if (shape == 0)
        c.rect(1, 1, w - 2, h - 2);
    else if (shape == 1)
        c.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1);
    else
        c.polygon({{w / 2, 1}, {w - 1, h - 1}, {1, h - 1}});
    c.fill(color);
}

// Twelve wedges of 15 degrees alternate with gaps of the same size and fade out toward the rim.
// Only the width is read, for both centre and radius, so the canvas has to be square.
void rays(Canvas& c, const Color& color) {
    double w = c.width(), cx = w / 2;
    for (int i = 0; i < 12; ++i) {
        double a0 = i * M_PI / 6, a1 = a0 + M_PI / 12;
        c.moveTo(cx, cx);
        c.arc(cx, cx, cx, a0, a1);
        c.closePath();
    }
    c.fillRadial(cx, cx, cx, color, color.withAlpha(0));
}

}  // namespace

void UiKitArt::addPanels(Catalog& catalog) const {
    struct Size {
        const char* name;
        int w, h;
    };
    for (const Size& s : {Size{"ui_panel_large", 600, 900}, Size{"ui_panel_medium", 560, 640},
                          Size{"ui_panel_small", 520, 360}, Size{"ui_panel_wide", 600, 200}}) {
        // The lambda captures nothing and asks the canvas for its size, so the loop's Size values
        // need not outlive the loop.
        catalog.add(s.name, s.w, s.h, [](Canvas& c) { panel(c, kCream, kEdge, 36); });
    }
    catalog.add("ui_header", 640, 110, [](Canvas& c) {
        c.rect(0, 0, c.width(), c.height() - 10);
        c.fillVertical(0, hex("#FFF3DC"), c.height(), hex("#FBE0B8"));
        // The band covers y 98 to 104, over the fill's lower edge at 100, and leaves the last 6
        // rows unpainted.
        c.rect(0, c.height() - 12, c.width(), 6);
        c.fill(kEdge);
    });
    catalog.add("ui_footer", 640, 150, [](Canvas& c) {
        // Starting at y 10 with the full canvas height pushes the lower edge to 160 on a canvas of
        // 150, so the bottom line of the frame falls outside the image.
        c.roundRect(0, 10, c.width(), c.height(), 30);
        c.fillVertical(10, hex("#FFF3DC"), c.height(), hex("#F6D8B0"));
        c.roundRect(0, 10, c.width(), c.height(), 30);
        c.stroke(kEdge, 4);
    });
    catalog.add("ui_message_box", 600, 240, [](Canvas& c) { panel(c, hex("#FFFFFF"), kEdge, 28); });
    catalog.add("ui_nameplate", 220, 60,
                [](Canvas& c) { panel(c, hex("#F2A04D"), hex("#FFFFFF"), 24); });
    catalog.add("ui_card", 240, 300, [](Canvas& c) { panel(c, kCream, kEdge, 24); });
    catalog.add("ui_list_row", 560, 150, [](Canvas& c) { panel(c, hex("#FFFFFF"), kEdge, 20); });
}

void UiKitArt::addButtons(Catalog& catalog) const {
    // Capturing this reference by reference binds the lambdas to the ArtContext itself, not to the
    // local name, so they remain usable after the method returns.
    const ArtContext& context = context_;
    struct Button {
        const char* name;
        const char* color;
        const char* label;
        int w, h;
    };
    for (const Button& b : {Button{"ui_button_ok", "#F2A04D", "OK", 240, 88},
                            Button{"ui_button_cancel", "#9AB0C8", "", 240, 88},
                            Button{"ui_button_yes", "#8CCB7E", "はい", 220, 88},
                            Button{"ui_button_no", "#E88A8A", "いいえ", 220, 88},
                            Button{"ui_button_buy", "#F2B84B", "かう", 150, 70},
                            Button{"ui_button_green", "#8CCB7E", "", 240, 88},
                            Button{"ui_button_orange", "#F2A04D", "", 240, 88},
                            Button{"ui_button_blue", "#8FC3E8", "", 240, 88},
                            Button{"ui_button_gray", "#C8C0B8", "", 240, 88},
                            Button{"ui_button_goodend", "#F2B84B", "グッドエンド", 300, 88},
                            Button{"ui_button_normalend", "#8FC3E8", "ノーマルエンド", 300, 88},
                            Button{"ui_button_endlocked", "#C8C0B8", "？？？", 300, 88}}) {
        // The colour and the label pointer are copied into the lambda because b is gone after the
        // loop. The pointer stays valid, since it points at a string literal.
        Color color = hex(b.color);
        const char* label = b.label;
        catalog.add(b.name, b.w, b.h,
                    [&context, color, label](Canvas& c) { button(c, context, color, label); });
    }
    catalog.add("ui_button_close", 76, 76, [](Canvas& c) {
        double w = c.width();
        c.circle(w / 2, w / 2, w * 0.44);
        c.fillOutlined(hex("#E88A8A"), hex("#FFFFFF"), 5);
        for (double side : {-1.0, 1.0}) {
            // With side -1 the line rises from 0.67w to 0.33w, with 1 it falls, and together they
            // form the cross.
            c.moveTo(w * 0.33, w / 2 - side * w * 0.17);
            c.lineTo(w * 0.67, w / 2 + side * w * 0.17);
        }
        c.stroke(hex("#FFFFFF"), w * 0.1);
    });
    catalog.add("ui_tab_selected", 180, 64,
                [](Canvas& c) { panel(c, hex("#F2A04D"), hex("#FFFFFF"), 22); });
    catalog.add("ui_tab_unselected", 180, 64,
                [](Canvas& c) { panel(c, hex("#F3EEE6"), kEdge, 22); });
    catalog.add("ui_arrow_left", 64, 80, [](Canvas& c) { arrow(c, false); });
    catalog.add("ui_arrow_right", 64, 80, [](Canvas& c) { arrow(c, true); });
    catalog.add("ui_arrow_next", 40, 30, [](Canvas& c) {
        // Writing 4.0 and 2.0 keeps the sums in double: braces reject an integer variable narrowed
        // to double, and a whole-number division would lose the half.
        c.polygon({{4, 4}, {c.width() - 4.0, 4}, {c.width() / 2.0, c.height() - 4.0}});
        c.fillOutlined(hex("#F2A04D"), hex("#FFFFFF"), 3);
    });
}

void UiKitArt::addMarks(Catalog& catalog) const {
    const ArtContext& context = context_;
    catalog.add("ui_badge_new", 72, 36,
                [&context](Canvas& c) { badge(c, context, hex("#F26B5B"), "NEW"); });
    catalog.add("ui_badge_complete", 150, 44,
                [&context](Canvas& c) { badge(c, context, hex("#F2B84B"), "コンプリート"); });
    catalog.add("ui_bubble_comment", 300, 130, [](Canvas& c) { bubble(c, hex("#FFFFFF"), true); });
    catalog.add("ui_bubble_talk", 300, 130, [](Canvas& c) { bubble(c, hex("#FFF6E0"), false); });
    catalog.add("ui_bubble_forecast", 360, 160, [](Canvas& c) { bubble(c, hex("#EAF6FA"), true); });
    catalog.add("ui_lock", 96, 96, [&context](Canvas& c) {
        c.roundRect(4, 4, c.width() - 8, c.height() - 8, 18);
        c.fill(hex("#6B5A50").withAlpha(0.55));
        // The padlock is drawn by ThingPainter under its subject name, so renaming that subject
        // there means changing it here too.
        ThingPainter::instance().paint(c, context.text, "padlock", {}, 20, 18, 56);
    });
    catalog.add("ui_bag_slot", 120, 120, [](Canvas& c) {
        c.roundRect(6, 6, c.width() - 12, c.height() - 12, 24);
        c.fillOutlined(hex("#FFFFFF").withAlpha(0.8), kEdge, 4);
        c.circle(c.width() / 2.0, c.height() / 2.0, 10);
        c.fill(kEdge.withAlpha(0.6));
    });
    for (int crown = 0; crown < 3; ++crown) {
        const char* colors[] = {"#D9A06A", "#C8D0D8", "#F2C84B"};
        Color color = hex(colors[crown]);
        // Numbering starts at 1 while the colour array starts at 0. The colour is copied because
        // the array is rebuilt on each pass.
        catalog.add("crown_" + twoDigits(crown + 1), 80, 64, [color](Canvas& c) {
            double w = c.width(), h = c.height();
            c.polygon({{w * 0.1, h * 0.85},
                       {w * 0.1, h * 0.3},
                       {w * 0.3, h * 0.55},
                       {w * 0.5, h * 0.15},
                       {w * 0.7, h * 0.55},
                       {w * 0.9, h * 0.3},
                       {w * 0.9, h * 0.85}});
            c.fillOutlined(color, lineFor(color), 3);
            for (double x : {0.1, 0.5, 0.9}) {
                // The middle point of the crown is higher, at 0.15h instead of 0.3h, and its jewel
                // follows it. Comparing doubles with == works because 0.5 is represented exactly
                // and comes from the same literal.
                c.circle(w * x, x == 0.5 ? h * 0.15 : h * 0.3, w * 0.06);
                c.fill(hex("#F26B5B"));
            }
        });
    }
}

void UiKitArt::addEffects(Catalog& catalog) const {
    const char* colors[] = {"#F29C9C", "#F2C84B", "#8CCB7E", "#8FC3E8", "#C9B6E4", "#F6B77A"};
    for (int i = 0; i < 6; ++i) {
        Color color = hex(colors[i]);
        // Six colours over three shapes: pieces 1 and 4 are rectangles, 2 and 5 ellipses, 3 and 6
        // triangles.
        int shape = i % 3;
        catalog.add("confetti_" + twoDigits(i + 1), 16, 12,
                    [color, shape](Canvas& c) { confetti(c, color, shape); });
    }
    catalog.add("effect_light", 400, 400,
                [](Canvas& c) { rays(c, hex("#FFF1B8").withAlpha(0.9)); });
    catalog.add("effect_kirakira", 160, 160, [](Canvas& c) {
        MangaMarks::sparkle(c, 80, 80, 70, hex("#FFF1B8"));
        MangaMarks::sparkle(c, 130, 30, 20, hex("#FFFFFF"));
    });
    catalog.add("cmn_white", 8, 8, [](Canvas& c) { c.paint(hex("#FFFFFF")); });
    catalog.add("cmn_black", 8, 8, [](Canvas& c) { c.paint(hex("#000000")); });
    catalog.add("ui_water", 640, 200, [](Canvas& c) {
        double w = c.width(), h = c.height();
        c.moveTo(0, h * 0.3);
        // The surface swings 8 units around 0.3h, with a wave about 251 units long sampled every
        // 20. The width of 640 is a multiple of 20, so the last sample falls on the right edge;
        // with another width the surface would drop off slantwise to the corner.
        for (double x = 0; x <= w; x += 20) c.lineTo(x, h * 0.3 + std::sin(x / 40) * 8);
        c.lineTo(w, h);
        c.lineTo(0, h);
        c.closePath();
        c.fillVertical(0, hex("#9EDCEB").withAlpha(0.7), h, hex("#5FB3D9").withAlpha(0.8));
    });
}

void UiKitArt::addScreens(Catalog& catalog) const {
    const ArtContext& context = context_;
    catalog.add("map_bg", 640, 1136, [](Canvas& c) {
        double w = c.width(), h = c.height();
        c.paint(hex("#9EDCEB"));
        // Three curves are chained, the end of one being the start of the next, and the last
        // returns to the first point to close the coast.
        c.moveTo(w * 0.1, h * 0.12);
        c.curveTo(w * 0.7, h * 0.02, w * 1.0, h * 0.3, w * 0.9, h * 0.6);
        c.curveTo(w * 0.85, h * 0.85, w * 0.4, h * 0.95, w * 0.12, h * 0.8);
        c.curveTo(w * -0.05, h * 0.6, w * -0.05, h * 0.25, w * 0.1, h * 0.12);
        c.fillOutlined(hex("#F6E7C0"), hex("#FFFFFF"), 10);
        c.ellipse(w * 0.52, h * 0.45, w * 0.3, h * 0.25);
        c.fill(hex("#A8D88A"));
        c.ellipse(w * 0.58, h * 0.35, w * 0.14, h * 0.08);
        c.fill(hex("#7DAE7A"));
    });
    const char* ranks[] = {"#FFFFFF", "#DDF3E0", "#FFF1B8", "#F6C6D0"};
    for (int i = 0; i < 4; ++i) {
        Color color = hex(ranks[i]);
        // These names count from 0, unlike the crowns and confetti, which count from 1.
        catalog.add("map_icon_bg_" + std::to_string(i), 150, 150, [color](Canvas& c) {
            double w = c.width();
            c.circle(w / 2, w / 2, w * 0.46);
            c.fillOutlined(color, kEdge, 5);
        });
    }
    catalog.add("map_mago_marker", 72, 96, [&context](Canvas& c) {
        double w = c.width();
        // The pin starts at its tip, rises to y 4 and comes back with mirrored control points, so
        // a change to one curve needs its counterpart in the other.
        c.moveTo(w / 2, c.height() - 4.0);
        c.curveTo(w * 0.1, c.height() * 0.55, w * 0.05, w * 0.1, w / 2, 4);
        c.curveTo(w * 0.95, w * 0.1, w * 0.9, c.height() * 0.55, w / 2, c.height() - 4.0);
        c.fillOutlined(hex("#F26B5B"), hex("#FFFFFF"), 4);
        context.emoji.draw(c, U'👒', w / 2, w * 0.5, w * 0.56);
    });
    catalog.add("story_frame", 640, 1136, [](Canvas& c) {
        c.rect(0, 0, c.width(), c.height());
        c.rect(16, 16, c.width() - 32, c.height() - 32);
        // With two nested rectangles in one path, the even-odd rule fills only the 16-unit border
        // and leaves the middle open. The rule is context state, so it is set back afterwards for
        // later fills.
        cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        c.fill(hex("#FFF8EC").withAlpha(0.9));
        cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
    });
    catalog.add("reward_emoticon", 120, 120,
                [&context](Canvas& c) { context.emoji.draw(c, U'😊', 60, 60, 110); });
}

// Runs the five groups. None of them reads what another registered, but a new group has to be
// called here to reach the catalogue.
void UiKitArt::addTo(Catalog& catalog) const {
    addPanels(catalog);
    addButtons(catalog);
    addMarks(catalog);
    addEffects(catalog);
    addScreens(catalog);
}

}  // namespace artgen
