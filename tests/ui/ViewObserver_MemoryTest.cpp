// A memory shown from a menu counts as seen, like one of the results, and
// its close button takes it away again.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "outing/OdekakeManager.h"
#include "support/GameHarness.h"
#include "ui/ViewObserver_Memory.h"

namespace {

TEST(ViewObserver_MemoryTest, AMemoryOpenedFromAMenuIsCountedAndClosesAgain) {
    GameHarness game;
    ASSERT_TRUE(game.Launch());
    OdekakeManager& outing = OdekakeManager::instance();
    constexpr int kEvent = 7;  // みせさきの縁側, picture 8
    ASSERT_FALSE(outing.isView[kEvent]);
    ASSERT_TRUE(ViewObserver_Memory::Open(kEvent));
    auto* memory = engine::GameObject::FindObjectOfType<ViewObserver_Memory>();
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(outing.isView[kEvent]);
    EXPECT_EQ(outing.odekakeEventCount[kEvent], 1);
    EXPECT_EQ(memory->omideImage->sprite(), "memory_01_08");
    EXPECT_EQ(memory->titleText->text(), "絵日記を書いた");
    EXPECT_EQ(game.Value("/menus/menuOpenCount"), 1);
    game.Wait(0.5);
    game.Tap("Canvas-Memory/DocumentRoot/BUTTON_close");
    EXPECT_FALSE(memory->gameObject()->activeSelf());
    EXPECT_EQ(game.Value("/menus/menuOpenCount"), 0);
    // Once more from the back key: counted again, closed by the key.
    ASSERT_TRUE(ViewObserver_Memory::Open(kEvent));
    EXPECT_EQ(outing.odekakeEventCount[kEvent], 2);
    game.Frames(2);
    game.Back();
    EXPECT_FALSE(memory->gameObject()->activeSelf());
}

}  // namespace
