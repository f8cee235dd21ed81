// Window counting and the windows' own behaviour: close buttons, the
// opening pop and the back key, which closes the topmost window only.

#include "UiScene.h"
#include "core/DataError.h"
#include "core/GameManager.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "ui/MenuStatusManager.h"
#include "ui/MenuViewUtility.h"

namespace {

TEST(MenuStatusManagerCounts, LevelsTopAndOpenFollowBothCounts) {
    MenuStatusManager menus;
    EXPECT_FALSE(menus.isOpen());
    // With nothing open the top level is -1, one below the level 0 that a first window gets.
    EXPECT_TRUE(menus.IsTop(-1));
    menus.AddMenuOpenCount();
    menus.AddMenuOpenCount();
    menus.AddPopupOpenCount();
    EXPECT_TRUE(menus.isMenuOpen());
    EXPECT_TRUE(menus.isPopupOpen());
    // Two menus and one popup make three open windows. Levels count from 0, so the topmost has
    // level 2 and the next one to open gets 3.
    EXPECT_EQ(menus.GetNextLevel(), 3);
    EXPECT_TRUE(menus.IsTop(2));
    EXPECT_FALSE(menus.IsTop(1));
    menus.DeletePopupOpenCount();
    menus.DeleteMenuOpenCount();
    menus.DeleteMenuOpenCount();
    EXPECT_FALSE(menus.isOpen());
}

class MenuTest : public UiScene {
  protected:
    // Fetched at each call and not stored, because one test destroys this manager and puts another
    // in its place.
    MenuStatusManager& menus() { return MenuStatusManager::instance(); }
};

TEST_F(MenuTest, AnUnbalancedCloseIsReportedInDevelopmentBuildsOnly) {
    menus().DeleteMenuOpenCount();
    EXPECT_TRUE(errors.empty());
    engine::Debug::SetDebugBuild(true);
    // This is the second unmatched close. The one above, made with the debug build off, left no
    // message, so exactly one error is expected.
    menus().DeleteMenuOpenCount();
    // Switched back before the assertions, since a failing ASSERT leaves the test at once and
    // would skip a later reset.
    engine::Debug::SetDebugBuild(false);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("menuOpenCountがマイナスになりました"), std::string::npos);
    EXPECT_FALSE(menus().isOpen());
}

TEST_F(MenuTest, AShownWindowCountsAsOpenWithTheLevelBelowIt) {
    engine::GameObject* shop = MakeWindow("Canvas-Shop", {"BUTTON_close"});
    engine::GameObject* popup = MakeWindow("Canvas-Popup", {"BUTTON_close"});
    shop->SetActive(true);
    popup->SetActive(true);
    EXPECT_EQ(menus().menuOpenCount, 2);
    // A window's level is the number of windows already open when it is shown: 0 for the shop,
    // then 1 for the popup.
    EXPECT_EQ(shop->GetComponent<MenuViewUtility>()->level, 0);
    EXPECT_EQ(popup->GetComponent<MenuViewUtility>()->level, 1);
    shop->SetActive(false);
    popup->SetActive(false);
    EXPECT_EQ(menus().menuOpenCount, 0);
}

TEST_F(MenuTest, TheCloseButtonHidesTheWindowWithTheCancelSoundBackBeforeClose) {
    engine::GameObject* plain = MakeWindow("Plain", {"BUTTON_close"});
    engine::GameObject* both = MakeWindow("Both", {"BUTTON_close", "BUTTON_back"});
    plain->SetActive(true);
    both->SetActive(true);
    // The back button is listed second, so it is chosen by its name and not by its position.
    EXPECT_EQ(both->GetComponent<MenuViewUtility>()->refCloseButton->gameObject()->name(),
              "BUTTON_back");
    plain->GetComponent<MenuViewUtility>()->refCloseButton->onClick().Invoke();
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_EQ(CountEffects("BUTTON_CANSEL"), 1);
    // Two windows were shown and one was closed by its button, so one is still counted.
    EXPECT_EQ(menus().menuOpenCount, 1);
    // Showing the window again binds the button once, not twice.
    plain->SetActive(true);
    plain->SetActive(false);
    plain->SetActive(true);
    EXPECT_EQ(plain->GetComponent<MenuViewUtility>()->refCloseButton->onClick().listenerCount(), 1);
}

TEST_F(MenuTest, OneBackKeyClosesOnlyTheTopmostWindow) {
    engine::GameObject* shop = MakeWindow("Canvas-Shop", {"BUTTON_close"});
    engine::GameObject* popup = MakeWindow("Canvas-Popup", {"BUTTON_close"});
    shop->SetActive(true);
    popup->SetActive(true);
    // Back() steps two frames but is a single press, so the popup goes and the shop has to wait
    // for the next call.
    Back();
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_FALSE(popup->activeSelf());
    Back();
    EXPECT_FALSE(shop->activeSelf());
}

