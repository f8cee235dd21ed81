#pragma once
// Paints a layered summer landscape into a box: a sky for the time of day
// with its sun or moon and clouds, a far layer, the ground and the
// landmarks of the place, and the warm (or cool) light over it all.

#include <functional>
#include <map>
#include <string>

#include "Canvas.h"
#include "Random.h"
#include "SceneRecipe.h"

namespace artgen {

class LandscapePainter {
  public:
    // Where things go in the box being painted.
    struct Frame {
        double w, h, u;    // u: one hundredth of the shorter side
        double horizon;    // y of the sea's or hills' line
        double groundTop;  // y where the near ground starts
        TimeOfDay time;
    };

    static void draw(Canvas& canvas, const SceneRecipe& scene, double x, double y, double w,
                     double h);

    // The light of the time of day laid over a finished picture.
    static void tint(Canvas& canvas, TimeOfDay time, double w, double h);
    // Sky alone, for pictures that have only sky behind them.
    static void sky(Canvas& canvas, const Frame& frame, Random& random);
    static bool knows(const std::string& landmark);

    using Landmark = std::function<void(Canvas&, const Frame&, Random&)>;

  private:
    static const std::map<std::string, Landmark>& landmarks();

    static void skyline(Canvas& canvas, const std::string& kind, const Frame& frame,
                        Random& random);
    static void ground(Canvas& canvas, const std::string& kind, const Frame& frame, Random& random);
};

}  // namespace artgen
