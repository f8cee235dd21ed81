#pragma once
// What the development tools can do to a running game, shared by the debug
// menu and the script runner's `debug` command: set the day and the time of
// day, add coins, tickets and clocks, unlock the cast or the places, grant
// items and collection entries, mark conversations seen, send the grandchild
// out or call him back, jump to tonight or to an ending, the time settings,
// the overlay and a copy of the state in a save file of its own.
//
// Every action goes through the managers' own operations and is logged.
// Only a development start (--dev) has them; elsewhere, and for a wrong
// argument or an action the game refuses, Run throws DebugActionError with
// a message that says why.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"

class DebugActionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DebugActions {
  public:
    static constexpr int kGoodEnding = 0;
    static constexpr int kNormalEnding = 1;

    // Plays the ending of a kind (kGoodEnding, kNormalEnding) at once on the
    // ending screen; a scene without it makes the action an error.
    static void PlayOnEndingScreen(int kind);
    // Tests plug it to see which ending the action asks for.
    static inline Slot<void(int kind)> playEnding{[](int kind) { PlayOnEndingScreen(kind); }};

    // The tools exist in this start.
    static bool Enabled();

    // Runs one action: its name and arguments ("day", "31"). Returns a line
    // saying what it did.
    static std::string Run(const std::vector<std::string>& words);
    // Each action's usage and what it does.
    static const std::vector<std::pair<std::string, std::string>>& Help();

    // Where the menu's save button writes: beside the game's save, named by
    // the wall clock.
    static std::filesystem::path DefaultWritePath();
};
