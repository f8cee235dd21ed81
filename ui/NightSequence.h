#pragma once
// A night is played by two parts of the screen layer together: the night
// screen darkens the shop and animates the clock, the result sequence shows
// the night's memories and conversations in its own windows, then the night
// screen turns the clock on to the next date or hands over to the ending.
// Each part plugs its half when its component wakes; an empty half answers
// as a scene without it would.

#include "core/Hooks.h"

struct NightSequence {
    // The night has begun: the result sequence is marked running, as a night.
    static inline Slot<void()> resultsBegin{[] {}};
    // The night's results are over before the last day: the clock turns on.
    static inline Slot<void()> closeBlackOut{[] {}};
    // The night animation is over: the result sequence presents the night's
    // first memory or conversation, or, with nothing to show, ends the night
    // results at once. Without a result sequence the night has nothing to show.
    static inline Slot<void()> presentResults{[] { closeBlackOut(); }};
    // The night's results are over on the last day: the ending follows.
    static inline Slot<void()> setEnding{[] {}};
    // The tap that ends the night: the result sequence is finished.
    static inline Slot<void()> resultsFinish{[] {}};
};
