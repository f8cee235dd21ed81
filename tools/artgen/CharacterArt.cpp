/*
 * Turns animation names and character rows into picture jobs: full figures for each animation
 * frame, portraits for each expression, and round badges in two sizes. An animation name is parsed
 * into a row and pose, the row leads to a name, and the name to a Look from the art parameters.
 * Each job carries copies of its look and pose but only a reference to the context, which must
 * therefore outlive the catalog's jobs.
 */
#include "CharacterArt.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <regex>

#include "MangaMarks.h"
#include "core/CharaAnimationNames.h"

namespace artgen {

namespace {

// Rows count from zero while the names count from one, so row 3 is the figure numbered 04.
constexpr int kUncleRow = 3;
constexpr int kAuntRow = 4;

void paintFigure(Canvas& canvas, const ArtContext& context, const Look& look, const Pose& pose) {
    // Maps 112 figure units to the canvas height less 12 pixels: a 240 pixel canvas gives 228 /
    // 112, about 2.04. The origin then goes to the middle, 7 pixels above the bottom edge.
    double scale = (canvas.height() - 12) / 112.0;
    canvas.save();
    canvas.translate(canvas.width() / 2.0, canvas.height() - 7);
    canvas.scale(scale, scale);
    context.figures.draw(canvas, look, pose, Expression::Neutral);
    canvas.restore();
}

void paintPortrait(Canvas& canvas, const ArtContext& context, const Look& look,
                   Expression expression) {
    Pose pose;
    FigurePainter::Head head = FigurePainter::head(look, pose);
    // Sizes the figure by its head, whose radius becomes 27 percent of the width, or 97.2 pixels
    // at 360. Looks of different proportions thus get heads of equal size at the same height.
    double scale = canvas.width() * 0.27 / head.r;
    double headY = canvas.height() * 0.42;
    // Everything is drawn into a group first so that the fade applies once to the finished
    // picture. Fading each shape by itself would let the layers beneath show through.
    cairo_push_group(canvas.cr());
    canvas.save();
    canvas.translate(canvas.width() / 2.0, headY - head.cy * scale);
    canvas.scale(scale, scale);
    context.figures.draw(canvas, look, pose, expression);
    MangaMarks::draw(canvas, expression, head);
    canvas.restore();
    cairo_pop_group_to_source(canvas.cr());
    // The bust fades out toward the message box below it.
    cairo_pattern_t* fade =
        cairo_pattern_create_linear(0, canvas.height() * 0.82, 0, canvas.height());
    // A mask uses only alpha, so the black does not tint anything. At height 480 the picture is
    // solid down to 393.6 and gone at the bottom edge.
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(canvas.cr(), fade);
    cairo_pattern_destroy(fade);
}

void paintBadge(Canvas& canvas, const ArtContext& context, const Look& look, bool glow) {
    // With a glow the disc shrinks to leave room for it: at 256 pixels the disc's radius is 102.4
    // and the glow reaches 128.
    double w = canvas.width(), c = w / 2, r = w * (glow ? 0.4 : 0.46);
    if (glow) canvas.glow(c, c, w * 0.5, Color::hex("#FFF3B0").withAlpha(0.9));
    Color back = look.top.mix(Color::hex("#FFF6E8"), 0.55);
    canvas.circle(c, c, r);
    canvas.fillVertical(c - r, back.lighter(0.4), c + r, back);
    canvas.save();
    // The fill used up the first circle, so it is drawn again as a clip. The restore below lifts
    // the clip, without which the outer ring would be cut off.
    canvas.circle(c, c, r);
    canvas.clip();
    Pose pose;
    FigurePainter::Head head = FigurePainter::head(look, pose);
    double scale = r * 0.5 / head.r;
    canvas.translate(c, c + r * 0.02 - head.cy * scale);
    canvas.scale(scale, scale);
    context.figures.draw(canvas, look, pose, Expression::Smile);
    canvas.restore();
    canvas.circle(c, c, r);
    canvas.stroke(Color::hex("#FFFFFF"), std::max(2.0, w * 0.04));
    canvas.circle(c, c, r + std::max(1.0, w * 0.02));
    canvas.stroke(lineFor(back), std::max(1.0, w * 0.015));
}

}  // namespace

// The whole name must match one of two patterns. "CharacterList05" gives row 4 as a list picture,
// and "main01Character04_02" gives row 3, second form, not busy. Without a form number neither
// busy nor back is set here. A number of 00 yields row -1, which the caller has to turn away.
std::optional<CharacterArt::AnimationSubject> CharacterArt::subjectOf(
    const std::string& animation) {
    static const std::regex kFigure(R"(main0[0-9]Character([0-9]{2})(?:_([0-9]{2}))?)");
    static const std::regex kList(R"(CharacterList([0-9]{2}))");
    std::smatch m;
    AnimationSubject subject;
    if (std::regex_match(animation, m, kList)) {
        subject.row = std::stoi(m[1]) - 1;
        subject.list = true;
        return subject;
    }
    if (!std::regex_match(animation, m, kFigure)) return std::nullopt;
    subject.row = std::stoi(m[1]) - 1;
    if (m[2].matched) {
        bool second = m[2] == "02";
        // The uncle is busy in his first form, the aunt in her second;
        // passers-by show their back in the second.
        if (subject.row == kUncleRow)
            subject.busy = !second;
        else if (subject.row == kAuntRow)
            subject.busy = second;
        else
            subject.back = second;
    }
    return subject;
}

std::vector<GameData::Animation> CharacterArt::animations() const {
    std::map<std::string, int> frames;
    for (const char* name : CharaAnimationNames::kRow) frames[name] = 2;
    for (const std::string& name : CharaAnimationNames::Forms()) frames[name] = 2;
    for (int row = 0; row < CharaAnimationNames::kNamedCount; ++row) {
        frames[CharaAnimationNames::CharacterList(row)] = 2;
    }
    // The game's data comes last so that its frame counts replace the default of 2. The map also
    // merges names that occur in several sources and sorts the result by name.
    for (const auto& animation : context_.data.animations)
        frames[animation.name] = animation.frames;
    std::vector<GameData::Animation> list;
    for (const auto& [name, count] : frames) list.push_back({name, count});
    return list;
}

// A row past the end of the character list still gets a look: row 11 would ask for "character12",
// and lookFor makes one up if that name is not listed. The row must not be negative.
Look CharacterArt::lookOf(int row) const {
    const auto& characters = context_.data.characters;
    std::string name = row < static_cast<int>(characters.size()) ? characters[row].NAME
                                                                 : "character" + twoDigits(row + 1);
    return context_.params.lookFor(name);
}

void CharacterArt::addTo(Catalog& catalog) const {
    for (const auto& animation : animations()) addAnimation(catalog, animation);
    for (int row = 0; row < static_cast<int>(context_.data.characters.size()); ++row) {
        addPortraits(catalog, row);
        addIcons(catalog, row);
    }
}

void CharacterArt::addAnimation(Catalog& catalog, const GameData::Animation& animation) const {
    auto subject = subjectOf(animation.name);
    if (!subject || subject->row < 0) {
        // A name that cannot be read costs only its own pictures; the run goes on with the next
        // animation.
        std::cerr << "artgen: animation " << animation.name
                  << " names no character; its pictures are not made\n";
        return;
    }
    Look look = lookOf(subject->row);
    for (int frame = 1; frame <= animation.frames; ++frame) {
        Pose pose;
        pose.back = subject->back;
        pose.busy = subject->busy;
        // Even frames are squashed, so an animation of two frames alternates between the plain and
        // the squashed pose.
        pose.squash = frame % 2 == 0;
        PictureJob job;
        job.name = animation.name + "_" + twoDigits(frame);
        job.width = subject->list ? 240 : 180;
        job.height = subject->list ? 300 : 240;
        // The recipe spells out the look and each pose flag, so frames that differ in pose also
        // differ in recipe.
        job.recipe = "figure " + look.recipe() + (pose.back ? " back" : "") +
                     (pose.busy ? " busy" : "") + (pose.squash ? " squash" : "");
        const ArtContext& context = context_;
        job.paint = [&context, look, pose](Canvas& canvas) {
            paintFigure(canvas, context, look, pose);
        };
        catalog.add(std::move(job));
    }
}

void CharacterArt::addPortraits(Catalog& catalog, int row) const {
    Look look = lookOf(row);
    for (const auto& [expression, suffix] : kExpressions) {
        PictureJob job;
        job.name = "story_character" + twoDigits(row + 1);
        // An expression with an empty suffix takes the plain name, such as "story_character01" for
        // row 0.
        if (*suffix) job.name += std::string("_") + suffix;
        job.width = 360;
        job.height = 480;
        job.recipe = "portrait " + look.recipe() + " " + suffix;
        const ArtContext& context = context_;
        // A plain copy is needed because C++17 lambdas cannot capture a structured binding.
        Expression face = expression;
        job.paint = [&context, look, face](Canvas& canvas) {
            paintPortrait(canvas, context, look, face);
        };
        catalog.add(std::move(job));
    }
}

void CharacterArt::addIcons(Catalog& catalog, int row) const {
    Look look = lookOf(row);
    const ArtContext& context = context_;
    struct Icon {
        const char* prefix;
        int size;
        bool glow;
    };
    for (const Icon& icon :
         {Icon{"CharacterSmall", 80, false}, Icon{"slideCharacterIcon", 256, true}}) {
        PictureJob job;
        job.name = icon.prefix + twoDigits(row + 1);
        job.width = job.height = icon.size;
        job.recipe = std::string("badge ") + look.recipe() + (icon.glow ? " glow" : "");
        // Copied out because icon refers to an element of a temporary list that is gone once the
        // loop ends, while the job is painted later.
        bool glow = icon.glow;
        job.paint = [&context, look, glow](Canvas& canvas) {
            paintBadge(canvas, context, look, glow);
        };
        catalog.add(std::move(job));
    }
}

}  // namespace artgen
