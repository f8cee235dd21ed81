/*
 * Answers which size, outline width and colour the template gives for a type, using the type's
 * number as the position in a list. ReadFields fills those lists from scene data, and their
 * lengths are not compared with the enumerations there. A list that is too short therefore shows
 * up only when a missing entry is asked for, as a DataError from Entry.
 */
#include "core/TemplateFontReference.h"

#include <nlohmann/json.hpp>

#include "core/DataError.h"
#include "engine/ComponentReader.h"

namespace {

template <class T, class Type>
const T& Entry(const std::vector<T>& list, Type type, const char* what) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(list.size())) {
        throw DataError(std::string("TemplateFontReference: no ") + what + " " +
                        std::to_string(index));
    }
    return list[index];
}

// "#RRGGBB" / "#RRGGBBAA" or [r, g, b(, a)] in 0-1.
std::optional<engine::Color> ColorOf(const nlohmann::json& value) {
    // The numbers are taken as they are, without clamping to 0-1; a missing fourth one means
    // opaque.
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        for (const auto& channel : value) {
            if (!channel.is_number()) return std::nullopt;
        }
        return engine::Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                             value.size() == 4 ? value[3].get<float>() : 1.0f);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Takes two digits per channel, from just after the '#'. "#FF8000" gives 255, 128 and 0, so
    // about 1.0, 0.502 and 0.0, and alpha keeps its starting 1.0.
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const std::string pair = text.substr(i, 2);
        // std::stoi alone would accept a sign or leading space, as in "+F", and would throw on
        // text without digits.
        if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        channels[c] = static_cast<float>(std::stoi(pair, nullptr, 16)) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

int TemplateFontReference::GetFontSize(FontSizeType type) const {
    return Entry(parameter.fontSize, type, "font size");
}

float TemplateFontReference::GetOutlineSize(OutlineType type) const {
    return Entry(parameter.outlineSize, type, "outline width");
}

engine::Color TemplateFontReference::GetFontColor(ColorType type) const {
    return Entry(parameter.colorType, type, "colour");
}

void TemplateFontReference::ReadFields(engine::ComponentReader& reader) {
    UniqueObject::ReadFields(reader);
    parameter.fontData = reader.String("fontData", parameter.fontData);
    // An absent list leaves the current one in place.
    if (reader.Has("fontSize")) parameter.fontSize = reader.Ints("fontSize");
    if (reader.Has("outlineSize")) parameter.outlineSize = reader.Floats("outlineSize");
    const nlohmann::json& colors = reader.Raw("colorType");
    if (colors.is_null()) return;
    if (!colors.is_array()) {
        reader.Error("colorType must be a list of colours");
        return;
    }
    // Collected apart from the parameter, so one bad entry keeps the whole earlier list instead of
    // leaving half a new one.
    std::vector<engine::Color> parsed;
    for (const auto& value : colors) {
        std::optional<engine::Color> color = ColorOf(value);
        if (!color) {
            reader.Error("colorType holds " + value.dump() + ", not a colour");
            return;
        }
        parsed.push_back(*color);
    }
    parameter.colorType = std::move(parsed);
}
