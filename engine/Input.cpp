/*
 * Turns queued pointer and key events into state that stays the same for a whole frame. Injecting
 * only adds to the queue; BeginFrame clears the one-frame flags and applies events in order until
 * one has to wait, which also holds back everything behind it. The queries read that shared state,
 * so they see an injected event only after a later BeginFrame.
 */
#include "engine/Input.h"

#include <array>
#include <deque>

#include "engine/Camera.h"

namespace engine {
namespace {

enum class EventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

// Pointer events use position and key events use key; the other field is just a filler.
struct QueuedEvent {
    EventType type;
    Vector2 position;
    KeyCode key = KeyCode::Escape;
};

// held lasts from press to release, while down, up and taken are cleared at the start of each
// frame.
struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
    bool taken = false;
};

struct InputState {
    std::deque<QueuedEvent> queue;
    bool held = false;
    bool down = false;
    bool up = false;
    Vector2 position;
    std::array<KeyState, kKeyCodeCount> keys;
    bool multiTouch = true;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
InputState& state() {
    static InputState s;
    return s;
}

// The code indexes the array unchecked, so it must be below kKeyCodeCount.
KeyState& key(KeyCode code) {
    return state().keys[static_cast<size_t>(code)];
}

// Applies one queued event; false when it must wait for the next frame: the
// pointer moves no more once it was pressed or released in this frame (the
// press happens where it was pressed), and a key changes once per frame.
bool Apply(const QueuedEvent& e, bool& pointerChanged,
           std::array<bool, kKeyCodeCount>& keyChanged) {
    InputState& s = state();
    switch (e.type) {
        case EventType::PointerMove:
            if (pointerChanged) return false;
            s.position = e.position;
            return true;
        case EventType::PointerDown:
        case EventType::PointerUp: {
            bool press = e.type == EventType::PointerDown;
            if (s.held == press) {  // a repeated press or a stray release
                s.position = e.position;
                return true;
            }
            // A press and release queued together are spread over two frames, so a quick tap shows
            // up as down first and up in the next.
            if (pointerChanged) return false;
            pointerChanged = true;
            s.position = e.position;
            s.held = press;
            (press ? s.down : s.up) = true;
            return true;
        }
        case EventType::KeyDown:
        case EventType::KeyUp: {
            bool press = e.type == EventType::KeyDown;
            KeyState& k = key(e.key);
            // Repeated key-downs of a held key end here: they are used up without setting down
            // again.
            if (k.held == press) return true;
            bool& changed = keyChanged[static_cast<size_t>(e.key)];
            if (changed) return false;
            changed = true;
            k.held = press;
            (press ? k.down : k.up) = true;
            return true;
        }
    }
    return true;
}

void Queue(EventType type, Vector2 position, KeyCode code = KeyCode::Escape) {
    state().queue.push_back({type, position, code});
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && state().down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && state().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && state().up;
}
Vector2 Input::mousePosition() {
    return state().position;
}

Vector2 Input::pointerWorldPosition() {
    return Camera::ui().ScreenToWorldPoint(state().position).xy();
}

// The frame of the release still counts as a touch, so code that checks the count first can still
// see the pointer go up.
int Input::touchCount() {
    return state().held || state().up ? 1 : 0;
}

bool Input::GetKeyDown(KeyCode code) {
    return key(code).down;
}
bool Input::GetKey(KeyCode code) {
    return key(code).held;
}
bool Input::GetKeyUp(KeyCode code) {
    return key(code).up;
}
// Hands a release to one caller per frame: the first gets true, later ones false. GetKeyUp still
// reports it to everybody.
bool Input::TakeKeyUp(KeyCode code) {
    KeyState& k = key(code);
    if (!k.up || k.taken) return false;
    k.taken = true;
    return true;
}

bool Input::multiTouchEnabled() {
    return state().multiTouch;
}
void Input::SetMultiTouchEnabled(bool on) {
    state().multiTouch = on;
}

void Input::InjectPointerDown(Vector2 screen) {
    Queue(EventType::PointerDown, screen);
}
void Input::InjectPointerMove(Vector2 screen) {
    Queue(EventType::PointerMove, screen);
}
void Input::InjectPointerUp(Vector2 screen) {
    Queue(EventType::PointerUp, screen);
}

// Converted when injected, so a camera change before the event is applied does not move it.
void Input::InjectPointerDownAt(Vector2 design) {
    InjectPointerDown(Camera::ui().WorldToScreenPoint(design).xy());
}
void Input::InjectPointerMoveAt(Vector2 design) {
    InjectPointerMove(Camera::ui().WorldToScreenPoint(design).xy());
}
void Input::InjectPointerUpAt(Vector2 design) {
    InjectPointerUp(Camera::ui().WorldToScreenPoint(design).xy());
}

void Input::InjectKeyDown(KeyCode code) {
    Queue(EventType::KeyDown, {}, code);
}
void Input::InjectKeyUp(KeyCode code) {
    Queue(EventType::KeyUp, {}, code);
}

bool Input::hasPendingEvents() {
    return !state().queue.empty();
}

// Call once per frame, before anything reads the input; a second call would wipe the one-frame
// flags.
void Input::BeginFrame() {
    InputState& s = state();
    s.down = s.up = false;
    for (KeyState& k : s.keys) k.down = k.up = k.taken = false;
    bool pointerChanged = false;
    std::array<bool, kKeyCodeCount> keyChanged{};
    while (!s.queue.empty()) {
        // With down, move and up queued, the first frame applies the down and stops at the move;
        // the next applies both the move and the up.
        if (!Apply(s.queue.front(), pointerChanged, keyChanged)) break;
        s.queue.pop_front();
    }
}

// Drops waiting events and held buttons without reporting a release. Only the multi-touch setting
// is carried over.
void Input::Reset() {
    bool multiTouch = state().multiTouch;
    state() = InputState{};
    state().multiTouch = multiTouch;
}

}  // namespace engine
