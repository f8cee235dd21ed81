// The shop and the bag as a player uses them from the icon bar: buying up to
// the cap, the new marks of the tabs, the paired slots, the chooser, the
// take-out window and the monologue, on the game's own scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "core/ConstantParam.h"
#include "core/GameManager.h"
#include "core/Hooks.h"
#include "core/TemplateFontReference.h"
#include "engine/Audio.h"
#include "engine/AudioRecorder.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "support/GameHarness.h"
#include "ui/ViewObserver_Bag.h"
#include "ui/ViewObserver_ItemPopup.h"

namespace {

// Ids of the game's tables.
constexpr int kRamune = 0;    // FOOD, consumable, 30 coins
// The attributes noted beside the ids matter: the bicycle and the sandals share a category, which
// the monologue test needs, and the permanent items are the ones that cannot be held twice.
constexpr int kBicycle = 12;  // TOOL, permanent, SPEED
constexpr int kSandals = 13;  // TOOL, consumable, SPEED
constexpr int kCamera = 21;   // TOOL, permanent
constexpr int kMemo = 18;     // TOOL, consumable, HOME

// Both prefixes end in a slash, so a row name and the part wanted can be appended directly.
const char* kShopRows = "Canvas-ItemShop/DocumentRoot/Scroll/Content/";
const char* kChooserRows = "Canvas-BagPopup/DocumentRoot/Scroll/Content/";

class ItemScreens : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Launch());
        // A fixed sum set after the launch, so the tests can work out the remaining coins exactly,
        // such as 5000 - 30 after one ramune.
        GameManager::instance().nowCoin = 5000;
    }

    // Counts the clip since recording began, so the tests note the number before an action and
    // expect one more after it. With another audio backend it stays 0 and such a check fails.
    int Effects(const std::string& clip) const {
        auto* audio = dynamic_cast<engine::AudioRecorder*>(&engine::Audio::Current());
        if (!audio) return 0;
        return static_cast<int>(std::count_if(
            audio->entries().begin(), audio->entries().end(), [&clip](const auto& entry) {
                return entry.action == engine::AudioRecorder::Action::Effect && entry.clip == clip;
            }));
    }
    // The shop row that shows the item, by its position in the dump.
    int ShopRow(int id) const {
        // The dump is searched because the place of an item in the list is not its id; the index
        // found also names the row object that Row addresses.
        const auto rows = game.Value("/itemShop/rows");
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]["id"] == id) return static_cast<int>(i);
        }
        // The failure is recorded without ending the test; the -1 then gives a row name that
        // matches no item.
        ADD_FAILURE() << "no shop row for item " << id;
        return -1;
    }
    std::string Row(int row, const char* part) const {
        return std::string(kShopRows) + "row" + std::to_string(row) + "/" + part;
    }
    // Expects the shop to be closed: the same icon closes it when it is open, as the tab test
    // below uses.
    void OpenShopOn(const char* tab) {
        game.Tap("Canvas-Footer/Icon_shop");
        game.Tap(std::string("Canvas-ItemShop/DocumentRoot/Tab_") + tab);
        game.Wait(0.5);
    }
    void OpenBag() {
        game.Tap("Canvas-Footer/Icon_bag");
        game.Wait(0.5);
    }
    // Gives -1 when the list has no entry for the item, which is how an item whose last unit was
    // packed differs from one with a number.
    int OwnedNumber(int id) const {
        for (const auto& entry : ItemManager::instance().itemList) {
            if (entry.id == id) return entry.number;
        }
        return -1;
    }

    GameHarness game;
};

