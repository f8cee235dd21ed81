#pragma once
// On a label: takes the font template's font, size, colour and outline the
// first time the label is shown, and replaces a text that is a key of the
// localized texts by its text.

#include "core/TemplateFontReference.h"
#include "engine/Cloneable.h"
#include "engine/Text.h"

class TemplateFontSetting : public engine::Cloneable<TemplateFontSetting> {
  public:
    // Applies the template now (once).
    void Initialize();

    void ReadFields(engine::ComponentReader& reader) override;

    FontSizeType sizeType = FontSizeType::Default;
    OutlineType outlineType = OutlineType::Default;
    ColorType colorType = ColorType::Default;
    engine::FontStyle style = engine::FontStyle::Normal;
    bool isDisableRichText = false;
    bool isInitialize = false;

  protected:
    void OnEnable() override;
};
