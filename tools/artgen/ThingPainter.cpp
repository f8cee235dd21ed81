/*
 * Keeps a table of named painting functions and runs one on request, scaled from a 100-unit box to
 * the place and size asked for. The table is filled once, by the family functions the constructor
 * calls, and callers reach it through one shared const instance. Painting looks the name up, sets
 * the transform and hands the function a Pen, whose body, flat and edge work on the path already
 * on the canvas. The shape helpers only append such a path, so a fill or stroke has to follow
 * them.
 */
#include "ThingPainter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "FigurePainter.h"

namespace artgen {

std::string Tint::recipe() const {
    return (color ? color->text() : "-") + "/" + (accent ? accent->text() : "-");
}

// The gradient spans the path's own height, so the extents must be read while the path is still
// there.
void Pen::body(const Color& fill) {
    double x0, y0, x1, y1;
    cairo_path_extents(c.cr(), &x0, &y0, &x1, &y1);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    Color top = fill.lighter(0.35), bottom = fill.darker(0.06);
    cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(pattern, 0.55, fill.r, fill.g, fill.b, fill.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(c.cr(), pattern);
    // The path is preserved so that the outline can follow the same shape, on top of the fill's
    // edge.
    cairo_fill_preserve(c.cr());
    cairo_pattern_destroy(pattern);
    c.stroke(lineFor(fill), line);
}

void Pen::flat(const Color& fill) {
    c.fillOutlined(fill, lineFor(fill), line);
}

void Pen::edge(const Color& fill, double scale) {
    c.stroke(lineFor(fill), line * scale);
}

void Pen::shine(double x, double y, double rx, double ry, double alpha) {
    c.ellipse(x, y, rx, ry);
    c.fill(Color::hex("#FFFFFF").withAlpha(alpha));
}

void Pen::shadow(double cx, double cy, double rx, double ry) {
    c.ellipse(cx, cy, rx, ry);
    c.fill(Color::hex("#5A3A2A").withAlpha(0.16));
}

void Pen::letters(const std::string& text, double x, double y, double size, const Color& color) {
    text_.draw(c, text, x, y, size, color, TextFont::Align::Center);
}

namespace shape {

namespace {

// Catmull-Rom through the points, as cubic curves from the current point.
void through(Canvas& canvas, const Points& p, bool closed) {
    std::size_t n = p.size();
    // Neighbours beyond the ends: a closed curve wraps (-1 of 10 points is point 9), an open one
    // repeats its end point.
    auto at = [&](long i) {
        if (closed) return p[static_cast<std::size_t>((i % static_cast<long>(n) + n) % n)];
        return p[static_cast<std::size_t>(std::clamp<long>(i, 0, static_cast<long>(n) - 1))];
    };
    std::size_t segments = closed ? n : n - 1;
    for (std::size_t k = 0; k < segments; ++k) {
        long i = static_cast<long>(k);
        auto p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Each control point lies a sixth of the distance between the neighbours on either side,
        // which makes adjoining segments share a tangent.
        canvas.curveTo(p1.first + (p2.first - p0.first) / 6,
                       p1.second + (p2.second - p0.second) / 6,
                       p2.first - (p3.first - p1.first) / 6,
                       p2.second - (p3.second - p1.second) / 6, p2.first, p2.second);
    }
}

}  // namespace

void blob(Canvas& canvas, const Points& points) {
    if (points.size() < 3) return;
    cairo_new_sub_path(canvas.cr());
    canvas.moveTo(points[0].first, points[0].second);
    through(canvas, points, true);
    canvas.closePath();
}

void lathe(Canvas& canvas, double cx, const Points& profile) {
    if (profile.size() < 2) return;
    Points right, left;
    // Each pair is (y, half width): {20, 10} about cx 50 gives (60, 20) here and (40, 20) on the
    // left. The left side runs bottom to top, so the two join into one loop.
    for (const auto& [y, half] : profile) right.push_back({cx + half, y});
    for (auto it = profile.rbegin(); it != profile.rend(); ++it)
        left.push_back({cx - it->second, it->first});
    cairo_new_sub_path(canvas.cr());
    canvas.moveTo(right[0].first, right[0].second);
    through(canvas, right, false);
    canvas.lineTo(left[0].first, left[0].second);
    through(canvas, left, false);
    canvas.closePath();
}

void toothed(Canvas& canvas, double cx, double cy, double r, int teeth, double depth) {
    cairo_new_sub_path(canvas.cr());
    int steps = teeth * 4;
    for (int i = 0; i <= steps; ++i) {
        double a = 2 * M_PI * i / steps;
        // Four steps make a tooth: two at r, two at r - depth, so r is the outer radius. Twelve
        // teeth take 48 steps of 7.5 degrees.
        double rr = (i % 4 == 1 || i % 4 == 2) ? r : r - depth;
        if (i == 0)
            canvas.moveTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            canvas.lineTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    canvas.closePath();
}

void star(Canvas& canvas, double cx, double cy, double r, double inner) {
    Points points;
    for (int i = 0; i < 10; ++i) {
        // Points lie 36 degrees apart from straight up, alternating between r and r * inner.
        double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * inner : r;
        points.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    canvas.polygon(points);
}

}  // namespace shape

const ThingPainter& ThingPainter::instance() {
    static const ThingPainter painter;
    return painter;
}

ThingPainter::ThingPainter() {
    // Registration assigns by name, so a name used by two families keeps the later one.
    addFoodSubjects(*this);
    addToolSubjects(*this);
    addCreatureSubjects(*this);
    addTreasureSubjects(*this);
    addIconSubjects(*this);
    addSweetSubjects(*this);
}

std::vector<std::string> ThingPainter::names() const {
    std::vector<std::string> out;
    for (const auto& [name, paint] : subjects_) out.push_back(name);
    return out;
}

void ThingPainter::paint(Canvas& canvas, const TextFont& text, const std::string& subject,
                         const Tint& tint, double x, double y, double size) const {
    auto found = subjects_.find(subject);
    if (found == subjects_.end()) throw std::out_of_range("no subject " + subject);
    // The drawn line keeps about the characters' weight at every size.
    double pixels = std::clamp(0.7 + size * 0.016, 0.8, 3.0);
    // The line is divided by the scale that will enlarge it: size 50 gives 1.5 pixels, so 3 units
    // at scale 0.5.
    double unit = size / 100.0;
    canvas.save();
    canvas.translate(x, y);
    canvas.scale(unit, unit);
    Pen pen(canvas, pixels / unit, text);
    found->second(pen, tint);
    canvas.restore();
}

}  // namespace artgen
