// The lottery as a player meets it in the game scene: the uncle or aunt
// opens it once the tickets pay for a draw, the help shows once ever, a
// pulled stick and the rank card agree with the prize list, the screen after
// the last affordable draw offers only to close, presses off the sticks do
// nothing, the back key, and a rank without prizes gives the tickets back.

#include <gtest/gtest.h>

#include <string>

#include "core/ConstantParam.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/Utils.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "items/BoxGacha.h"
#include "items/ItemManager.h"
#include "items/KujiManager.h"
#include "support/GameHarness.h"
#include "ui/ViewObserver_Kuji.h"

namespace {

// The trailing slash lets a test append a child's name directly. The help and the prize popup sit
// under Canvas-Kuji but outside this path, so their paths are written out in full.
constexpr const char* kWindow = "Canvas-Kuji/KujiWindow/DocumentRoot/";

class LotteryScenario : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Launch()); }

    int Price() const { return ConstantParam::instance().GetIntValue("needLotteryTicketNum"); }
    // Sets the count to exactly n by adding the difference: with 3 tickets held and n = 1 it adds
    // -2. Going through AddLotteryTicket instead of writing the counter keeps what follows the
    // ticket count, such as the invitation, in step.
    void SetTickets(int n) {
        GameManager& manager = GameManager::instance();
        manager.AddLotteryTicket(n - manager.nowLotteryTicket);
    }
    std::string Stage() const { return game.Value("/lottery/stage"); }
    // A path that finds no object counts as inactive, so a false result alone does not show that
    // the object exists.
    bool Active(const std::string& path) const {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object && object->activeInHierarchy();
    }
    std::string Talk() const {
        return engine::GameObject::Find(std::string(kWindow) + "TalkBubble/TalkText")
            ->GetComponent<engine::Text>()
            ->text();
    }
    std::string Text(const std::string& key) const {
        return LocalizeManager::instance().GetString(key);
    }
    // Also used after the lottery has closed, by the colour check at the end of the rank test, so
    // the search has to reach the screen then too.
    ViewObserver_Kuji& Screen() const {
        return *engine::GameObject::FindObjectOfType<ViewObserver_Kuji>(true);
    }
    // Every ticket left in the box is of that rank.
    void StackBox(int rank) {
        // Overwrites the contents and keeps the size, so it no longer matters which ticket is
        // drawn. Ranks count from 0 here. Call it after opening the lottery and before the draw.
        BoxGacha* box = engine::GameObject::FindObjectOfType<BoxGacha>(true);
        std::fill(box->box.begin(), box->box.end(), rank);
    }
    // Where stick i (0-4) shows above the holder.
    engine::Vector2 StickPoint(int i) const {
        // The sticks are named Stick1 to Stick5, hence the + 1 on the zero-based index.
        engine::GameObject* stick =
            engine::GameObject::Find(std::string(kWindow) + "Sticks/Stick" + std::to_string(i + 1));
        // 220 units up in the stick's own space, turned into world space so that the stick's
        // position and tilt are taken into account.
        return stick->transform()->TransformPoint({0.0f, 220.0f, 0.0f}).xy();
    }
    // Takes a bare point instead of an object path, so a test can also press where there is
    // nothing to tap.
    void PressAt(engine::Vector2 at) {
        game.Press(at);
        game.Release(at);
    }
    // Needs tickets for a draw. The help is closed only if it came up, which lets a test open the
    // lottery several times. A failed ASSERT in these helpers ends only the helper; the test
    // itself goes on with its next line.
    void OpenFromTheCounter() {
        ASSERT_TRUE(game.Tap("Canvas-BG_Char/Root/UncleAunt"));
        ASSERT_TRUE(game.Wait(0.3));
        if (Active("Canvas-Kuji/KujiHelp")) {
            ASSERT_TRUE(game.Tap("Canvas-Kuji/KujiHelp/DocumentRoot/BUTTON_close"));
        }
        ASSERT_EQ(Stage(), "idle");
    }
    // Draw, pull stick i and wait for the rank; then a press opens the choice.
    void DrawAndReveal(int i) {
        // Expects the idle stage. The button only starts the choosing; the press on the stick is
        // what draws.
        ASSERT_TRUE(game.Tap(std::string(kWindow) + "BUTTON_lottery"));
        ASSERT_EQ(Stage(), "choosing");
        PressAt(StickPoint(i));
        ASSERT_TRUE(game.Wait(2.0));
        ASSERT_EQ(Stage(), "tapWait");
    }
    void OpenChoice() {
        PressAt({0.0f, 0.0f});
        ASSERT_TRUE(game.Wait(0.5));
        ASSERT_EQ(Stage(), "prize");
    }

    // gtest builds a new fixture object for each test, so the harness is new each time and SetUp
    // launches it.
    GameHarness game;
};

