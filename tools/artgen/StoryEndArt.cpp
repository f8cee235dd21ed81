/*
 * Registers the pictures of the title screen and the endings, in three groups that addTo runs one
 * after another and that do not depend on each other. The painters are free functions that take
 * their measures mainly from the canvas; the add methods choose names, sizes and contents and wrap
 * them in jobs. Jobs copy the scene or memory they show but refer to the context, which has to
 * outlive them. An ending's photo and background are built from one scene, so they show the same
 * place in the same light.
 */
#include "StoryEndArt.h"

#include <cmath>

#include "LandscapePainter.h"
#include "MangaMarks.h"
#include "MemoryArt.h"
#include "PlaceScenes.h"
#include "ShopArt.h"

namespace artgen {

namespace {

Color hex(const char* text) {
    return Color::hex(text);
}

void paintLogo(Canvas& c, const ArtContext& context) {
    double w = c.width(), h = c.height();
    const char* const kLetters[] = {"み", "せ", "さ", "き", "の", "夏"};
    const char* const kColors[] = {"#F28C6C", "#F2B84B", "#6CC3A8",
                                   "#5FA8E0", "#B89AE0", "#F2706C"};
    double x = w * 0.05;
    for (int i = 0; i < 6; ++i) {
        // The last letter is bigger, and the letters step up and down by turns. On a 300 high
        // canvas the baselines alternate between 192 and 174; the last letter would fall on the
        // upper line, but its extra 18 brings it back to 192.
        double size = i == 5 ? h * 0.44 : h * 0.32;
        double y = h * 0.62 + (i % 2 ? -h * 0.04 : h * 0.02) + (i == 5 ? h * 0.06 : 0);
        context.text.draw(c, kLetters[i], x, y, size, hex(kColors[i]), TextFont::Align::Left,
                          hex("#FFFFFF"), size * 0.12);
        x += size * 0.92;
    }
    context.emoji.draw(c, U'🎐', w * 0.93, h * 0.14, h * 0.22);
    MangaMarks::sparkle(c, w * 0.06, h * 0.2, h * 0.07, hex("#FFD45C"));
    context.text.draw(c, "〜 駄菓子屋の八月 〜", w / 2, h * 0.92, h * 0.1, hex("#6B4A3A"),
                      TextFont::Align::Center, hex("#FFFFFF"), 3);
}

void paintMaker(Canvas& c, const ArtContext& context) {
    double w = c.width(), h = c.height();
    c.circle(w * 0.22, h / 2, h * 0.3);
    c.fillOutlined(hex("#F2B84B"), hex("#C8956A"), 4);
    context.emoji.draw(c, U'🍡', w * 0.22, h / 2, h * 0.4);
    context.text.draw(c, "VAMEL", w * 0.45, h * 0.62, h * 0.34, hex("#6B4A3A"));
}

void paintPrompt(Canvas& c, const ArtContext& context) {
    double w = c.width(), h = c.height();
    // The radius is half the plate's height, which makes the ends round: 62 high with radius 31 on
    // a 70 high canvas.
    c.roundRect(4, 4, w - 8, h - 8, h / 2 - 4);
    c.fill(hex("#FFFFFF").withAlpha(0.8));
    context.text.draw(c, "タッチしてスタート", w / 2, h * 0.66, h * 0.46, hex("#E8704C"),
                      TextFont::Align::Center, hex("#FFFFFF"), 3);
}

void paintLetter(Canvas& c, bool open) {
    double w = c.width(), h = c.height();
    Color paper = hex("#FFF6E0"), edge = hex("#C8956A");
    // The sheet has to come before the envelope, which covers it from 0.35 h down and makes it
    // look half pulled out.
    if (open) {
        c.rect(w * 0.2, h * 0.05, w * 0.6, h * 0.6);
        c.fillOutlined(hex("#FFFFFF"), hex("#D8CFBA"), 2);
        for (int i = 0; i < 4; ++i) {
            c.moveTo(w * 0.28, h * (0.16 + i * 0.11));
            c.lineTo(w * 0.72, h * (0.16 + i * 0.11));
            c.stroke(hex("#B8C8D8"), 2);
        }
    }
    c.rect(w * 0.08, h * 0.35, w * 0.84, h * 0.6);
    c.fillOutlined(paper, edge, 3);
    if (!open) {
        c.polygon({{w * 0.08, h * 0.35}, {w / 2, h * 0.7}, {w * 0.92, h * 0.35}});
        c.fillOutlined(paper.darker(0.05), edge, 3);
        c.circle(w / 2, h * 0.68, h * 0.08);
        c.fill(hex("#E8604C"));
    } else {
        // The open envelope shows just its fold lines, rising from the bottom corners.
        c.polygon({{w * 0.08, h * 0.95}, {w / 2, h * 0.6}, {w * 0.92, h * 0.95}});
        c.stroke(edge, 3);
    }
}

void paintTitleCard(Canvas& c, const ArtContext& context, const char* text) {
    double w = c.width(), h = c.height();
    context.text.draw(c, text, w / 2, h * 0.7, h * 0.5, hex("#F28C6C"), TextFont::Align::Center,
                      hex("#FFFFFF"), h * 0.06);
    MangaMarks::sparkle(c, w * 0.08, h * 0.3, h * 0.12, hex("#FFD45C"));
    MangaMarks::sparkle(c, w * 0.92, h * 0.4, h * 0.1, hex("#FFB3C8"));
}

void paintPolaroid(Canvas& c, const ArtContext& context, const MemoryArt::Memory& memory) {
    double w = c.width(), h = c.height();
    c.rect(w * 0.04, h * 0.05, w * 0.92, h * 0.9);
    c.fill(hex("#5A3A2A").withAlpha(0.2));
    c.rect(w * 0.02, h * 0.02, w * 0.92, h * 0.9);
    c.fillOutlined(hex("#FFFDF6"), hex("#D8CFBA"), 2);
    // The photo leaves side margins of 0.04 w and a deeper strip of paper below: on a 480 by 400
    // picture it is 403.2 by 272, placed at 28.8, 28.
    MemoryArt::paint(c, context, memory, w * 0.06, h * 0.07, w * 0.84, h * 0.68);
}

}  // namespace

void StoryEndArt::addTitle(Catalog& catalog) const {
    const ArtContext& context = context_;
    catalog.add("title_logo", 600, 300, [&context](Canvas& c) { paintLogo(c, context); });
    catalog.add("title_bg", 640, 1136, [&context](Canvas& c) { ShopArt::paintFront(c, context); });
    catalog.add("maker_logo", 400, 160, [&context](Canvas& c) { paintMaker(c, context); });
    catalog.add("touch_to_start", 420, 70, [&context](Canvas& c) { paintPrompt(c, context); });
}

void StoryEndArt::addEndings(Catalog& catalog) const {
    const ArtContext& context = context_;
    PlaceScenes scenes(context_);
    const auto& characters = context_.data.characters;
    // The good ending: everyone on the beach at sunset, the two mysteries among them.
    MemoryArt::Memory good;
    good.scene = scenes.forName("浜");
    // forName gives afternoon light, so the hour is set afterwards; the background below reuses
    // this scene.
    good.scene.time = TimeOfDay::Evening;
    good.subjects = {"🎆"};
    for (int row : {0, 11, 12}) {
        if (row < static_cast<int>(characters.size())) good.characters.push_back(row);
    }
    if (good.characters.size() > 2) good.characters.resize(2);
    // The normal ending: the harbour at the end of summer, alone.
    MemoryArt::Memory normal;
    normal.scene = scenes.forName("港");
    normal.scene.time = TimeOfDay::Evening;
    normal.subjects = {"⛴"};
    // Row 0 is the one character here; with no characters loaded the list stays empty.
    if (!characters.empty()) normal.characters = {0};

    auto addPhoto = [&](const std::string& name, const MemoryArt::Memory& memory) {
        PictureJob job;
        job.name = name;
        job.width = 480;
        job.height = 400;
        job.recipe = "polaroid " + memory.recipe();
        // The memory is captured by copy, because good and normal end with this method.
        job.paint = [&context, memory](Canvas& c) { paintPolaroid(c, context, memory); };
        catalog.add(std::move(job));
    };
    addPhoto("goodEndPhoto", good);
    addPhoto("normalEndPhoto", normal);
    auto addBackground = [&](const std::string& name, Atlas atlas, SceneRecipe scene) {
        PictureJob job;
        job.name = name;
        job.atlas = atlas;
        job.width = 640;
        job.height = 1136;
        job.recipe = "ending background " + scene.recipe();
        job.paint = [scene](Canvas& c) {
            // White goes down first, so no spot stays unpainted should the landscape leave one
            // open.
            c.paint(hex("#FFFFFF"));
            LandscapePainter::draw(c, scene, 0, 0, c.width(), c.height());
        };
        catalog.add(std::move(job));
    };
    addBackground("goodEndBg", Atlas::Sprites, good.scene);
    addBackground("normaleEndBg", Atlas::Memories, normal.scene);
    catalog.add("goodEndTitle", 520, 160,
                [&context](Canvas& c) { paintTitleCard(c, context, "ほんとうの夏"); });
    catalog.add("normalEndTitle", 520, 160,
                [&context](Canvas& c) { paintTitleCard(c, context, "夏のおわり"); });
    catalog.add("btnLetter01", 160, 130, [](Canvas& c) { paintLetter(c, false); });
    catalog.add("btnLetter02", 160, 130, [](Canvas& c) { paintLetter(c, true); });
}

void StoryEndArt::addMontage(Catalog& catalog) const {
    const ArtContext& context = context_;
    MemoryArt memories(context_);
    std::vector<int> rows;
    for (int row = 0; row < static_cast<int>(context_.data.events.size()); ++row) {
        // Events with a negative IMAGE_ID are left out of the montage.
        if (context_.data.events[row].IMAGE_ID >= 0) rows.push_back(row);
    }
    for (int i = 0; i < kMontagePhotos; ++i) {
        MemoryArt::Memory memory;
        // The photos are spread evenly over the rows, multiplying before dividing to keep the
        // fraction. 25 rows give 0, 2, 5, 7, 10, 12, 15, 17, 20 and 22; 4 rows repeat as 0, 0, 0,
        // 1, 1, 2, 2, 2, 3, 3. The index stays below the size because i stays below
        // kMontagePhotos. With no rows a default memory is used, so the ten jobs are still added.
        if (!rows.empty()) memory = memories.memoryOf(rows[rows.size() * i / kMontagePhotos]);
        PictureJob job;
        job.name = "endingMontage" + twoDigits(i + 1);
        job.width = 240;
        job.height = 200;
        job.recipe = "montage " + memory.recipe();
        job.paint = [&context, memory](Canvas& c) { paintPolaroid(c, context, memory); };
        catalog.add(std::move(job));
    }
}

void StoryEndArt::addTo(Catalog& catalog) const {
    addTitle(catalog);
    addEndings(catalog);
    addMontage(catalog);
}

}  // namespace artgen
