#pragma once
// The keys the game listens to. Escape is the device's back key; F1 opens
// the development menu.

namespace engine {

enum class KeyCode { Escape, Return, Space, Backspace, F1 };

inline constexpr int kKeyCodeCount = 5;

}  // namespace engine