TEST_F(LotteryScenario, TheUncleOrAuntOpensTheLotteryOnlyWithTicketsForADraw) {
    // One ticket short is the near side of the limit. The tap itself must still land, which is why
    // it is asserted, but the stage stays closed.
    SetTickets(Price() - 1);
    ASSERT_TRUE(game.Tap("Canvas-BG_Char/Root/UncleAunt"));
    EXPECT_EQ(Stage(), "closed");
    SetTickets(Price());
    ASSERT_TRUE(game.Tap("Canvas-BG_Char/Root/UncleAunt"));
    EXPECT_EQ(Stage(), "idle");
    ASSERT_TRUE(game.Tap("Canvas-Kuji/KujiHelp/DocumentRoot/BUTTON_close"));
    ASSERT_TRUE(game.Tap(std::string(kWindow) + "BUTTON_cancel"));
    EXPECT_EQ(Stage(), "closed");
    // The inviting balloon opens it too.
    ASSERT_TRUE(game.Wait(0.5));
    ASSERT_TRUE(game.Tap("Canvas-BG_Char/Root/KujiBalloonFrame/KujiBalloon"));
    EXPECT_EQ(Stage(), "idle");
    // The number put into the text is 1 because the tickets pay for exactly one draw; cancelling
    // before has cost nothing.
    EXPECT_EQ(Talk(), Utils::ReplaceString(Text("kuji_TEXT_talk_text_talk1"), 1));
}

TEST_F(LotteryScenario, TheHelpShowsOnTheFirstOpeningEverOnly) {
    SetTickets(Price());
    ASSERT_TRUE(game.Tap("Canvas-BG_Char/Root/UncleAunt"));
    EXPECT_TRUE(Active("Canvas-Kuji/KujiHelp"));
    ASSERT_TRUE(game.Tap("Canvas-Kuji/KujiHelp/DocumentRoot/BUTTON_close"));
    ASSERT_TRUE(game.Tap(std::string(kWindow) + "BUTTON_cancel"));
    ASSERT_TRUE(game.Tap("Canvas-BG_Char/Root/UncleAunt"));
    EXPECT_EQ(Stage(), "idle");
    EXPECT_FALSE(Active("Canvas-Kuji/KujiHelp"));
    // The first half reopens within one run, this half after a new launch: that the help was shown
    // has to be saved, not just remembered in memory.
    ASSERT_TRUE(game.Relaunch());
    ASSERT_TRUE(game.Tap("Canvas-BG_Char/Root/UncleAunt"));
    EXPECT_EQ(Stage(), "idle");
    EXPECT_FALSE(Active("Canvas-Kuji/KujiHelp"));
}

