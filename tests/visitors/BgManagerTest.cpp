/*
 * Switches the shop between front and back and checks that the background and the speech bubbles
 * move together by one screen, 640 units to the left and back again. The fixture sets up the
 * manager on an inactive object and starts it only when its roots are known.
 */
#include "visitors/BgManager.h"

#include "ShopScene.h"
#include "engine/GameObject.h"
#include "visitors/CharacterManager.h"

namespace {

class BgManagerTest : public ShopScene {
  protected:
    BgManagerTest() {
        Open();
        mago = engine::GameObject::Create("Mago");
        roster->magoObj = mago;
        engine::GameObject* holder = engine::GameObject::Create("BgManager");
        // Uneven heights and depths on purpose: the moves must change x alone and carry 12 and 3
        // along.
        holder->transform()->SetPosition({0.0f, 12.0f, 3.0f});
        holder->SetActive(false);
        bg = holder->AddComponent<BgManager>();
        bg->root = engine::GameObject::Create("Background");
        bg->charaCommentRoot = engine::GameObject::Find("CharaCommentRoot");
        holder->SetActive(true);
        Frame();
    }
    engine::GameObject* mago = nullptr;
    BgManager* bg = nullptr;
};

TEST_F(BgManagerTest, FrontBackFrontSlidesTheBackgroundAndBubblesOneScreenAndBack) {
    EXPECT_TRUE(mago->activeSelf());  // shown once when the manager starts
    // Hidden by hand before each switch, so that being active afterwards can only come from the
    // switch.
    mago->SetActive(false);

    bg->BgChange();
    EXPECT_FALSE(bg->isFront);
    EXPECT_EQ(bg->root->transform()->position(), engine::Vector3(-640.0f, 12.0f, 3.0f));
    EXPECT_EQ(bg->charaCommentRoot->transform()->position(), engine::Vector3(-640.0f, 12.0f, 3.0f));
    EXPECT_EQ(bg->GetBasePosition(), engine::Vector3(-640.0f, 12.0f, 3.0f));
    // The figure at home is refreshed on the way to the back only.
    EXPECT_TRUE(mago->activeSelf());
    mago->SetActive(false);

    bg->BgChange();
    EXPECT_TRUE(bg->isFront);
    EXPECT_EQ(bg->root->transform()->position(), engine::Vector3(0.0f, 12.0f, 3.0f));
    EXPECT_FALSE(mago->activeSelf());
    EXPECT_EQ(CountEffects("BUTTON_OK"), 2);
}

}  // namespace
