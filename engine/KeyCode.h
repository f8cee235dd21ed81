#pragma once
// The keys the game listens to. Escape is the device's back key.

namespace engine {

enum class KeyCode { Escape, Return, Space, Backspace };

inline constexpr int kKeyCodeCount = 4;

}  // namespace engine
