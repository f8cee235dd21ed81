/*
 * Turns outing events into pictures. An event's words are gathered from the text table and its
 * comment, then searched for a time of day, things and people; together with the place's scene
 * these make a Memory. The Memory is plain data: its recipe text describes the picture, and paint
 * can draw it later without looking at the event again. Adding to the catalog only stores jobs
 * whose paint code runs when it is called.
 */
#include "MemoryArt.h"

#include <set>
#include <sstream>

#include "LandscapePainter.h"
#include "Utf8.h"

namespace artgen {

namespace {

// Paint has three spots for things, so a higher limit here would gather subjects that are not
// drawn.
constexpr std::size_t kMaxSubjects = 3;
// Paint has one place on the left and one on the right; a third figure would land on top of the
// second.
constexpr std::size_t kMaxCharacters = 2;

}  // namespace

// The bars keep the scene, the things and the people apart, so a change in one group does not read
// like a change in another. People appear as row numbers.
std::string MemoryArt::Memory::recipe() const {
    std::ostringstream out;
    out << scene.recipe() << " |";
    for (const auto& s : subjects) out << s << ' ';
    out << '|';
    for (int c : characters) out << c << ' ';
    return out.str();
}

// Rows count from 0 but text keys from 1, so row 0 reads ODEKAKE_NAME01 and ODEKAKE_TEXT01. The
// row is not checked and must exist.
std::string MemoryArt::wordsOf(int eventRow) const {
    const auto& event = context_.data.events[eventRow];
    std::string number = twoDigits(eventRow + 1);
    return context_.data.text("ODEKAKE_NAME" + number) + " " +
           context_.data.text("ODEKAKE_TEXT" + number) + " " + event.COMMENT;
}

MemoryArt::Memory MemoryArt::memoryOf(int eventRow) const {
    const auto& event = context_.data.events[eventRow];
    std::string words = wordsOf(eventRow);
    Memory memory;
    memory.scene = scenes_.forName(event.PLACE);
    // A known place goes through its row, since forPlace can fall back on the place's categories;
    // the lookup by name remains for a place without a row.
    if (auto row = context_.data.placeRow(event.PLACE)) memory.scene = scenes_.forPlace(*row);
    // Mixing in the picture number gives pictures of one place different seeds, while the same
    // event gets the same seed on each run. The cast makes the product wrap in unsigned arithmetic
    // instead of overflowing; number 0 leaves the seed as it was.
    memory.scene.seed ^= static_cast<std::uint64_t>(event.IMAGE_ID) * 0x9E3779B97F4A7C15ULL;
    if (const auto* time = context_.params.times().first(words)) {
        memory.scene.time = timeOfDayFrom(time->values[0]);
    }
    // Asks for one match more than is kept, because one may be dropped as the place's own sign: of
    // four matches with the sign among them, three remain.
    for (const auto* subject : context_.params.subjects().find(words, kMaxSubjects + 1)) {
        // The place's own sign is already in the landscape.
        if (subject->values[0] == memory.scene.emoji) continue;
        if (memory.subjects.size() < kMaxSubjects) memory.subjects.push_back(subject->values[0]);
    }
    const auto& characters = context_.data.characters;
    for (int row = 0; row < static_cast<int>(characters.size()); ++row) {
        // An empty name must be skipped, since searching for an empty string succeeds in any text.
        // People are taken in table order, not in the order the words name them.
        if (characters[row].IS_MOB || characters[row].NAME.empty()) continue;
        if (words.find(characters[row].NAME) == std::string::npos) continue;
        if (memory.characters.size() < kMaxCharacters) {
            memory.characters.push_back(row);
        }
    }
    // The grandchild is in his own memories when nobody else is named.
    if (memory.characters.empty() && !characters.empty()) memory.characters.push_back(0);
    return memory;
}

// Works in the box's own coordinates and clips to it, then restores the canvas, so a caller can
// place several memories on one picture. The order is landscape, people, things, and last the tint
// that covers them all.
void MemoryArt::paint(Canvas& canvas, const ArtContext& context, const Memory& memory, double x,
                      double y, double w, double h) {
    canvas.save();
    canvas.translate(x, y);
    canvas.rect(0, 0, w, h);
    canvas.clip();
    LandscapePainter::draw(canvas, memory.scene, 0, 0, w, h);
    const auto& characters = context.data.characters;
    // A hundred units of figure space fill half the box: at a height of 320 the scale is 1.6, or
    // 160 pixels.
    double figureScale = h * 0.5 / 100;
    for (std::size_t i = 0; i < memory.characters.size(); ++i) {
        int row = memory.characters[i];
        if (row >= static_cast<int>(characters.size())) continue;
        Look look = context.params.lookFor(characters[row].NAME);
        double fx = memory.characters.size() == 1 ? w * 0.24 : (i == 0 ? w * 0.18 : w * 0.82);
        canvas.save();
        canvas.translate(fx, h * 0.94);
        canvas.scale(figureScale, figureScale);
        context.figures.draw(canvas, look, Pose{}, Expression::Smile);
        canvas.restore();
    }
    // The things the memory is about, the first one largest.
    const double spots[][3] = {{0.52, 0.7, 0.3}, {0.7, 0.55, 0.2}, {0.36, 0.52, 0.18}};
    // A spot holds x as a share of the width, then y and size as shares of the height. At 480 by
    // 320 the first thing is 96 pixels large at (249.6, 224). The bound of 3 protects the table if
    // a caller passes more subjects.
    for (std::size_t i = 0; i < memory.subjects.size() && i < 3; ++i) {
        double size = h * spots[i][2];
        double sx = w * spots[i][0], sy = h * spots[i][1];
        canvas.ellipse(sx, sy + size * 0.48, size * 0.42, size * 0.08);
        canvas.fill(Color::hex("#5A3A2A").withAlpha(0.15));
        context.emoji.draw(canvas, utf8::firstVisible(memory.subjects[i]), sx, sy, size);
    }
    // A soft warm vignette, like an old photograph in the sun.
    canvas.rect(0, 0, w, h);
    // At 480 by 320 the tint starts 144 pixels from the centre and would reach full strength at
    // 360. The corners lie about 288 away, so they get roughly two thirds of the 0.35 alpha.
    cairo_pattern_t* vignette =
        cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.45, w / 2, h / 2, w * 0.75);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 1, 0.9, 0.75, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0.55, 0.35, 0.2, 0.35);
    cairo_set_source(canvas.cr(), vignette);
    cairo_fill(canvas.cr());
    // Setting the source took its own reference in cairo, so this gives up just the one made here.
    cairo_pattern_destroy(vignette);
    canvas.restore();
}

