#pragma once
// Draws a character in the game's chibi style: a big round head, a small
// body, flat pastel fills with soft drawn lines. The figure stands with its
// feet at the origin, y pointing down, about 100 units tall for a grown-up;
// callers place and scale it with the canvas transform.

#include "Canvas.h"
#include "EmojiFont.h"
#include "Expression.h"
#include "Look.h"

namespace artgen {

struct Pose {
    bool squash = false;  // the second frame of the bobbing
    bool back = false;    // seen from behind
    bool busy = false;    // hands raised, serving at the counter
};

class FigurePainter {
  public:
    explicit FigurePainter(const EmojiFont& emoji) : emoji_(emoji) {}

    void draw(Canvas& canvas, const Look& look, const Pose& pose, Expression expression) const;

    // Where the head is, for placing marks and framing close-ups.
    struct Head {
        double cx, cy, r;
    };
    static Head head(const Look& look, const Pose& pose);
    // Total height of the figure in its units.
    static double height(const Look& look) { return 100 * look.height; }

  private:
    struct Body;
    Body measure(const Look& look, const Pose& pose) const;

    void drawShadow(Canvas& canvas, const Body& body) const;
    void drawBackHair(Canvas& canvas, const Look& look, const Head& head, bool back) const;
    void drawLegs(Canvas& canvas, const Look& look, const Body& body) const;
    void drawTorso(Canvas& canvas, const Look& look, const Body& body, bool back) const;
    void drawArms(Canvas& canvas, const Look& look, const Body& body, bool busy) const;
    void drawParcel(Canvas& canvas, const Body& body) const;
    void drawHead(Canvas& canvas, const Look& look, const Head& head, bool back,
                  Expression expression) const;
    void drawFringe(Canvas& canvas, const Look& look, const Head& head) const;
    void drawFace(Canvas& canvas, const Look& look, const Head& head, Expression expression) const;
    void drawEyes(Canvas& canvas, const Look& look, const Head& head, Expression expression) const;
    void drawBrows(Canvas& canvas, const Look& look, const Head& head, Expression expression) const;
    void drawMouth(Canvas& canvas, const Head& head, Expression expression) const;
    void drawHat(Canvas& canvas, const Look& look, const Head& head) const;

    const EmojiFont& emoji_;
};

// The colour of a drawn line around a fill: darker, pulled toward brown.
Color lineFor(const Color& fill);

}  // namespace artgen
