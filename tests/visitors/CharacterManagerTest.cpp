/*
 * Checks how the roster decides who may visit, what it records about each character and how that
 * state passes through a save. A draw weighs the table's rows against the points, the visitor
 * limit and the hide marks; a successful one fills a point, marks the record and puts a visitor in
 * the scene, and these three have to agree afterwards. Unlocks run in two steps, queued by
 * AddCharacterList and carried out by AddCharacter, which also informs the item shop, the menu
 * list and the banner. The save tests load from the store, in some cases after altering single
 * keys in it.
 */
#include "visitors/CharacterManager.h"

#include "ShopScene.h"
#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/SpriteRenderer.h"
#include "items/ItemManager.h"
#include "ui/MenuStatusManager.h"
#include "ui/SlideWindowManager.h"
#include "visitors/Chara.h"

namespace {

class CharacterManagerTest : public ShopScene {};

TEST_F(CharacterManagerTest, ANewGameMeetsOnlyTheGrandchildAndLocksAndHidesTheLockedRows) {
    characters.list[11].IS_LOCK = true;
    Open();
    ASSERT_EQ(roster->charaInfoList.size(), 17u);
    for (int row = 0; row < 17; ++row) {
        SCOPED_TRACE(row);
        const auto& record = roster->charaInfoList[row];
        // Rows 0 to 14 are named characters, 15 and 16 passers-by. Row 0 alone counts as met from
        // the start, yet it carries the new mark like the other unlocked named rows.
        EXPECT_EQ(record.isGet, row == 0);
        EXPECT_EQ(record.isLock, row == 11);
        EXPECT_EQ(record.isHide, row == 11);
        EXPECT_FALSE(record.isMainCreate);
        // The new mark: every unlocked named character.
        EXPECT_EQ(roster->isNew[row], row != 11 && row < 15);
    }
    EXPECT_EQ(roster->GetNowCreateChraNum(), 0);
}

// "createCustomerMax" + 1 visitors may stand at once.
TEST_F(CharacterManagerTest, ADrawStillHappensWithExactlyTheMaximumOnScreen) {
    // The limit is compared before placing: with 2 visitors standing, 2 does not exceed 2 and a
    // third is drawn; with 3 standing the fourth call does nothing. Five rows at five points make
    // sure that candidates are still left by then.
    SetConstant("createCustomerMax", 2);
    for (int row = 1; row <= 5; ++row) Visits(row, row, 10);
    Open();
    for (int i = 0; i < 3; ++i) roster->CreateChara(true);
    EXPECT_EQ(roster->GetNowCreateChraNum(), 3);
    roster->CreateChara(true);
    EXPECT_EQ(roster->GetNowCreateChraNum(), 3);
    EXPECT_EQ(CountVisitors(), 3);
}

TEST_F(CharacterManagerTest, AnOccupiedPointKeepsOutItsOtherCharacterWhateverItsWeight) {
    Visits(1, 0, 1);
    Visits(2, 0, 100000);
    Open();
    // Only the point is marked as taken by row 7; no visitor object is made. The count therefore
    // stays 0 unless one of the two rows is wrongly let in.
    roster->SetCreateCharaID(0, 7);
    roster->CreateChara(true);
    EXPECT_EQ(CountVisitors(), 0);
    EXPECT_EQ(roster->createCharaList[0].charaID, 7);
}

TEST_F(CharacterManagerTest, ALockedHiddenCharacterComesOnlyOnceUnlockedOrViewed) {
    characters.list[3].IS_LOCK = true;
    Visits(3, 2, 10);
    Open();
    // Locked in the table means hidden in the new record, so repeated draws find no candidate
    // although the point is free.
    for (int i = 0; i < 5; ++i) roster->CreateChara(true);
    EXPECT_EQ(CountVisitors(), 0);

    // Queuing alone changes nothing on the record; the unlock happens in AddCharacter, which also
    // lifts the hiding.
    roster->AddCharacterList(3);
    roster->AddCharacter();
    roster->CreateChara(true);
    ASSERT_NE(VisitorAt(2), nullptr);
    EXPECT_EQ(VisitorAt(2)->myCharaId, 3);
}

TEST_F(CharacterManagerTest, ViewAloneLetsALockedCharacterVisit) {
    characters.list[3].IS_LOCK = true;
    Visits(3, 2, 10);
    Open();
    roster->View(3);
    roster->CreateChara(true);
    ASSERT_NE(VisitorAt(2), nullptr);
    // View clears only the hide mark. The visitor came while still locked, so the draw goes by
    // isHide and not by isLock.
    EXPECT_TRUE(roster->IsLock(3));
}

TEST_F(CharacterManagerTest, NothingIsPlacedWithoutCandidatesOrWeightOrDuringTheTutorial) {
    struct Case {
        const char* what;
        int weight;
        bool tutorial;
        bool hidden;
    };
    // Each case blocks the draw for one reason only. The tutorial flag is put back at the end of
    // the round, while Hide is not undone, which is why the hidden case stands last.
    for (const Case& c : {Case{"no weight", 0, false, false}, Case{"tutorial", 10, true, false},
                          Case{"hidden", 10, false, true}}) {
        SCOPED_TRACE(c.what);
        Visits(1, 0, c.weight);
        Open();
        game->isTutorial = c.tutorial;
        if (c.hidden) roster->Hide(1);
        roster->CreateChara(false);
        EXPECT_EQ(roster->GetNowCreateChraNum(), 0);
        EXPECT_FALSE(roster->charaInfoList[1].isMainCreate);
        game->isTutorial = false;
    }
}

TEST_F(CharacterManagerTest, AVisitorStandsAtItsPointAndIsMetUnlessAPasserBy) {
    Visits(2, 5, 10);
    Visits(15, 6, 10);
    Open();
    // Each call places at most one visitor, and which row comes first is left to the draw, so the
    // visitors are looked up by point and not by order.
    roster->CreateChara(true);
    roster->CreateChara(true);
    Chara* named = VisitorAt(5);
    Chara* mob = VisitorAt(6);
    ASSERT_NE(named, nullptr);
    ASSERT_NE(mob, nullptr);
    EXPECT_EQ(named->transform()->position().x, points[5]->transform()->position().x);
    EXPECT_EQ(named->transform()->position().y, points[5]->transform()->position().y);
    EXPECT_TRUE(roster->charaInfoList[2].isGet);
    EXPECT_TRUE(roster->charaInfoList[2].isMainCreate);
    // A passer-by is marked as on screen like any other visitor but is never entered as met.
    EXPECT_FALSE(roster->charaInfoList[15].isGet);
    EXPECT_TRUE(roster->charaInfoList[15].isMainCreate);
    EXPECT_TRUE(roster->IsThereShopFront());
}

TEST_F(CharacterManagerTest, OnlyTheFirstTwelvePointsAreTheShopFront) {
    // Points count from 0, so the shop front is 0 to 11 and point 12 is the first one outside it.
    // The visitor counts as present all the same.
    Visits(1, 12, 10);
    Open();
    roster->CreateChara(true);
    ASSERT_EQ(roster->GetNowCreateChraNum(), 1);
    EXPECT_FALSE(roster->IsThereShopFront());
}

// Item 0 is tied to C3; item 1 waits for the three friends.
TEST_F(CharacterManagerTest, AnUnlockTellsTheShopItsNameAndTheFriendsRuleAsksTheRoster) {
    characters.list[6].NAME = "カッちゃん";
    characters.list[7].NAME = "ドン";
    characters.list[8].NAME = "さやか";
    // Of the three friends, rows 6 and 7 are unlocked from the start and only row 8 is missing.
    // Row 3 is locked so that its unlock can be announced.
    for (int row : {3, 8}) characters.list[row].IS_LOCK = true;
    Open();
    auto table = std::make_shared<Entity_ItemParam>();
    table->list.resize(3);
    for (auto& row : table->list) row.TYPE = "SECRET";
    table->list[0].CATEGORY = "C3";
    table->list[1].CATEGORY = "友達";
    table->list[2].CATEGORY = "C4";
    ItemManager& items = ItemManager::instance();
    items.SetTable(table);

    roster->AddCharacterList(3);
    roster->AddCharacter();
    // Item 2 belongs to C4, whose row was never locked. It stays out of the shop, because items
    // tied to a character react to an unlock being carried out, not to the character merely being
    // unlocked.
    EXPECT_EQ(items.isInShop, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(items.hasNew());

    // Row 8 completes the three friends, so item 1 joins without having been named by the unlock
    // itself.
    roster->AddCharacterList(8);
    roster->AddCharacter();
    EXPECT_EQ(items.isInShop, (std::vector<bool>{true, true, false}));
}

TEST_F(CharacterManagerTest, UnlockingTwiceGivesOneNoticeAndOneBanner) {
    characters.list[4].IS_LOCK = true;
    characters.list[5].IS_LOCK = true;
    Open();
    // A new game already marks its unlocked named rows; without clearing them hasNew would be true
    // whatever the unlocks did.
    roster->isNew.assign(roster->isNew.size(), false);
    // Row 4 is queued twice before the unlock and once more after it, and -1 names no character.
    // The menu must still hear of 4 and 5 exactly once each.
    roster->AddCharacterList(4);
    roster->AddCharacterList(4);
    roster->AddCharacterList(5);
    roster->AddCharacterList(-1);
    roster->AddCharacter();
    roster->AddCharacterList(4);
    roster->AddCharacter();

    EXPECT_TRUE(roster->addCharacterList.empty());
    EXPECT_EQ(roster->addCharacterListForMenu, (List<int>{4, 5}));
    EXPECT_TRUE(roster->isNew[4]);
    EXPECT_TRUE(roster->hasNew());
    EXPECT_FALSE(roster->IsLock(4));
    EXPECT_FALSE(roster->charaInfoList[5].isHide);
    // One waiting banner per kind: the second character's is dropped.
    ASSERT_EQ(SlideWindowManager::instance().addInfoList.size(), 1u);
    EXPECT_EQ(SlideWindowManager::instance().GetCurrentID(), 4);

    EXPECT_TRUE(roster->hasNewCharID());
    // Each call takes the oldest entry off the menu list: 4, then 5, then -1 once it is empty.
    EXPECT_EQ(roster->getNewCharID(), 4);
    EXPECT_EQ(roster->getNewCharID(), 5);
    EXPECT_EQ(roster->getNewCharID(), -1);
    EXPECT_FALSE(roster->hasNewCharID());
}

TEST_F(CharacterManagerTest, HideRemovesTheCharactersVisitorsAndFreesTheirPoints) {
    Visits(1, 0, 10);
    Visits(2, 1, 10);
    Open();
    roster->CreateChara(true);
    roster->CreateChara(true);
    // Hiding acts on a visitor already standing there: it goes, its point returns to -1 and its
    // record is no longer on screen. Row 2 at point 1 must not be touched.
    roster->Hide(1);
    EXPECT_EQ(roster->createCharaList[0].charaID, -1);
    EXPECT_FALSE(roster->charaInfoList[1].isMainCreate);
    EXPECT_TRUE(roster->charaInfoList[1].isHide);
    EXPECT_EQ(VisitorAt(0), nullptr);
    EXPECT_NE(VisitorAt(1), nullptr);
    // Hidden, it no longer comes; shown again, it does.
    roster->CreateChara(true);
    EXPECT_EQ(VisitorAt(0), nullptr);
    roster->View(1);
    roster->CreateChara(true);
    EXPECT_NE(VisitorAt(0), nullptr);
}

TEST_F(CharacterManagerTest, ResetGivesNewGameRecordsAndEmptiesTheShopFront) {
    characters.list[9].IS_LOCK = true;
    Visits(1, 0, 10);
    Open();
    roster->CreateChara(true);
    // Rows 9, 2 and 1 are each moved away from their new-game state, by unlocking, friend points
    // and a visit, so that the reset has something to undo in each.
    roster->charaInfoList[9].isLock = false;
    roster->charaInfoList[2].nowFriendPoint = 4;
    roster->ResetCharaInfoList();
    EXPECT_EQ(CountVisitors(), 0);
    EXPECT_EQ(roster->GetNowCreateChraNum(), 0);
    EXPECT_TRUE(roster->charaInfoList[9].isLock);
    EXPECT_EQ(roster->charaInfoList[2].nowFriendPoint, 0);
    EXPECT_FALSE(roster->charaInfoList[1].isGet);
    EXPECT_TRUE(roster->charaInfoList[0].isGet);
}

TEST_F(CharacterManagerTest, NamesAndIds) {
    Open();
    EXPECT_EQ(roster->GetCharaId("C3"), 3);
    // An unknown id is an ordinary answer of -1, while a row number outside the table throws. 17
    // is the first one past the last row, 16.
    EXPECT_EQ(roster->GetCharaId("nobody"), -1);
    EXPECT_EQ(roster->GetName(0), "そーすけ");
    EXPECT_EQ(roster->GetNamedCharaNum(), 15);
    EXPECT_THROW(roster->GetName(17), DataError);
    EXPECT_THROW(roster->IsLock(-1), DataError);
}

TEST_F(CharacterManagerTest, FriendPointsAreCommittedAndTheLoopsShareCleared) {
    Open();
    // Friend points of 2 and 3 are added up to 5. The pending part is then zeroed, otherwise the
    // next commit would add it again.
    roster->charaInfoList[3] = {true, 2, 3, false, false, false};
    roster->AddFriendPoint();
    EXPECT_EQ(roster->charaInfoList[3].nowFriendPoint, 5);
    EXPECT_EQ(roster->charaInfoList[3].addFriendPoint, 0);
}

TEST_F(CharacterManagerTest, TapsWaitForMenusScreensAndTheTutorial) {
    Open();
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    roster->openCheckCanvasObj = {screen};
    screen->SetActive(false);
    // A tap needs all three conditions at once: no listed screen active, no menu open, no
    // tutorial. Each obstacle is lifted before the next is set up, so every refusal has a single
    // cause.
    EXPECT_TRUE(roster->IsTap());
    screen->SetActive(true);
    EXPECT_FALSE(roster->IsTap());
    screen->SetActive(false);
    MenuStatusManager::instance().AddMenuOpenCount();
    EXPECT_FALSE(roster->IsTap());
    MenuStatusManager::instance().DeleteMenuOpenCount();
    game->isTutorial = true;
    EXPECT_FALSE(roster->IsTap());
}

// ---- save and load ----------------------------------------------------------

class CharacterSaveTest : public ShopScene {
  protected:
    // Saves, forgets every visitor and loads again from the same store.
    void Reload() {
        // Saving has to come first, because Kill frees the points and clears the records. Whatever
        // stands in the shop afterwards can only have come from the store.
        roster->Save();
        for (Chara* chara : CharacterManager::Visitors()) chara->Kill();
        roster->Load();
    }
};

TEST_F(CharacterSaveTest, RecordsListsMarksAndVisitorsSurviveASave) {
    characters.list[12].IS_LOCK = true;
    Visits(1, 0, 10);
    Visits(16, 3, 10);
    Open();
    roster->CreateChara(true);
    roster->CreateChara(true);
    // Values a new game would not give, so that a load falling back to new records would be
    // noticed.
    roster->charaInfoList[5] = {true, 7, 1, false, false, true};
    // Queued but not carried out: an unlock still pending at the time of the save must be pending
    // after the load too.
    roster->AddCharacterList(12);
    roster->addCharacterListForMenu = {9};
    roster->isNew[2] = false;
    // A copy, as Reload overwrites the roster's own list. It includes isMainCreate for rows 1 and
    // 16, which Kill clears and the load has to set again.
    const auto records = roster->charaInfoList;

    Reload();
    EXPECT_EQ(roster->charaInfoList, records);
    EXPECT_EQ(roster->addCharacterList, (List<int>{12}));
    EXPECT_EQ(roster->addCharacterListForMenu, (List<int>{9}));
    EXPECT_FALSE(roster->isNew[2]);
    // Row 3 is the counterpart to row 2: the marks come back one by one, not all alike.
    EXPECT_TRUE(roster->isNew[3]);
    ASSERT_NE(VisitorAt(0), nullptr);
    ASSERT_NE(VisitorAt(3), nullptr);
    EXPECT_EQ(VisitorAt(3)->myCharaId, 16);
    // A visitor that comes back shows at once.
    EXPECT_FLOAT_EQ(VisitorAt(0)->spriteRebderer->color().a, 1.0f);
    EXPECT_EQ(roster->GetNowCreateChraNum(), 2);
}

TEST_F(CharacterSaveTest, TheSavedKeysAreThoseTheSaveFormatNames) {
    Open();
    roster->Save();
    SaveManager& save = SaveManager::instance();
    // Each point has a key of its own, ending in its index, so the visitors can be read even if
    // the record array cannot.
    for (int i = 0; i < kPoints; ++i) {
        EXPECT_TRUE(save.HasKey("createCharaList_charaID" + std::to_string(i)));
    }
    for (const char* key :
         {"charaInfoList", "addCharacterList", "addCharacterListForMenu", "characterIsNew"}) {
        EXPECT_TRUE(save.HasKey(key)) << key;
    }
}

TEST_F(CharacterSaveTest, ADamagedRecordArrayStartsTheCharactersOverButKeepsTheVisitors) {
    characters.list[8].IS_LOCK = true;
    Visits(1, 0, 10);
    Open();
    roster->CreateChara(true);
    roster->Save();
    // Written past the save manager, so the stored text is not a valid encoding. Both entries must
    // be logged and replaced by defaults: table locks for the records, an empty list for the
    // queue.
    engine::PlayerPrefs::SetString("charaInfoList", "not base64 at all");
    engine::PlayerPrefs::SetString("addCharacterList", "@@@");
    for (Chara* chara : CharacterManager::Visitors()) chara->Kill();
    roster->Load();

    EXPECT_TRUE(Logged("charaInfoList"));
    EXPECT_TRUE(Logged("addCharacterList"));
    EXPECT_TRUE(roster->charaInfoList[8].isLock);
    // The new record starts with this mark off; it is on because the visitor was put back from the
    // point's own key.
    EXPECT_TRUE(roster->charaInfoList[1].isMainCreate);
    EXPECT_TRUE(roster->addCharacterList.empty());
    EXPECT_NE(VisitorAt(0), nullptr);
}

TEST_F(CharacterSaveTest, RowsAddedSinceTheSaveGetNewGameRecords) {
    characters.list[16].IS_LOCK = true;
    Open();
    std::vector<SaveRecords::CharaInfoList> shorter(
        10, SaveRecords::CharaInfoList{true, 1, 0, false, false, false});
    // A full save first, then the record array alone is replaced by the shorter one. In the other
    // order Save would overwrite it with all 17 rows.
    roster->Save();
    SaveManager::instance().Write("charaInfoList", shorter);
    roster->Load();
    ASSERT_EQ(roster->charaInfoList.size(), 17u);
    // Ten records cover rows 0 to 9: row 9 is the last taken from the save, row 10 the first made
    // new, and row 16 gets its lock from the table.
    EXPECT_TRUE(roster->charaInfoList[9].isGet);
    EXPECT_FALSE(roster->charaInfoList[10].isGet);
    EXPECT_TRUE(roster->charaInfoList[16].isLock);
}

TEST_F(CharacterSaveTest, ARecordSavedOnScreenWithoutItsPointDoesNotKeepTheCharacterAway) {
    Visits(1, 0, 10);
    Open();
    // The record claims a visit while every point is free. The load has to go by the points, or
    // the character would count as present and never be drawn again.
    roster->charaInfoList[1].isMainCreate = true;
    roster->Save();
    roster->Load();
    EXPECT_FALSE(roster->charaInfoList[1].isMainCreate);
    roster->CreateChara(true);
    EXPECT_NE(VisitorAt(0), nullptr);
}

TEST_F(CharacterSaveTest, ASavedPointNamingNoCharacterIsLeftFree) {
    Open();
    roster->Save();
    // There are only rows 0 to 16, so 40 names nobody. Point 2 is logged and left at -1 instead of
    // staying blocked by a visitor that cannot exist.
    SaveManager::instance().Write("createCharaList_charaID2", 40);
    roster->Load();
    EXPECT_EQ(roster->createCharaList[2].charaID, -1);
    EXPECT_EQ(CountVisitors(), 0);
    EXPECT_TRUE(Logged("create point 2"));
}

}  // namespace
