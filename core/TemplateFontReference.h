#pragma once
// The one font template of the game: the font, six sizes, four outline
// widths and seven colours, chosen by the labels' TemplateFontSetting.

#include <string>
#include <vector>

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Color.h"

enum class FontSizeType {
    Default = 0,
    VerySmall = 1,
    Small = 2,
    Normal = 3,
    Large = 4,
    VeryLarge = 5,
    Max = 6
};
enum class OutlineType { Default = 0, None = 1, Normal = 2, Large = 3, Max = 4 };
enum class ColorType {
    Default = 0,
    Black = 1,
    White = 2,
    Blue = 3,
    Red = 4,
    Yellow = 5,
    Orange = 6,
    Max = 7
};

// The template's values (scene data of TemplateFontReference).
struct TemplateFontParameter {
    std::string fontData;                  // a font the back end knows; empty = its default
    std::vector<int> fontSize;             // by FontSizeType
    std::vector<float> outlineSize;        // by OutlineType
    std::vector<engine::Color> colorType;  // by ColorType
};

class TemplateFontReference
    : public engine::Cloneable<TemplateFontReference, UniqueObject<TemplateFontReference>> {
  public:
    const std::string& GetFontData() const { return parameter.fontData; }
    // A type the template has no entry for is a DataError.
    int GetFontSize(FontSizeType type) const;
    float GetOutlineSize(OutlineType type) const;
    engine::Color GetFontColor(ColorType type) const;

    void ReadFields(engine::ComponentReader& reader) override;

    TemplateFontParameter parameter;

  protected:
    void OnAwake() override {}
};
