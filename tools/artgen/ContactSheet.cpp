/*
 * Lays finished pictures out in grids, reading them back from disk, so the jobs' PNG files must
 * exist before either write method runs. Both methods hash the digests first and leave a sheet
 * alone when the cache already holds that hash. Otherwise they draw each cell through
 * drawPicture(), add fitted labels, save the sheet and only then record the hash.
 */
#include "ContactSheet.h"

#include "ContentHash.h"
#include "JobRunner.h"

#include <tuple>

namespace artgen {

namespace {

constexpr int kColumns = 16;
constexpr int kCell = 128;
// The margin around a thumbnail is half of what the cell leaves over: (128 - 112) / 2 = 8 here,
// and (180 - 150) / 2 = 15 on the family sheets.
constexpr int kThumb = 112;
constexpr int kLabel = 22;

const char* const kFamilies[] = {"items", "entries", "icons"};
constexpr int kFamilyColumns = 10;
constexpr int kFamilyCell = 180;
constexpr int kFamilyThumb = 150;
constexpr int kFamilyLabel = 40;

}  // namespace

void ContactSheet::write(const std::vector<PictureJob>& jobs,
                         const std::vector<std::string>& digests,
                         assetkit::OutputCache& cache) const {
    assetkit::ContentHash hash;
    for (const auto& digest : digests) hash.add(digest);
    if (cache.isCurrent(kFile, hash.hex())) return;
    // Rounds up so that a part-filled last row counts: 17 jobs give (17 + 15) / 16 = 2 rows. With
    // no jobs it is 0, which the next line raises to 1 so the canvas keeps a height.
    int rows = static_cast<int>((jobs.size() + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kCell, std::max(1, rows) * (kCell + kLabel));
    sheet.paint(Color::hex("#FFF8EE"));
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        drawCell(sheet, jobs[i], static_cast<double>(i % kColumns) * kCell,
                 static_cast<double>(i / kColumns) * (kCell + kLabel));
    }
    sheet.writePng(root_ / kFile);
    cache.record(kFile, hash.hex());
}

std::vector<std::string> ContactSheet::familyFiles() {
    std::vector<std::string> files;
    // writeFamilies() builds its names by the same pattern, so the two must change together.
    for (const char* family : kFamilies) files.push_back(std::string("contact_") + family + ".png");
    return files;
}

void ContactSheet::writeFamilies(const std::vector<PictureJob>& jobs,
                                 const std::vector<std::string>& digests,
                                 assetkit::OutputCache& cache) const {
    for (const char* family : kFamilies) {
        std::string file = std::string("contact_") + family + ".png";
        std::vector<std::size_t> members;
        assetkit::ContentHash hash;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            if (jobs[i].sheet != family) continue;
            members.push_back(i);
            // Name and caption are hashed too because both are printed, so a changed caption alone
            // redraws the sheet. A job without a digest counts as an empty one.
            hash.add(jobs[i].name).add(jobs[i].caption).add(i < digests.size() ? digests[i] : "");
        }
        // A family with no jobs gets no sheet, so rows below is at least 1.
        if (members.empty() || cache.isCurrent(file, hash.hex())) continue;
        int rows = static_cast<int>((members.size() + kFamilyColumns - 1) / kFamilyColumns);
        Canvas sheet(kFamilyColumns * kFamilyCell, rows * (kFamilyCell + kFamilyLabel));
        sheet.paint(Color::hex("#FFF8EE"));
        for (std::size_t k = 0; k < members.size(); ++k) {
            const PictureJob& job = jobs[members[k]];
            double x = static_cast<double>(k % kFamilyColumns) * kFamilyCell;
            double y = static_cast<double>(k / kFamilyColumns) * (kFamilyCell + kFamilyLabel);
            drawPicture(sheet, job, x, y, kFamilyThumb);
            for (auto [text, line, size] :
                 {std::tuple{job.name, 0, 13.0}, std::tuple{job.caption, 1, 16.0}}) {
                // Shrinks the text by half a point until it fits the cell or reaches 7, where a
                // long name may still stick out.
                double fit = size;
                while (fit > 7 && font_.measure(sheet, text, fit) > kFamilyCell - 6) fit -= 0.5;
                font_.draw(sheet, text, x + kFamilyCell / 2.0, y + kFamilyCell + 2 + line * 20, fit,
                           Color::hex(line ? "#4A3A30" : "#8A7A70"), TextFont::Align::Center);
            }
        }
        sheet.writePng(root_ / file);
        cache.record(file, hash.hex());
    }
}

void ContactSheet::drawPicture(Canvas& sheet, const PictureJob& job, double x, double y,
                               int thumb) const {
    // A checkerboard shows which parts of a picture are transparent.
    double pad = ((thumb == kThumb ? kCell : kFamilyCell) - thumb) / 2.0;
    for (int cy = 0; cy < thumb / 8; ++cy) {
        for (int cx = 0; cx < thumb / 8; ++cx) {
            sheet.rect(x + pad + cx * 8, y + pad + cy * 8, 8, 8);
            sheet.fill((cx + cy) % 2 ? Color::hex("#E8E2DA") : Color::hex("#F6F2EC"));
        }
    }
    auto file = root_ / JobRunner::relativePath(job);
    cairo_surface_t* picture = cairo_image_surface_create_from_png(file.c_str());
    // A failed load gives a surface with an error status, not null; the cell then shows just the
    // checkerboard, and the surface is still destroyed.
    if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
        // The longer side fills the thumbnail and the other is centred: 400 by 200 at 112 becomes
        // 112 by 56, moved down by 28.
        double k = static_cast<double>(thumb) / std::max(job.width, job.height);
        double w = job.width * k, h = job.height * k;
        sheet.drawSurface(picture, x + pad + (thumb - w) / 2, y + pad + (thumb - h) / 2, w, h);
    }
    cairo_surface_destroy(picture);
}

void ContactSheet::drawCell(Canvas& sheet, const PictureJob& job, double x, double y) const {
    drawPicture(sheet, job, x, y, kThumb);
    std::string label = job.name;
    double size = 11;
    while (size > 6 && font_.measure(sheet, label, size) > kCell - 4) size -= 0.5;
    font_.draw(sheet, label, x + kCell / 2.0, y + kCell + 12, size, Color::hex("#4A3A30"),
               TextFont::Align::Center);
}

}  // namespace artgen
