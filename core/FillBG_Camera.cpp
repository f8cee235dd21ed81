/*
 * Sizes the camera on its own object, once, from the screen's height.
 */
#include "core/FillBG_Camera.h"

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

void FillBG_Camera::Start() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Debug::LogError("FillBG_Camera: no camera on " + gameObject()->path());
        return;
    }
    // Orthographic size is half the visible height: 1920 pixels give 960.
    camera->SetOrthographicSize(static_cast<float>(engine::Screen::height()) * 0.5f);
}
