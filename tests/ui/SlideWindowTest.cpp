/*
 * Checks the queue of banners: which entries are accepted, in what order they are shown and for
 * how long. The fixture builds a hidden banner with a text and an icon and hands it to the
 * SlideWindowManager. Entries wait in addInfoList and leave it when their banner comes up, with
 * text, icon and sound set for their kind. The first test works on the list without stepping a
 * frame, and the second runs the whole path over time.
 */
#include "ui/SlideWindowManager.h"

#include "UiScene.h"
#include "core/DataError.h"
#include "core/LocalizeManager.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/ViewObserver_SlideWindow.h"

namespace {

using TYPE = SlideWindowManager::TYPE;

class SlideWindowTest : public UiScene {
  protected:
    SlideWindowTest() {
        banner = engine::GameObject::Create("SlideWindow");
        banner->SetActive(false);
        auto* view = banner->AddComponent<ViewObserver_SlideWindow>();
        view->refInfo =
            engine::GameObject::Create("Info", banner->transform())->AddComponent<engine::Text>();
        view->refImage =
            engine::GameObject::Create("Icon", banner->transform())->AddComponent<engine::Image>();
        slides().slideWindow = banner;
    }
    SlideWindowManager& slides() { return SlideWindowManager::instance(); }
    ViewObserver_SlideWindow* view() { return banner->GetComponent<ViewObserver_SlideWindow>(); }

    engine::GameObject* banner = nullptr;
};

TEST_F(SlideWindowTest, OneBannerOfEachKindWaitsAtATime) {
    slides().Add(TYPE::PLACE, 4);
    // Dropped, because a place is already waiting. Three calls so leave two entries, with place 4
    // in front.
    slides().Add(TYPE::PLACE, 5);
    slides().Add(TYPE::CHAR, 11);
    ASSERT_EQ(slides().addInfoList.size(), 2u);
    EXPECT_EQ(slides().GetCurrentType(), TYPE::PLACE);
    EXPECT_EQ(slides().GetCurrentID(), 4);
    EXPECT_TRUE(slides().hasInfo(TYPE::CHAR));
    // Both kind and number have to match: place 5 was never kept, so the list stays as it is.
    slides().Delete(TYPE::PLACE, 5);
    EXPECT_EQ(slides().addInfoList.size(), 2u);
    slides().Delete(TYPE::PLACE, 4);
    EXPECT_FALSE(slides().hasInfo(TYPE::PLACE));
    slides().Delete(TYPE::CHAR, 11);
    EXPECT_THROW(slides().GetCurrentID(), DataError);
}

TEST_F(SlideWindowTest, ACharacterAndAPlaceGiveTwoBannersOfFiveSecondsOneAfterTheOther) {
    slides().Add(TYPE::CHAR, 11);
    slides().Add(TYPE::PLACE, 4);
    Frame();
    ASSERT_TRUE(banner->activeSelf());
    LocalizeManager& texts = LocalizeManager::instance();
    EXPECT_EQ(view()->refInfo->text(), texts.GetString("slideWindow_TEXT_title_char"));
    EXPECT_EQ(view()->refImage->sprite(), "image_informationNewCharacter_icon");
    // The character on show has already left the list, and the place is the one still waiting.
    EXPECT_EQ(slides().addInfoList.size(), 1u);
    EXPECT_EQ(CountEffects("GET_GRATS"), 1);

    // This is 147 frames and the 0.3 below adds 9. With the first Frame() that makes 157, just
    // past the 150 frames of five seconds.
    Seconds(4.9f);
    EXPECT_EQ(view()->refInfo->text(), texts.GetString("slideWindow_TEXT_title_char"));
    // Hidden after five seconds, the banner comes back with the next one.
    Seconds(0.3f);
    ASSERT_TRUE(banner->activeSelf());
    EXPECT_EQ(view()->refInfo->text(), texts.GetString("informationNewLand_TEXT_info_text_info"));
    EXPECT_EQ(view()->refImage->sprite(), "image_NewLand_icon");
    EXPECT_EQ(CountEffects("GET_GRATS"), 2);
    Seconds(5.2f);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_TRUE(slides().addInfoList.empty());
}

TEST_F(SlideWindowTest, ABannerShownWithNothingWaitingHidesItself) {
    // Shown directly and not by the manager, so the banner finds an empty list when it wakes.
    banner->SetActive(true);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(CountEffects("GET_GRATS"), 0);
}

}  // namespace