TEST_F(LotteryScenario, TheStickTheCardAndThePrizeListAgreeOnTheRank) {
    // In rank order. The loop compares the tip with StickColor only, so these fixed values are
    // what ties StickColor itself down, after the loop.
    const std::vector<std::string> colours = {"#F2C84B", "#F29C9C", "#8FC3E8", "#8CCB7E"};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        SetTickets(Price());
        OpenFromTheCounter();
        StackBox(rank);
        // Ranks 0 to 3 pull sticks 0 to 3, so another stick is tried in each round.
        DrawAndReveal(rank % 5);
        EXPECT_EQ(game.Value("/lottery/getKujiId"), rank);
        EXPECT_EQ(game.Value("/lottery/getKujiIndex"), rank % 5);
        const auto* card = engine::GameObject::Find(std::string(kWindow) + "RankImage")
                               ->GetComponent<engine::Image>();
        // Ids count from 0, names and texts from 1: rank 2 shows kuji_rank03 and puts 3 into the
        // talk text, while the key of the second line keeps the 0-based number, talk2_2.
        EXPECT_EQ(card->sprite(), "kuji_rank0" + std::to_string(rank + 1));
        const auto* tip = engine::GameObject::Find(std::string(kWindow) + "Sticks/Tip" +
                                                   std::to_string(rank % 5 + 1))
                              ->GetComponent<engine::Image>();
        EXPECT_EQ(tip->color(), Screen().StickColor(rank));
        EXPECT_EQ(Talk(), Utils::ReplaceString(Text("kuji_TEXT_talk_text_talk2"), rank + 1) + "\n" +
                              Text("kuji_TEXT_talk_text_talk2_" + std::to_string(rank)));
        OpenChoice();
        EXPECT_EQ(Active("Canvas-Kuji/KujiPopup/DocumentRoot/RankFirst"), rank == 0);
        EXPECT_EQ(Active("Canvas-Kuji/KujiPopup/DocumentRoot/RankOther"), rank != 0);
        const auto rows = game.Value("/lottery/prizeRows");
        ASSERT_FALSE(rows.empty());
        const auto& table = KujiManager::instance().table();
        for (const auto& row : rows) {
            // "row" is an index into the prize table, so the rank is looked up there and not taken
            // from the dump's own word.
            EXPECT_EQ(table.At(row["row"].get<int>()).PRIZE_ID, rank);
            EXPECT_FALSE(ItemManager::instance().isMagicalClock(row["ITEM_ID"].get<int>()));
        }
        // The offered rows depend on the rank, so the path to tap is read from the dump.
        const std::string path = rows[0]["path"];
        ASSERT_TRUE(game.Tap(path + "/SelectButton"));
        EXPECT_EQ(Stage(), "obtain");
        PressAt({0.0f, 0.0f});
        ASSERT_TRUE(game.Wait(0.3));
        EXPECT_EQ(Stage(), "idle");
        // The single draw has used up the tickets, so the button offered is BUTTON_close and not
        // BUTTON_cancel.
        ASSERT_TRUE(game.Tap(std::string(kWindow) + "BUTTON_close"));
        EXPECT_EQ(Stage(), "closed");
    }
    // The shipped colours are the rank cards' own.
    for (int rank = 0; rank < 4; ++rank) {
        engine::Color c = Screen().StickColor(rank);
        // Seven characters such as #F2C84B and the terminator fill the buffer exactly.
        char hex[8];
        // The + 0.5f rounds to the nearest step: F2 is 242, and a channel that comes back as
        // 241.99 would be cut to 241 without it.
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f),
                      static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f));
        EXPECT_EQ(hex, colours[rank]);
    }
}

TEST_F(LotteryScenario, AfterTheLastAffordableDrawTheScreenOffersOnlyToClose) {
    struct Case {
        int draws;
        bool canDrawAgain;
    };
    // With one draw paid for, nothing is left afterwards; with two, the price of one draw remains.
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.draws);
        SetTickets(Price() * c.draws);
        OpenFromTheCounter();
        DrawAndReveal(2);
        EXPECT_EQ(GameManager::instance().nowLotteryTicket, Price() * (c.draws - 1));
        OpenChoice();
        EXPECT_EQ(Active(std::string(kWindow) + "BUTTON_close"), !c.canDrawAgain);
        EXPECT_EQ(Active(std::string(kWindow) + "BUTTON_lottery"), c.canDrawAgain);
        EXPECT_EQ(Active(std::string(kWindow) + "BUTTON_cancel"), c.canDrawAgain);
        // The 1 is the number of draws still affordable in the second case.
        EXPECT_EQ(Talk(), c.canDrawAgain
                              ? Utils::ReplaceString(Text("kuji_TEXT_talk_text_talk3"), 1)
                              : Text("kuji_TEXT_talk_text_talk5"));
        const std::string path = game.Value("/lottery/prizeRows/0/path");
        ASSERT_TRUE(game.Tap(path + "/SelectButton"));
        PressAt({0.0f, 0.0f});
        ASSERT_TRUE(game.Wait(0.3));
        ASSERT_TRUE(
            game.Tap(std::string(kWindow) + (c.canDrawAgain ? "BUTTON_cancel" : "BUTTON_close")));
        ASSERT_EQ(Stage(), "closed");
    }
}