void MemoryArt::addTo(Catalog& catalog) const {
    // The jobs outlive this call and perhaps this object, so they must refer to the context
    // itself; using context_ in the lambda would capture this instead.
    const ArtContext& context = context_;
    std::set<std::string> made;
    for (int row = 0; row < static_cast<int>(context_.data.events.size()); ++row) {
        const auto& event = context_.data.events[row];
        auto placeRow = context_.data.placeRow(event.PLACE);
        // Events without a picture number or a known place get no picture of their own.
        if (event.IMAGE_ID < 0 || !placeRow) continue;
        std::string name = "memory_" + twoDigits(context_.data.mapNumber(*placeRow) + 1) + "_" +
                           twoDigits(event.IMAGE_ID);
        // Events sharing a picture show the first one's scene.
        if (!made.insert(name).second) continue;
        Memory memory = memoryOf(row);
        PictureJob job;
        job.name = name;
        job.atlas = Atlas::Memories;
        job.width = 480;
        job.height = 320;
        job.recipe = "memory " + memory.recipe();
        // Memory is copied because the loop variable is gone by the time the job paints. The
        // context is held by reference and must live as long as the jobs.
        job.paint = [&context, memory](Canvas& canvas) {
            canvas.paint(Color::hex("#FFFFFF"));
            paint(canvas, context, memory, 0, 0, canvas.width(), canvas.height());
        };
        catalog.add(std::move(job));
    }
    PictureJob unknown;
    unknown.name = "memory_unknown";
    unknown.atlas = Atlas::Memories;
    unknown.width = 480;
    unknown.height = 320;
    unknown.recipe = "unknown memory";
    unknown.paint = [&context](Canvas& canvas) {
        double w = canvas.width(), h = canvas.height();
        canvas.rect(0, 0, w, h);
        canvas.fillVertical(0, Color::hex("#E8DCCB"), h, Color::hex("#CDBBA4"));
        for (int i = 0; i < 3; ++i) {
            canvas.circle(w * (0.25 + i * 0.25), h * 0.42, h * 0.1);
            canvas.fill(Color::hex("#FFFFFF").withAlpha(0.25));
        }
        context.text.draw(canvas, "？", w / 2, h * 0.68, h * 0.5, Color::hex("#FFFFFF"),
                          TextFont::Align::Center, Color::hex("#B89F84"), 3);
    };
    catalog.add(std::move(unknown));
}

}  // namespace artgen
