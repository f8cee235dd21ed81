/*
 * Drives single visitors of the shop scene from their appearance to their departure. A test edits
 * a row of the character table, lets the roster draw from it, then taps or kills the visitor that
 * came and reads the outcome from the roster's points and records, the coin list, the bubbles and
 * the counted effects. Taps are made by a direct call or by injected pointer input, which is
 * followed by a frame to take effect. Table, roster and coin list are shared by the steps of a
 * test, so loops clear away what one round left before the next begins.
 */
#include "visitors/Chara.h"

#include "ShopScene.h"
#include "core/LocalizeManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "ui/MenuStatusManager.h"
#include "visitors/CharaComment.h"
#include "visitors/CharacterManager.h"
#include "visitors/CoinMove.h"
#include "visitors/coinManager.h"

namespace {

class CharaTest : public ShopScene {
  protected:
    // The visitor of row standing at point, placed as the spawner does.
    Chara* Place(int row, int point, bool isLoad) {
        // The row's own drop count is passed back in, so a value the test wrote into the table
        // beforehand survives the placing.
        Visits(row, point, 10, characters.list[row].DROP_COIN_NUM);
        Open();
        roster->CreateChara(isLoad);
        return VisitorAt(point);
    }
    engine::Vector2 At(int point) const { return points[point]->transform()->position().xy(); }
    // Sorts drops by the counter they head for; entries whose object is already destroyed are
    // skipped, so call it before cleaning up.
    int DropsTo(const std::string& goal) const {
        int count = 0;
        for (const auto& drop : coins->coinList) {
            if (drop && drop->GetComponent<CoinMove>()->goalObjectName == goal) ++count;
        }
        return count;
    }
    std::vector<CharaComment*> Bubbles() const {
        return engine::GameObject::FindObjectsOfType<CharaComment>();
    }
};

TEST_F(CharaTest, ASpawnedVisitorFadesInWhileOneBackFromASaveShowsAtOnce) {
    Chara* spawned = Place(1, 0, false);
    ASSERT_NE(spawned, nullptr);
    EXPECT_FLOAT_EQ(spawned->spriteRebderer->color().a, 0.0f);
    // Halfway through the fade the alpha must lie between 0.3 and 0.7; at 0.55 s in total it must
    // have reached 1.
    Seconds(0.25f);
    EXPECT_GT(spawned->spriteRebderer->color().a, 0.3f);
    EXPECT_LT(spawned->spriteRebderer->color().a, 0.7f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(spawned->spriteRebderer->color().a, 1.0f);

    Visits(2, 1, 10);
    Open();
    roster->CreateChara(true);
    ASSERT_NE(VisitorAt(1), nullptr);
    EXPECT_FLOAT_EQ(VisitorAt(1)->spriteRebderer->color().a, 1.0f);
}

// Point 3 faces away from the shop and is mirrored.
TEST_F(CharaTest, APasserByTakesThePointsFacingMirrorAndScaleANamedCharacterNeither) {
    Chara* mob = Place(15, 3, true);
    ASSERT_NE(mob, nullptr);
    const std::string shown = mob->spriteRebderer->sprite();
    // The sex is not fixed by the row, so the expected picture is chosen from isMan. The point
    // decides the ending: 02_01 here at point 3, 01_01 at point 4 below.
    EXPECT_EQ(shown, mob->isMan ? "main01Character17_02_01" : "main01Character16_02_01");
    EXPECT_TRUE(mob->spriteRebderer->flipX());
    EXPECT_EQ(mob->spriteRebderer->sortingOrder(), 13);
    EXPECT_TRUE(mob->isMob);
    mob->Kill();
    // Without a point the row is out of the running, so the named character placed at point 3
    // further down has no rival there.
    characters.list[15].CREATE_POINT = -1;

    Chara* passerFurtherBack = Place(16, 4, true);
    ASSERT_NE(passerFurtherBack, nullptr);
    EXPECT_FLOAT_EQ(passerFurtherBack->transform()->localScale().x, 80.0f);
    EXPECT_EQ(passerFurtherBack->spriteRebderer->sprite(),
              passerFurtherBack->isMan ? "main01Character17_01_01" : "main01Character16_01_01");
    passerFurtherBack->Kill();
    characters.list[16].CREATE_POINT = -1;
    Chara* named = Place(7, 3, true);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->spriteRebderer->sprite(), "main02Character08_01");
    EXPECT_FALSE(named->spriteRebderer->flipX());
    EXPECT_FLOAT_EQ(named->transform()->localScale().x, 100.0f);
}

TEST_F(CharaTest, ATapDropsTenCoinsPerDropCoinOrFiveTicketsAndNothingElse) {
    // A count of 3 gives 3 * 10 = 30 coins, unless the tap turns out to be a ticket tap, which
    // gives 5 tickets and no coins.
    characters.list[2].DROP_COIN_NUM = 3;
    int ticketTaps = 0;
    constexpr int kTaps = 200;
    for (int tap = 0; tap < kTaps; ++tap) {
        Chara* visitor = Place(2, 0, true);
        ASSERT_NE(visitor, nullptr);
        // Entries of the previous round's destroyed drops are still listed; clearing them limits
        // the counts to this tap.
        coins->coinList.clear();
        visitor->TapCharacter();
        const int coinDrops = DropsTo("CoinGoal");
        const int ticketDrops = DropsTo("TicketGoal");
        const bool tickets = ticketDrops > 0;
        EXPECT_EQ(coinDrops, tickets ? 0 : 30);
        EXPECT_EQ(ticketDrops, tickets ? 5 : 0);
        ticketTaps += tickets;
        for (const auto& drop : coins->coinList) engine::Object::DestroyImmediate(drop.get());
        // A tapped visitor lingers while it fades, and no frame runs in this loop, so it is
        // removed by hand before the next one takes point 0.
        engine::Object::DestroyImmediate(visitor->gameObject());
    }
    // About one tap in ten.
    EXPECT_GT(ticketTaps, kTaps / 20);
    EXPECT_LT(ticketTaps, kTaps / 5);
}

// Whatever the table says, one tap drops between none and a hundred coins;
// a value outside that is logged.
TEST_F(CharaTest, ADamagedDropCountMakesAtMostAHundredCoins) {
    // 10 is the largest count that passes unlogged: 10 * 10 = 100. 11 would make 110 and is cut to
    // 100 with one error. 2000000000 still fits an int, but ten times that does not, so the limit
    // has to hold without an overflowing product. A negative count gives no coins and one error.
    const struct {
        int dropCoin;
        int coins;
        size_t errors;
    } cases[] = {{10, 100, 0}, {11, 100, 1}, {100000000, 100, 1}, {2000000000, 100, 1}, {-5, 0, 1}};
    for (const auto& c : cases) {
        characters.list[2].DROP_COIN_NUM = c.dropCoin;
        // A ticket tap says nothing about the coin limit, so the case is tried again until a tap
        // drops coins.
        for (int tries = 0; tries < 50; ++tries) {
            Chara* visitor = Place(2, 0, true);
            ASSERT_NE(visitor, nullptr);
            coins->coinList.clear();
            // Cleared after placing, so that only errors logged by the tap are counted.
            errors.clear();
            visitor->TapCharacter();
            const bool tickets = DropsTo("TicketGoal") > 0;
            for (const auto& drop : coins->coinList) engine::Object::DestroyImmediate(drop.get());
            engine::Object::DestroyImmediate(visitor->gameObject());
            if (tickets) continue;
            // The list keeps its entries after the objects are destroyed, so its size still tells
            // how many coins were made.
            EXPECT_EQ(static_cast<int>(coins->coinList.size()), c.coins) << c.dropCoin;
            EXPECT_EQ(errors.size(), c.errors) << c.dropCoin;
            break;
        }
    }
}

TEST_F(CharaTest, ATapFreesThePointAtOnceAndTheVisitorFadesAwayUntappable) {
    Chara* visitor = Place(1, 0, true);
    ASSERT_NE(visitor, nullptr);
    // The visitor destroys itself after fading; the Ref then turns false, where the plain pointer
    // could no longer be used.
    engine::Ref<engine::GameObject> object(visitor->gameObject());
    engine::Input::InjectPointerDownAt(At(0));
    Frame();
    // -1 marks a free point. It is set in the frame of the tap, before the visitor has faded.
    EXPECT_EQ(roster->createCharaList[0].charaID, -1);
    EXPECT_FALSE(roster->charaInfoList[1].isMainCreate);
    EXPECT_EQ(CountEffects("GAKI_TAP"), 1);
    const size_t drops = coins->coinList.size();
    // Only more than zero is certain, since the tap may have dropped coins or tickets.
    EXPECT_GT(drops, 0u);
    // Held on the fading visitor: no second set of drops.
    Frame();
    EXPECT_EQ(CountEffects("GAKI_TAP"), 1);
    EXPECT_EQ(coins->coinList.size(), drops);
    engine::Input::InjectPointerUpAt(At(0));
    Seconds(0.25f);
    EXPECT_FALSE(object);
}

TEST_F(CharaTest, AFreedPointTakesTheNextVisitorWhileTheLastStillFades) {
    Chara* first = Place(1, 0, true);
    first->TapCharacter();
    // The same character comes back while its former self still fades, which needs the tap to have
    // cleared both the point and the record's isMainCreate.
    roster->CreateChara(false);
    Chara* next = VisitorAt(0);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_TRUE(roster->charaInfoList[1].isMainCreate);
    // The old one going away leaves the new one its point.
    Seconds(0.3f);
    EXPECT_EQ(roster->createCharaList[0].charaID, 1);
}

TEST_F(CharaTest, ASweepWithTheButtonHeldTapsEveryVisitorOnItsWay) {
    Visits(1, 0, 10);
    Visits(2, 7, 10);
    Open();
    roster->CreateChara(true);
    roster->CreateChara(true);
    ASSERT_EQ(CountVisitors(), 2);
    // The button goes down on the first visitor and stays down while the pointer moves to the
    // second. Each position gets its own frame, otherwise the later one would replace it before it
    // was handled.
    engine::Input::InjectPointerDownAt(At(0));
    Frame();
    engine::Input::InjectPointerMoveAt(At(7));
    Frame();
    engine::Input::InjectPointerUpAt(At(7));
    Frame();
    EXPECT_EQ(CountVisitors(), 0);
    EXPECT_EQ(CountEffects("GAKI_TAP"), 2);
    EXPECT_EQ(Bubbles().size(), 2u);
}

TEST_F(CharaTest, NoTapWhileAMenuIsOpen) {
    Place(1, 0, true);
    MenuStatusManager::instance().AddMenuOpenCount();
    Tap(At(0));
    EXPECT_EQ(CountVisitors(), 1);
    EXPECT_TRUE(coins->coinList.empty());
}

TEST_F(CharaTest, PassersBySpeakTheLinesOfTheirSexsRowAndEmptyKeysAreSkipped) {
    characters.list[15].DROP_COMMENT_KEY = {"CHARA_DROP_COMMENT37"};
    characters.list[16].DROP_COMMENT_KEY = {"CHARA_DROP_COMMENT40"};
    LocalizeManager& texts = LocalizeManager::instance();
    // A passer-by of row 15 who is a woman must speak the line of row 16, and a man of row 16 that
    // of row 15; going through both rows twice gives such mismatches a chance to occur.
    for (int mobRow : {15, 16, 15, 16}) {
        Chara* mob = Place(mobRow, 5, true);
        ASSERT_NE(mob, nullptr);
        const bool man = mob->isMan;
        mob->TapCharacter();
        auto bubbles = Bubbles();
        ASSERT_EQ(bubbles.size(), 1u);
        EXPECT_EQ(bubbles[0]->text->text(),
                  texts.GetString(man ? "CHARA_DROP_COMMENT37" : "CHARA_DROP_COMMENT40"));
        EXPECT_FALSE(bubbles[0]->isMago);
        // Removed so that the next round again finds exactly one bubble.
        engine::Object::DestroyImmediate(bubbles[0]->gameObject());
        characters.list[mobRow].CREATE_POINT = -1;
    }

    // Two of three keys are empty, so a choice that did not skip them would often give no text.
    characters.list[6].DROP_COMMENT_KEY = {"", "CHARA_DROP_COMMENT05", ""};
    Place(6, 8, true)->TapCharacter();
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_EQ(Bubbles()[0]->text->text(), texts.GetString("CHARA_DROP_COMMENT05"));
}

TEST_F(CharaTest, ARowWithoutLinesDropsWithoutABubble) {
    characters.list[6].DROP_COMMENT_KEY = {"", ""};
    Place(6, 8, true)->TapCharacter();
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_FALSE(coins->coinList.empty());
}

TEST_F(CharaTest, TheLadyOfThePierFlickersOnceShown) {
    for (bool isLoad : {false, true}) {
        SCOPED_TRACE(isLoad);
        Chara* lady = Place(Chara::kFlickerRow, 9, isLoad);
        ASSERT_NE(lady, nullptr);
        // A spawned visitor fades in from 0, which would pull the minimum below the flicker's own
        // range, so it gets half a second more.
        Seconds(isLoad ? 1.0f : 1.5f);
        float lowest = 1.0f;
        // The lowest alpha of 60 frames must show a visible dip, below 0.95, that never goes under
        // 0.79.
        for (int i = 0; i < 60; ++i) {
            Frame();
            lowest = std::min(lowest, lady->spriteRebderer->color().a);
        }
        EXPECT_LT(lowest, 0.95f);
        EXPECT_GE(lowest, 0.79f);
        // Frees the point and the character for the second round.
        lady->Kill();
    }
}

TEST_F(CharaTest, KillRemovesTheVisitorSilentlyWithoutDrops) {
    Chara* visitor = Place(1, 0, true);
    visitor->Kill();
    EXPECT_EQ(CountVisitors(), 0);
    EXPECT_EQ(roster->createCharaList[0].charaID, -1);
    EXPECT_FALSE(roster->charaInfoList[1].isMainCreate);
    EXPECT_TRUE(coins->coinList.empty());
    EXPECT_EQ(CountEffects("GAKI_TAP"), 0);
}

}  // namespace
