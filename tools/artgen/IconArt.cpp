/*
 * Turns the rows of the icon table that name a subject into catalog jobs, and paints an icon when
 * its job runs. The job keeps a copy of its row but only a reference to the font, so the context
 * must outlive the painting.
 */
#include "IconArt.h"

#include "ThingPainter.h"

namespace artgen {

namespace {

void paintIcon(Canvas& c, const TextFont& text, const SubjectTable::Row& row) {
    double w = c.width();
    if (!row.back) {
        ThingPainter::instance().paint(c, text, row.subject, row.tint, 0, 0, w);
        return;
    }
    const Color& back = *row.back;
    double r = w * 0.44;
    // This darker disc sits 3% of the width lower than the badge, so just a thin crescent of it
    // stays visible below as a shadow.
    c.circle(w / 2, w / 2 + w * 0.03, r);
    c.fill(back.darker(0.3));
    c.circle(w / 2, w / 2, r);
    c.fillVertical(0, back.lighter(0.4), w, back);
    c.circle(w / 2, w / 2, r);
    c.stroke(Color::hex("#FFFFFF"), w * 0.05);
    ThingPainter::instance().paint(c, text, row.subject, row.tint, w * 0.2, w * 0.19, w * 0.6);
}

}  // namespace

void IconArt::addTo(Catalog& catalog) const {
    const TextFont& text = context_.text;
    for (const SubjectTable::Row& row : context_.params.iconSubjects().rows()) {
        if (row.subject.empty()) continue;
        PictureJob job;
        job.name = row.name;
        job.width = job.height = row.size;
        job.recipe = "icon " + row.subject + " " + row.tint.recipe() + " " +
                     (row.back ? row.back->text() : "-");
        job.sheet = "icons";
        job.caption = row.note.empty() ? row.name : row.note;
        job.paint = [&text, row](Canvas& canvas) { paintIcon(canvas, text, row); };
        catalog.add(std::move(job));
    }
}

}  // namespace artgen
