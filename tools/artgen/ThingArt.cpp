/*
 * Makes the pictures of items and album entries, and the question cards used where there is
 * nothing to draw. A row's name links the tables: it comes from the game's text, is looked up in
 * the designer's subjects, and the row found decides which painter the job gets. A row without a
 * usable subject is reported on standard error and gets the question card, so it still has a
 * picture and the run goes on. The painters measure from the width alone, so the jobs have to be
 * square.
 */
#include "ThingArt.h"

#include <iostream>

#include "MangaMarks.h"
#include "MemoryArt.h"
#include "PlaceScenes.h"
#include "ThingPainter.h"

namespace artgen {

namespace {

struct CardStyle {
    Color back;
    Color edge;
};

// KEY is tested first, so a key entry of type FOOD gets the key colours; types not listed share
// the last pair.
CardStyle styleOf(const std::string& type, const std::string& subtype) {
    if (subtype == "KEY") return {Color::hex("#FFF1B8"), Color::hex("#E8B84B")};
    if (type == "FOOD") return {Color::hex("#FFE3D6"), Color::hex("#F2A48A")};
    if (type == "IKIMONO") return {Color::hex("#DDF3E0"), Color::hex("#8CCB9A")};
    return {Color::hex("#E8E0F6"), Color::hex("#B8A6E0")};
}

void paintQuestion(Canvas& canvas, const ArtContext& context) {
    double w = canvas.width(), pad = w * 0.06;
    canvas.roundRect(pad, pad, w - 2 * pad, w - 2 * pad, w * 0.16);
    canvas.fillOutlined(Color::hex("#EDE6DA"), Color::hex("#CDBBA4"), std::max(1.5, w * 0.035));
    context.text.draw(canvas, "？", w / 2, w * 0.7, w * 0.55, Color::hex("#FFFFFF"),
                      TextFont::Align::Center, Color::hex("#B89F84"), std::max(1.0, w * 0.02));
}

void paintItem(Canvas& canvas, const ArtContext& context, const SubjectTable::Row& row,
               bool secret) {
    double w = canvas.width();
    // The drawing leaves a margin of 0.04 w on each side; the sparkles come after it so that they
    // lie on top.
    ThingPainter::instance().paint(canvas, context.text, row.subject, row.tint, w * 0.04, w * 0.04,
                                   w * 0.92);
    if (secret) {
        MangaMarks::sparkle(canvas, w * 0.86, w * 0.14, w * 0.08, Color::hex("#FFD45C"));
        MangaMarks::sparkle(canvas, w * 0.13, w * 0.24, w * 0.05, Color::hex("#FFB3C8"));
    }
}

void paintCard(Canvas& canvas, const ArtContext& context, const SubjectTable::Row& row,
               const CardStyle& style, bool key) {
    double w = canvas.width(), pad = w * 0.06, r = w * 0.16;
    // The same card shape serves three times: lowered by 0.02 w as a shadow, filled from light to
    // full colour, and stroked last so the edge lies over the fill.
    canvas.roundRect(pad, pad + w * 0.02, w - 2 * pad, w - 2 * pad, r);
    canvas.fill(Color::hex("#5A3A2A").withAlpha(0.15));
    canvas.roundRect(pad, pad, w - 2 * pad, w - 2 * pad, r);
    canvas.fillVertical(pad, style.back.lighter(0.5), w - pad, style.back);
    canvas.roundRect(pad, pad, w - 2 * pad, w - 2 * pad, r);
    canvas.stroke(style.edge, std::max(1.5, w * 0.035));
    ThingPainter::instance().paint(canvas, context.text, row.subject, row.tint, w * 0.1, w * 0.09,
                                   w * 0.8);
    if (key) {
        MangaMarks::sparkle(canvas, w * 0.8, w * 0.2, w * 0.08, Color::hex("#FFD45C"));
        MangaMarks::sparkle(canvas, w * 0.2, w * 0.78, w * 0.06, Color::hex("#FFD45C"));
    }
}

void paintPhoto(Canvas& canvas, const ArtContext& context, const MemoryArt::Memory& memory) {
    double w = canvas.width();
    canvas.save();
    // Moving the middle to the origin, turning and moving back tilts the photo about its own
    // centre, by about 3.4 degrees. save and restore keep the tilt from reaching later drawing.
    canvas.translate(w / 2, w / 2);
    canvas.rotate(-0.06);
    canvas.translate(-w / 2, -w / 2);
    double x = w * 0.1, y = w * 0.08, side = w * 0.8;
    canvas.rect(x + w * 0.02, y + w * 0.03, side, side * 1.08);
    canvas.fill(Color::hex("#5A3A2A").withAlpha(0.2));
    canvas.rect(x, y, side, side * 1.08);
    // The minimum keeps the edge visible on small pictures: at 56 pixels 0.01 w would be 0.56, so
    // 1 is used; at 160 it is 1.6.
    canvas.fillOutlined(Color::hex("#FFFDF6"), Color::hex("#D8CFBA"), std::max(1.0, w * 0.01));
    // The picture is 0.688 w wide and 0.624 w high, with 0.056 w of paper at the sides and top and
    // 0.184 w below.
    MemoryArt::paint(canvas, context, memory, x + side * 0.07, y + side * 0.07, side * 0.86,
                     side * 0.78);
    canvas.restore();
}

std::string firstWord(const std::string& text) {
    // Without a space, find gives npos and the whole text is returned; a leading space gives an
    // empty word.
    return text.substr(0, text.find(' '));
}

}  // namespace

std::string ThingArt::itemName(int row) const {
    // The text key counts rows from 0 while the picture name counts from 1, so row 0 names the
    // picture numbered 1. An empty text falls back to the first word of COMMENT.
    std::string name = context_.data.text("ITEMNAME" + twoDigits(row));
    return name.empty() ? firstWord(context_.data.items[row].COMMENT) : name;
}

std::string ThingArt::collectionName(int row) const {
    std::string name = context_.data.text("COLLECTION_NAME" + twoDigits(row));
    return name.empty() ? firstWord(context_.data.collections[row].COMMENT) : name;
}

void ThingArt::addTo(Catalog& catalog) const {
    addItems(catalog);
    addCollections(catalog);
    addQuestions(catalog);
}

void ThingArt::addItems(Catalog& catalog) const {
    const ArtContext& context = context_;
    const SubjectTable& subjects = context_.params.itemSubjects();
    for (int row = 0; row < static_cast<int>(context_.data.items.size()); ++row) {
        std::string name = itemName(row);
        const SubjectTable::Row* found = subjects.find(name);
        bool secret = context_.data.items[row].TYPE == "SECRET";
        PictureJob job;
        job.name = "item" + twoDigits(row + 1);
        job.width = job.height = 128;
        job.sheet = "items";
        job.caption = name;
        if (found && found->subject != "photo") {
            // Copied, so the job does not depend on the pointer into the table.
            SubjectTable::Row subject = *found;
            job.recipe =
                "item " + subject.subject + " " + subject.tint.recipe() + (secret ? " secret" : "");
            job.paint = [&context, subject, secret](Canvas& canvas) {
                paintItem(canvas, context, subject, secret);
            };
        } else {
            std::cerr << "artgen: warning: " << job.name << " (" << name << "): no subject in "
                      << subjects.file() << "\n";
            job.recipe = "question card";
            job.paint = [&context](Canvas& canvas) { paintQuestion(canvas, context); };
        }
        catalog.add(std::move(job));
    }
}

void ThingArt::addCollections(Catalog& catalog) const {
    const ArtContext& context = context_;
    const SubjectTable& subjects = context_.params.entrySubjects();
    PlaceScenes scenes(context_);
    for (int row = 0; row < static_cast<int>(context_.data.collections.size()); ++row) {
        const auto& entry = context_.data.collections[row];
        std::string name = collectionName(row);
        const SubjectTable::Row* found = subjects.find(name);
        if (!found) {
            std::cerr << "artgen: warning: collection" << twoDigits(row + 1) << " (" << name
                      << "): no subject in " << subjects.file() << "\n";
        }
        CardStyle style = styleOf(entry.TYPE, entry.SUBTYPE);
        bool key = entry.SUBTYPE == "KEY";
        bool photo = found && found->subject == "photo";
        // A photo is a snapshot of the moment its words name.
        MemoryArt::Memory memory;
        if (photo) {
            // The comment is added even when the name is there, so either can supply the place,
            // the hour and the subjects.
            std::string words =
                context_.data.text("COLLECTION_NAME" + twoDigits(row)) + " " + entry.COMMENT;
            memory.scene = scenes.forName(words);
            // Without a time word the light that forName chose stays.
            if (const auto* time = context_.params.times().first(words)) {
                memory.scene.time = timeOfDayFrom(time->values[0]);
            }
            for (const auto* subject : context_.params.subjects().find(words, 2)) {
                if (subject->values[0] != "📷") memory.subjects.push_back(subject->values[0]);
            }
        }
        // Both sizes are built from the same scene, style and subject, so the large and small
        // pictures match.
        for (auto [prefix, size] :
             {std::pair{"collection", 160}, std::pair{"collectionSmall", 56}}) {
            PictureJob job;
            job.name = prefix + twoDigits(row + 1);
            job.width = job.height = size;
            job.sheet = "entries";
            job.caption = name;
            if (photo) {
                job.recipe = "photo " + memory.recipe();
                job.paint = [&context, memory](Canvas& canvas) {
                    paintPhoto(canvas, context, memory);
                };
            } else if (found) {
                SubjectTable::Row subject = *found;
                // The card colours and the key mark are part of the recipe, because they follow
                // the entry's type and can change while the subject stays the same.
                job.recipe = "card " + subject.subject + " " + subject.tint.recipe() +
                             style.back.text() + style.edge.text() + (key ? " key" : "");
                job.paint = [&context, subject, style, key](Canvas& canvas) {
                    paintCard(canvas, context, subject, style, key);
                };
            } else {
                job.recipe = "question card";
                job.paint = [&context](Canvas& canvas) { paintQuestion(canvas, context); };
            }
            catalog.add(std::move(job));
        }
    }
}

void ThingArt::addQuestions(Catalog& catalog) const {
    const ArtContext& context = context_;
    // The two sizes match the large and small entry pictures, so a card can take the place of
    // either.
    for (auto [name, size] :
         {std::pair{"question", 160}, std::pair{"collectionSmallQuestion", 56}}) {
        PictureJob job;
        job.name = name;
        job.width = job.height = size;
        job.recipe = "question card";
        job.sheet = "entries";
        job.caption = "？";
        job.paint = [&context](Canvas& canvas) { paintQuestion(canvas, context); };
        catalog.add(std::move(job));
    }
}

}  // namespace artgen