TEST_F(ItemScreens, BuyingTheLastAllowedUnitTurnsTheCountRedAndDisablesTheButton) {
    const int itemMax = ConstantParam::instance().GetIntValue("itemMax");
    // Leaves room for exactly one more. With a limit of 10, the 1 from the first start plus 8
    // makes 9, and the single purchase below reaches 10.
    ItemManager::instance().AddItem(kRamune, itemMax - 2);  // the first start gave one
    OpenShopOn("FOOD");
    const int row = ShopRow(kRamune);
    // Taken before the purchase, so despite its name it holds the colour the count has below the
    // limit. The later check only asks that the colour is no longer this one.
    const std::string red =
        game.Value("/itemShop/rows/" + std::to_string(row) + "/numColor").get<std::string>();
    EXPECT_EQ(game.Value("/itemShop/rows/" + std::to_string(row) + "/itemNumText"),
              std::to_string(itemMax - 1));

    ASSERT_TRUE(game.Tap(Row(row, "BUTTON_buy")));
    EXPECT_EQ(GameManager::instance().nowCoin, 5000 - 30);
    EXPECT_EQ(OwnedNumber(kRamune), itemMax);
    const std::string at = "/itemShop/rows/" + std::to_string(row);
    EXPECT_EQ(game.Value(at + "/itemNumText"), std::to_string(itemMax));
    EXPECT_NE(game.Value(at + "/numColor"), red);
    EXPECT_EQ(game.Value(at + "/buyInteractable"), false);

    // A press on the disabled button says no and buys nothing.
    const int cancels = Effects("BUTTON_CANSEL");
    // The sound shows that the press arrived and was refused; unchanged coins and number alone
    // could also mean that it was never noticed.
    ASSERT_TRUE(game.Tap(Row(row, "BUTTON_buy")));
    EXPECT_EQ(Effects("BUTTON_CANSEL"), cancels + 1);
    EXPECT_EQ(GameManager::instance().nowCoin, 5000 - 30);
    EXPECT_EQ(OwnedNumber(kRamune), itemMax);
}

TEST_F(ItemScreens, APriceAboveTheCoinsIsCoveredAndAnOwnedPermanentItemIsNotSoldTwice) {
    ItemManager::instance().AddItem(kCamera, 1);
    // Too little for the bicycle, so its row has to be covered, while the camera is owned and
    // shows ∞ instead of a number.
    GameManager::instance().nowCoin = 1200;
    OpenShopOn("TOOL");
    const std::string bicycle = "/itemShop/rows/" + std::to_string(ShopRow(kBicycle));
    EXPECT_EQ(game.Value(bicycle + "/cover"), true);
    EXPECT_EQ(game.Value(bicycle + "/itemNumText"), "0");
    const int camera = ShopRow(kCamera);
    EXPECT_EQ(game.Value("/itemShop/rows/" + std::to_string(camera) + "/itemNumText"), "∞");
    EXPECT_TRUE(game.Find(Row(camera, "owned1")));

    // The owned marker lies over the button; even a call through it takes
    // no coins for an item that cannot be held twice.
    engine::GameObject* buy = game.Find(Row(camera, "BUTTON_buy"));
    ASSERT_TRUE(buy);
    buy->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(GameManager::instance().nowCoin, 1200);
    EXPECT_EQ(OwnedNumber(kCamera), 1);
}

TEST_F(ItemScreens, ATabsNewMarkShowsWhileAnotherTabIsShownAndShowingItClearsIt) {
    ItemManager& items = ItemManager::instance();
    // The memo is a TOOL item, so its mark has to appear while the FOOD tab is shown.
    items.isNew[kMemo] = true;
    OpenShopOn("FOOD");
    EXPECT_EQ(game.Value("/itemShop/newObjList/0"), true);
    EXPECT_EQ(game.Value("/itemShop/newObjList/1"), false);
    EXPECT_TRUE(items.hasNew(ItemManager::type::TOOL));

    game.Tap("Canvas-ItemShop/DocumentRoot/Tab_TOOL");
    EXPECT_EQ(game.Value("/itemShop/nowTabType"), "TOOL");
    // Showing the tab clears both the mark on the screen and the flags of its items; the footer's
    // mark depends on the same news and has to go as well.
    EXPECT_EQ(game.Value("/itemShop/newObjList/0"), false);
    EXPECT_FALSE(items.hasNew(ItemManager::type::TOOL));
    // In a JSON pointer ~1 stands for a slash, so this is the single key
    // Canvas-Footer/Icon_shop/shopNew and not three nested ones.
    EXPECT_EQ(game.Value("/objects/Canvas-Footer~1Icon_shop~1shopNew/active"), false);

    // Closed and opened again, the shop shows the last tab.
    game.Tap("Canvas-Footer/Icon_shop");
    game.Tap("Canvas-Footer/Icon_shop");
    EXPECT_EQ(game.Value("/itemShop/nowTabType"), "TOOL");
}

