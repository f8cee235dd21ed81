/*
 * Sets the camera's z in Start from its field of view, leaving x and y alone.
 */
#include "core/cameraViewAdjust.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

float cameraViewAdjust::DistanceFor(float fieldOfViewDegrees) {
    // The factor turns degrees into radians. At 90 degrees this is 8 / tan(45°) = 8, so z is -8.
    return -(0.5f * kViewHeight / std::tan(fieldOfViewDegrees * 0.5f * 0.017453292f));
}

void cameraViewAdjust::Start() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Debug::LogError("cameraViewAdjust: no camera on " + gameObject()->path());
        return;
    }
    engine::Vector3 position = transform()->position();
    position.z = DistanceFor(camera->fieldOfView());
    transform()->SetPosition(position);
}
