#pragma once
// Pointer and key state of the current frame, and the injection interface
// the back ends use to feed it.
//
// The pointer is the mouse or the first touch. Positions are screen pixels
// with the origin at the lower-left corner and y up (the window back end
// flips the platform's y). Injected events are queued and applied in the
// input step of the next frame, at most one press or release per frame and
// no move after it in the same frame, so a press, moves and a release
// injected together give a down frame, then a frame that moves and releases,
// and nothing is lost.

#include "engine/KeyCode.h"
#include "engine/Vector2.h"

namespace engine {

class Input {
  public:
    // Mouse button 0 is the pointer; other buttons never report.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // The pointer in design units (world space of the UI camera).
    static Vector2 pointerWorldPosition();
    static int touchCount();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The key was released this frame and no one took the release before:
    // the first caller in a frame gets true, every later one false, so one
    // press is answered once whatever order the handlers update in.
    static bool TakeKeyUp(KeyCode key);

    // Only the first touch counts either way; kept for the game's setting.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    // Injection, from the window back end or the headless runner.
    static void InjectPointerDown(Vector2 screen);
    static void InjectPointerMove(Vector2 screen);
    static void InjectPointerUp(Vector2 screen);
    // The same at a design-canvas point, converted through the UI camera.
    static void InjectPointerDownAt(Vector2 design);
    static void InjectPointerMoveAt(Vector2 design);
    static void InjectPointerUpAt(Vector2 design);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // Whether injected events are still waiting for a frame.
    static bool hasPendingEvents();

    // Used by the runtime: applies the queue for this frame.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
