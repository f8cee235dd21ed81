#pragma once
// What the frame announces to the screens: they subscribe, the frame raises.

#include "core/Signal.h"

struct GameEvents {
    // The coins, tickets or magical clocks held changed, or the header is to
    // show them again.
    static inline Signal currencyChanged;
    // The lottery tickets held changed: the counter re-evaluates its comment.
    static inline Signal lotteryTicketsChanged;
    // Something new is to be marked on the icon bar.
    static inline Signal newMarkChanged;
};
