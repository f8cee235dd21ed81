/*
 * Imitates a texture's offset and scale by resizing and moving a child picture. Jitter draws new
 * values into the two mainTexture fields and ShowTexture turns them into the child's size and
 * position; Update repeats this whenever span seconds have built up.
 */
#include "visitors/RandomUV.h"

#include "core/DataError.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

void RandomUV::Start() {
    Jitter();
}

void RandomUV::Update() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ < span) return;
    // The remainder is dropped, so a long frame gives one jitter, not several.
    elapsed_ = 0.0f;
    Jitter();
}

void RandomUV::Jitter() {
    // With rates of 1 the offset is at most zoom, so offset plus scale stays within 1 and the
    // window does not look past the picture's edge.
    mainTextureOffset = {engine::Random::Range(0.0f, zoom) * xrate,
                         engine::Random::Range(0.0f, zoom) * yrate};
    mainTextureScale = {1.0f - zoom, 1.0f - zoom};
    ShowTexture();
}

// Texture coordinates (u, v) to (u + su, v + sv) fill the window: the
// picture is 1 / s times the window and its corner at u of its own size
// sits on the window's corner.
void RandomUV::ShowTexture() {
    if (transform()->childCount() == 0) {
        throw DataError("RandomUV on " + gameObject()->path() + " has no picture below it");
    }
    // A zoom of 1 gives scale 0, which the division below cannot take.
    if (mainTextureScale.x <= 0.0f || mainTextureScale.y <= 0.0f) {
        throw DataError("RandomUV on " + gameObject()->path() + ": zoom must stay below 1");
    }
    engine::Transform* picture = transform()->GetChild(0);
    const engine::Vector2 window = transform()->sizeDelta();
    const engine::Vector2 size{window.x / mainTextureScale.x, window.y / mainTextureScale.y};
    picture->SetSizeDelta(size);
    const engine::Rect area = transform()->rect();
    const engine::Vector2 pivot = picture->pivot();
    // For a window 100 wide, scale 0.8 and offset 0.1, the picture is 125 wide and its left edge
    // lies 12.5 left of the window's. The pivot term turns that edge into the position of the
    // picture's pivot.
    picture->SetLocalPosition({area.xMin() - mainTextureOffset.x * size.x + pivot.x * size.x,
                               area.yMin() - mainTextureOffset.y * size.y + pivot.y * size.y,
                               picture->localPosition().z});
}

void RandomUV::ReadFields(engine::ComponentReader& reader) {
    span = reader.Float("span", span);
    zoom = reader.Float("zoom", zoom);
    xrate = reader.Float("xrate", xrate);
    yrate = reader.Float("yrate", yrate);
}
