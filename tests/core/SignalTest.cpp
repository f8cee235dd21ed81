/*
 * Checks the lifetime rules between a signal and its subscriptions. Subscribe returns an object
 * that owns the listener, and Raise calls the listeners still owned, in the order they were added.
 * Dropping, copying or moving that object decides who is heard, even during a Raise or after the
 * signal is gone.
 */
#include "core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Signal, AListenerLivesExactlyAsLongAsItsSubscription) {
    Signal signal;
    std::vector<std::string> heard;
    Signal::Subscription a = signal.Subscribe([&] { heard.push_back("a"); });
    {
        Signal::Subscription b = signal.Subscribe([&] { heard.push_back("b"); });
        signal.Raise();
    }
    signal.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a"}));
    // Ending a subscription by hand works like leaving its scope.
    a.Reset();
    signal.Raise();
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(signal.listenerCount(), 0);
}

TEST(Signal, ACopiedSubscriptionIsEmptyAndAMovedOneKeepsTheListener) {
    Signal signal;
    int heard = 0;
    Signal::Subscription original = signal.Subscribe([&] { ++heard; });
    // A cloned component copies its members: the copy must not hear for it.
    Signal::Subscription copy = original;
    EXPECT_FALSE(copy.active());
    copy = original;
    EXPECT_FALSE(copy.active());
    Signal::Subscription moved = std::move(original);
    EXPECT_TRUE(moved.active());
    signal.Raise();
    EXPECT_EQ(heard, 1);
    { Signal::Subscription dropped = std::move(moved); }
    // The moved subscription died in the braces above, so the count stays at 1.
    signal.Raise();
    EXPECT_EQ(heard, 1);
}

TEST(Signal, ListenersDroppedWhileItRunsAreNotCalledAndNewOnesWaitForTheNextTime) {
    Signal signal;
    std::vector<std::string> heard;
    std::optional<Signal::Subscription> later;
    std::optional<Signal::Subscription> added;
    Signal::Subscription first = signal.Subscribe([&] {
        heard.push_back("first");
        // Runs before the turn of later, which must then be skipped in the same Raise.
        later.reset();
        if (!added) added = signal.Subscribe([&] { heard.push_back("added"); });
    });
    later = signal.Subscribe([&] { heard.push_back("later"); });
    signal.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    signal.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(Signal, ASubscriptionMayOutliveItsSignal) {
    Signal::Subscription kept;
    {
        auto signal = std::make_unique<Signal>();
        kept = signal->Subscribe([] {});
    }
    EXPECT_FALSE(kept.active());
    // Resetting after the signal's end must do nothing.
    kept.Reset();
}

}  // namespace
