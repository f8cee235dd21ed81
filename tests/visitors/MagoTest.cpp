/*
 * Drives one Mago figure inside the shop scene and checks its animation, the weights of its lines,
 * its text keys and its answer to a tap. The fixture opens the shop and builds the figure by hand
 * before switching it on. The weight test reads the shared RandomEntry list that DrawTalk fills,
 * while the tap tests go through injected pointer events and look for bubble objects in the scene.
 */
#include "outing/Mago.h"

#include "ShopScene.h"
#include "core/DayManager.h"
#include "core/LocalizeManager.h"
#include "core/RandomEntry.h"
#include "core/SpriteAnimation.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "visitors/CharaComment.h"

namespace {

class MagoTest : public ShopScene {
  protected:
    MagoTest() {
        Open();
        days = engine::GameObject::Create("DayManager")->AddComponent<DayManager>();
        engine::GameObject* figure = engine::GameObject::Create("Mago");
        // Inactive until the talk list, bubble template and sprite name are set, so activation
        // finds them complete.
        figure->SetActive(false);
        figure->transform()->SetPosition({100.0f, -200.0f, 0.0f});
        figure->AddComponent<engine::SpriteRenderer>();
        figure->AddComponent<SpriteAnimation>();
        figure->AddComponent<engine::BoxCollider2D>()->SetSize({140.0f, 220.0f});
        mago = figure->AddComponent<Mago>();
        mago->talkList = {{0, 0}, {1, 7}, {5, 14}, {0, 31}};
        mago->commentObj = bubbleTemplate.get();
        mago->commentSprite = "ui_bubble_talk";
        figure->SetActive(true);
        Frame();
    }
    std::vector<int> WeightsOn(int today) const {
        mago->DrawTalk(today);
        std::vector<int> weights(mago->talkList.size(), 0);
        // Entries are summed by id, so a line entered twice shows its total and a line left out
        // stays 0.
        for (const auto& entry : RandomEntry::instance().entries())
            weights[entry.id] += entry.weight;
        return weights;
    }
    std::vector<CharaComment*> Bubbles() const {
        return engine::GameObject::FindObjectsOfType<CharaComment>();
    }

    DayManager* days = nullptr;
    Mago* mago = nullptr;
};

TEST_F(MagoTest, TheFigurePlaysTheGrandchildsAnimation) {
    EXPECT_EQ(mago->GetComponent<engine::SpriteRenderer>()->sprite(), "main02Character01_01");
}

TEST_F(MagoTest, TodaysLinesWeighOneAndLinesFromDayZeroOneMore) {
    EXPECT_EQ(WeightsOn(1), (std::vector<int>{1, 1, 0, 2}));
    // On day 6 the line {0, 0} is out of its range but starts at day zero and weighs 1, {5, 14}
    // weighs 1 for today, and {0, 31} gets both and weighs 2.
    EXPECT_EQ(WeightsOn(6), (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(WeightsOn(20), (std::vector<int>{1, 0, 0, 2}));
}

TEST_F(MagoTest, TalkKeysRunFrom43) {
    EXPECT_EQ(Mago::TalkKey(0), "CHARA_DROP_COMMENT43");
    EXPECT_EQ(Mago::TalkKey(21), "CHARA_DROP_COMMENT64");
    EXPECT_EQ(Mago::TalkKey(-1), "CHARA_DROP_COMMENT42");
}

TEST_F(MagoTest, ATapSaysOneLineInTheSlowBubbleAndNoMoreWhileItShows) {
    // With a single line the draw has one outcome, index 0, hence key 43.
    mago->talkList = {{1, 31}};
    Tap({100.0f, -200.0f});
    auto bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_TRUE(bubbles[0]->isMago);
    EXPECT_EQ(bubbles[0]->text->text(),
              LocalizeManager::instance().GetString("CHARA_DROP_COMMENT43"));
    EXPECT_EQ(bubbles[0]->image->sprite(), "ui_bubble_talk");
    Tap({100.0f, -200.0f});
    EXPECT_EQ(Bubbles().size(), 1u);
    // Once the bubble is gone, the next tap speaks again.
    Seconds(3.0f);
    EXPECT_TRUE(Bubbles().empty());
    Tap({100.0f, -200.0f});
    EXPECT_EQ(Bubbles().size(), 1u);
}

TEST_F(MagoTest, ATapBesideTheFigureSaysNothing) {
    Tap({300.0f, 300.0f});
    EXPECT_TRUE(Bubbles().empty());
}

}  // namespace