TEST_F(ItemScreens, AnEmptySlotOfAPairOffersOnlyWhatCouldStillGoIn) {
    ItemManager& items = ItemManager::instance();
    items.AddItem(kBicycle, 1);
    OpenBag();
    ASSERT_TRUE(game.Tap("Canvas-Bag/DocumentRoot/Slot2"));
    // The list is compared as a whole, so the food that the first start gave must not be offered
    // for a tool slot.
    EXPECT_EQ(game.Value("/bagScreen/chooser/rows"), engine::StateDump::Json({kBicycle}));
    ASSERT_TRUE(game.Tap(std::string(kChooserRows) + "row0/BUTTON_equip"));
    EXPECT_EQ(BagManager::instance().GetEquipItemId(2), kBicycle);
    EXPECT_EQ(game.Value("/bagScreen/chooser/open"), false);

    // The bicycle is in slot 2 and is the only tool: slot 3 has nothing.
    const int cancels = Effects("BUTTON_CANSEL");
    ASSERT_TRUE(game.Tap("Canvas-Bag/DocumentRoot/Slot3"));
    EXPECT_EQ(Effects("BUTTON_CANSEL"), cancels + 1);
    EXPECT_EQ(game.Value("/bagScreen/toasts"), 1);
    EXPECT_EQ(game.Value("/bagScreen/chooser/open"), false);
    // The toast fades away by itself.
    game.Wait(4.0);
    EXPECT_EQ(game.Value("/bagScreen/toasts"), 0);

    // With a second tool owned, the chooser opens without the bicycle.
    items.AddItem(kCamera, 1);
    // The same tap that only brought a toast now opens the chooser, because the camera is not yet
    // in either slot of the pair.
    ASSERT_TRUE(game.Tap("Canvas-Bag/DocumentRoot/Slot3"));
    EXPECT_EQ(game.Value("/bagScreen/chooser/open"), true);
    EXPECT_EQ(game.Value("/bagScreen/chooser/rows"), engine::StateDump::Json({kCamera}));
    // The back key closes the chooser only.
    game.Back();
    EXPECT_EQ(game.Value("/bagScreen/chooser/open"), false);
    EXPECT_EQ(game.Value("/bagScreen/open"), true);
}

TEST_F(ItemScreens, TakingOutTheLastUnitPutsItBackAtTheEndOfTheOwnedList) {
    ItemManager& items = ItemManager::instance();
    // The test needs exactly one unit, so that packing it empties the entry.
    ASSERT_EQ(OwnedNumber(kRamune), 1);
    OpenBag();
    game.Tap("Canvas-Bag/DocumentRoot/Slot0");
    game.Tap(std::string(kChooserRows) + "row0/BUTTON_equip");
    ASSERT_EQ(BagManager::instance().GetEquipItemId(0), kRamune);
    // Packing moves the unit out of the owned list. An entry left behind with number 0 would give
    // 0 here and not -1.
    EXPECT_EQ(OwnedNumber(kRamune), -1);
    EXPECT_EQ(game.Value("/bagScreen/slots/0/picture"), items.GetTexture(kRamune));

    ASSERT_TRUE(game.Tap("Canvas-Bag/DocumentRoot/Slot0"));
    EXPECT_EQ(game.Value("/bagScreen/remove/open"), true);
    ASSERT_TRUE(game.Tap("Canvas-BagRemove/DocumentRoot/BUTTON_remove"));
    EXPECT_EQ(BagManager::instance().GetEquipItemId(0), -1);
    // The entry was removed when the unit was packed, so taking it out creates a new one at the
    // end instead of returning it to its old place.
    EXPECT_EQ(items.itemList.back().id, kRamune);
    EXPECT_EQ(items.itemList.back().number, 1);
    EXPECT_EQ(game.Value("/bagScreen/remove/open"), false);
    EXPECT_EQ(game.Value("/bagScreen/slots/0/picture"), "ui_bag_slot");
}

