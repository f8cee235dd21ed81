/*
 * Narrows a camera's viewport so that the design area keeps its proportions. ReadFields takes the
 * base size and alignment from the scene entry; Start passes them with the screen's size to
 * FitViewport, which touches no state, and sets the result on the camera of the same object.
 */
#include "core/Aspect.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

engine::Rect Aspect::FitViewport(float screenWidth, float screenHeight, float baseWidth,
                                 float baseHeight, ALIGN align, engine::Rect current) {
    // Keeps the divisions below from dividing by zero.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f || baseWidth <= 0.0f || baseHeight <= 0.0f)
        return current;
    // Both ratios are height over width. The 640 x 1136 design gives 1.775; on a 1000 x 1000
    // screen (1.0) the width becomes 0.563, centred at x 0.218.
    const float target = baseHeight / baseWidth;
    const float screen = screenHeight / screenWidth;
    if (target > screen) {
        // The screen is wider than the design: bars left and right.
        const float width = screen / target;
        switch (align) {
            case ALIGN::CENTER:
                return {(1.0f - width) * 0.5f, 0.0f, width, 1.0f};
            case ALIGN::LEFT:
                return {0.0f, 0.0f, width, 1.0f};
            case ALIGN::RIGTH:
                return {1.0f - width, 0.0f, width, 1.0f};
            case ALIGN::UP:
            case ALIGN::DOWN:
                return current;
        }
    } else {
        // Equal ratios also come here and give height 1, the full screen. On a 640 x 1280 screen
        // the height is 1.775 / 2 = 0.8875, centred at y 0.056.
        const float height = target / screen;
        switch (align) {
            case ALIGN::CENTER:
                return {0.0f, (1.0f - height) * 0.5f, 1.0f, height};
            case ALIGN::UP:
                return {0.0f, 1.0f - height, 1.0f, height};
            case ALIGN::DOWN:
                return {0.0f, 0.0f, 1.0f, height};
            case ALIGN::LEFT:
            case ALIGN::RIGTH:
                return current;
        }
    }
    return current;
}

void Aspect::Start() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Debug::LogError("Aspect: no camera on " + gameObject()->path());
        return;
    }
    camera->SetRect(FitViewport(static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height()), baseWidth, baseHeight,
                                screenAligh, camera->rect()));
}

void Aspect::ReadFields(engine::ComponentReader& reader) {
    baseWidth = reader.Float("baseWidth", baseWidth);
    baseHeight = reader.Float("baseHeight", baseHeight);
    if (!reader.Has("screenAligh")) return;
    // The order must follow the values of ALIGN, as the index found is cast to it.
    static constexpr std::array<std::string_view, 5> kNames = {"CENTER", "UP", "DOWN", "LEFT",
                                                               "RIGTH"};
    // Stays -1 for an unknown name, which ends in the error below and leaves the alignment as it
    // was.
    int value = -1;
    if (reader.Raw("screenAligh").is_string()) {
        std::string name = reader.String("screenAligh", "");
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (name == kNames[i]) value = static_cast<int>(i);
    } else {
        value = reader.Int("screenAligh", -1);
    }
    if (value >= 0 && value < static_cast<int>(kNames.size()))
        screenAligh = static_cast<ALIGN>(value);
    else
        reader.Error("screenAligh must be 0-4 or CENTER, UP, DOWN, LEFT, RIGTH");
}
