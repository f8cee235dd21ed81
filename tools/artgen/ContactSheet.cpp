#include "ContactSheet.h"

#include "ContentHash.h"
#include "JobRunner.h"

namespace artgen {

namespace {

constexpr int kColumns = 16;
constexpr int kCell = 128;
constexpr int kThumb = 112;
constexpr int kLabel = 22;

}  // namespace

void ContactSheet::write(const std::vector<PictureJob>& jobs,
                         const std::vector<std::string>& digests,
                         assetkit::OutputCache& cache) const {
    assetkit::ContentHash hash;
    for (const auto& digest : digests) hash.add(digest);
    if (cache.isCurrent(kFile, hash.hex())) return;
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

void ContactSheet::drawCell(Canvas& sheet, const PictureJob& job, double x, double y) const {
    // A checkerboard shows which parts of a picture are transparent.
    double pad = (kCell - kThumb) / 2.0;
    for (int cy = 0; cy < kThumb / 8; ++cy) {
        for (int cx = 0; cx < kThumb / 8; ++cx) {
            sheet.rect(x + pad + cx * 8, y + pad + cy * 8, 8, 8);
            sheet.fill((cx + cy) % 2 ? Color::hex("#E8E2DA") : Color::hex("#F6F2EC"));
        }
    }
    auto file = root_ / JobRunner::relativePath(job);
    cairo_surface_t* picture = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
        double k = static_cast<double>(kThumb) / std::max(job.width, job.height);
        double w = job.width * k, h = job.height * k;
        sheet.drawSurface(picture, x + pad + (kThumb - w) / 2, y + pad + (kThumb - h) / 2, w, h);
    }
    cairo_surface_destroy(picture);
    std::string label = job.name;
    double size = 11;
    while (size > 6 && font_.measure(sheet, label, size) > kCell - 4) size -= 0.5;
    font_.draw(sheet, label, x + kCell / 2.0, y + kCell + 12, size, Color::hex("#4A3A30"),
               TextFont::Align::Center);
}

}  // namespace artgen
