/*
 * Builds a shop scene with one counter figure and its balloon, then checks the greeting, the idle
 * and busy sprites, the ticket threshold, and the bubble a tap brings up. The fixture's
 * constructor sets up the scene and each test changes the ticket count or the visitors before
 * stepping frames or tapping. Expected texts and sprites depend on the counter's type, which the
 * fixture reads but does not set.
 */
#include "visitors/Uncle_Aunt.h"

#include "ShopScene.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SpriteAnimation.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "visitors/Chara.h"
#include "visitors/CharaComment.h"
#include "visitors/CharacterManager.h"

namespace {

class Uncle_AuntTest : public ShopScene {
  protected:
    Uncle_AuntTest() {
        // With this price at 10, the tests below use 9 and 10 tickets as the two sides of the
        // limit, and 8 as two short.
        SetConstant("needLotteryTicketNum", 10);
        Visits(1, 0, 10);
        Open();
        engine::GameObject* figure = engine::GameObject::Create("UncleAunt");
        // The figure stays inactive until its button, label and bubble fields are filled in, so
        // nothing that runs on activation finds them null.
        figure->SetActive(false);
        figure->transform()->SetPosition({-170.0f, 0.0f, 0.0f});
        figure->AddComponent<engine::SpriteRenderer>();
        figure->AddComponent<SpriteAnimation>();
        figure->AddComponent<engine::BoxCollider2D>()->SetSize({140.0f, 200.0f});
        counter = figure->AddComponent<Uncle_Aunt>();
        engine::GameObject* balloon = engine::GameObject::Create("Balloon");
        balloon->AddComponent<engine::Image>();
        counter->commentButton = balloon->AddComponent<engine::Button>();
        label =
            engine::GameObject::Create("Label", balloon->transform())->AddComponent<engine::Text>();
        counter->text = label;
        counter->commentObj = bubbleTemplate.get();
        counter->commentSprite = "ui_bubble_talk";
        figure->SetActive(true);
        roster->uncle = counter;
    }
    std::vector<CharaComment*> Bubbles() const {
        return engine::GameObject::FindObjectsOfType<CharaComment>();
    }
    std::string Shown() const { return counter->GetComponent<engine::SpriteRenderer>()->sprite(); }
    // Either type may turn up, so a test must choose its expected key or sprite through this and
    // not assume one of them.
    bool IsUncle() const { return counter->type == Uncle_Aunt::TYPE::UNCLE; }

    Uncle_Aunt* counter = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(Uncle_AuntTest, TheFigureInvitesWithItsOwnLineAndStartsIdle) {
    EXPECT_EQ(label->text(), LocalizeManager::instance().GetString(IsUncle() ? "KUJI_COMMENT00"
                                                                             : "KUJI_COMMENT10"));
    EXPECT_EQ(Shown(), IsUncle() ? "main01Character04_02_01" : "main01Character05_01_01");
}

TEST_F(Uncle_AuntTest, TheBalloonShowsExactlyFromTheTicketsADrawCosts) {
    for (auto [tickets, shown] : {std::pair{9, false}, {10, true}, {25, true}, {0, false}}) {
        SCOPED_TRACE(tickets);
        game->nowLotteryTicket = tickets;
        counter->SetCommentButton();
        EXPECT_EQ(counter->commentButton->gameObject()->activeSelf(), shown);
    }
}

TEST_F(Uncle_AuntTest, CustomersAtTheShopFrontKeepTheCounterBusy) {
    // One frame runs first so that the idle sprite is the one the counter settles on with nobody
    // there; the last check compares against it.
    Frame();
    const std::string idle = Shown();
    roster->CreateChara(true);
    Frame();
    const std::string busy = Shown();
    EXPECT_EQ(busy, IsUncle() ? "main01Character04_01_01" : "main01Character05_02_01");
    for (Chara* chara : CharacterManager::Visitors()) chara->Kill();
    Frame();
    EXPECT_EQ(Shown(), idle);
}

TEST_F(Uncle_AuntTest, ATapTellsHowManyTicketsAreMissingInTheHighlightColour) {
    game->nowLotteryTicket = 8;
    Tap({-170.0f, 0.0f});
    auto bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_TRUE(bubbles[0]->isMago);
    EXPECT_EQ(bubbles[0]->image->sprite(), "ui_bubble_talk");
    const std::string line = bubbles[0]->text->text();
    const std::string key = IsUncle() ? "KUJI_COMMENT01" : "KUJI_COMMENT11";
    std::string expected = LocalizeManager::instance().GetString(key);
    // Both markers are four characters long, and find must succeed: a missing marker gives npos,
    // and replace would throw std::out_of_range. The count is 10 - 8 = 2.
    expected.replace(expected.find("[p2]"), 4, "<color=\"#D55F45FF\">");
    expected.replace(expected.find("[p1]"), 4, "2");
    EXPECT_EQ(line, expected);
    // A second tap while it shows makes no second bubble.
    Tap({-170.0f, 0.0f});
    EXPECT_EQ(Bubbles().size(), 1u);
}

TEST_F(Uncle_AuntTest, TheHighlightFadesOutAfterOnePointSixSeconds) {
    game->nowLotteryTicket = 8;
    Tap({-170.0f, 0.0f});
    Seconds(1.4f);
    EXPECT_EQ(counter->colorTagNum, 255);
    // The two waits add up to 2.1 seconds, about half a second into the fade, so the value must
    // lie strictly between its ends.
    Seconds(0.7f);
    EXPECT_LT(counter->colorTagNum, 255);
    EXPECT_GT(counter->colorTagNum, 0);
    // The bubble's line follows, frame by frame.
    const std::string line = Bubbles()[0]->text->text();
    EXPECT_NE(line.find("<color=\"#D55F45"), std::string::npos) << line;
    // The colour itself stays and only the last two digits, the alpha, have moved away from FF.
    EXPECT_EQ(line.find("#D55F45FF"), std::string::npos) << line;
}

TEST_F(Uncle_AuntTest, WithEnoughTicketsATapShowsNoBubble) {
    game->nowLotteryTicket = 10;
    Tap({-170.0f, 0.0f});
    EXPECT_TRUE(Bubbles().empty());
}

TEST_F(Uncle_AuntTest, APressThatSlidesOffTheFigureIsNoTap) {
    game->nowLotteryTicket = 1;
    engine::Input::InjectPointerDownAt({-170.0f, 0.0f});
    Frame();
    // The release is 370 units to the right of the figure, far outside its 140 wide collider,
    // while the press was at its centre.
    engine::Input::InjectPointerUpAt({200.0f, 300.0f});
    Frame();
    EXPECT_TRUE(Bubbles().empty());
}

}  // namespace
