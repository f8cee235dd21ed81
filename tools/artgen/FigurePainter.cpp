/*
 * Paints a cartoon figure from outlined vector shapes, standing on the origin with y pointing
 * down, so the body lies at negative y. draw() first has measure() turn the look and pose into a
 * Body of key heights and half widths, then adds the line width and calls the part painters from
 * back to front. Later parts cover earlier ones, so the order of calls is what hides leg tops,
 * hair and outlines. Body parts are placed from the Body, while hair, face and hat are sized as
 * fractions of the head radius and follow the head wherever it moves. The expression only affects
 * the front view, through the eyes, brows, mouth and blush.
 */
#include "FigurePainter.h"

#include <algorithm>
#include <cmath>

#include "Utf8.h"

namespace artgen {

namespace {

const Color kBrown = Color::hex("#5A3A2A");
const Color kBlush = Color::hex("#FF8FA0");
const Color kWhite = Color::hex("#FFFFFF");

// Pixels per unit of the current transform.
double unitScale(Canvas& canvas) {
    // Transforms the unit x vector and takes its length, so rotation and mirroring do not change
    // the result. Only the x axis is measured, which gives one figure for both axes as long as the
    // scaling is uniform.
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(canvas.cr(), &dx, &dy);
    return std::hypot(dx, dy);
}

// The one switch between child and adult proportions, used for the head, body, arms and eyes, so
// they all change together. A height of exactly 0.9 counts as adult.
bool isKid(const Look& look) {
    return look.height < 0.9;
}

}  // namespace

// Outlines are a darkened form of their own fill, pulled towards brown so that all parts of a
// figure look drawn with related inks. The final withAlpha(1) keeps the outline opaque whatever
// alpha the fill has.
Color lineFor(const Color& fill) {
    return fill.darker(0.45).mix(kBrown, 0.35).withAlpha(1);
}

// Key measurements of one figure, valid for a single draw() call. The Y fields are heights
// relative to the ground at 0, so they are negative above it, and the Half fields are distances
// from the centre line x = 0.
struct FigurePainter::Body {
    Head head;
    double line;  // drawn line width, in units
    double shoulderY, hipY, kneeY;
    double shoulderHalf, hipHalf;
    double legHalf;  // half the width of one leg
};

// Places the head so that its top, cy - r, sits at -height(look). Children get the larger radius,
// which makes the head big against the short body. Squashing lowers the centre by 2.6 and leaves
// the radius alone.
FigurePainter::Head FigurePainter::head(const Look& look, const Pose& pose) {
    double r = isKid(look) ? 19 : 16.5;
    double cy = -height(look) + r + (pose.squash ? 2.6 : 0);
    return {0, cy, r};
}

// Derives the body from the head downwards and from the ground upwards; the torso takes whatever
// is left between shoulderY and hipY. It leaves body.line at zero, because that depends on the
// canvas, so draw() must set it before any part is painted.
FigurePainter::Body FigurePainter::measure(const Look& look, const Pose& pose) const {
    Body body{};
    body.head = head(look, pose);
    // Squashing is uneven: the shoulders drop by 4.0 (2.6 through the head and 1.4 here), the hips
    // by 0.7 and the knees not at all, so the torso shortens most.
    double squash = pose.squash ? 1.4 : 0;
    // Only children's legs scale with height: 0.8 gives a length of 20. Adult legs are 31 long, so
    // extra adult height goes into the torso.
    double legLength = isKid(look) ? 20 * look.height / 0.8 : 31;
    body.shoulderY = body.head.cy + body.head.r * 0.95 + squash;
    body.hipY = -legLength + squash * 0.5;
    body.kneeY = -legLength * 0.45;
    body.shoulderHalf = (isKid(look) ? 10.5 : 12.5) * look.width;
    body.hipHalf = (isKid(look) ? 10 : 11.5) * look.width;
    // The square root makes legs thicken more slowly than the trunk widens: a width of 1.44 makes
    // shoulders and hips 44% wider but legs only 20%.
    body.legHalf = (isKid(look) ? 4 : 4.6) * std::sqrt(look.width);
    return body;
}

void FigurePainter::draw(Canvas& canvas, const Look& look, const Pose& pose,
                         Expression expression) const {
    Body body = measure(look, pose);
    double s = unitScale(canvas);
    // Picks the line width in pixels and divides by the scale to get units, so lines stay readable
    // when the figure is small and do not grow heavy when it is large. At scale 4 it is 2.4
    // pixels, or 0.6 units; from scale 16 on it stays at 3.6 pixels. The transform must not have a
    // scale of zero.
    body.line = std::clamp(2.0 + 0.1 * s, 1.6, 3.6) / s;
    drawShadow(canvas, body);
    drawBackHair(canvas, look, body.head, pose.back);
    drawLegs(canvas, look, body);
    // Seen from behind, the arms and anything they hold are on the far side of the body, so they
    // are painted before the torso. From the front they go on top of it.
    if (pose.back) drawArms(canvas, look, body, pose.busy);
    drawTorso(canvas, look, body, pose.back);
    if (!pose.back) drawArms(canvas, look, body, pose.busy);
    drawHead(canvas, look, body.head, pose.back, expression);
}

void FigurePainter::drawShadow(Canvas& canvas, const Body& body) const {
    canvas.ellipse(0, 0, body.hipHalf * 1.6, 3.6);
    canvas.fill(kBrown.withAlpha(0.18));
}

// Paints the hair that hangs behind the body, before torso and head cover its inner part. Styles
// not named here have none and draw nothing.
void FigurePainter::drawBackHair(Canvas& canvas, const Look& look, const Head& h, bool back) const {
    const std::string& style = look.hairStyle;
    Color line = lineFor(look.hair);
    double w = std::max(1.2, h.r * 0.07);
    if (style == "long") {
        canvas.roundRect(h.cx - h.r * 1.05, h.cy - h.r * 0.2, h.r * 2.1, h.r * 1.9, h.r * 0.5);
        canvas.fillOutlined(look.hair, line, w);
    } else if (style == "bob") {
        canvas.roundRect(h.cx - h.r * 1.1, h.cy - h.r * 0.3, h.r * 2.2, h.r * 1.15, h.r * 0.35);
        canvas.fillOutlined(look.hair, line, w);
    } else if (style == "ponytail") {
        // From the front the ponytail spans 0.57 to 1.33 radii to the right, so it shows past the
        // hair circle of 1.08 radii that drawHead() paints over it. From behind it is centred.
        double side = back ? 0 : h.r * 0.95;
        canvas.ellipse(h.cx + side, h.cy + h.r * 0.35, h.r * 0.38, h.r * 0.8);
        canvas.fillOutlined(look.hair, line, w);
    } else if (style == "twin") {
        for (double side : {-1.0, 1.0}) {
            canvas.ellipse(h.cx + side * h.r * 1.05, h.cy + h.r * 0.45, h.r * 0.35, h.r * 0.75);
            canvas.fillOutlined(look.hair, line, w);
        }
    }
}

void FigurePainter::drawLegs(Canvas& canvas, const Look& look, const Body& b) const {
    const std::string& style = look.bottomStyle;
    // With these styles the legs are skin; any other style colours them like the bottom, so a
    // plain trouser style needs no shape of its own below.
    bool bareLegs = style == "shorts" || style == "skirt" || style == "none";
    Color legColor = bareLegs ? look.skin : look.bottom;
    for (double side : {-1.0, 1.0}) {
        // Insets each leg so its outer edge stays 0.6 inside the hip. For an adult of width 1 that
        // is x = 11.5 - 4.6 - 0.6 = 6.3, which leaves a gap of 3.4 between the legs.
        double x = side * (b.hipHalf - b.legHalf - 0.6);
        // The leg ends at y = -3.2 whatever the hip height, and the shoe painted next reaches up
        // to -4.2 and hides that end.
        canvas.roundRect(x - b.legHalf, b.hipY - 2, b.legHalf * 2, -b.hipY - 1.2, b.legHalf * 0.8);
        canvas.fillOutlined(legColor, lineFor(legColor), b.line);
        // Shoes.
        canvas.ellipse(x + side * 0.8, -1.6, b.legHalf * 1.25, 2.6);
        canvas.fillOutlined(look.shoes, lineFor(look.shoes), b.line);
    }
    if (style == "shorts") {
        // Heights are negative, so a factor above 1 raises a point: kneeY * 1.35 puts the hem
        // above the knee, at about -18.8 for an adult. The middle point just below hipY forms the
        // notch between the two legs.
        canvas.polygon({{-b.hipHalf - 0.4, b.hipY - 3},
                        {b.hipHalf + 0.4, b.hipY - 3},
                        {b.hipHalf + 1.2, b.kneeY * 1.35},
                        {0.6, b.kneeY * 1.35},
                        {0, b.hipY + 1},
                        {-0.6, b.kneeY * 1.35},
                        {-b.hipHalf - 1.2, b.kneeY * 1.35}});
        canvas.fillOutlined(look.bottom, lineFor(look.bottom), b.line);
    } else if (style == "skirt" || style == "longskirt") {
        // The short skirt ends a little above the knee and the long one just above the shoes. Both
        // are painted over the finished legs, so only the part below the hem stays visible.
        double hem = style == "skirt" ? b.kneeY * 1.1 : -3.5;
        double flare = style == "skirt" ? 4.5 : 3.0;
        canvas.moveTo(-b.hipHalf + 0.5, b.hipY - 3);
        canvas.lineTo(b.hipHalf - 0.5, b.hipY - 3);
        canvas.lineTo(b.hipHalf + flare, hem);
        canvas.curveTo(b.hipHalf * 0.4, hem + 1.5, -b.hipHalf * 0.4, hem + 1.5, -b.hipHalf - flare,
                       hem);
        canvas.closePath();
        canvas.fillOutlined(look.bottom, lineFor(look.bottom), b.line);
    }
}

void FigurePainter::drawTorso(Canvas& canvas, const Look& look, const Body& b, bool back) const {
    const std::string& style = look.topStyle;
    bool longTop = style == "dress" || style == "kimono";
    // A dress reaches the knee and a kimono almost the ground; other tops stop 1.5 above the hip.
    // As the torso is painted after drawLegs(), a long top also covers whatever bottom was drawn.
    double bottom = longTop ? (style == "dress" ? b.kneeY * 1.0 : -4.0) : b.hipY - 1.5;
    double flare = longTop ? 4 : 0.6;
    Color line = lineFor(look.top);
    canvas.moveTo(-b.shoulderHalf, b.shoulderY + 3);
    canvas.curveTo(-b.shoulderHalf, b.shoulderY, -b.shoulderHalf * 0.5, b.shoulderY - 0.5, 0,
                   b.shoulderY - 0.5);
    canvas.curveTo(b.shoulderHalf * 0.5, b.shoulderY - 0.5, b.shoulderHalf, b.shoulderY,
                   b.shoulderHalf, b.shoulderY + 3);
    canvas.lineTo(b.hipHalf + flare, bottom);
    canvas.curveTo(b.hipHalf * 0.4, bottom + 1.2, -b.hipHalf * 0.4, bottom + 1.2,
                   -b.hipHalf - flare, bottom);
    canvas.closePath();
    canvas.fillOutlined(look.top, line, b.line);

    double chest = b.shoulderY + (b.hipY - b.shoulderY) * 0.45;
    // Painted before the back view returns, so the band shows from both sides. It runs 0.5 past
    // the shoulders on each side.
    if (look.stripes) {
        canvas.rect(-b.shoulderHalf - 0.5, chest - 1.6, b.shoulderHalf * 2 + 1, 3.2);
        canvas.fill(look.accent);
    }
    // The collars, aprons, buttons and necklines below belong to the front of the garment.
    if (back) return;
    if (style == "sailor") {
        canvas.polygon({{-b.shoulderHalf * 0.8, b.shoulderY},
                        {b.shoulderHalf * 0.8, b.shoulderY},
                        {0, chest + 2}});
        canvas.fillOutlined(look.bottom, lineFor(look.bottom), b.line);
        canvas.polygon({{-3, chest - 1}, {3, chest - 1}, {0, chest + 5}});
        canvas.fillOutlined(look.accent, lineFor(look.accent), b.line * 0.8);
    } else if (style == "apron") {
        // The height is chosen so that the top cancels out: the apron ends at kneeY * 0.9 - 3,
        // about -15.6 for an adult, wherever the chest is.
        canvas.roundRect(-b.hipHalf * 0.8, chest - 3, b.hipHalf * 1.6, -chest + b.kneeY * 0.9, 2);
        canvas.fillOutlined(look.accent, lineFor(look.accent), b.line);
        canvas.roundRect(-3.5, (chest + b.hipY) / 2, 7, 4.5, 1);
        canvas.stroke(lineFor(look.accent), b.line * 0.8);
    } else if (style == "kimono") {
        canvas.polygon({{-4.5, b.shoulderY - 0.3}, {0, chest + 2}, {4.5, b.shoulderY - 0.3}});
        canvas.stroke(look.top.lighter(0.6), b.line * 2.2);
        canvas.rect(-b.hipHalf - 0.8, b.hipY - 6, b.hipHalf * 2 + 1.6, 5);
        canvas.fillOutlined(look.accent, lineFor(look.accent), b.line);
    } else if (style == "uniform" || style == "vest") {
        // A vest is two side panels that leave a strip 5 wide down the middle, where the top shows
        // through. Buttons and collar are then shared with the uniform, and have to follow the
        // panels to stay visible.
        if (style == "vest") {
            for (double side : {-1.0, 1.0}) {
                canvas.polygon({{side * 2.5, b.shoulderY},
                                {side * b.shoulderHalf, b.shoulderY + 2},
                                {side * (b.hipHalf + 0.5), b.hipY - 1.5},
                                {side * 2.5, b.hipY - 1.5}});
                canvas.fillOutlined(look.accent, lineFor(look.accent), b.line);
            }
        }
        for (int i = 0; i < 3; ++i) {
            // Spaces the buttons by a third of the torso less 6: with 24 between shoulder and hip
            // they sit 4, 10 and 16 below the shoulder line.
            canvas.circle(0, b.shoulderY + 4 + i * (b.hipY - b.shoulderY - 6) / 3, 1.0);
            canvas.fill(style == "uniform" ? Color::hex("#F2C84B") : lineFor(look.top));
        }
        // The tip of the collar lies at the centre of the first button, and painting it last puts
        // the collar on top.
        canvas.polygon({{-4.5, b.shoulderY - 0.4}, {0, b.shoulderY + 4}, {4.5, b.shoulderY - 0.4}});
        canvas.fillOutlined(kWhite, lineFor(kWhite), b.line * 0.8);
    } else if (style == "tank") {
        canvas.ellipse(0, b.shoulderY, 4.5, 3);
        canvas.fill(look.skin);
    } else {
        // Every remaining style, the dress among them, gets a small round neckline of skin.
        canvas.ellipse(0, b.shoulderY + 0.4, 3.6, 2.2);
        canvas.fillOutlined(look.skin, lineFor(look.skin), b.line * 0.8);
    }
}

void FigurePainter::drawArms(Canvas& canvas, const Look& look, const Body& b, bool busy) const {
    const std::string& style = look.topStyle;
    bool sleeveless = style == "tank" || style == "dress";
    bool longSleeve = style == "blouse" || style == "kimono" || style == "uniform";
    double thickness = isKid(look) ? 5.6 : 6.2;
    for (double side : {-1.0, 1.0}) {
        double sx = side * (b.shoulderHalf - 1.5), sy = b.shoulderY + 3;
        double hx = side * (b.shoulderHalf + 3.5), hy = b.hipY + 1;
        // Busy hands come up to shoulder height and slightly inwards, where drawParcel() puts the
        // box.
        if (busy) {
            hx = side * (b.shoulderHalf - 2);
            hy = b.shoulderY + 2;
        }
        // The elbow is the midpoint of shoulder and hand, pushed outwards. For an adult of width 1
        // the right elbow is at 15 with a hanging arm (13.5 + 1.5) and at 15.75 when busy (10.75 +
        // 5), where the larger push gives the folded arm its bend.
        double ex = (sx + hx) / 2 + side * (busy ? 5 : 1.5), ey = (sy + hy) / 2;
        auto armPath = [&](double toX, double toY) {
            canvas.moveTo(sx, sy);
            canvas.curveTo(ex, ey - 2, ex, ey, toX, toY);
        };
        // The line first, a little wider, then the fill over it.
        armPath(hx, hy);
        // A stroke lies half on each side of its path, so 2 * b.line of extra width leaves one
        // line width showing along both edges.
        canvas.stroke(lineFor(look.skin), thickness + 2 * b.line);
        armPath(hx, hy);
        canvas.stroke(look.skin, thickness);
        if (!sleeveless) {
            // The sleeve covers this share of the straight way from shoulder to hand, so even a
            // long one leaves the wrist bare. It is 2.6 thicker than the arm to hide the skin and
            // its outline beneath.
            double t = longSleeve ? 0.85 : 0.4;
            double mx = sx + (hx - sx) * t, my = sy + (hy - sy) * t;
            canvas.moveTo(sx, sy);
            canvas.lineTo(mx, my);
            canvas.stroke(lineFor(look.top), thickness + 2.6 + 2 * b.line);
            canvas.moveTo(sx, sy);
            canvas.lineTo(mx, my);
            canvas.stroke(look.top, thickness + 2.6);
        }
        // The loop paints the left side first, so by now both arms and the left hand are done. The
        // box goes over them and the right hand, painted next, closes over the box.
        if (busy && side > 0) drawParcel(canvas, b);
        canvas.circle(hx, hy, thickness * 0.55);
        canvas.fillOutlined(look.skin, lineFor(look.skin), b.line);
        // Only the hand on the viewer's right holds something, and it is painted after that hand;
        // an empty handEmoji means nothing is held.
        if (side > 0 && !look.handEmoji.empty()) {
            emoji_.draw(canvas, utf8::firstVisible(look.handEmoji), hx + 2, hy - 4, 17);
        }
    }
}

void FigurePainter::drawParcel(Canvas& canvas, const Body& b) const {
    // A wrapped box of sweets held up to a customer.
    Color paper = Color::hex("#F7C8D0");
    // The box takes up three quarters of the shoulder width and runs from 3 above the shoulder
    // line to 6 below, so the busy hands at shoulderY + 2 fall within its height.
    double w = b.shoulderHalf * 1.5, h = 9, top = b.shoulderY - 3;
    canvas.roundRect(-w / 2, top, w, h, 1.5);
    canvas.fillOutlined(paper, lineFor(paper), b.line);
    canvas.rect(-1.2, top, 2.4, h);
    canvas.fill(Color::hex("#E25B5B"));
}

// Builds the head in layers: bun and ears, the hair mass, the face over it, then features, fringe,
// hat and ornament. The back view needs only a full circle of hair, or of skin when bald, before
// hat and ornament, and returns early without a face.
void FigurePainter::drawHead(Canvas& canvas, const Look& look, const Head& h, bool back,
                             Expression expression) const {
    double w = std::max(1.2, h.r * 0.065);
    const std::string& style = look.hairStyle;
    Color hairLine = lineFor(look.hair);
    if (style == "bun") {
        canvas.circle(h.cx, h.cy - h.r * 1.0, h.r * 0.42);
        canvas.fillOutlined(look.hair, hairLine, w);
    }
    // Ears, then the head.
    for (double side : {-1.0, 1.0}) {
        canvas.circle(h.cx + side * h.r * 0.92, h.cy + h.r * 0.18, h.r * 0.2);
        canvas.fillOutlined(look.skin, lineFor(look.skin), w);
    }
    if (back) {
        double hairR = style == "bald" || style == "buzz" ? h.r * 1.0 : h.r * 1.08;
        Color color = style == "bald" ? look.skin : look.hair;
        canvas.circle(h.cx, h.cy - h.r * 0.02, hairR);
        canvas.fillOutlined(color, lineFor(color), w);
        drawHat(canvas, look, h);
        if (!look.headEmoji.empty()) {
            // The ornament sits right of centre from the front, so from behind it moves to the
            // left and is mirrored, which keeps it on the same side of the character's head.
            emoji_.draw(canvas, utf8::firstVisible(look.headEmoji), h.cx - h.r * 0.55,
                        h.cy - h.r * 0.75, h.r * 0.75, 1.0, true);
        }
        return;
    }
    if (style != "bald") {
        // The hair reaches down to the ears, never round the chin.
        double hairR = style == "buzz" ? h.r * 1.0 : h.r * 1.08;
        // The clip ends at 0.45 radii below the centre. Without it the hair circle would reach
        // 1.02 radii down, past the chin at 0.96, and ring the face. The restore() must come
        // before the face is painted, or the face would be cut off as well.
        canvas.save();
        canvas.rect(h.cx - h.r * 2, h.cy - h.r * 2, h.r * 4, h.r * 2.45);
        canvas.clip();
        canvas.circle(h.cx, h.cy - h.r * 0.06, hairR);
        canvas.fillOutlined(look.hair, hairLine, w);
        canvas.restore();
    }
    canvas.ellipse(h.cx, h.cy + h.r * 0.1, h.r * 0.92, h.r * 0.86);
    canvas.fillOutlined(look.skin, lineFor(look.skin), w);
    // A bald head keeps a patch of hair at each temple. The patches lie within the face ellipse,
    // so they have to be painted after it.
    if (style == "bald") {
        for (double side : {-1.0, 1.0}) {
            canvas.ellipse(h.cx + side * h.r * 0.8, h.cy - h.r * 0.05, h.r * 0.18, h.r * 0.3);
            canvas.fill(look.hair);
        }
    }
    drawFace(canvas, look, h, expression);
    // The fringe falls over the brows and the hat sits on the fringe, so these calls must keep
    // this order after the face.
    drawFringe(canvas, look, h);
    drawHat(canvas, look, h);
    if (!look.headEmoji.empty()) {
        emoji_.draw(canvas, utf8::firstVisible(look.headEmoji), h.cx + h.r * 0.6, h.cy - h.r * 0.75,
                    h.r * 0.75);
    }
}

void FigurePainter::drawFringe(Canvas& canvas, const Look& look, const Head& h) const {
    const std::string& style = look.hairStyle;
    double w = std::max(1.2, h.r * 0.065);
    Color line = lineFor(look.hair);
    // top is a height for curve control points, not the edge of the hair: a curve from -0.1 radii
    // with both controls at -1.1 only climbs three quarters of the way, to -0.85.
    double top = h.cy - h.r * 1.1, base = h.cy - h.r * 0.3;
    if (style == "short" || style == "buzz") {
        if (style == "buzz") base = h.cy - h.r * 0.5;
        int bumps = 3;
        double left = h.cx - h.r * 0.95, right = h.cx + h.r * 0.95;
        canvas.moveTo(left, h.cy - h.r * 0.1);
        canvas.curveTo(left, top, right, top, right, h.cy - h.r * 0.1);
        double step = (right - left) / bumps;
        // Runs back from right to left to close the outline, hanging one rounded lock per step.
        // The last lock ends 0.15 radii below base, so for "short" it meets the left side near the
        // point where the outline began.
        for (int i = bumps; i > 0; --i) {
            double x0 = left + step * i, x1 = left + step * (i - 1);
            canvas.curveTo(x0 - step * 0.2, base + h.r * 0.2, x1 + step * 0.2, base + h.r * 0.2, x1,
                           base - (i == 1 ? -h.r * 0.15 : 0));
        }
        canvas.closePath();
        canvas.fillOutlined(look.hair, line, w);
    } else if (style == "spiky" || style == "wild") {
        // This counts angle steps, not tips. Even steps reach out to 1.32 radii and odd ones fall
        // back to 1.05, so 5 steps give three tips and 7 give four.
        int spikes = style == "wild" ? 7 : 5;
        canvas.moveTo(h.cx - h.r * 1.0, h.cy - h.r * 0.05);
        for (int i = 0; i <= spikes; ++i) {
            // Sweeps from pi to 2 pi, which with y pointing down goes from the left over the top
            // to the right.
            double a = M_PI + M_PI * i / spikes;
            double reach = (i % 2 == 0) ? 1.32 : 1.05;
            canvas.lineTo(h.cx + std::cos(a) * h.r * reach,
                          h.cy - h.r * 0.05 + std::sin(a) * h.r * reach);
        }
        canvas.lineTo(h.cx + h.r * 1.0, h.cy - h.r * 0.05);
        // Returns along the forehead in a zigzag: the odd points hang 0.22 radii below base and
        // the even ones stay just above it.
        for (int i = 4; i >= 0; --i) {
            double x = h.cx - h.r * 0.9 + h.r * 1.8 * i / 4;
            canvas.lineTo(x, base + (i % 2 ? h.r * 0.22 : -h.r * 0.02));
        }
        canvas.closePath();
        canvas.fillOutlined(look.hair, line, w);
    } else if (style == "perm") {
        // Nine curls go from 0.95 pi to 2.05 pi, a little below the horizontal on both sides.
        // Neighbours are about 0.41 radii apart and 0.6 wide, so they overlap without gaps. The
        // plain ellipse afterwards hides the inner outlines over the forehead.
        for (int i = 0; i < 9; ++i) {
            double a = M_PI * 0.95 + M_PI * 1.1 * i / 8;
            canvas.circle(h.cx + std::cos(a) * h.r * 0.95,
                          h.cy - h.r * 0.05 + std::sin(a) * h.r * 0.95, h.r * 0.3);
            canvas.fillOutlined(look.hair, line, w);
        }
        canvas.ellipse(h.cx, base - h.r * 0.15, h.r * 0.8, h.r * 0.35);
        canvas.fill(look.hair);
    } else if (style != "bald") {
        // Long styles: a fringe swept to one side.
        canvas.moveTo(h.cx - h.r * 1.02, h.cy + h.r * 0.2);
        canvas.curveTo(h.cx - h.r * 1.05, top, h.cx + h.r * 1.05, top, h.cx + h.r * 1.02,
                       h.cy + h.r * 0.2);
        canvas.curveTo(h.cx + h.r * 0.8, base, h.cx + h.r * 0.2, base - h.r * 0.05,
                       h.cx - h.r * 0.1, base - h.r * 0.25);
        canvas.curveTo(h.cx - h.r * 0.4, base + h.r * 0.1, h.cx - h.r * 0.8, base,
                       h.cx - h.r * 1.02, h.cy + h.r * 0.2);
        canvas.closePath();
        canvas.fillOutlined(look.hair, line, w);
    }
    // A soft highlight on the hair.
    if (style != "bald") {
        canvas.ellipse(h.cx - h.r * 0.35, h.cy - h.r * 0.78, h.r * 0.28, h.r * 0.09);
        canvas.fill(look.hair.lighter(0.45).withAlpha(0.7));
    }
}

void FigurePainter::drawFace(Canvas& canvas, const Look& look, const Head& h,
                             Expression expression) const {
    bool blushing = expression == Expression::Shy || expression == Expression::Smile;
    for (double side : {-1.0, 1.0}) {
        canvas.ellipse(h.cx + side * h.r * 0.58, h.cy + h.r * 0.42, h.r * 0.16, h.r * 0.09);
        canvas.fill(kBlush.withAlpha(blushing ? 0.7 : 0.35));
    }
    drawEyes(canvas, look, h, expression);
    drawBrows(canvas, look, h, expression);
    drawMouth(canvas, h, expression);
    double w = std::max(1.0, h.r * 0.05);
    // The lenses share their centres with the eyes, at 0.36 radii to each side, and go on after
    // them. The bridge ends at 0.14, which is 0.36 less the lens radius of 0.22.
    if (look.glasses) {
        for (double side : {-1.0, 1.0}) {
            canvas.circle(h.cx + side * h.r * 0.36, h.cy + h.r * 0.16, h.r * 0.22);
            canvas.stroke(Color::hex("#6B5040"), w);
        }
        canvas.moveTo(h.cx - h.r * 0.14, h.cy + h.r * 0.14);
        canvas.lineTo(h.cx + h.r * 0.14, h.cy + h.r * 0.14);
        canvas.stroke(Color::hex("#6B5040"), w);
    }
    // In the middle the beard runs from about 0.68 to 0.94 radii below the head's centre: under
    // the mouth line at 0.55 and just inside the chin at 0.96.
    if (look.beard) {
        canvas.moveTo(h.cx - h.r * 0.8, h.cy + h.r * 0.3);
        canvas.curveTo(h.cx - h.r * 0.7, h.cy + h.r * 1.15, h.cx + h.r * 0.7, h.cy + h.r * 1.15,
                       h.cx + h.r * 0.8, h.cy + h.r * 0.3);
        canvas.curveTo(h.cx + h.r * 0.5, h.cy + h.r * 0.8, h.cx - h.r * 0.5, h.cy + h.r * 0.8,
                       h.cx - h.r * 0.8, h.cy + h.r * 0.3);
        canvas.fillOutlined(look.hair, lineFor(look.hair), w);
    }
    if (look.moustache) {
        for (double side : {-1.0, 1.0}) {
            canvas.ellipse(h.cx + side * h.r * 0.16, h.cy + h.r * 0.42, h.r * 0.18, h.r * 0.07);
            canvas.fill(look.hair);
        }
    }
}

void FigurePainter::drawEyes(Canvas& canvas, const Look& look, const Head& h,
                             Expression expression) const {
    double ey = h.cy + h.r * 0.16;
    double size = h.r * (isKid(look) ? 0.13 : 0.115);
    double w = std::max(1.2, h.r * 0.07);
    Color ink = look.eyes;
    for (double side : {-1.0, 1.0}) {
        double ex = h.cx + side * h.r * 0.36;
        // Every expression has its own case and there is no default, so a value added to
        // Expression needs one here and in drawMouth(), or the face lacks that feature.
        switch (expression) {
            case Expression::Smile:
            case Expression::Sing:
                // Closed, happy arcs.
                canvas.arc(ex, ey + size * 0.4, size * 1.1, M_PI * 1.15, M_PI * 1.85);
                canvas.stroke(ink, w);
                break;
            case Expression::Shy:
                // Angles grow clockwise on a canvas with y down, so a range inside 0 to pi is the
                // lower half of a circle. These lids bow downwards, while the happy arcs above use
                // the upper half.
                canvas.arc(ex, ey - size * 0.2, size * 1.0, M_PI * 0.15, M_PI * 0.85);
                canvas.stroke(ink, w);
                break;
            case Expression::Doubt:
                // Doubt narrows only the eye on the viewer's left to a line; the other falls
                // through to the ordinary open eye.
                if (side < 0) {
                    canvas.moveTo(ex - size, ey);
                    canvas.lineTo(ex + size, ey);
                    canvas.stroke(ink, w);
                    break;
                }
                [[fallthrough]];
            case Expression::Neutral:
            case Expression::Angry:
            case Expression::Sad:
                canvas.ellipse(ex, ey, size * 0.8, size * 1.1);
                canvas.fill(ink);
                // The glint has no side factor, so it sits at the upper left of both eyes, as if
                // lit from one direction.
                canvas.circle(ex - size * 0.25, ey - size * 0.4, size * 0.32);
                canvas.fill(kWhite);
                break;
            case Expression::Fury:
                canvas.polygon({{ex - size * 1.1, ey - size * 0.6 * side * side},
                                {ex + size * 1.1, ey - size * 0.6},
                                {ex, ey + size * 0.7}});
                canvas.fill(ink);
                break;
            case Expression::Confuse:
                canvas.moveTo(ex - size, ey - size * 0.5);
                canvas.lineTo(ex + side * size * 0.6, ey);
                canvas.lineTo(ex - size, ey + size * 0.5);
                if (side > 0) {
                    // Drops the chevron built above, so the right eye is stroked with only the one
                    // whose tip points at the nose.
                    canvas.newPath();
                    canvas.moveTo(ex + size, ey - size * 0.5);
                    canvas.lineTo(ex - size * 0.6, ey);
                    canvas.lineTo(ex + size, ey + size * 0.5);
                }
                canvas.stroke(ink, w);
                break;
            case Expression::BigSurprise:
                // The size of the pupil tells the two surprises apart: here a wide eye of 1.6
                // holds a pupil of 0.45, while plain surprise has 1.15 and 0.7.
                canvas.circle(ex, ey, size * 1.6);
                canvas.fillOutlined(kWhite, ink, w);
                canvas.circle(ex, ey, size * 0.45);
                canvas.fill(ink);
                break;
            case Expression::Surprise:
                canvas.circle(ex, ey, size * 1.15);
                canvas.fillOutlined(kWhite, ink, w * 0.8);
                canvas.circle(ex, ey, size * 0.7);
                canvas.fill(ink);
                break;
        }
    }
}

void FigurePainter::drawBrows(Canvas& canvas, const Look& look, const Head& h,
                              Expression expression) const {
    double by = h.cy - h.r * 0.12;
    double w = std::max(1.2, h.r * 0.075);
    Color ink = lineFor(look.hair);
    for (double side : {-1.0, 1.0}) {
        double inner = h.cx + side * h.r * 0.18, outer = h.cx + side * h.r * 0.55;
        double innerY = by, outerY = by;
        switch (expression) {
            case Expression::Angry:
                // Adding to y lowers a point, so the inner end drops and the outer end rises into
                // a frown. The sad group below tilts the other way.
                innerY = by + h.r * 0.1;
                outerY = by - h.r * 0.06;
                break;
            case Expression::Fury:
                innerY = by + h.r * 0.16;
                outerY = by - h.r * 0.1;
                w *= 1.4;
                break;
            case Expression::Sad:
            case Expression::Confuse:
            case Expression::Shy:
                innerY = by - h.r * 0.1;
                outerY = by + h.r * 0.04;
                break;
            case Expression::Doubt:
                // Raises the right brow by 0.14 radii; for the left the subtracted value is
                // negative, which lowers it by 0.04. This matches the narrowed left eye in
                // drawEyes().
                innerY = outerY = by - (side > 0 ? h.r * 0.14 : -h.r * 0.04);
                break;
            case Expression::BigSurprise:
            case Expression::Surprise:
                innerY = outerY = by - h.r * 0.16;
                break;
            // Neutral, Smile and Sing keep level brows at by.
            default:
                break;
        }
        canvas.moveTo(inner, innerY);
        canvas.lineTo(outer, outerY);
        canvas.stroke(ink, w);
    }
}

void FigurePainter::drawMouth(Canvas& canvas, const Head& h, Expression expression) const {
    double mx = h.cx, my = h.cy + h.r * 0.55;
    double w = std::max(1.2, h.r * 0.07);
    Color ink = Color::hex("#7A3B30");
    Color inside = Color::hex("#D9645A");
    switch (expression) {
        case Expression::Neutral:
            canvas.arc(mx, my - h.r * 0.1, h.r * 0.14, M_PI * 0.2, M_PI * 0.8);
            canvas.stroke(ink, w);
            break;
        case Expression::Smile:
            canvas.moveTo(mx - h.r * 0.22, my - h.r * 0.04);
            canvas.curveTo(mx - h.r * 0.18, my + h.r * 0.3, mx + h.r * 0.18, my + h.r * 0.3,
                           mx + h.r * 0.22, my - h.r * 0.04);
            canvas.closePath();
            canvas.fillOutlined(inside, ink, w);
            break;
        case Expression::Angry:
        case Expression::Sad:
            // The upper part of a circle makes the mouth turn down, where the neutral arc uses the
            // lower part. The centre moves down so that the curve stays near the mouth line.
            canvas.arc(mx, my + h.r * 0.12, h.r * 0.16, M_PI * 1.2, M_PI * 1.8);
            canvas.stroke(ink, w);
            break;
        case Expression::Fury:
            canvas.roundRect(mx - h.r * 0.24, my - h.r * 0.06, h.r * 0.48, h.r * 0.2, h.r * 0.06);
            canvas.fillOutlined(kWhite, ink, w);
            break;
        case Expression::Doubt:
            canvas.moveTo(mx - h.r * 0.15, my);
            canvas.lineTo(mx + h.r * 0.15, my - h.r * 0.05);
            canvas.stroke(ink, w);
            break;
        case Expression::Sing:
            canvas.ellipse(mx, my + h.r * 0.02, h.r * 0.11, h.r * 0.13);
            canvas.fillOutlined(inside, ink, w);
            break;
        case Expression::Shy:
            canvas.arc(mx, my - h.r * 0.06, h.r * 0.08, M_PI * 0.2, M_PI * 0.8);
            canvas.stroke(ink, w);
            break;
        case Expression::Confuse:
            canvas.moveTo(mx - h.r * 0.2, my);
            // Four steps of 0.1 radii go from -0.2 to 0.2; the odd points dip by 0.06, so the wavy
            // line ends at the height where it started.
            for (int i = 1; i <= 4; ++i) {
                canvas.lineTo(mx - h.r * 0.2 + h.r * 0.1 * i, my + (i % 2 ? h.r * 0.06 : 0));
            }
            canvas.stroke(ink, w);
            break;
        case Expression::BigSurprise:
            canvas.ellipse(mx, my + h.r * 0.06, h.r * 0.17, h.r * 0.22);
            canvas.fillOutlined(inside, ink, w);
            break;
        case Expression::Surprise:
            canvas.ellipse(mx, my, h.r * 0.09, h.r * 0.11);
            canvas.fillOutlined(inside, ink, w);
            break;
    }
}

// Each hat is built from its back layer forwards and sized by the head radius. An empty or unknown
// name matches no branch and leaves the head bare.
void FigurePainter::drawHat(Canvas& canvas, const Look& look, const Head& h) const {
    const std::string& hat = look.hat;
    double w = std::max(1.2, h.r * 0.065);
    if (hat == "cap") {
        canvas.arc(h.cx, h.cy - h.r * 0.3, h.r * 1.0, M_PI, 2 * M_PI);
        canvas.closePath();
        canvas.fillOutlined(look.accent, lineFor(look.accent), w);
        canvas.ellipse(h.cx + h.r * 0.55, h.cy - h.r * 0.3, h.r * 0.7, h.r * 0.16);
        canvas.fillOutlined(look.accent.darker(0.15), lineFor(look.accent), w);
    } else if (hat == "strawhat") {
        Color straw = Color::hex("#F3D88C");
        canvas.ellipse(h.cx, h.cy - h.r * 0.55, h.r * 1.55, h.r * 0.32);
        canvas.fillOutlined(straw, lineFor(straw), w);
        canvas.arc(h.cx, h.cy - h.r * 0.6, h.r * 0.82, M_PI, 2 * M_PI);
        canvas.closePath();
        canvas.fillOutlined(straw, lineFor(straw), w);
        // The band covers the lowest 0.2 radii of the crown, whose flat edge is at -0.6, so it
        // must follow both brim and crown.
        canvas.rect(h.cx - h.r * 0.82, h.cy - h.r * 0.8, h.r * 1.64, h.r * 0.2);
        canvas.fill(look.accent);
    } else if (hat == "captain" || hat == "police") {
        // Captain and police hats share one shape and differ only in the colour of the crown.
        Color crown = hat == "captain" ? Color::hex("#FFFFFF") : Color::hex("#34466E");
        canvas.moveTo(h.cx - h.r * 0.95, h.cy - h.r * 0.45);
        canvas.lineTo(h.cx - h.r * 1.05, h.cy - h.r * 1.05);
        canvas.curveTo(h.cx - h.r * 0.5, h.cy - h.r * 1.35, h.cx + h.r * 0.5, h.cy - h.r * 1.35,
                       h.cx + h.r * 1.05, h.cy - h.r * 1.05);
        canvas.lineTo(h.cx + h.r * 0.95, h.cy - h.r * 0.45);
        canvas.closePath();
        canvas.fillOutlined(crown, lineFor(crown), w);
        canvas.rect(h.cx - h.r * 0.95, h.cy - h.r * 0.62, h.r * 1.9, h.r * 0.18);
        canvas.fill(Color::hex("#2B2B3A"));
        // The visor reaches up to -0.55 radii and overlaps the lower part of the band, which ends
        // at -0.44, so no gap shows between them.
        canvas.ellipse(h.cx, h.cy - h.r * 0.42, h.r * 0.85, h.r * 0.13);
        canvas.fillOutlined(Color::hex("#2B2B3A"), lineFor(Color::hex("#2B2B3A")), w);
        canvas.circle(h.cx, h.cy - h.r * 0.9, h.r * 0.15);
        canvas.fill(Color::hex("#F2C84B"));
    } else if (hat == "headband") {
        canvas.rect(h.cx - h.r * 1.0, h.cy - h.r * 0.62, h.r * 2.0, h.r * 0.22);
        canvas.fillOutlined(look.accent, lineFor(look.accent), w);
        // The loose end of the knot starts at 0.95 radii, just inside the band's right edge at
        // 1.0, so the two join.
        canvas.polygon({{h.cx + h.r * 0.95, h.cy - h.r * 0.52},
                        {h.cx + h.r * 1.4, h.cy - h.r * 0.8},
                        {h.cx + h.r * 1.35, h.cy - h.r * 0.3}});
        canvas.fillOutlined(look.accent, lineFor(look.accent), w);
    }
}

}  // namespace artgen
