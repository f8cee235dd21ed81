/*
 * Checks which collection entries are owned, which still carry a new mark, and which analytics
 * events a grant sends. AddCollection drives all of it: a first grant sets the mark and may send a
 * milestone, a repeated one changes neither. The table size is set before Open where a test needs
 * another number of rows. Counts and marks are saved under separate keys, so one can be lost
 * without the other.
 */
#include "items/CollectionManager.h"

#include "core/DataError.h"
#include "core/SaveManager.h"
#include "support/ItemsScene.h"

namespace {

class CollectionManagerTest : public ItemsScene {};

TEST_F(CollectionManagerTest, MilestonesAreSentAtExactlyTheirCountsAndCompletionOnce) {
    SetCollectionRows(26);
    Open();
    // Events fire on the number of different entries owned: 1, 5, 10 and so on up to 25. The 26th
    // fills the table and sends completion alone.
    for (int id = 0; id < 26; ++id) collection->AddCollection(id);
    EXPECT_EQ(
        analytics->names,
        (std::vector<std::string>{"collection_1", "collection_5", "collection_10", "collection_15",
                                  "collection_20", "collection_25", "collection_complete"}));
    collection->AddCollection(25);
    EXPECT_EQ(analytics->names.size(), 7u);
}

TEST_F(CollectionManagerTest, TheLastEntrySendsItsMilestoneBeforeCompletion) {
    SetCollectionRows(10);
    Open();
    // Granted from the highest id down, so the milestone must come from the count and not from the
    // id.
    for (int id = 9; id >= 0; --id) collection->AddCollection(id);
    // Without two names the index below would wrap around, since size is unsigned.
    ASSERT_GE(analytics->names.size(), 2u);
    EXPECT_EQ(analytics->names[analytics->names.size() - 2], "collection_10");
    EXPECT_EQ(analytics->names.back(), "collection_complete");
    EXPECT_TRUE(collection->isComplete());
}

TEST_F(CollectionManagerTest, ASecondGrantDoesNotBringBackAClearedNewMark) {
    Open();
    collection->AddCollection(3);
    EXPECT_TRUE(collection->isNew[3]);
    collection->isNew[3] = false;  // the album opened its detail
    collection->AddCollection(3);
    EXPECT_FALSE(collection->hasNew());
    EXPECT_EQ(collection->GetCollectionNum(), 1);
    EXPECT_EQ(analytics->names, std::vector<std::string>{"collection_1"});
}

// Rows 0-5 FOOD, 6-8 IKIMONO, 9-11 TAKARA photos.
TEST_F(CollectionManagerTest, TabMarksAndPhotosCountOnlyTheirOwnEntries) {
    Open();
    collection->AddCollection(7);
    collection->AddCollection(10);
    EXPECT_FALSE(collection->hasNew("FOOD"));
    EXPECT_TRUE(collection->hasNew("IKIMONO"));
    EXPECT_TRUE(collection->hasNew("TAKARA"));
    // Only entry 10 is a TAKARA row; entry 7 does not count as a photo.
    EXPECT_EQ(collection->GetPhotoNum(), 1);
    collection->AddCollection(2);
    EXPECT_TRUE(collection->hasNew("FOOD"));
    EXPECT_EQ(collection->GetPhotoNum(), 1);
    EXPECT_EQ(collection->GetType(7), "IKIMONO");
    EXPECT_THROW(collection->AddCollection(12), DataError);
    EXPECT_THROW(collection->HasCollection(-1), DataError);
}

TEST_F(CollectionManagerTest, EachKeyIsRestoredOnItsOwn) {
    Open();
    collection->AddCollection(1);
    collection->AddCollection(4);
    collection->isNew[1] = false;
    SaveAndReopen();
    EXPECT_TRUE(collection->HasCollection(1));
    EXPECT_TRUE(collection->HasCollection(4));
    EXPECT_EQ(collection->isNew[1], false);
    EXPECT_EQ(collection->isNew[4], true);

    // Only the counts stored: every mark starts cleared.
    store.DeleteKey(CollectionManager::kNewKey);
    // Loading replaces the marks in memory too: entry 4 was still new before this call.
    collection->Load();
    EXPECT_TRUE(collection->HasCollection(4));
    EXPECT_FALSE(collection->hasNew());

    // A damaged count keeps the entries in memory and says so.
    store.SetString(CollectionManager::kCountKey, "broken");
    collection->Load();
    // Unlike missing marks, which are reset, an unreadable count leaves the memory alone, so entry
    // 4 is still owned.
    EXPECT_TRUE(collection->HasCollection(4));
    EXPECT_TRUE(Logged("collectionCount cannot be read"));
}

}  // namespace
