#pragma once
// Draws the game's things (foods, tools, creatures, treasures, the icons'
// pictograms, the sweets in the shop's jars) as cairo paths in the flat,
// outlined, softly shaded look of the characters. Each subject is a name
// the designer writes beside an item, entry or icon in data/art; it paints
// into a 100 x 100 unit box that the caller places with the canvas
// transform.

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "TextFont.h"

namespace artgen {

// The designer's colours for one picture; a subject keeps its own where
// none is given.
struct Tint {
    std::optional<Color> color;
    std::optional<Color> accent;

    Color main(const char* fallback) const { return color.value_or(Color::hex(fallback)); }
    Color second(const char* fallback) const { return accent.value_or(Color::hex(fallback)); }
    std::string recipe() const;
};

// What a subject paints with: the canvas, the drawn line's width in units
// and the lettering font.
class Pen {
  public:
    Pen(Canvas& canvas, double line, const TextFont& text) : c(canvas), line(line), text_(text) {}

    Canvas& c;
    double line;

    // The current path softly shaded (lighter at the top) and outlined.
    void body(const Color& fill);
    // Flat fill and outline.
    void flat(const Color& fill);
    // Outline only, in the line colour of `fill`.
    void edge(const Color& fill, double scale = 1.0);
    // A white highlight streak.
    void shine(double x, double y, double rx, double ry, double alpha = 0.6);
    // A soft shadow on the ground under the thing.
    void shadow(double cx, double cy, double rx, double ry = 4);
    // Lettering centred at x with its baseline at y.
    void letters(const std::string& text, double x, double y, double size, const Color& color);

  private:
    const TextFont& text_;
};

class ThingPainter {
  public:
    using Paint = std::function<void(Pen&, const Tint&)>;

    static const ThingPainter& instance();

    bool knows(const std::string& subject) const { return subjects_.count(subject) != 0; }
    std::vector<std::string> names() const;

    // Paints `subject` into the box (x, y, size, size) of the canvas.
    // Throws std::out_of_range for a subject it does not know.
    void paint(Canvas& canvas, const TextFont& text, const std::string& subject, const Tint& tint,
               double x, double y, double size) const;

    void add(const std::string& subject, Paint paint) { subjects_[subject] = std::move(paint); }

  private:
    ThingPainter();
    std::map<std::string, Paint> subjects_;
};

// Point lists for the painters' loops.
template <class T>
using List = std::initializer_list<T>;
struct XY {
    double x, y;
};
struct XYR {
    double x, y, r;
};
struct XYXY {
    double x1, y1, x2, y2;
};

// Smooth outlines through points, for the organic shapes.
namespace shape {
using Points = std::vector<std::pair<double, double>>;
// A closed curve through every point.
void blob(Canvas& canvas, const Points& points);
// A symmetric outline about x = cx from (y, half width) pairs, top to bottom.
void lathe(Canvas& canvas, double cx, const Points& profile);
// A ring of `teeth` bumps of height `depth` around a circle: coin edges, gears.
void toothed(Canvas& canvas, double cx, double cy, double r, int teeth, double depth);
// A five-pointed star.
void star(Canvas& canvas, double cx, double cy, double r, double inner = 0.45);
}  // namespace shape

// Pieces more than one subject draws.
void strokeRod(Pen& pen, const Color& color, double width);  // strokes the current path thick
void drawCamera(Pen& pen, const Color& body, double x, double y, double width);
void drawTownMap(Pen& pen, const Color& paper);
void drawBackpack(Pen& pen, const Color& bag);
void drawRamuneBottle(Pen& pen, const Color& glass, const Color& cap, bool bubbles);
void drawPocketWatch(Pen& pen, const Color& gold, const Color& face);
void drawKid(Pen& pen, const Color& hair, bool girl);

// The families, each in its own file.
void addFoodSubjects(ThingPainter& painter);
void addToolSubjects(ThingPainter& painter);
void addCreatureSubjects(ThingPainter& painter);
void addTreasureSubjects(ThingPainter& painter);
void addIconSubjects(ThingPainter& painter);
void addSweetSubjects(ThingPainter& painter);

}  // namespace artgen