TEST_F(MenuTest, OneBackKeyClosesOneWindowWhicheverUpdatesFirst) {
    // The popup is made first, so it is updated before the window below it.
    engine::GameObject* popup = MakeWindow("Canvas-Popup", {"BUTTON_close"});
    engine::GameObject* shop = MakeWindow("Canvas-Shop", {"BUTTON_close"});
    shop->SetActive(true);
    popup->SetActive(true);
    // The popup closes in the same frame in which the shop is updated after it. If the shop then
    // already passed for the topmost window, this one press would close both.
    Back();
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(MenuTest, AWindowShownAtSceneStartIsCountedEvenWhenItWakesFirst) {
    // A scene that holds the window shown, and the window count after it.
    engine::Object::DestroyImmediate(menus().gameObject());
    engine::GameObject* scene = engine::GameObject::Create("Scene");
    // Under an inactive parent the window and the manager can be built without waking. Activating
    // the scene then wakes them together, with the window ahead of the manager.
    scene->SetActive(false);
    engine::GameObject* help = MakeWindow("Canvas-Help", {"BUTTON_close"});
    help->transform()->SetParent(scene->transform());
    help->SetActive(true);
    engine::GameObject::Create("MenuStatusManager", scene->transform())
        ->AddComponent<MenuStatusManager>();
    // With the debug build on, a close without a counted opening would land in errors, which has
    // to be empty at the end.
    engine::Debug::SetDebugBuild(true);
    scene->SetActive(true);
    Frame();
    EXPECT_EQ(menus().menuOpenCount, 1);
    EXPECT_TRUE(menus().isOpen());
    // A copy of the shown window is a window of its own.
    engine::GameObject* copy = engine::Object::Instantiate(*help);
    EXPECT_EQ(menus().menuOpenCount, 2);
    copy->SetActive(false);
    // Hiding the copy has taken the count from 2 to 1, and the back key now closes the original
    // and brings it to 0.
    Back();
    EXPECT_FALSE(help->activeSelf());
    EXPECT_EQ(menus().menuOpenCount, 0);
    engine::Debug::SetDebugBuild(false);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuTest, AWindowThatRefusesTheBackKeyHoldsTheOnesBelowToo) {
    engine::GameObject* shop = MakeWindow("Canvas-Shop", {"BUTTON_close"});
    engine::GameObject* confirm = MakeWindow("Canvas-Confirm", {"BUTTON_close"});
    // Only the upper window refuses the key. The shop would accept it but is not topmost, so the
    // press closes neither.
    confirm->GetComponent<MenuViewUtility>()->enableBackKey = false;
    shop->SetActive(true);
    confirm->SetActive(true);
    Back();
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_TRUE(confirm->activeSelf());
}

TEST_F(MenuTest, TheTutorialHoldsTheBackKeyExceptOnTheTitle) {
    engine::GameObject* shop = MakeWindow("Canvas-Shop", {"BUTTON_close"});
    shop->SetActive(true);
    game->isTutorial = true;
    Back();
    EXPECT_TRUE(shop->activeSelf());
    // The object gets no component: its name is enough to mark the title. Hiding and showing the
    // shop lets it open anew with that object present, while the tutorial flag stays on.
    engine::GameObject::Create("TitleManager");
    shop->SetActive(false);
    shop->SetActive(true);
    Back();
    EXPECT_FALSE(shop->activeSelf());
}

TEST_F(MenuTest, ACustomBackActionReplacesTheClose) {
    engine::GameObject* shop = MakeWindow("Canvas-Shop", {"BUTTON_close"});
    shop->SetActive(true);
    int backs = 0;
    // Once set, the action takes over the back key completely. The window stays open unless the
    // action itself hides it.
    shop->GetComponent<MenuViewUtility>()->SetCloseButtonAction([&backs] { ++backs; });
    Back();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(shop->activeSelf());
}

TEST_F(MenuTest, TheOpeningPopGrowsPastFullSizeAndSettles) {
    engine::GameObject* shop = MakeWindow("Canvas-Shop", {"BUTTON_close"});
    shop->GetComponent<MenuViewUtility>()->enableOpenAnimation = true;
    shop->SetActive(true);
    engine::Transform* root = shop->transform()->Find("DocumentRoot");
    // The starting scale is already in place when the window is shown, before a frame has run.
    EXPECT_FLOAT_EQ(root->localScale().x, 0.9f);
    float largest = 0.0f;
    // Nine frames are 0.3 seconds, enough for the scale to rise from 0.9 past full size and come
    // to rest at 1.
    for (int i = 0; i < 9; ++i) {
        Frame();
        largest = std::max(largest, root->localScale().x);
    }
    // The tolerance is needed because the scale is sampled once a frame and the samples may miss
    // the exact peak.
    EXPECT_NEAR(largest, 1.05f, 0.01f);
    EXPECT_FLOAT_EQ(root->localScale().x, 1.0f);
}

TEST_F(MenuTest, ButtonsAreReboundMadeInertAndHiddenByName) {
    engine::GameObject* shop = MakeWindow("Canvas-Shop", {"BUTTON_close", "BUTTON_buy"});
    shop->SetActive(true);
    MenuViewUtility* window = shop->GetComponent<MenuViewUtility>();
    int bought = 0;
    window->initButton("BUTTON_buy", [&bought] { ++bought; });
    // Binding the same button again replaces the first action. One tap then gives 10, where two
    // bound actions would give 11.
    window->initButton("BUTTON_buy", [&bought] { bought += 10; });
    auto* buy = shop->transform()->Find("DocumentRoot/BUTTON_buy")->gameObject();
    buy->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(bought, 10);
    window->disactiveButton("BUTTON_buy");
    EXPECT_FALSE(buy->GetComponent<engine::Button>()->interactable());
    window->activeButton("BUTTON_buy");
    EXPECT_TRUE(buy->GetComponent<engine::Button>()->interactable());
    window->hideButton("BUTTON_buy");
    EXPECT_FALSE(buy->activeSelf());
    // A name the window does not have throws, so a misspelt button is noticed at the call.
    EXPECT_THROW(window->initButton("BUTTON_none", [] {}), DataError);
}

}  // namespace
