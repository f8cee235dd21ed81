/*
 * Paints the two night animations and the clock pictures that go with them. Each frame is drawn
 * from scratch out of a progress value t from 0 to 1, so frames share no state and can be painted
 * in any order. What should stay still between frames therefore has to come from fixed numbers or
 * a fixed seed. The catalog gets one job per frame or clock part, with t, the home scene or the
 * frame number copied into its paint code.
 */
#include "NightArt.h"

#include <cmath>

#include "FigurePainter.h"
#include "LandscapePainter.h"
#include "MangaMarks.h"
#include "PlaceScenes.h"
#include "Random.h"

namespace artgen {

namespace {

Color hex(const char* text) {
    return Color::hex(text);
}

// t runs 0..1 from dusk to deep night.
void paintNight(Canvas& c, const SceneRecipe& home, double t) {
    double w = c.width(), h = c.height();
    SceneRecipe scene = home;
    // With eight frames t moves in steps of 1/7, so the first three (0, 0.14, 0.29) are evening
    // and the fourth, at 0.43, is the first of night.
    scene.time = t < 0.3 ? TimeOfDay::Evening : TimeOfDay::Night;
    LandscapePainter::draw(c, scene, 0, 0, w, h);
    // The windows light up, then go out one by one as the house sleeps.
    int lit = t < 0.3 ? 3 : t < 0.9 ? 3 - static_cast<int>((t - 0.3) / 0.2) : 0;
    // Over the eight frames lit is 3, 3, 3, 3, 2, 1, 1, 0. Counting from the left means the
    // rightmost window goes dark first.
    for (int i = 0; i < lit; ++i) {
        c.glow(w * (0.3 + i * 0.13), h * 0.62, w * 0.08, hex("#FFD27A").withAlpha(0.7));
    }
    // The dark veil comes last so that it dims the window light as well; its alpha grows from 0 to
    // 0.45.
    c.rect(0, 0, w, h);
    c.fill(hex("#0A1030").withAlpha(0.45 * t));
}

// t runs 0..1 from the last of the night to full morning.
void paintDawn(Canvas& c, double t) {
    double w = c.width(), h = c.height(), horizon = h * 0.58;
    // Two blends overlap: the warm colour is fully in at t = 0.625, while the day colour starts at
    // 0.5 and takes over completely at 1. The clamps keep both shares within 0 to 1.
    Color top = hex("#1E2A5A")
                    .mix(hex("#F3A98A"), std::min(1.0, t * 1.6))
                    .mix(hex("#86C8EE"), std::max(0.0, t * 2 - 1));
    Color low = hex("#4A4F8E")
                    .mix(hex("#FFE0A8"), std::min(1.0, t * 1.4))
                    .mix(hex("#DDF2FA"), std::max(0.0, t * 2 - 1));
    // The extra pixel runs under the sea, which is painted later, so no pale seam shows where the
    // horizon falls between pixels (208.8 at a height of 360).
    c.rect(0, 0, w, horizon + 1);
    c.fillVertical(0, top, horizon, low);
    // The fixed seed puts the stars in the same places in each frame; a changing one would make
    // them jump. They have faded out by t = 0.4.
    Random random(99);
    for (int i = 0; i < 40; ++i) {
        c.circle(random.range(0, w), random.range(0, horizon * 0.8), random.range(0.6, 1.6));
        c.fill(hex("#FFF6D0").withAlpha(std::max(0.0, 1 - t * 2.5)));
    }
    // At 480 by 360 the sun's centre climbs from 256.8 to about 142. With a radius of 43.2 its top
    // starts at 213.6, just under the horizon at 208.8.
    double sunY = horizon + w * 0.1 - t * horizon * 0.55, sunR = w * 0.09;
    c.glow(w * 0.5, sunY, sunR * 4, hex("#FFD9A0").withAlpha(0.7 * std::min(1.0, t * 2)));
    c.circle(w * 0.5, sunY, sunR);
    c.fill(hex("#FFB870").mix(hex("#FFF1B8"), t));
    // The sea must be painted after the sun, because it hides the part still below the horizon.
    c.rect(0, horizon, w, h - horizon);
    c.fillVertical(horizon, hex("#2A3A70").mix(hex("#5FB3D9"), t), h,
                   hex("#34508A").mix(hex("#9EDCEB"), t));
    // The sun's path on the water.
    for (int i = 0; i < 8; ++i) {
        // Dividing by 9 for eight strokes keeps the last one clear of the lower edge: at a height
        // of 360 it lies at 332.4. The strokes widen downwards, from 14.4 to 54.7 pixels on either
        // side.
        double y = horizon + 6 + i * (h - horizon) / 9, half = w * (0.03 + i * 0.012);
        c.moveTo(w * 0.5 - half, y);
        c.lineTo(w * 0.5 + half, y);
        c.stroke(hex("#FFE9B0").withAlpha(0.7 * std::min(1.0, t * 1.5)), 3);
    }
}

// Uses the width for both directions, so the picture has to be square.
void paintClockFace(Canvas& c) {
    double w = c.width(), r = w * 0.45, cx = w / 2;
    c.circle(cx, cx + w * 0.02, r);
    c.fill(hex("#3A2A22").withAlpha(0.25));
    c.circle(cx, cx, r);
    c.fillOutlined(hex("#FFF8E8"), hex("#C8956A"), w * 0.05);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        // Angle 0 points right, so every third mark falls on 3, 6, 9 or 12 o'clock and is drawn
        // longer and thicker.
        double inner = i % 3 == 0 ? r * 0.72 : r * 0.8;
        c.moveTo(cx + std::cos(a) * inner, cx + std::sin(a) * inner);
        c.lineTo(cx + std::cos(a) * r * 0.88, cx + std::sin(a) * r * 0.88);
        c.stroke(hex("#8A6448"), i % 3 == 0 ? w * 0.025 : w * 0.012);
    }
    c.circle(cx, cx, w * 0.04);
    c.fill(hex("#8A6448"));
}

// The hand points up from the middle of its picture, so it turns about the centre.
void paintClockHand(Canvas& c) {
    double w = c.width(), h = c.height();
    c.polygon({{w / 2, h * 0.06},
               {w * 0.85, h * 0.44},
               {w * 0.62, h * 0.52},
               {w * 0.38, h * 0.52},
               {w * 0.15, h * 0.44}});
    c.fillOutlined(hex("#E8604C"), hex("#8A3A2A"), 2);
    // The hub is drawn over the blunt end of the hand. In the 40 by 240 picture it covers heights
    // 108 to 132, and the hand ends at 124.8.
    c.circle(w / 2, h / 2, w * 0.3);
    c.fillOutlined(hex("#F2C84B"), hex("#8A6448"), 2);
}

void paintMagicClock(Canvas& c, int frame) {
    double w = c.width(), cx = w / 2, r = w * 0.36;
    c.glow(cx, cx, w * 0.5, hex("#D8C8FF").withAlpha(0.6));
    c.circle(cx, cx, r);
    c.fillOutlined(hex("#FFF8E8"), hex("#9A7AD0"), w * 0.06);
    // Frames 0 to 3 point the long hand up, right, down and left. The short hand takes a quarter
    // of that angle, so it moves 22.5 degrees a frame.
    double a = -M_PI / 2 + frame * M_PI / 2;
    c.moveTo(cx, cx);
    c.lineTo(cx + std::cos(a) * r * 0.7, cx + std::sin(a) * r * 0.7);
    c.stroke(hex("#6A4AA0"), w * 0.05);
    c.moveTo(cx, cx);
    c.lineTo(cx + std::cos(a * 0.25 - 1) * r * 0.45, cx + std::sin(a * 0.25 - 1) * r * 0.45);
    c.stroke(hex("#6A4AA0"), w * 0.06);
    // The sparkles change sides on odd frames, which makes them twinkle as the frames play.
    MangaMarks::sparkle(c, w * (frame % 2 ? 0.82 : 0.2), w * 0.2, w * 0.1, hex("#FFD45C"));
    MangaMarks::sparkle(c, w * (frame % 2 ? 0.18 : 0.84), w * 0.8, w * 0.07, hex("#FFB3C8"));
}

void paintChoice(Canvas& c, const ArtContext& context, bool night) {
    double w = c.width();
    c.circle(w / 2, w / 2, w * 0.46);
    c.fillVertical(0, night ? hex("#2A3466") : hex("#86C8EE"), w,
                   night ? hex("#5A5F9E") : hex("#FFE9B0"));
    context.emoji.draw(c, night ? U'🌙' : U'🌅', w / 2, w / 2, w * 0.6);
    // The circle is traced again for the rim, which goes on last so that it lies over the edge of
    // the fill.
    c.circle(w / 2, w / 2, w * 0.46);
    c.stroke(hex("#FFFFFF"), w * 0.04);
}

}  // namespace

