#pragma once
// One picture being drawn: a cairo image surface and its context, with the
// shapes and fills that every painter uses. Paths are built with the shape
// calls and consumed by fill/stroke/outline.

#include <cairo.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "Color.h"

namespace artgen {

class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() { return cr_; }
    cairo_surface_t* surface() { return surface_; }

    // Throws std::runtime_error when the file cannot be written.
    void writePng(const std::filesystem::path& file);

    void save() { cairo_save(cr_); }
    void restore() { cairo_restore(cr_); }
    void translate(double x, double y) { cairo_translate(cr_, x, y); }
    void scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
    void rotate(double radians) { cairo_rotate(cr_, radians); }

    // Shapes: each adds a closed sub-path.
    void rect(double x, double y, double w, double h);
    void roundRect(double x, double y, double w, double h, double radius);
    void circle(double cx, double cy, double radius);
    void ellipse(double cx, double cy, double rx, double ry);
    void polygon(const std::vector<std::pair<double, double>>& points);
    void moveTo(double x, double y) { cairo_move_to(cr_, x, y); }
    void lineTo(double x, double y) { cairo_line_to(cr_, x, y); }
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
        cairo_curve_to(cr_, x1, y1, x2, y2, x3, y3);
    }
    void arc(double cx, double cy, double r, double from, double to) {
        cairo_arc(cr_, cx, cy, r, from, to);
    }
    void closePath() { cairo_close_path(cr_); }
    void newPath() { cairo_new_path(cr_); }

    void fill(const Color& color);
    void stroke(const Color& color, double width);
    // Fills, then strokes the same path: the flat look with a drawn line.
    void fillOutlined(const Color& fill, const Color& line, double width);
    // Fills the current path with a vertical gradient from y0 to y1.
    void fillVertical(double y0, const Color& top, double y1, const Color& bottom);
    void fillRadial(double cx, double cy, double r, const Color& inner, const Color& outer);
    void clip() { cairo_clip(cr_); }
    void paint(const Color& color);

    // A soft glow: concentric translucent circles.
    void glow(double cx, double cy, double radius, const Color& color);
    // Paints another picture scaled into the box (x, y, w, h).
    void drawSurface(cairo_surface_t* picture, double x, double y, double w, double h,
                     double alpha = 1.0);

  private:
    void setColor(const Color& color);

    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace artgen
