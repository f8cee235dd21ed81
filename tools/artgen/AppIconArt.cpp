/*
 * Draws the square game icon from back to front and queues it as one picture job for each size in
 * the list. Every measure is a fraction of the canvas width, with a floor of one pixel for thin
 * parts, so the same code serves 16 and 512 pixels. The jar's contents come from the first usable
 * rows of the jar table, and the same choice goes into the job's recipe.
 */
#include "AppIconArt.h"

#include <algorithm>

#include "FigurePainter.h"
#include "ThingPainter.h"

namespace artgen {

namespace {

Color hex(const char* text) {
    return Color::hex(text);
}

// The first sweets of the shop's jars (data/art/jars.tsv), as in the shop.
std::vector<const SubjectTable::Row*> jarSweets(const ArtContext& context, std::size_t count) {
    // Keeps table order and may return fewer than asked for, even none. The pointers lead into the
    // table's own rows, so they hold only while the art parameters live.
    std::vector<const SubjectTable::Row*> sweets;
    for (const auto& row : context.params.jarSubjects().rows()) {
        if (sweets.size() == count) break;
        if (!row.subject.empty() && row.subject != "photo" &&
            ThingPainter::instance().knows(row.subject)) {
            sweets.push_back(&row);
        }
    }
    return sweets;
}

}  // namespace

const std::vector<int>& AppIconArt::sizes() {
    static const std::vector<int> kSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
    return kSizes;
}

void AppIconArt::paint(Canvas& c, const ArtContext& context) {
    const double s = c.width();
    // Lines are one pixel wide up to size 48 and grow from there: 256 / 48 gives about 5.3.
    const double line = std::max(1.0, s / 48);
    const bool tiny = s < 32;  // too small for the sweets to read: dots of colour

    // The tile: summer sky over the street in front of the shop.
    const double r = s * 0.18;
    c.roundRect(0, 0, s, s, r);
    c.fillVertical(0, hex("#8FD6F5"), s, hex("#FFF3D6"));

    // The noren: three indigo panels with the shop's white round mark.
    const double top = s * 0.08, depth = s * 0.34, gap = std::max(1.0, s * 0.02);
    // Three panels and two gaps fill the middle 84 percent. At size 100 the gap is 2 and a panel
    // is (84 - 4) / 3, about 26.7 wide.
    const double panel = (s * 0.84 - 2 * gap) / 3;
    for (int i = 0; i < 3; ++i) {
        c.rect(s * 0.08 + i * (panel + gap), top, panel, depth);
        c.fill(hex("#2F4B7C"));
    }
    c.rect(s * 0.05, top - s * 0.03, s * 0.9, std::max(1.0, s * 0.035));
    c.fill(hex("#7A5238"));
    c.circle(s * 0.5, top + depth * 0.5, depth * 0.26);
    c.fill(hex("#FFFFFF"));
    if (!tiny) {
        c.circle(s * 0.5, top + depth * 0.5, depth * 0.13);
        c.fill(hex("#E8584F"));
    }

    // The jar with its pink lid.
    const double jw = s * 0.5, jh = s * 0.42, jx = s * 0.25, jy = s * 0.5;
    c.roundRect(jx, jy, jw, jh, jw * 0.22);
    c.fill(hex("#EAF6FA").withAlpha(0.9));
    const auto sweets = jarSweets(context, 4);
    if (tiny || sweets.empty()) {
        const char* dots[] = {"#F29C9C", "#F7D154", "#8BCB6A", "#F2A65A"};
        for (int i = 0; i < 4; ++i) {
            // The remainder picks the column and the whole-number division the row, so dot 3 sits
            // at 0.7 across and 0.73 down the jar.
            c.circle(jx + jw * (0.3 + 0.4 * (i % 2)), jy + jh * (0.45 + 0.28 * (i / 2)), jw * 0.13);
            c.fill(hex(dots[i]));
        }
    } else {
        const double piece = jw * 0.46;
        for (std::size_t i = 0; i < sweets.size(); ++i) {
            const double px = jx + jw * 0.05 + (i % 2) * jw * 0.44;
            const double py = jy + jh * 0.12 + (i / 2) * jh * 0.4;
            ThingPainter::instance().paint(c, context.text, sweets[i]->subject, sweets[i]->tint, px,
                                           py, piece);
        }
    }
    // The outline comes after the contents so that it runs over any sweet touching the glass, and
    // the lid then covers the jar's upper edge.
    c.roundRect(jx, jy, jw, jh, jw * 0.22);
    c.stroke(hex("#7FA9BA"), line);
    c.roundRect(jx + jw * 0.08, jy - jh * 0.14, jw * 0.84, jh * 0.18, jh * 0.06);
    c.fillOutlined(hex("#F29C9C"), lineFor(hex("#F29C9C")), line);
    if (!tiny) {
        c.ellipse(jx + jw * 0.2, jy + jh * 0.35, jw * 0.05, jh * 0.18);
        c.fill(hex("#FFFFFF").withAlpha(0.7));
    }
}

void AppIconArt::addTo(Catalog& catalog) const {
    for (int size : sizes()) {
        PictureJob job;
        job.name = "app_icon_" + std::to_string(size);
        job.width = size;
        job.height = size;
        std::string recipe = "app icon";
        for (const auto* sweet : jarSweets(context_, 4))
            recipe += " " + sweet->subject + sweet->tint.recipe();
        job.recipe = recipe;
        const ArtContext& context = context_;
        // The job holds a reference to the context and not to this object, so the context must
        // outlive the catalog's jobs.
        job.paint = [&context](Canvas& c) { paint(c, context); };
        catalog.add(std::move(job));
    }
}

}  // namespace artgen
