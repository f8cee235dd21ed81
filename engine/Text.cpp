/*
 * Loads a label's serialized fields and computes its preferred size through one process-wide
 * measuring callback. Nothing is cached: asking for both height and width measures the text twice.
 */
#include "engine/Text.h"

#include "engine/ComponentReader.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

Text::Measurer& measurer() {
    static Text::Measurer m;
    return m;
}

Vector2 Measure(const Text& text) {
    if (!measurer() || !text.transform()) return Vector2::zero();
    // Width 0 tells the measurer not to wrap; with wrap on, a sizeDelta().x of 200 is passed as
    // 200.
    float width = text.wrap() ? text.transform()->sizeDelta().x : 0.0f;
    return measurer()(text, width);
}

}  // namespace

void Text::SetMeasurer(Measurer m) {
    measurer() = std::move(m);
}

float Text::preferredHeight() const {
    return Measure(*this).y;
}

float Text::preferredWidth() const {
    return Measure(*this).x;
}

void Text::ReadFields(ComponentReader& reader) {
    Graphic::ReadFields(reader);
    text_ = reader.String("text", text_);
    font_ = reader.String("font", font_);
    fontSize_ = reader.Int("fontSize", fontSize_);
    // Read with an empty default, so a missing style keeps fontStyle_. An unknown name is reported
    // and leaves it unchanged too.
    std::string style = reader.String("fontStyle", "");
    if (style == "Bold")
        fontStyle_ = FontStyle::Bold;
    else if (style == "Italic")
        fontStyle_ = FontStyle::Italic;
    else if (style == "BoldAndItalic")
        fontStyle_ = FontStyle::BoldAndItalic;
    else if (style == "Normal")
        fontStyle_ = FontStyle::Normal;
    else if (!style.empty())
        reader.Error("unknown fontStyle \"" + style + "\"");
    // Presence is tested first, so an alignment that is given but empty is still looked up, unlike
    // an empty fontStyle.
    if (reader.Has("alignment")) {
        std::string name = reader.String("alignment", "");
        if (auto anchor = TextAnchorFromName(name))
            alignment_ = *anchor;
        else
            reader.Error("unknown alignment \"" + name + "\"");
    }
    richText_ = reader.Bool("richText", richText_);
    lineSpacing_ = reader.Float("lineSpacing", lineSpacing_);
    wrap_ = reader.Bool("wrap", wrap_);
    outlineColor_ = reader.ColorValue("outlineColor", outlineColor_);
    outlineWidth_ = reader.Float("outlineWidth", outlineWidth_);
}

}  // namespace engine
