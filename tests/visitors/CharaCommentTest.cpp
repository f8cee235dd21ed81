/*
 * Follows a speech bubble through its life, from unseen through rising and growing to fading and
 * being destroyed. Each bubble is a copy of the shop scene's template, given its line by
 * SetText(), whose second argument decides how long it stays.
 */
#include "visitors/CharaComment.h"

#include "ShopScene.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace {

class CharaCommentTest : public ShopScene {
  protected:
    CharaComment* Make(bool isMago) {
        engine::GameObject* bubble =
            engine::Object::Instantiate(*bubbleTemplate, {0.0f, 100.0f, 0.0f});
        auto* comment = bubble->GetComponent<CharaComment>();
        comment->SetText("こんにちは", isMago);
        return comment;
    }
};

TEST_F(CharaCommentTest, ABubbleStartsUnseenRisesGrowsAndKeepsItsLine) {
    CharaComment* comment = Make(false);
    EXPECT_EQ(comment->transform()->localScale(), engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(comment->text->text(), "こんにちは");
    Seconds(1.0f);
    EXPECT_NEAR(comment->transform()->localScale().x, 1.0f, 0.01f);
    // Made at a height of 100, so it has risen by 90.
    EXPECT_NEAR(comment->transform()->localPosition().y, 190.0f, 0.5f);
}

TEST_F(CharaCommentTest, TheFadeStartsLaterAndTheBubbleLivesTwiceAsLongForTheHousehold) {
    struct Case {
        bool isMago;
        float fadeStarts;
    };
    for (const Case c : {Case{false, 0.8f}, Case{true, 1.6f}}) {
        SCOPED_TRACE(c.isMago);
        CharaComment* comment = Make(c.isMago);
        // Turns false once the bubble is destroyed, whereas comment would then point at nothing
        // valid and must not be used after the last wait.
        engine::Ref<engine::GameObject> bubble(comment->gameObject());
        Seconds(c.fadeStarts - 0.1f);
        EXPECT_FALSE(comment->isFade);
        EXPECT_FLOAT_EQ(comment->text->color().a, 1.0f);
        // Now 0.4 seconds into the fade in both cases, 1.2 or 2.0 after the start, so alpha is
        // near 0.6.
        Seconds(0.5f);
        EXPECT_TRUE(comment->isFade);
        const float alpha = comment->text->color().a;
        EXPECT_LT(alpha, 1.0f);
        EXPECT_FLOAT_EQ(comment->image->color().a, alpha);
        // One unit of alpha a second.
        Seconds(1.0f);
        EXPECT_FALSE(bubble);
    }
}

}  // namespace
