/*
 * Makes the pictures of places: a tall background for each place row and two round icons for each
 * map number. Rows and map numbers are different counts, as several rows may share a number; an
 * icon shows the first of them. Scenes are worked out while the jobs are added and copied into
 * them, so painting needs no further lookup.
 */
#include "PlaceArt.h"

#include "LandscapePainter.h"
#include "Utf8.h"

namespace artgen {

// The highest map number plus one, not the number of different ones: numbers 0, 1 and 4 give 5.
// Without places it is 0.
int PlaceArt::mapNumberCount() const {
    int count = 0;
    for (int row = 0; row < static_cast<int>(context_.data.places.size()); ++row) {
        count = std::max(count, context_.data.mapNumber(row) + 1);
    }
    return count;
}

int PlaceArt::rowOfMapNumber(int mapNumber) const {
    for (int row = 0; row < static_cast<int>(context_.data.places.size()); ++row) {
        if (context_.data.mapNumber(row) == mapNumber) return row;
    }
    return -1;
}

void PlaceArt::paintMedallion(Canvas& canvas, const ArtContext& context, const SceneRecipe& scene,
                              bool glow) {
    // With a glow the disc shrinks from 0.45 to 0.4 of the width, leaving room for the halo. The
    // picture is taken to be square.
    double w = canvas.width(), c = w / 2, r = w * (glow ? 0.4 : 0.45);
    if (glow) canvas.glow(c, c, w * 0.5, Color::hex("#FFF3B0").withAlpha(0.9));
    canvas.circle(c + w * 0.02, c + w * 0.03, r);
    canvas.fill(Color::hex("#5A3A2A").withAlpha(0.18));
    // The clip holds for the landscape alone; restoring before the rings and the emoji lets them
    // reach past the disc.
    canvas.save();
    canvas.circle(c, c, r);
    canvas.clip();
    // Icons show the place by day, whatever time the scene carries.
    SceneRecipe day = scene;
    day.time = TimeOfDay::Day;
    LandscapePainter::draw(canvas, day, c - r, c - r, r * 2, r * 2);
    canvas.restore();
    canvas.circle(c, c, r);
    canvas.stroke(Color::hex("#FFFFFF"), std::max(3.0, w * 0.06));
    canvas.circle(c, c, r + w * 0.03);
    canvas.stroke(Color::hex("#C8956A"), std::max(1.0, w * 0.015));
    if (!scene.emoji.empty()) {
        context.emoji.draw(canvas, utf8::firstVisible(scene.emoji), c + r * 0.55, c + r * 0.55,
                           r * 0.75);
    }
}

void PlaceArt::addTo(Catalog& catalog) const {
    const ArtContext& context = context_;
    for (int row = 0; row < static_cast<int>(context_.data.places.size()); ++row) {
        SceneRecipe scene = scenes_.forPlace(row);
        PictureJob job;
        job.name = "characterBG" + twoDigits(row + 1);
        job.width = 640;
        job.height = 1136;
        job.recipe = "background " + scene.recipe();
        job.paint = [scene](Canvas& canvas) {
            LandscapePainter::draw(canvas, scene, 0, 0, canvas.width(), canvas.height());
        };
        catalog.add(std::move(job));
    }
    for (int number = 0; number < mapNumberCount(); ++number) {
        // A gap in the map numbers gives row -1, which forPlace answers with the scene of an empty
        // name, so the icon names still run without holes.
        SceneRecipe scene = scenes_.forPlace(rowOfMapNumber(number));
        struct Icon {
            const char* prefix;
            int size;
            bool glow;
        };
        for (const Icon& icon : {Icon{"LandIcon", 128, false}, Icon{"slideLandIcon", 256, true}}) {
            PictureJob job;
            job.name = icon.prefix + twoDigits(number + 1);
            job.width = job.height = icon.size;
            job.recipe = std::string("medallion ") + scene.recipe() + (icon.glow ? " glow" : "");
            // A plain copy for the lambda, since icon refers to a list that is gone when the job
            // paints.
            bool glow = icon.glow;
            job.paint = [&context, scene, glow](Canvas& canvas) {
                paintMedallion(canvas, context, scene, glow);
            };
            catalog.add(std::move(job));
        }
    }
}

}  // namespace artgen
