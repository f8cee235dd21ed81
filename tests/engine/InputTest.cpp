// The input queue and the pointer's way through the UI camera.

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

class InputTest : public enginetest::EngineFixture {};

TEST_F(InputTest, InjectedEventsArriveOneChangePerFrameAndNoneIsLost) {
    Input::InjectPointerDownAt({0, 0});
    Input::InjectPointerMoveAt({20, 0});
    Input::InjectPointerUpAt({20, 0});
    Input::InjectKeyDown(KeyCode::Escape);
    Input::InjectKeyUp(KeyCode::Escape);

    struct Frame {
        bool down, held, up, escDown, escUp;
        float x;
    };
    // In the order injected: the press happens where it was pressed; the
    // key waits behind the release, and its own release a frame more.
    const Frame expected[] = {
        {true, true, false, false, false, 0},
        {false, false, true, true, false, 20},
        {false, false, false, false, true, 20},
        {false, false, false, false, false, 20},
    };
    for (const Frame& f : expected) {
        Frames();
        EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
        EXPECT_EQ(Input::GetMouseButton(0), f.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), f.escDown);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), f.escUp);
        EXPECT_NEAR(Input::pointerWorldPosition().x, f.x, 1e-3f);
    }
    EXPECT_FALSE(Input::hasPendingEvents());
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, APointerMapsThroughTheLetterboxedUICamera) {
    // A square window: the design canvas fills a centred column.
    engine::Screen::SetSize(1000, 1000);
    auto* camera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    float width = 1000.0f * 640.0f / 1136.0f / 1000.0f;
    camera->SetRect({(1.0f - width) / 2.0f, 0.0f, width, 1.0f});

    Input::InjectPointerDown({500, 500});
    Frames();
    EXPECT_NEAR(Input::pointerWorldPosition().x, 0.0f, 1e-2f);
    EXPECT_NEAR(Input::pointerWorldPosition().y, 0.0f, 1e-2f);

    // The top-right corner of the design canvas.
    Input::InjectPointerMoveAt({320, 568});
    Frames();
    EXPECT_NEAR(Input::mousePosition().x, 500.0f + 1000.0f * width / 2.0f, 0.05f);
    EXPECT_NEAR(Input::mousePosition().y, 1000.0f, 0.05f);
    EXPECT_NEAR(Input::pointerWorldPosition().x, 320.0f, 0.05f);

    // Moving the camera moves what the pointer lands on.
    camera->transform()->SetLocalPosition({-640, 0, 0});
    EXPECT_NEAR(Input::pointerWorldPosition().x, -320.0f, 0.05f);
}

}  // namespace