TEST_F(ItemScreens, TheMonologueDrawsFromTheEverydayLinesAndWhatIsPacked) {
    EXPECT_EQ(ViewObserver_Bag::MonologueCandidates(), (std::vector<int>{0, 1, 2, 3}));
    ItemManager& items = ItemManager::instance();
    BagManager& bag = BagManager::instance();
    items.AddItem(kBicycle, 1);
    items.AddItem(kSandals, 1);
    items.AddItem(kMemo, 1);
    bag.Add(2, kBicycle);
    bag.Add(3, kSandals);  // the same category counts once
    bag.Add(4, kMemo);
    // The lines of the packed items follow the everyday ones in slot order: SPEED in slots 2 and 3
    // adds 13 once, then HOME in slot 4 adds 4.
    EXPECT_EQ(ViewObserver_Bag::MonologueCandidates(), (std::vector<int>{0, 1, 2, 3, 13, 4}));

    std::set<int> drawn;
    OpenBag();
    // Each tap shows two different lines out of six, so if all pairs are equally likely a given
    // line is missed with a chance of 2/3 per tap. Over 40 taps that is about one in ten million,
    // so missing a line by bad luck is very unlikely.
    for (int i = 0; i < 40; ++i) {
        game.Tap("Canvas-Bag/DocumentRoot/Chara");
        const auto shown = game.Value("/bagScreen/monologue");
        EXPECT_NE(shown[0], shown[1]);
        drawn.insert(shown[0].get<int>());
        drawn.insert(shown[1].get<int>());
    }
    // A set is ordered by value, so 4 comes before 13 here, unlike in the candidate list above.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 13}));
}

TEST_F(ItemScreens, WhileTheGrandchildIsOutTheBagSpeaksAndALockedSlotTakesNoTap) {
    // Plug hands back the function that was in place. The hook is shared by the whole process, so
    // it is put back at the end and later tests do not find the grandchild still out.
    auto before = Hooks::outingRemainSec.Plug([] { return std::optional<double>(600.0); });
    // An owned tool gives slot 3 something to offer, so a chooser that stays closed below is due
    // to the lock and not to an empty choice.
    ItemManager::instance().AddItem(kCamera, 1);
    BagManager::instance().bagItemList[3].isLock = true;
    OpenBag();
    const auto* bag = engine::GameObject::FindObjectOfType<ViewObserver_Bag>();
    ASSERT_TRUE(bag);
    EXPECT_EQ(game.Value("/bagScreen/out"), true);
    EXPECT_TRUE(bag->bagObj->activeSelf());
    EXPECT_TRUE(bag->forecastObj2->activeSelf());
    EXPECT_FALSE(bag->charaObj->activeSelf());
    EXPECT_FALSE(bag->forecastObj1->activeSelf());
    EXPECT_EQ(game.Value("/bagScreen/slots/3/lock"), true);

    game.Tap("Canvas-Bag/DocumentRoot/Slot3");
    EXPECT_EQ(game.Value("/bagScreen/chooser/open"), false);
    // No toast either: a locked slot ignores the tap, while an unlocked one with nothing to offer
    // would answer with a message.
    EXPECT_EQ(game.Value("/bagScreen/toasts"), 0);
    Hooks::outingRemainSec.Plug(std::move(before));
}

TEST_F(ItemScreens, TheItemPopupCanChainTheNextItemFromItsCloseAction) {
    auto* popup = engine::GameObject::FindObjectOfType<ViewObserver_ItemPopup>(true);
    ASSERT_TRUE(popup);
    const int oks = Effects("BUTTON_OK");
    std::vector<int> pending = {kBicycle};
    int closes = 0;
    // A std::function and not auto, because the action passes itself to SetCloseButton again. It
    // captures the locals by reference, so they have to live as long as the popup may still call
    // it.
    std::function<void()> next = [&] {
        ++closes;
        // The second close finds nothing pending and returns without showing anything, which ends
        // the chain and leaves the popup closed.
        if (pending.empty()) return;
        const int id = pending.back();
        pending.pop_back();
        // The popup is switched on again before it is filled, since the close that ran this action
        // has put it away.
        popup->gameObject()->SetActive(true);
        popup->SetObj(id);
        popup->SetCloseButton(next);
    };
    popup->gameObject()->SetActive(true);
    popup->SetObj(kCamera);
    popup->SetCloseButton(next);
    game.Frames(1);
    EXPECT_EQ(Effects("BUTTON_OK"), oks + 1);
    EXPECT_EQ(popup->itemNameText->text(), ItemManager::instance().GetItemName(kCamera));

    // The back key closes it; the action shows the next item on the same
    // popup, which is again the topmost window and answers the back key.
    game.Back();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->itemNameText->text(), ItemManager::instance().GetItemName(kBicycle));
    ASSERT_TRUE(game.Tap("Canvas-ItemPopup/DocumentRoot/BUTTON_close"));
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Two showings and two closings, one of them from within a close action, have to leave the
    // menu count balanced at 0.
    EXPECT_EQ(game.Value("/menus/menuOpenCount"), 0);
}

}  // namespace
