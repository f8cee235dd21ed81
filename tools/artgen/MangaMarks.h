#pragma once
// The manga marks that tell an expression at a glance: anger veins, sweat
// drops, sparkles, question marks, tears, music notes, blush lines and
// shock lines, drawn around a head.

#include "Canvas.h"
#include "Expression.h"
#include "FigurePainter.h"

namespace artgen {

class MangaMarks {
  public:
    static void draw(Canvas& canvas, Expression expression, const FigurePainter::Head& head);

    // Single marks, sized by `size`, centred on (x, y). Also used by other pictures.
    static void angerVein(Canvas& canvas, double x, double y, double size);
    static void sweatDrop(Canvas& canvas, double x, double y, double size);
    static void sparkle(Canvas& canvas, double x, double y, double size, const Color& color);
    static void questionMark(Canvas& canvas, double x, double y, double size);
    static void exclamation(Canvas& canvas, double x, double y, double size);
    static void musicNote(Canvas& canvas, double x, double y, double size, bool twin);

  private:
    static void tears(Canvas& canvas, const FigurePainter::Head& head);
    static void blushLines(Canvas& canvas, const FigurePainter::Head& head);
    static void shockLines(Canvas& canvas, const FigurePainter::Head& head, int count);
};

}  // namespace artgen
