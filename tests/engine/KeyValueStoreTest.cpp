/*
 * Runs one set of checks against an in-memory store and a SQLite file, so that code using the
 * KeyValueStore interface gets the same answers from both. The suite's parameter picks the backend
 * in SetUp, and as the fixture is built anew for each test, no test sees keys that another wrote.
 * The checks go only through the interface: typed values, fallbacks, replacement and deletion.
 */
#include "engine/MemoryStore.h"

#include <gtest/gtest.h>

#include "engine/SqliteStore.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// The behaviour every backend shares, run against each of them.
class StoreContract : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // GetParam gives a const char*, and == on that would compare addresses, so it becomes a
        // string first.
        if (std::string(GetParam()) == "memory") {
            store_ = std::make_unique<MemoryStore>();
        } else {
            store_ = SqliteStore::Open(dir_.path() / "save.db");
        }
    }

    // Members are destroyed in reverse order, so the store goes before the folder that holds its
    // file.
    TempDir dir_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(StoreContract, EachTypeRoundTrips) {
    store_->SetInt("coins", -2147483647 - 1);
    store_->SetFloat("rate", 0.1f);
    store_->SetString("name", "そーすけ\nline two");
    store_->SetString("empty", "");

    EXPECT_EQ(store_->GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(store_->GetFloat("rate"), 0.1f);
    EXPECT_EQ(store_->GetString("name"), "そーすけ\nline two");
    EXPECT_TRUE(store_->HasKey("empty"));
    EXPECT_EQ(store_->GetString("empty", "x"), "");
    EXPECT_EQ(store_->TypeOf("coins"), KeyValueStore::Type::Int);
    EXPECT_EQ(store_->TypeOf("rate"), KeyValueStore::Type::Float);
    EXPECT_EQ(store_->TypeOf("name"), KeyValueStore::Type::String);
}

TEST_P(StoreContract, MissingKeyOrOtherTypeGivesTheFallback) {
    store_->SetInt("n", 5);
    store_->SetString("s", "5");

    EXPECT_FALSE(store_->HasKey("absent"));
    EXPECT_EQ(store_->TypeOf("absent"), std::nullopt);
    EXPECT_EQ(store_->GetInt("absent", 7), 7);
    // The key holds the int 5; asking for a float gives the fallback 1.5, not a converted 5.0.
    EXPECT_EQ(store_->GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(store_->GetString("n", "fb"), "fb");
    EXPECT_EQ(store_->GetInt("s", -1), -1);
}

TEST_P(StoreContract, WritingAnotherTypeReplacesTheValue) {
    store_->SetInt("k", 3);
    store_->SetString("k", "three");

    EXPECT_EQ(store_->TypeOf("k"), KeyValueStore::Type::String);
    EXPECT_EQ(store_->GetString("k"), "three");
    EXPECT_EQ(store_->GetInt("k", -1), -1);
}

TEST_P(StoreContract, DeleteKeyAndDeleteAll) {
    store_->SetInt("a", 1);
    store_->SetInt("b", 2);
    store_->DeleteKey("a");
    store_->DeleteKey("never there");
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_EQ(store_->GetInt("b"), 2);

    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("b"));
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreContract, ::testing::Values("memory", "sqlite"));

}  // namespace
}  // namespace engine
