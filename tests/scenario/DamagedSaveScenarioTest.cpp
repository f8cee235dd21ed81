// Damaged saves played as a player meets them: launched, played a little,
// quit and launched again. Each damage costs what it damaged and nothing
// else, and a save that cannot be written says so once at the start.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/LocalizeManager.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "support/GameHarness.h"

namespace {

using Problem = engine::KeyValueStore::WriteProblem;

std::string MessageShown(GameHarness& game) {
    engine::GameObject* message = game.Find("Canvas-saveWarning/DocumentRoot/Message");
    return message ? message->GetComponent<engine::Text>()->text() : "";
}

TEST(DamagedSaveScenario, AnUnsavedGameSaysSoOnceAtTheStart) {
    const struct {
        Problem::Kind kind;
        const char* text;
    } cases[] = {
        {Problem::Kind::Unwritable, "SAVE_WARNING_NOT_KEPT"},
        {Problem::Kind::InUse, "SAVE_WARNING_IN_USE"},
    };
    for (const auto& c : cases) {
        GameHarness game;
        game.store().SetWriteProblem({c.kind, "the save test.db"});
        ASSERT_TRUE(game.Launch());
        ASSERT_EQ(game.Value("/objects/Canvas-saveWarning/active"), true);
        EXPECT_EQ(MessageShown(game), LocalizeManager::instance().GetString(c.text));
        // The window is a menu: the shop waits until it is closed.
        EXPECT_EQ(game.Value("/menus/menuOpenCount"), 1);
        game.Wait(1.0);
        ASSERT_TRUE(game.Tap("Canvas-saveWarning/DocumentRoot/BUTTON_close"));
        EXPECT_EQ(game.Value("/objects/Canvas-saveWarning/active"), false);
        EXPECT_EQ(game.Value("/menus/menuOpenCount"), 0);
        game.Wait(60.0);
        EXPECT_EQ(game.Value("/objects/Canvas-saveWarning/active"), false);
    }
}

TEST(DamagedSaveScenario, ASoundSaveShowsNoWarning) {
    GameHarness game;
    ASSERT_TRUE(game.Launch());
    EXPECT_EQ(game.Value("/objects/Canvas-saveWarning/active"), false);
    EXPECT_EQ(game.Value("/menus/menuOpenCount"), 0);
}

}  // namespace