TEST_F(LotteryScenario, PressesBelowTheRimOrBesideTheSticksPullNothing) {
    SetTickets(Price());
    OpenFromTheCounter();
    ASSERT_TRUE(game.Tap(std::string(kWindow) + "BUTTON_lottery"));
    // Also the counter-check after the loop: the same stick pressed in the right place must be
    // pulled.
    const engine::Vector2 stick = StickPoint(1);
    // The first point is straight below a stick, the second just under the rim in the middle, the
    // last two lie to either side of the holder.
    for (const engine::Vector2 at :
         {engine::Vector2{stick.x, -150.0f}, engine::Vector2{0.0f, -141.0f},
          engine::Vector2{250.0f, -40.0f}, engine::Vector2{-250.0f, 0.0f}}) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        PressAt(at);
        ASSERT_TRUE(game.Wait(0.2));
        EXPECT_EQ(Stage(), "choosing");
        EXPECT_EQ(GameManager::instance().nowLotteryTicket, Price());
    }
    // Still the same choosing, so the misses have not blocked the screen. The tickets are gone
    // right after the press, without a wait: the pull is what costs them.
    PressAt(stick);
    EXPECT_EQ(game.Value("/lottery/getKujiIndex"), 1);
    EXPECT_EQ(GameManager::instance().nowLotteryTicket, 0);
}

TEST_F(LotteryScenario, TheBackKeyClosesWhileChoosingAndOtherwiseAsksAboutTheTitle) {
    SetTickets(Price());
    OpenFromTheCounter();
    ASSERT_TRUE(game.Tap(std::string(kWindow) + "BUTTON_lottery"));
    ASSERT_TRUE(game.Back());
    EXPECT_EQ(Stage(), "closed");
    // BUTTON_lottery has charged nothing yet, so leaving before a pull keeps the full price.
    EXPECT_EQ(GameManager::instance().nowLotteryTicket, Price());
    EXPECT_FALSE(Active("Canvas-backTitle"));

    OpenFromTheCounter();
    ASSERT_TRUE(game.Back());
    EXPECT_TRUE(Active("Canvas-backTitle"));
    EXPECT_EQ(Stage(), "idle");
    // Put away directly, without answering the question, so the lottery goes on from idle.
    engine::GameObject::Find("Canvas-backTitle")->SetActive(false);

    // The prize choice is left only by choosing.
    DrawAndReveal(0);
    OpenChoice();
    ASSERT_TRUE(game.Back());
    EXPECT_TRUE(Active("Canvas-backTitle"));
    EXPECT_EQ(Stage(), "prize");
    EXPECT_EQ(game.Value("/lottery/isPresentSelect"), true);
}

TEST_F(LotteryScenario, ARankWithoutPrizesInTheShopGivesTheTicketsBack) {
    ItemManager& items = ItemManager::instance();
    // Rank 3 is the fourth and last rank. Taking its prizes out of the shop leaves the prize list
    // empty when that rank is drawn.
    for (const auto& prize : KujiManager::instance().table().list) {
        if (prize.PRIZE_ID == 3) items.isInShop[prize.ITEM_ID] = false;
    }
    SetTickets(Price());
    OpenFromTheCounter();
    StackBox(3);
    DrawAndReveal(4);
    // The pull charges as usual and the refund comes only when the choice opens: Price, then 0,
    // then Price again.
    EXPECT_EQ(GameManager::instance().nowLotteryTicket, 0);
    OpenChoice();
    EXPECT_EQ(game.Value("/lottery/prizeRows").size(), 0u);
    EXPECT_EQ(game.Value("/lottery/isPresentSelect"), false);
    EXPECT_EQ(GameManager::instance().nowLotteryTicket, Price());
    EXPECT_EQ(engine::GameObject::Find("Canvas-Kuji/KujiPopup/DocumentRoot/Comment")
                  ->GetComponent<engine::Text>()
                  ->text(),
              Utils::ReplaceString(Text("KujiPopup_TEXT_comment_empty"), 4));
    // With no row to choose, this button leads straight back to idle and the obtain stage is
    // skipped.
    ASSERT_TRUE(game.Tap("Canvas-Kuji/KujiPopup/DocumentRoot/BUTTON_ok"));
    EXPECT_EQ(Stage(), "idle");
    EXPECT_TRUE(Active(std::string(kWindow) + "BUTTON_lottery"));
    // Nothing left to offer at the next start either.
    ASSERT_TRUE(game.Relaunch());
    EXPECT_EQ(Stage(), "closed");
    // The refund was saved and is not paid a second time, which would show twice the price.
    EXPECT_EQ(GameManager::instance().nowLotteryTicket, Price());
}

}  // namespace
