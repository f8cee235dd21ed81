// The reminders as the desktop keeps them: six by tag when the game goes
// away, none with the option off (while the old ones are still cancelled),
// a reminder of 0 seconds only cancelled, one per tag however often the
// game goes away, and the ones due during a stay in the background shown
// with the game's name as their title.

#include <gtest/gtest.h>
#include <libnotify/notify.h>

#include <cstdlib>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "services/DesktopNotificationCenter.h"
#include "services/LocalNotification.h"
#include "support/GameHarness.h"

namespace {

class Reminders : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Launch()); }

    const DesktopNotificationCenter& Center() const { return DesktopNotificationCenter::Shared(); }
    Vamel::LocalNotification& Wrapper() const {
        return *engine::GameObject::FindObjectOfType<Vamel::LocalNotification>(true);
    }

    GameHarness game;
};

TEST_F(Reminders, GoingAwayTwiceLeavesOneReminderPerTag) {
    for (int round = 0; round < 2; ++round) {
        engine::Application::NotifyPause(true);
        ASSERT_EQ(Center().pending().size(), 6u);
        engine::Application::NotifyPause(false);
    }
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(true);
    EXPECT_EQ(Center().pending().size(), 6u);
    EXPECT_EQ(Center().pending().at(0).message, "店先がにぎやかだよ。のぞいてみよう。");
    EXPECT_EQ(Center().pending().at(5).title, "みせさきの夏");
    EXPECT_EQ(Center().channels().count("通知用のチャンネル"), 1u);
}

TEST_F(Reminders, WithTheOptionOffNothingIsScheduledButOldOnesAreCancelled) {
    ASSERT_TRUE(game.Quit());  // scheduled while the option was on
    ASSERT_EQ(Center().pending().size(), 6u);
    game.store().SetString("isPushNotifySend", "False");
    ASSERT_TRUE(game.Launch());
    EXPECT_TRUE(Center().pending().empty());
    ASSERT_TRUE(game.Away(60));
    EXPECT_TRUE(Center().pending().empty());
    int adds = 0;
    for (const auto& request : Wrapper().requests())
        adds += request.kind == Vamel::LocalNotification::Request::Kind::Add;
    EXPECT_EQ(adds, 0);
}

TEST_F(Reminders, ZeroSecondsIsOnlyACancel) {
    Vamel::LocalNotification& reminders = Wrapper();
    reminders.addLocalNotification("now", 3, 100);
    ASSERT_EQ(Center().pending().count(3), 1u);
    const size_t before = reminders.requests().size();
    reminders.addLocalNotification("never", 3, 0);
    EXPECT_EQ(Center().pending().count(3), 0u);
    ASSERT_EQ(reminders.requests().size(), before + 1);
    EXPECT_EQ(reminders.requests().back().kind, Vamel::LocalNotification::Request::Kind::Cancel);
}

TEST_F(Reminders, RemindersDueInTheBackgroundAreShownAndThoseOfAClosedGameAreNot) {
    // Two hours and a minute away: the hour's reminder and the day's end.
    ASSERT_TRUE(game.Away(7260));
    ASSERT_EQ(Center().shown().size(), 2u);
    EXPECT_EQ(Center().shown()[0].tag, 0);
    EXPECT_EQ(Center().shown()[0].title, "みせさきの夏");
    EXPECT_EQ(Center().shown()[1].tag, 1);
    EXPECT_FALSE(Center().shown()[0].onDesktop);  // tests never reach the desktop
    EXPECT_TRUE(Center().pending().empty());      // the rest were cancelled on return
    // Closed for two hours: nothing is shown, the start cancels them.
    ASSERT_TRUE(game.Quit());
    game.AdvanceClock(7260);
    ASSERT_TRUE(game.Launch());
    EXPECT_EQ(Center().shown().size(), 2u);
    EXPECT_TRUE(Center().pending().empty());
}

}  // namespace

namespace {

// Where a desktop with a notification server is at hand (a session bus
// and a server that answers), a due reminder reaches it; elsewhere skipped.
TEST(RemindersOnTheDesktop, ADueReminderIsShownAsADesktopNotification) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) GTEST_SKIP() << "no session bus";
    if (!notify_is_initted() && !notify_init("misesaki-test")) GTEST_SKIP() << "no notifications";
    char *name = nullptr, *vendor = nullptr, *version = nullptr, *protocol = nullptr;
    if (!notify_get_server_info(&name, &vendor, &version, &protocol)) {
        GTEST_SKIP() << "no notification server answers";
    }
    g_free(name), g_free(vendor), g_free(version), g_free(protocol);
    DesktopNotificationCenter& center = DesktopNotificationCenter::Shared();
    center.Reset();
    center.SetDesktopDisplay(true);
    center.Schedule(0, "みせさきの夏",
                    "そーすけがお出かけから帰ってきたよ！おみやげ話を聞きにいこう。", 0);
    center.EnterBackground();
    center.ShowDue();
    center.SetDesktopDisplay(false);
    ASSERT_EQ(center.shown().size(), 1u);
    EXPECT_TRUE(center.shown()[0].onDesktop);
    center.Reset();
}

}  // namespace
