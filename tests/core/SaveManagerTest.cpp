/*
 * Checks how SaveManager turns values into entries of a key-value store and back again. Most tests
 * write or plant a value in the store of the test world, read it through the manager, and compare
 * both the stored form and the result. Flags, 64-bit integers and doubles are kept as text, ints
 * and floats in their own types, and arrays and lists as Base64 of a serialized message. Failures
 * are part of the contract: a refused value raises SaveDataError and the caller's variable keeps
 * what it held. The last tests cover the switch that stops saving, the manager as a component, and
 * the fallback to the platform store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Base64.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MemoryStore.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "support/TestWorld.h"

namespace {

using SaveRecords::ItemType;
using ITEM = SaveManager::ITEM;
using BagItem = SaveManager::BagItem;
using CharaInfoList = SaveManager::CharaInfoList;

// Puts quotes around a text so that blanks and empty strings can be seen in a failure message.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Member order matters here: world is built first, store refers into it, and save is constructed
// on that store. Reordering the members would bind references to a world that does not exist yet.
class SaveManagerTest : public ::testing::Test {
  protected:
    // Runs the read and returns the message of the SaveDataError it throws. When nothing is thrown
    // it returns a fixed text instead, so a search for the expected message fails and the test
    // reports it. Exceptions of other types pass through.
    std::string ErrorOf(const std::function<void()>& read) {
        try {
            read();
        } catch (const SaveDataError& error) {
            return error.what();
        }
        return "(no error)";
    }

    TestWorld world{{.layers = TestWorld::Layers::Core, .runtime = false, .installStore = false}};
    TestWorld::Store& store = world.store();
    SaveManager save{store};
    std::vector<std::string>& logLines = world.lines;
};

TEST_F(SaveManagerTest, BoolsAreStoredAsText) {
    save.Write("backTitle", true);
    save.Write("isSEPlay", false);
    EXPECT_EQ(store.TypeOf("backTitle"), engine::KeyValueStore::Type::String);
    EXPECT_EQ(store.GetString("backTitle"), "True");
    EXPECT_EQ(store.GetString("isSEPlay"), "False");
}

TEST_F(SaveManagerTest, BoolTextsReadBackIgnoringCaseAndSurroundingBlanks) {
    const std::vector<std::pair<std::string, bool>> texts{
        {"True", true},       {"true", true},   {"TRUE", true},  {" True ", true},
        {"\tfalse\n", false}, {"FaLsE", false}, {"False", false}};
    for (const auto& [text, expected] : texts) {
        store.SetString("flag", text);
        // Starts as the opposite of the expected value, so a Read that leaves the variable alone
        // cannot pass.
        bool value = !expected;
        save.Read("flag", value);
        EXPECT_EQ(value, expected) << Quoted(text);
    }
}

TEST_F(SaveManagerTest, OtherBoolTextsFailAndLeaveTheVariable) {
    // Blanks are ignored only around the word: "Tru e" has one inside and is refused, as are
    // digits, an empty text and a trailing dot.
    for (const std::string text : {"yes", "1", "Tru e", "", "True."}) {
        store.SetString("flag", text);
        bool value = true;
        EXPECT_NE(ErrorOf([&] { save.Read("flag", value); }).find("\"flag\" is not a bool"),
                  std::string::npos)
            << text;
        EXPECT_TRUE(value);
    }
    // A bad text only throws; the log line belongs to the absent key, tested next.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SaveManagerTest, AnAbsentBoolIsLoggedAndThenFails) {
    // An absent flag has no default to fall back on, unlike the numbers and texts in the test
    // after this one.
    bool value = false;
    EXPECT_THROW(save.Read("backTitle", value), SaveDataError);
    EXPECT_EQ(logLines, std::vector<std::string>{"存在しないセーブデータです : backTitle"});
}

TEST_F(SaveManagerTest, AbsentNumbersAndTextsReadAsTheStoreDefaultsSilently) {
    // The variables start with values other than the defaults, which shows that Read overwrites
    // them with 0, 0.0 and an empty text instead of leaving them alone.
    int coins = 5;
    float time = 2.5f;
    std::string date = "8/3";
    save.Read("gameManager_nowCoin", coins);
    save.Read("dayManager_time", time);
    save.Read("dayManager_gameEndTime", date);
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(time, 0.0f);
    EXPECT_EQ(date, "");
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SaveManagerTest, NumbersAndTextsAreStoredNatively) {
    save.Write("gameManager_nowCoin", 12345);
    // 3599.75 has an exact binary form, so the plain equality after reading back is sound.
    save.Write("dayManager_time", 3599.75f);
    // A string literal converts to bool more readily than to std::string. If Write lost the form
    // that takes such a literal, this could be stored as "True", which the comparison of the text
    // read back would show.
    save.Write("dayManager_gameEndTime", "2024/08/01 10:00:00");
    EXPECT_EQ(store.TypeOf("gameManager_nowCoin"), engine::KeyValueStore::Type::Int);
    EXPECT_EQ(store.TypeOf("dayManager_time"), engine::KeyValueStore::Type::Float);
    EXPECT_EQ(store.TypeOf("dayManager_gameEndTime"), engine::KeyValueStore::Type::String);

    int coins = 0;
    float time = 0;
    std::string date;
    save.Read("gameManager_nowCoin", coins);
    save.Read("dayManager_time", time);
    save.Read("dayManager_gameEndTime", date);
    EXPECT_EQ(coins, 12345);
    EXPECT_EQ(time, 3599.75f);
    EXPECT_EQ(date, "2024/08/01 10:00:00");
}

// A number stored as the other numeric type reads by its value; anything
// else, or a number the target cannot hold exactly, fails naming the key
// and what it holds, and leaves the variable as it was.
TEST_F(SaveManagerTest, ValuesOfAnotherStoredTypeReadByValueOrFailClearly) {
    using Set = std::function<void(engine::MemoryStore&)>;
    // One row of the table: set plants a value under "k", read fetches it as some type, and want
    // is the number expected back.
    struct Case {
        const char* what;
        Set set;
        std::function<std::optional<double>(const SaveManager&)> read;
        std::optional<double> want;  // nullopt: a SaveDataError
        // The words that must follow the quoted key in the error. Rows that expect a value leave
        // it empty, since it is looked at only when want is nullopt.
        const char* message = "";
    };
    // Each reader owns its variable and returns the result as an optional double, so that a single
    // table can cover targets of different types.
    const auto asInt = [](const SaveManager& s) {
        int v = -1;
        s.Read("k", v);
        return std::optional<double>(v);
    };
    const auto asFloat = [](const SaveManager& s) {
        float v = -1;
        s.Read("k", v);
        return std::optional<double>(v);
    };
    const auto asLong = [](const SaveManager& s) {
        std::int64_t v = -1;
        s.Read("k", v);
        return std::optional<double>(static_cast<double>(v));
    };
    const auto asText = [](const SaveManager& s) {
        std::string v;
        s.Read("k", v);
        // Gives the length, as a text has no number to compare; the only row using this reader
        // expects an error.
        return std::optional<double>(v.size());
    };
    const auto asBool = [](const SaveManager& s) {
        bool v = false;
        s.Read("k", v);
        return std::optional<double>(v);
    };
    // An int accepts a float only when nothing is lost: 480.0 reads as 480, while 480.5 has a
    // fraction, 3e9 is above the int limit of 2147483647, and NaN has no integer value. Text is
    // not parsed as a number, even when it looks like one, as "480" does.
    const Case cases[] = {
        {"int from a whole float", [](auto& st) { st.SetFloat("k", 480.0f); }, asInt, 480},
        {"int from a fraction", [](auto& st) { st.SetFloat("k", 480.5f); }, asInt, std::nullopt,
         "is not an int: 480.5"},
        {"int from a huge float", [](auto& st) { st.SetFloat("k", 3e9f); }, asInt, std::nullopt,
         "is not an int"},
        {"int from NaN", [](auto& st) { st.SetFloat("k", std::nanf("")); }, asInt, std::nullopt,
         "is not an int"},
        {"int from text", [](auto& st) { st.SetString("k", "480"); }, asInt, std::nullopt,
         "is stored as text, not an int"},
        {"float from an int", [](auto& st) { st.SetInt("k", 7); }, asFloat, 7},
        {"float from text", [](auto& st) { st.SetString("k", "7"); }, asFloat, std::nullopt,
         "is stored as text, not a float"},
        {"long from an int", [](auto& st) { st.SetInt("k", 12); }, asLong, 12},
        {"text from an int", [](auto& st) { st.SetInt("k", 12); }, asText, std::nullopt,
         "is stored as an int, not text"},
        {"bool from an int", [](auto& st) { st.SetInt("k", 1); }, asBool, std::nullopt,
         "is stored as an int, not a bool text"},
    };
    for (const Case& c : cases) {
        // Clears the key first, so that no row sees the value or type left by the row before.
        store.DeleteAll();
        c.set(store);
        if (c.want) {
            EXPECT_EQ(c.read(save), c.want) << c.what;
            continue;
        }
        try {
            c.read(save);
            // Reached only if the read returned although the row expects an error.
            ADD_FAILURE() << c.what << ": read";
        } catch (const SaveDataError& e) {
            EXPECT_NE(std::string(e.what()).find("\"k\" " + std::string(c.message)),
                      std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

TEST_F(SaveManagerTest, TryReadKeepsTheVariableAndLogsADamagedValue) {
    std::vector<std::string> logged;
    // Collects error lines only, because TryRead reports a damaged value through the log and its
    // return value instead of throwing.
    const int listener =
        engine::Debug::AddListener([&](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Error) logged.push_back(line);
        });
    int coins = 300;
    // An absent key is an ordinary case for TryRead: it returns false, logs nothing and keeps 300.
    // The text "lots" stored below is damage, so that call returns false too but logs one error
    // naming the key.
    EXPECT_FALSE(save.TryRead("gameManager_nowCoin", coins));
    EXPECT_TRUE(logged.empty());
    store.SetString("gameManager_nowCoin", "lots");
    EXPECT_FALSE(save.TryRead("gameManager_nowCoin", coins));
    EXPECT_EQ(coins, 300);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("gameManager_nowCoin"), std::string::npos);
    store.SetInt("gameManager_nowCoin", 480);
    EXPECT_TRUE(save.TryRead("gameManager_nowCoin", coins));
    EXPECT_EQ(coins, 480);
    // Removed before logged goes out of scope, since the callback holds a reference to it.
    engine::Debug::RemoveListener(listener);
}

TEST_F(SaveManagerTest, LongsAndDoublesAreDecimalText) {
    // The smallest 64-bit value is included because its magnitude has no positive counterpart,
    // which trips conversions that negate first.
    const std::vector<std::pair<std::int64_t, std::string>> longs{
        {0, "0"},
        {-42, "-42"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {638000000000000000, "638000000000000000"}};
    for (const auto& [number, text] : longs) {
        save.Write("ticks", number);
        EXPECT_EQ(store.GetString("ticks"), text);
        // Starts at 1, which is not among the numbers tested, so an untouched variable would be
        // noticed.
        std::int64_t back = 1;
        save.Read("ticks", back);
        EXPECT_EQ(back, number);
    }
    // The general format keeps 15 significant digits.
    const std::vector<std::pair<double, std::string>> doubles{
        {0.1, "0.1"}, {-2.5, "-2.5"}, {1.0 / 3.0, "0.333333333333333"}, {1e20, "1e+20"}};
    for (const auto& [number, text] : doubles) {
        save.Write("ratio", number);
        EXPECT_EQ(store.GetString("ratio"), text);
        double back = 0;
        save.Read("ratio", back);
        // Compared with the parsed text and not with the original number, because writing may drop
        // digits: 1/3 comes back as 0.333333333333333.
        EXPECT_EQ(back, std::stod(text));
    }
    // Parsing is strict: the whole text must be an integer. Even a leading blank is refused,
    // although flags accept blanks around them.
    for (const std::string text : {"", "12a", "1.5", " 7"}) {
        store.SetString("ticks", text);
        std::int64_t value = 9;
        EXPECT_THROW(save.Read("ticks", value), SaveDataError) << Quoted(text);
        EXPECT_EQ(value, 9);
    }
    store.SetString("ratio", "abc");
    double ratio = 0;
    EXPECT_THROW(save.Read("ratio", ratio), SaveDataError);
}

TEST_F(SaveManagerTest, AbsentArraysFailButAbsentListsReadEmpty) {
    // Both halves start with filled variables. The absent array throws and leaves its entry in
    // place, while the absent lists are emptied without an error or a log line.
    std::vector<bool> isNew{true};
    EXPECT_NE(ErrorOf([&] { save.Read("characterIsNew", isNew); }).find("\"characterIsNew\""),
              std::string::npos);
    EXPECT_EQ(isNew, std::vector<bool>{true});

    List<int> places{3, 4};
    save.Read("addPlaceList", places);
    EXPECT_TRUE(places.empty());
    List<ITEM> items{ITEM{1, 1}};
    save.Read("itemList", items);
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SaveManagerTest, EveryStoredShapeRoundTrips) {
    const std::vector<bool> visitable{true, false, true};
    const std::vector<int> counts{0, 7, -1, 40};
    const std::vector<std::string> effects{"NONE", "SEA", "NONE", "NONE", "FISH", "NONE"};
    // A missing entry and an empty text are different values, and the stored form has to keep them
    // apart.
    const std::vector<std::optional<std::string>> names{"カッちゃん", std::nullopt, ""};
    const List<int> queue{5, 9, 12, 1, 2};
    const List<ITEM> owned{ITEM{0, 1}, ITEM{4, 12}};
    const std::vector<BagItem> bag{BagItem{ItemType::FOOD, 3, false},
                                   BagItem{ItemType::SECRET, -1, true}};
    // The optional form of an array can hold empty entries; the plain form used for bag above
    // cannot, and fails on reading them.
    const std::vector<std::optional<BagItem>> outingBag{std::nullopt,
                                                        BagItem{ItemType::TOOL, 8, false}};
    const std::vector<CharaInfoList> charas{CharaInfoList{true, 10, 2, false, true, false}};
    const std::vector<std::optional<CharaInfoList>> sparse{std::nullopt, CharaInfoList{}};

    save.Write("visitableList", visitable);
    save.Write("collectionCount", counts);
    save.Write("equipItemPlaceList", effects);
    save.Write("names", names);
    save.Write("addPlaceList", queue);
    save.Write("itemList", owned);
    save.Write("bagItemList", bag);
    save.Write("odekakeBagItemList", outingBag);
    save.Write("charaInfoList", charas);
    save.Write("sparse", sparse);

    // The targets are separate and start empty, so the comparisons below can only succeed with
    // what Read delivered.
    std::vector<bool> visitableBack;
    std::vector<int> countsBack;
    std::vector<std::string> effectsBack;
    std::vector<std::optional<std::string>> namesBack;
    List<int> queueBack;
    List<ITEM> ownedBack;
    std::vector<BagItem> bagBack;
    std::vector<std::optional<BagItem>> outingBagBack;
    std::vector<CharaInfoList> charasBack;
    std::vector<std::optional<CharaInfoList>> sparseBack;
    save.Read("visitableList", visitableBack);
    save.Read("collectionCount", countsBack);
    save.Read("equipItemPlaceList", effectsBack);
    save.Read("names", namesBack);
    save.Read("addPlaceList", queueBack);
    save.Read("itemList", ownedBack);
    save.Read("bagItemList", bagBack);
    save.Read("odekakeBagItemList", outingBagBack);
    save.Read("charaInfoList", charasBack);
    save.Read("sparse", sparseBack);

    EXPECT_EQ(visitableBack, visitable);
    EXPECT_EQ(countsBack, counts);
    EXPECT_EQ(effectsBack, effects);
    EXPECT_EQ(namesBack, names);
    EXPECT_EQ(queueBack, queue);
    EXPECT_EQ(ownedBack, owned);
    EXPECT_EQ(bagBack, bag);
    EXPECT_EQ(outingBagBack, outingBag);
    EXPECT_EQ(charasBack, charas);
    EXPECT_EQ(sparseBack, sparse);
}

TEST_F(SaveManagerTest, ArraysAreStoredAsBase64OfTheWholeBuffer) {
    // Even an empty array fills a 256-byte buffer. Base64 turns each 3 bytes into 4 characters, so
    // 256 bytes need 86 groups, or 344 characters; the last group carries a single byte, hence the
    // two padding signs.
    save.Write("characterIsNew", std::vector<bool>{});
    const std::string text = store.GetString("characterIsNew");
    ASSERT_EQ(text.size(), 344u);
    EXPECT_TRUE(text.ends_with("=="));
    const std::vector<std::uint8_t> buffer = Base64::Decode(text);
    ASSERT_EQ(buffer.size(), 256u);
    // The message itself takes 28 bytes and ends at index 27; the other 228 bytes of the buffer
    // are zeros. They are stored as well, so a reader has to accept zeros after the end of the
    // message.
    EXPECT_EQ(buffer[27], 0x0B);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin() + 28, buffer.end()),
              std::vector<std::uint8_t>(228, 0));
    std::vector<bool> back{true};
    save.Read("characterIsNew", back);
    EXPECT_TRUE(back.empty());

    // 300 entries no longer fit into 256 bytes. A buffer of 512 bytes gives 171 groups of 4
    // characters, which is 684.
    save.Write("visitableList", std::vector<bool>(300, false));
    EXPECT_EQ(store.GetString("visitableList").size(), 684u);
}

TEST_F(SaveManagerTest, DamagedValuesFailNamingTheKeyAndLeaveTheVariable) {
    // Makes a valid message of the wrong element type, to be read as an int array below.
    save.Write("boolsNotInts", std::vector<bool>{true});
    // Each text fails at a different stage. "True" consists of valid Base64 characters, so it
    // decodes and is refused only as a message; the second is not Base64 at all, the third holds
    // bools where ints are expected, and the last stops too early.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"True", "not a serialized message"},
        {"not base64!", "Base64"},
        {store.GetString("boolsNotInts"), "primitive type 1, expected 8"},
        {Base64::Encode(std::vector<std::uint8_t>{0x00, 0x01}), "the message ends"},
    };
    for (const auto& [text, reason] : cases) {
        store.SetString("collectionCount", text);
        // Fresh contents for each case show that a failure halfway through decoding does not leave
        // a partly filled array behind.
        std::vector<int> counts{1, 2};
        const std::string error = ErrorOf([&] { save.Read("collectionCount", counts); });
        EXPECT_NE(error.find("save value \"collectionCount\" is damaged"), std::string::npos)
            << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    }
    // A present list that is damaged fails too; only an absent one reads empty.
    store.SetString("addPlaceList", "AAAA");
    List<int> places{1};
    EXPECT_THROW(save.Read("addPlaceList", places), SaveDataError);
    EXPECT_EQ(places, List<int>{1});
}

TEST_F(SaveManagerTest, EmptyEntriesFailTheFormsThatCannotHoldThem) {
    // The first entry is good and the second empty, so the error must name entry 1, counting from
    // zero.
    save.Write("odekakeBagItemList", std::vector<std::optional<BagItem>>{BagItem{}, std::nullopt});
    std::vector<BagItem> bag;
    EXPECT_NE(ErrorOf([&] {
                  save.Read("odekakeBagItemList", bag);
              }).find("\"odekakeBagItemList\" has an empty entry 1"),
              std::string::npos);
    save.Write("equipItemPlaceList", std::vector<std::optional<std::string>>{std::nullopt});
    std::vector<std::string> effects;
    EXPECT_THROW(save.Read("equipItemPlaceList", effects), SaveDataError);
    // The size constructor makes two entries, both empty.
    save.Write("charaInfoList", std::vector<std::optional<CharaInfoList>>(2));
    std::vector<CharaInfoList> charas;
    EXPECT_THROW(save.Read("charaInfoList", charas), SaveDataError);
}

TEST_F(SaveManagerTest, TheExceptionSwitchSkipsEveryWriteAndFlush) {
    // While this flag is set, the Write calls below leave no entry in the store and Flush does not
    // reach it. One call is made for each kind of value, because a kind that skipped the check
    // would still save.
    save.hasExceptionError = true;
    save.Write("LastSave", true);
    save.Write("gameManager_nowCoin", 1);
    save.Write("dayManager_time", 1.0f);
    save.Write("dayManager_gameEndTime", "x");
    // The explicit type selects the 64-bit form; a bare 1 would go to the int form already used
    // above.
    save.Write("ticks", std::int64_t{1});
    save.Write("ratio", 1.0);
    save.Write("visitableList", std::vector<bool>{true});
    save.Write("collectionCount", std::vector<int>{1});
    save.Write("equipItemPlaceList", std::vector<std::string>{"NONE"});
    save.Write("addPlaceList", List<int>{1});
    save.Write("itemList", List<ITEM>{ITEM{}});
    save.Write("bagItemList", std::vector<BagItem>{BagItem{}});
    save.Write("charaInfoList", std::vector<CharaInfoList>{CharaInfoList{}});
    save.Flush();
    EXPECT_EQ(store.flushes, 0);
    for (const char* key :
         {"LastSave", "gameManager_nowCoin", "dayManager_time", "ticks", "visitableList",
          "addPlaceList", "itemList", "bagItemList", "charaInfoList"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }

    // The flag is read at each call, so clearing it is enough to make the same manager save again.
    save.hasExceptionError = false;
    save.Write("LastSave", true);
    save.Flush();
    EXPECT_TRUE(store.HasKey("LastSave"));
    EXPECT_EQ(store.flushes, 1);
}

TEST_F(SaveManagerTest, LoggedErrorsNeverStopSaving) {
    // The manager is created as a component of a game object here, so this test makes a runtime of
    // its own first.
    engine::Runtime runtime;
    SaveManager* manager =
        engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>(store);
    // An error logged elsewhere must not set the flag that blocks saving; the write and flush that
    // follow have to reach the store.
    engine::Debug::LogError("NullReferenceException: somewhere else");
    EXPECT_FALSE(manager->hasExceptionError);
    manager->Write("LastSave", true);
    manager->Flush();
    EXPECT_EQ(store.GetString("LastSave"), "True");
    EXPECT_EQ(store.flushes, 1);

    // Once the manager is gone its listener is too.
    engine::Object::DestroyImmediate(manager->gameObject());
    // No expectation follows because the call is the check: a listener left behind would run on a
    // destroyed manager.
    engine::Debug::LogError("after the scene");
}

// Without a store argument the manager looks up the platform store when it writes, not when it is
// built. That is why removing the store after construction makes the second Write throw. The
// pointer is also cleared before the local store it refers to is destroyed.
TEST(SaveManagerStoreTest, WithoutItsOwnStoreItUsesThePlatformStore) {
    engine::MemoryStore platform;
    engine::PlayerPrefs::SetStore(&platform);
    SaveManager save;
    save.Write("isBGMPlay", false);
    engine::PlayerPrefs::SetStore(nullptr);
    EXPECT_EQ(platform.GetString("isBGMPlay"), "False");
    EXPECT_THROW(save.Write("isBGMPlay", true), std::logic_error);
}

}  // namespace
