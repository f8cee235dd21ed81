/*
 * Wraps a cairo image surface and context so that painters build a path and then fill, stroke or
 * clip it. Those calls consume the path, so a shape needed twice must be drawn again or go through
 * fillOutlined. Colours and gradients become the context's current source, and each fill or stroke
 * sets its own.
 */
#include "Canvas.h"

#include <cmath>
#include <stdexcept>

namespace artgen {

// The context is created from the surface, which works because surface_ is declared before cr_ in
// the class.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::writePng(const std::filesystem::path& file) {
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Canvas::rect(double x, double y, double w, double h) {
    cairo_rectangle(cr_, x, y, w, h);
}

void Canvas::roundRect(double x, double y, double w, double h, double radius) {
    // Corners may take at most half the shorter side: a 10 by 6 box asked for radius 5 gets 3. A
    // larger radius would make the arcs overlap.
    radius = std::min(radius, std::min(w, h) / 2);
    // A new sub-path keeps cairo from joining the first arc to the point where the previous shape
    // ended.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr_, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr_, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::circle(double cx, double cy, double radius) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(cr_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    // Scaling by zero would put the cairo context in an error state, and all later drawing on it
    // would be ignored.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr_);
    // The path survives the restore, since cairo does not save it with the state. Only the scaling
    // ends, so a later stroke has an even width all round.
    cairo_restore(cr_);
}

void Canvas::polygon(const std::vector<std::pair<double, double>>& points) {
    if (points.empty()) return;
    cairo_move_to(cr_, points[0].first, points[0].second);
    for (std::size_t i = 1; i < points.size(); ++i) {
        cairo_line_to(cr_, points[i].first, points[i].second);
    }
    cairo_close_path(cr_);
}

void Canvas::setColor(const Color& color) {
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
}

void Canvas::fill(const Color& color) {
    setColor(color);
    cairo_fill(cr_);
}

void Canvas::stroke(const Color& color, double width) {
    setColor(color);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Canvas::fillOutlined(const Color& fill, const Color& line, double width) {
    setColor(fill);
    // Preserving the path lets the stroke follow the same edge; half of the line's width falls
    // outside the filled shape.
    cairo_fill_preserve(cr_);
    stroke(line, width);
}

void Canvas::fillVertical(double y0, const Color& top, double y1, const Color& bottom) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, pattern);
    cairo_fill(cr_);
    // The context keeps its own reference to the pattern while it is the source, so ours can be
    // dropped here.
    cairo_pattern_destroy(pattern);
}

void Canvas::fillRadial(double cx, double cy, double r, const Color& inner, const Color& outer) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(pattern, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr_, pattern);
    cairo_fill(cr_);
    cairo_pattern_destroy(pattern);
}

void Canvas::paint(const Color& color) {
    setColor(color);
    cairo_paint(cr_);
}

void Canvas::glow(double cx, double cy, double radius, const Color& color) {
    circle(cx, cy, radius);
    // The outer stop has the same colour with alpha 0, so the rim fades without a hard edge or a
    // change of hue.
    fillRadial(cx, cy, radius, color, color.withAlpha(0));
}

void Canvas::drawSurface(cairo_surface_t* picture, double x, double y, double w, double h,
                         double alpha) {
    int pw = cairo_image_surface_get_width(picture);
    int ph = cairo_image_surface_get_height(picture);
    if (pw <= 0 || ph <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, w / pw, h / ph);
    // The source is set after the scaling so that it takes on the transform: a 100 pixel wide
    // picture in a box 25 wide is drawn at 0.25.
    cairo_set_source_surface(cr_, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
}

}  // namespace artgen