void NightArt::addFrames(Catalog& catalog) const {
    SceneRecipe home = PlaceScenes(context_).forPlace(0);
    for (int i = 0; i < kNightFrames; ++i) {
        // Dividing by one less than the count makes the first frame exactly 0 and the last exactly
        // 1; a count of 1 would divide by zero.
        double t = static_cast<double>(i) / (kNightFrames - 1);
        PictureJob job;
        job.name = "night_" + twoDigits(i + 1);
        job.width = 480;
        job.height = 360;
        job.recipe = "night " + home.recipe() + " " + std::to_string(t);
        job.paint = [home, t](Canvas& canvas) { paintNight(canvas, home, t); };
        catalog.add(std::move(job));
    }
    for (int i = 0; i < kDawnFrames; ++i) {
        double t = static_cast<double>(i) / (kDawnFrames - 1);
        PictureJob job;
        job.name = "dawn_" + twoDigits(i + 1);
        job.width = 480;
        job.height = 360;
        job.recipe = "dawn " + std::to_string(t);
        job.paint = [t](Canvas& canvas) { paintDawn(canvas, t); };
        catalog.add(std::move(job));
    }
}

void NightArt::addClocks(Catalog& catalog) const {
    // A name for the context itself, so that the stored paint code does not depend on this object
    // staying alive.
    const ArtContext& context = context_;
    // Runs at once inside this function, so capturing by reference is fine here; the paint
    // functions it stores are kept and must hold their own values.
    auto add = [&](const std::string& name, int w, int h, std::function<void(Canvas&)> paint) {
        PictureJob job;
        job.name = name;
        job.width = w;
        job.height = h;
        job.recipe = name;
        job.paint = std::move(paint);
        catalog.add(std::move(job));
    };
    add("night_clock", 300, 300, paintClockFace);
    add("night_clock_hand", 40, 240, paintClockHand);
    for (int frame = 0; frame < 4; ++frame) {
        add("clock_button_" + twoDigits(frame + 1), 96, 96,
            [frame](Canvas& canvas) { paintMagicClock(canvas, frame); });
    }
    add("clock_morning", 200, 200,
        [&context](Canvas& canvas) { paintChoice(canvas, context, false); });
    add("clock_night", 200, 200,
        [&context](Canvas& canvas) { paintChoice(canvas, context, true); });
}

void NightArt::addTo(Catalog& catalog) const {
    addFrames(catalog);
    addClocks(catalog);
}

}  // namespace artgen
