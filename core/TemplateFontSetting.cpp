/*
 * Applies the font template to the Text of the same object when the label is first enabled.
 * ReadFields supplies the types to look up in TemplateFontReference, so it has to run before that.
 * Default for size, colour or outline means the Text keeps its own value.
 */
#include "core/TemplateFontSetting.h"

#include "core/DataError.h"
#include "core/LocalizeManager.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"

void TemplateFontSetting::OnEnable() {
    // Initialize does not test the flag itself; this check keeps later enables from overwriting
    // changes made to the label since.
    if (!isInitialize) Initialize();
}

void TemplateFontSetting::Initialize() {
    engine::Text* text = GetComponent<engine::Text>();
    // Thrown before the flag is set, so a label without a Text reports it again at the next
    // enable.
    if (!text) throw DataError("TemplateFontSetting on " + gameObject()->path() + " has no Text");
    isInitialize = true;  // once, even if a step below fails
    const TemplateFontReference& font = TemplateFontReference::instance();
    text->SetFont(font.GetFontData());
    if (sizeType != FontSizeType::Default) text->SetFontSize(font.GetFontSize(sizeType));
    if (colorType != ColorType::Default) text->SetColor(font.GetFontColor(colorType));
    text->SetFontStyle(style);
    text->SetSupportRichText(!isDisableRichText);
    if (outlineType != OutlineType::Default) {
        const float width = font.GetOutlineSize(outlineType);
        // A template width of 0 leaves the Text's outline untouched rather than setting it to 0.
        if (width != 0.0f) text->SetOutlineWidth(width);
    }
    LocalizeManager& texts = LocalizeManager::instance();
    // The label's text serves as the key; text that is no key stays as written.
    if (texts.IsContain(text->text())) text->SetText(texts.GetString(text->text()));
}

namespace {

// An enumeration field of the scene; a value out of range is reported and ignored.
template <class Enum>
Enum EnumField(engine::ComponentReader& reader, const char* key, Enum current, int count) {
    const int value = reader.Int(key, static_cast<int>(current));
    // The count itself is out of range: with FontSizeType::Max = 6, values 0 to 5 pass.
    if (value >= 0 && value < count) return static_cast<Enum>(value);
    reader.Error(std::string(key) + " " + std::to_string(value) + " is out of range");
    return current;
}

}  // namespace

void TemplateFontSetting::ReadFields(engine::ComponentReader& reader) {
    sizeType = EnumField(reader, "sizeType", sizeType, static_cast<int>(FontSizeType::Max));
    outlineType = EnumField(reader, "outlineType", outlineType, static_cast<int>(OutlineType::Max));
    colorType = EnumField(reader, "colorType", colorType, static_cast<int>(ColorType::Max));
    style = EnumField(reader, "style", style, 4);
    isDisableRichText = reader.Bool("isDisableRichText", isDisableRichText);
}
