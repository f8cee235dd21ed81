#pragma once
// A UTF-8 label laid out in its object's rectangle. With rich text on, the
// <color=#RRGGBB[AA]>...</color> tags colour parts of it. Measuring (the
// preferred size) is done by the window back end through a hook, since only
// it knows the fonts.

#include <functional>
#include <string>

#include "engine/Cloneable.h"
#include "engine/Graphic.h"
#include "engine/TextAnchor.h"
#include "engine/Vector2.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Cloneable<Text, Graphic> {
  public:
    // Measures text laid out at a width: (preferred width, preferred height).
    using Measurer = std::function<Vector2(const Text& text, float width)>;
    static void SetMeasurer(Measurer measurer);

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    // A font name the back end knows; empty = the default Japanese font.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on) { richText_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    // Wrap at the rectangle's width (otherwise lines run on).
    bool wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    // Outline around the glyphs; width 0 = none.
    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c) { outlineColor_ = c; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float width) { outlineWidth_ = width; }

    // Through the measuring hook; 0 without one.
    float preferredHeight() const;
    float preferredWidth() const;

    void ReadFields(ComponentReader& reader) override;

  private:
    std::string text_;
    std::string font_;
    int fontSize_ = 24;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    bool wrap_ = true;
    Color outlineColor_ = Color::black();
    float outlineWidth_ = 0.0f;
};

}  // namespace engine
