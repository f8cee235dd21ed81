/*
 * Checks the reader for the binary format of .NET object graphs in three ways: what NrbfWriter
 * produces must read back equal, hand-built messages must be accepted in the forms other writers
 * may choose, and damaged ones must fail with a fitting SaveDataError. Hand-built bytes come from
 * TestBytes, whose calls append records in message order. Damaged ones are mostly made by
 * overwriting bytes in a valid message through Replaced or Patched, which keep the length
 * unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "NrbfTestBytes.h"
#include "core/NrbfReader.h"
#include "core/NrbfWriter.h"
#include "core/SaveDataError.h"

namespace {

using SaveRecords::BagItem;
using SaveRecords::CharaInfoList;
using SaveRecords::ITEM;
using SaveRecords::ItemType;
using Strings = std::vector<std::optional<std::string>>;
using Bags = std::vector<std::optional<BagItem>>;
using Charas = std::vector<std::optional<CharaInfoList>>;

// Turns the outcome into text to search. "(accepted)" contains none of the expected messages, so a
// broken message that is read without complaint fails the comparison. Exceptions of other types
// pass through.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const SaveDataError& error) {
        return error.what();
    }
    return "(accepted)";
}

// T is named at the call because it cannot be deduced from a lambda; the lambda then converts to
// the std::function.
template <typename T>
std::vector<T> Sequence(std::size_t count, const std::function<T(std::size_t)>& make) {
    std::vector<T> values;
    for (std::size_t i = 0; i < count; ++i) values.push_back(make(i));
    return values;
}

// Overwrites in place on its own copy and never shifts bytes, so at plus the size of `with` must
// not exceed the message.
std::vector<std::uint8_t> Replaced(std::vector<std::uint8_t> bytes, std::size_t at,
                                   std::vector<std::uint8_t> with) {
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

// The message with the first occurrence of `from` overwritten by `to`.
std::vector<std::uint8_t> Patched(const std::vector<std::uint8_t>& bytes, const TestBytes& from,
                                  const TestBytes& to) {
    // `from` and `to` have the same length at each call, since the replacement does not move what
    // follows. A longer pattern than the changed byte needs makes the first match the intended
    // one.
    const auto at = std::search(bytes.begin(), bytes.end(), from.bytes.begin(), from.bytes.end());
    // ASSERT_NE is not possible in a function that returns a value.
    EXPECT_NE(at, bytes.end()) << "no " << Hex(from.bytes);
    return Replaced(bytes, static_cast<std::size_t>(at - bytes.begin()), to.bytes);
}

// --- round trips --------------------------------------------------------------------------

TEST(NrbfReaderTest, BoolAndIntArraysRoundTrip) {
    const std::vector<std::vector<bool>> bools{
        {}, {true}, {false, true, true}, Sequence<bool>(5000, [](auto i) { return i % 3 == 0; })};
    for (const auto& values : bools) {
        EXPECT_EQ(NrbfReader::ReadBoolArray(NrbfWriter::WriteBoolArray(values)), values)
            << values.size() << " bools";
    }
    const std::vector<std::vector<std::int32_t>> ints{
        {}, {INT32_MIN, -1, 0, 1, INT32_MAX}, Sequence<std::int32_t>(3000, [](auto i) {
            // The largest value, 2999 * 7919 = 23749081, stays within 32 bits but is over 2^24, so
            // all four bytes of an entry are put to use.
            return static_cast<std::int32_t>(i * 7919);
        })};
    for (const auto& values : ints) {
        EXPECT_EQ(NrbfReader::ReadIntArray(NrbfWriter::WriteIntArray(values)), values)
            << values.size() << " ints";
        EXPECT_EQ(NrbfReader::ReadIntList(NrbfWriter::WriteIntList(values)), values)
            << "a list of " << values.size() << " ints";
    }
}

TEST(NrbfReaderTest, StringArraysRoundTripWithNullsAndRepeats) {
    // The 300 letters need a length prefix of two bytes, as one byte reaches 127, and the 300
    // nulls are more than a run with a one-byte count can hold. In the last case every seventh
    // entry is a string: entry 14 is "4", and entry 35 is "0" again like entry 0, so repeats lie
    // between runs of six nulls.
    const std::vector<Strings> cases{
        {},
        {std::nullopt},
        {"", "NONE", "NONE", "NONE", std::nullopt, "NONE"},
        {"おねえちゃん", "海", std::nullopt, std::nullopt, "海", std::string(300, 'x')},
        Strings(300),
        Sequence<std::optional<std::string>>(
            600,
            [](auto i) { return i % 7 ? std::optional<std::string>() : std::to_string(i % 5); }),
    };
    for (const Strings& values : cases) {
        EXPECT_EQ(NrbfReader::ReadStringArray(NrbfWriter::WriteStringArray(values)), values)
            << values.size() << " strings";
    }
}

TEST(NrbfReaderTest, RecordShapesRoundTrip) {
    // Four and five entries lie on either side of 4, the first capacity of a .NET List, so the
    // array behind the list may be full or partly unused.
    const std::vector<std::vector<ITEM>> items{{},
                                               {{0, 1}},
                                               {{3, 1}, {4, 2}, {5, 99}, {6, 1}},
                                               {{3, 1}, {4, 2}, {5, 99}, {6, 1}, {9, -1}},
                                               Sequence<ITEM>(30, [](auto i) {
                                                   return ITEM{static_cast<std::int32_t>(i), 2};
                                               })};
    for (const auto& values : items) {
        EXPECT_EQ(NrbfReader::ReadItemList(NrbfWriter::WriteItemList(values)), values)
            << values.size() << " items";
    }

    const std::vector<Bags> bags{
        {},
        Bags(6),
        {BagItem{ItemType::FOOD, -1, false}, std::nullopt, BagItem{ItemType::SECRET, 21, true}},
        Sequence<std::optional<BagItem>>(400,
                                         [](auto i) {
                                             // Fills slots 0, 50, 100 and so on, eight in all,
                                             // with runs of 49 nulls between them. The type cycles
                                             // through the three valid values: slot 50 gets 50 % 3
                                             // = 2, SECRET.
                                             return i % 50 ? std::optional<BagItem>()
                                                           : BagItem{static_cast<ItemType>(i % 3),
                                                                     static_cast<int>(i), true};
                                         }),
    };
    for (const Bags& values : bags) {
        EXPECT_EQ(NrbfReader::ReadBagItemArray(NrbfWriter::WriteBagItemArray(values)), values)
            << values.size() << " bag slots";
    }

    const std::vector<Charas> charas{
        {},
        {std::nullopt, std::nullopt},
        Sequence<std::optional<CharaInfoList>>(
            17,
            [](auto i) {
                // Each field follows its own pattern, so two swapped fields would show. Record 3,
                // for example, is false, 30, -3, false, true, false, and only record 16 sets the
                // last flag.
                return CharaInfoList{
                    i % 2 == 0, static_cast<int>(i) * 10, -static_cast<int>(i), i > 8, i == 3,
                    i == 16};
            }),
    };
    for (const Charas& values : charas) {
        EXPECT_EQ(NrbfReader::ReadCharaInfoArray(NrbfWriter::WriteCharaInfoArray(values)), values)
            << values.size() << " character records";
    }
}

// --- forms another writer may choose ------------------------------------------------------

TEST(NrbfReaderTest, RepeatedStringsMayBeNewObjectsOrReferences) {
    TestBytes objects;
    // Opens a string array (0x11) with object id 1 and three entries.
    objects.header().u8(0x11).i32(1).i32(3);
    // The first two entries are separate string objects (0x06) with equal text, and the third
    // refers back (0x09) to object 3. All three must come out alike.
    objects.u8(0x06).i32(2).str("NONE").u8(0x06).i32(3).str("NONE").u8(0x09).i32(3).end();
    EXPECT_EQ(NrbfReader::ReadStringArray(objects.bytes), (Strings{"NONE", "NONE", "NONE"}));
}

TEST(NrbfReaderTest, NullRunsMayTakeAnyOfTheThreeForms) {
    // 0x0A stands for one null, 0x0D has a count of one byte and 0x0E a count of four, lowest byte
    // first. Each row adds up to three nulls; the mixed one is 1 + 2.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> forms{
        {"single nulls", {0x0A, 0x0A, 0x0A}},
        {"a short run", {0x0D, 0x03}},
        {"a long run", {0x0E, 0x03, 0x00, 0x00, 0x00}},
        {"mixed", {0x0D, 0x01, 0x0E, 0x02, 0x00, 0x00, 0x00}},
    };
    for (const auto& [name, nulls] : forms) {
        SCOPED_TRACE(name);
        TestBytes strings;
        // Four entries: one string, then the three nulls under test.
        strings.header().u8(0x11).i32(1).i32(4).u8(0x06).i32(2).str("a");
        strings.bytes.insert(strings.bytes.end(), nulls.begin(), nulls.end());
        strings.end();
        EXPECT_EQ(NrbfReader::ReadStringArray(strings.bytes),
                  (Strings{"a", std::nullopt, std::nullopt, std::nullopt}));

        TestBytes bag;
        // The same nulls in an array of class entries, which has a record type of its own (0x07).
        // The length is 3, so the nulls have to fill it exactly.
        bag.header().library().u8(0x07).i32(1).u8(0).i32(1).i32(3).u8(0x04);
        bag.str("BagManager+BagItem").i32(2);
        bag.bytes.insert(bag.bytes.end(), nulls.begin(), nulls.end());
        bag.end();
        EXPECT_EQ(NrbfReader::ReadBagItemArray(bag.bytes), Bags(3));
    }
}

TEST(NrbfReaderTest, ListsUseTheirSizeWhateverTheCapacityHolds) {
    TestBytes list;
    list.header().u8(0x04).i32(1).str(Nrbf::kIntListClass).i32(3);
    // Three member kinds come first (a primitive array and two primitives), then the primitive
    // type of each, 8 for Int32.
    list.str("_items").str("_size").str("_version").raw({0x07, 0x00, 0x00, 0x08, 0x08, 0x08});
    list.u8(0x09).i32(2).i32(2).i32(41);  // size 2, any change counter
    // The array has five slots, but with a size of 2 the values 30, -1 and 99 are leftovers that
    // must not reach the result.
    list.u8(0x0F).i32(2).i32(5).u8(0x08).i32(10).i32(20).i32(30).i32(-1).i32(99).end();
    EXPECT_EQ(NrbfReader::ReadIntList(list.bytes), (std::vector<std::int32_t>{10, 20}));
}

TEST(NrbfReaderTest, AnyLibraryNameIsAcceptedWhenTheMessageAgreesWithItself) {
    const std::string other =
        "Assembly-Other, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
    TestBytes items;
    // Library id 7 is used throughout in place of the 2 found elsewhere in these tests, so the
    // reader has to follow the id given in the message.
    items.header().library(7, other).u8(0x04).i32(1).str(Nrbf::ItemListClass(other)).i32(3);
    items.str("_items").str("_size").str("_version").raw({0x04, 0x00, 0x00});
    items.str("ItemManager+ITEM[]").i32(7).raw({0x08, 0x08});
    items.u8(0x09).i32(3).i32(1).i32(1);
    items.u8(0x07).i32(3).u8(0).i32(1).i32(1).u8(0x04).str("ItemManager+ITEM").i32(7);
    // Items are value types, so the entry stands in the array as a full class record instead of a
    // reference, here with a negative object id. The values 12 and 4 follow the member list
    // directly.
    items.u8(0x05).i32(-4).str("ItemManager+ITEM").i32(2).str("id").str("number");
    items.raw({0x00, 0x00, 0x08, 0x08}).i32(7).i32(12).i32(4).end();
    EXPECT_EQ(NrbfReader::ReadItemList(items.bytes), (std::vector<ITEM>{{12, 4}}));

    std::string renamed = other;
    renamed[0] = 'a';
    // Only the library record is renamed. The list's class name still spells out the old library,
    // so the message contradicts itself and the error names the class.
    const auto mismatch =
        Patched(items.bytes, TestBytes().library(7, other), TestBytes().library(7, renamed));
    EXPECT_NE(ErrorOf([&] { NrbfReader::ReadItemList(mismatch); }).find("class \""),
              std::string::npos);
}

TEST(NrbfReaderTest, BytesAfterTheMessageEndAreIgnored) {
    std::vector<std::uint8_t> buffer = NrbfWriter::WriteBoolArray({true});
    // 0x0F would open another primitive array if the reader went on after the end record.
    buffer.insert(buffer.end(), {0x0F, 0xFF, 0x12, 0x34});
    EXPECT_EQ(NrbfReader::ReadBoolArray(buffer), (std::vector<bool>{true}));
}

// --- rejections ---------------------------------------------------------------------------

struct Rejection {
    const char* name;
    // Runs only after Rejections() has returned, so it has to hold its own copy of the bytes; the
    // lambdas capture by value for that reason.
    std::function<void()> read;
    // A part of the expected error, not its full text.
    std::string message;
};

std::vector<Rejection> Rejections() {
    const auto bools = NrbfWriter::WriteBoolArray({true, false});
    const auto bag = NrbfWriter::WriteBagItemArray(Bags{BagItem{ItemType::TOOL, 12, false}});
    // The tail of the class's type list: the enum's class and library id, then Int32 (8) for the
    // number and Boolean (1) for the flag. The last byte is the one changed below.
    const TestBytes typeMember = TestBytes().str("ItemManager+type").i32(2).raw({0x08, 0x01});
    const TestBytes arrayClass = TestBytes().str("BagManager+BagItem").i32(2);
    // The start of the enum object up to its value, 1 for TOOL, which the table turns into 3.
    const TestBytes typeValue = TestBytes().str("value__").raw({0x00, 0x08}).i32(2).i32(1);
    // Reserving room for this length would take about 8 GB (2147483632 entries of 4 bytes), so the
    // claim must be refused on its size alone.
    TestBytes hugeInts;
    hugeInts.header().u8(0x0F).i32(1).i32(0x7FFFFFF0).u8(0x08).end();
    // A thousand entries would need 4000 bytes, but one value and the end record follow. This
    // length gets past the upper limit and has to be caught by comparing it with the bytes left.
    TestBytes shortInts;
    shortInts.header().u8(0x0F).i32(1).i32(1000).u8(0x08).i32(1).end();
    // A null run takes five bytes whatever its count, so the bytes left say nothing against this
    // length and the upper limit has to catch it.
    TestBytes hugeNulls;
    hugeNulls.header().u8(0x11).i32(1).i32(0x7FFFFFF0).u8(0x0E).i32(0x7FFFFFF0).end();
    TestBytes overrun;
    overrun.header().u8(0x11).i32(1).i32(2).raw({0x0D, 0x03}).end();
    // A run of no entries would fill nothing, leaving the array where it was.
    TestBytes zeroRun;
    zeroRun.header().u8(0x11).i32(1).i32(2).raw({0x0D, 0x00}).end();
    TestBytes forward;
    forward.header().u8(0x11).i32(1).i32(2).u8(0x09).i32(3).u8(0x06).i32(3).str("x").end();
    TestBytes notUtf8;
    // 0xC3 opens a sequence of two bytes, but 0x28 is no continuation byte.
    notUtf8.header().u8(0x11).i32(1).i32(1).u8(0x06).i32(2).str("\xC3\x28").end();
    TestBytes longLength;
    // The length is written in groups of seven bits; five full groups give 35 set bits, more than
    // a 31-bit length can hold.
    longLength.header().u8(0x11).i32(1).i32(1).u8(0x06).i32(2).raw({0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    TestBytes twice;
    twice.header().u8(0x11).i32(1).i32(2).u8(0x06).i32(2).str("a").u8(0x06).i32(2).str("b").end();
    TestBytes noEnd;
    // An empty bool array is complete at this point, so the null (0x0A) stands where the message
    // end belongs.
    noEnd.header().u8(0x0F).i32(1).i32(0).u8(0x01).u8(0x0A);
    TestBytes oversizedList;
    oversizedList.header().u8(0x04).i32(1).str(Nrbf::kIntListClass).i32(3);
    oversizedList.str("_items").str("_size").str("_version").raw({7, 0, 0, 8, 8, 8});
    // The list claims 5 items and refers to array 2, which has 4 entries.
    oversizedList.u8(0x09).i32(2).i32(5).i32(5).u8(0x0F).i32(2).i32(4).u8(0x08);
    for (int i = 0; i < 4; ++i) oversizedList.i32(i);
    oversizedList.end();
    // Renumbers the array from 2 to 9, while the list goes on referring to 2.
    const auto otherArray = Patched(NrbfWriter::WriteIntList(std::vector<int>{1}),
                                    TestBytes().u8(0x0F).i32(2), TestBytes().u8(0x0F).i32(9));
    TestBytes noLibrary;
    // Ends right after the class name: the absent library has to be reported before the reader
    // asks for the members.
    noLibrary.header().u8(0x04).i32(1).str(Nrbf::ItemListClass(Nrbf::kGameLibraryName)).end();
    TestBytes unreferenced;
    unreferenced.header().library().u8(0x07).i32(1).u8(0).i32(1).i32(1).u8(0x04);
    // The only entry refers to object 3, but the record that follows calls itself 8.
    unreferenced.str("CharacterManager+CharaInfoList").i32(2).u8(0x09).i32(3);
    unreferenced.u8(0x05).i32(8).str("CharacterManager+CharaInfoList").i32(6);
    for (const char* member :
         {"isGet", "nowFriendPoint", "addFriendPoint", "isLock", "isMainCreate", "isHide"}) {
        unreferenced.str(member);
    }
    // Six member kinds, all primitive, are followed by six primitive types, 1 for Boolean and 8
    // for Int32, in the order of the names above. The library id and the values come next.
    unreferenced.raw({0, 0, 0, 0, 0, 0, 1, 8, 8, 1, 1, 1}).i32(2).u8(1).i32(0).i32(0);
    unreferenced.raw({0, 0, 0}).end();

    // The offsets into the bool message follow from its layout. The header takes bytes 0 to 16,
    // with the major version at 9; the array record starts at 17, its id at 18, its length at 22,
    // the primitive type at 26, and the first bool is byte 27.
    return {
        {"an empty message", [] { NrbfReader::ReadBoolArray({}); }, "the message is empty"},
        {"text instead of a message",
         [] {
             // 0x54 in the expected error is the letter T.
             NrbfReader::ReadBoolArray(TestBytes().raw({'T', 'r', 'u', 'e'}).bytes);
         },
         "starts with 0x54"},
        {"another format version", [=] { NrbfReader::ReadBoolArray(Replaced(bools, 9, {2})); },
         "format version 2.0"},
        {"a root id the header does not name",
         [=] { NrbfReader::ReadBoolArray(Replaced(bools, 18, {5})); }, "the root object has id 5"},
        {"a bool byte of 2", [=] { NrbfReader::ReadBoolArray(Replaced(bools, 27, {2})); },
         "is 2, not a bool"},
        {"bools read as ints", [=] { NrbfReader::ReadIntArray(bools); },
         "primitive type 1, expected 8"},
        {"bools read as strings", [=] { NrbfReader::ReadStringArray(bools); },
         "expected a string array (0x11) for the root, found a primitive array (0x0F)"},
        {"a bag read as character records", [=] { NrbfReader::ReadCharaInfoArray(bag); },
         "holds \"BagManager+BagItem\", expected \"CharacterManager+CharaInfoList\""},
        {"a hostile length", [=] { NrbfReader::ReadIntArray(hugeInts.bytes); },
         "more than a saved value holds"},
        {"a length the bytes cannot hold", [=] { NrbfReader::ReadIntArray(shortInts.bytes); },
         "claims 1000 entries"},
        {"a hostile null run", [=] { NrbfReader::ReadStringArray(hugeNulls.bytes); },
         "more than a saved value holds"},
        {"a null run past the end", [=] { NrbfReader::ReadStringArray(overrun.bytes); },
         "a null run of 3 entries overruns"},
        {"a null run of none", [=] { NrbfReader::ReadStringArray(zeroRun.bytes); },
         "a null run of 0 entries"},
        {"a reference forward", [=] { NrbfReader::ReadStringArray(forward.bytes); },
         "refers to object 3, which is no string written before it"},
        {"text that is not UTF-8", [=] { NrbfReader::ReadStringArray(notUtf8.bytes); },
         "is not UTF-8"},
        {"a string length over 31 bits", [=] { NrbfReader::ReadStringArray(longLength.bytes); },
         "is too large"},
        {"an object id used twice", [=] { NrbfReader::ReadStringArray(twice.bytes); },
         "object id 2 is used twice"},
        {"a record where the end belongs", [=] { NrbfReader::ReadBoolArray(noEnd.bytes); },
         "expected the message end, found a null (0x0A)"},
        {"a list larger than its array", [=] { NrbfReader::ReadIntList(oversizedList.bytes); },
         "holds 5 items, but its array has room for 4"},
        {"a list whose array is another object", [=] { NrbfReader::ReadIntList(otherArray); },
         "but array 9 follows"},
        {"a misspelt member",
         [=] {
             // The pattern includes the length prefix 4, so it cannot match inside
             // "ItemManager+type", where a plus sign comes before the word.
             NrbfReader::ReadBagItemArray(
                 Patched(bag, TestBytes().str("type"), TestBytes().str("Type")));
         },
         "has member \"Type\" where \"type\" belongs"},
        {"a bool member typed as int",
         [=] {
             NrbfReader::ReadBagItemArray(Patched(
                 bag, typeMember, TestBytes().str("ItemManager+type").i32(2).raw({0x08, 0x08})));
         },
         "has primitive type 8, expected 1"},
        {"an unknown library",
         [=] {
             NrbfReader::ReadBagItemArray(
                 Patched(bag, arrayClass, TestBytes().str("BagManager+BagItem").i32(9)));
         },
         "no library record with that id"},
        {"an item type out of range",
         [=] {
             NrbfReader::ReadBagItemArray(Patched(
                 bag, typeValue, TestBytes().str("value__").raw({0x00, 0x08}).i32(2).i32(3)));
         },
         "bag item type 3 is none of FOOD (0), TOOL (1) and SECRET (2)"},
        {"a list of items without its library", [=] { NrbfReader::ReadItemList(noLibrary.bytes); },
         "the list of items comes without its library record"},
        {"a record nothing refers to", [=] { NrbfReader::ReadCharaInfoArray(unreferenced.bytes); },
         "record 8 is not an entry"},
        {"an entry that is an object in place",
         [=] {
             // Turns the reference to object 3 into a class record with the same id. Bag items are
             // expected as references, with their records after the array.
             NrbfReader::ReadBagItemArray(
                 Patched(bag, TestBytes().u8(0x09).i32(3), TestBytes().u8(0x05).i32(3)));
         },
         "entry 0 of the array of \"BagManager+BagItem\" is a class record (0x05)"},
    };
}

TEST(NrbfReaderTest, BrokenMessagesAreRejectedWithWhatIsWrong) {
    for (const Rejection& c : Rejections()) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf(c.read);
        // Printing the error shows what the reader said instead, or "(accepted)" if it raised
        // none.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(NrbfReaderTest, ClassWithIdMustFollowItsClass) {
    // The second bag record points at metadata that was never defined.
    auto bag = NrbfWriter::WriteBagItemArray(
        Bags{BagItem{ItemType::FOOD, 1, false}, BagItem{ItemType::TOOL, 2, false}});
    // A class record by reference (0x01): object id 4, then id 3 of the object whose class it
    // shares. Index 5 is the low byte of that second id, and 0x63 makes it 99.
    const std::vector<std::uint8_t> ref{0x01, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00};
    auto at = std::search(bag.begin(), bag.end(), ref.begin(), ref.end());
    ASSERT_NE(at, bag.end());
    at[5] = 0x63;
    EXPECT_NE(ErrorOf([&] {
                  NrbfReader::ReadBagItemArray(bag);
              }).find("takes its class from object 99, which defines no class before it"),
              std::string::npos);
}

// Every cut of a valid message must fail cleanly, never read past the end.
TEST(NrbfReaderTest, EveryTruncationFails) {
    // Matched with the messages below by index, so both lists need the same order and length.
    const std::vector<std::pair<const char*, std::function<void(std::span<const std::uint8_t>)>>>
        shapes{
            {"bag", [](auto bytes) { NrbfReader::ReadBagItemArray(bytes); }},
            {"items", [](auto bytes) { NrbfReader::ReadItemList(bytes); }},
            {"strings", [](auto bytes) { NrbfReader::ReadStringArray(bytes); }},
            {"characters", [](auto bytes) { NrbfReader::ReadCharaInfoArray(bytes); }},
            {"list", [](auto bytes) { NrbfReader::ReadIntList(bytes); }},
        };
    const std::vector<std::vector<std::uint8_t>> messages{
        NrbfWriter::WriteBagItemArray(
            Bags{BagItem{}, std::nullopt, BagItem{ItemType::TOOL, 3, true}}),
        NrbfWriter::WriteItemList(std::vector<ITEM>{{1, 2}, {3, 4}}),
        NrbfWriter::WriteStringArray(Strings{"NONE", std::nullopt, "NONE", "海"}),
        NrbfWriter::WriteCharaInfoArray(Charas{CharaInfoList{}, CharaInfoList{}}),
        NrbfWriter::WriteIntList(std::vector<int>{1, 2, 3}),
    };
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        SCOPED_TRACE(shapes[s].first);
        const std::vector<std::uint8_t>& full = messages[s];
        // Zeros after the end record would be ignored by the reader, so a cut among them would
        // still be a valid message. Dropping them makes the last byte the end record, without
        // which the message is incomplete.
        std::size_t length = full.size();
        while (length > 0 && full[length - 1] == 0) --length;
        for (std::size_t cut = 0; cut < length; ++cut) {
            // The bytes past the cut still exist in memory, so a read beyond the span would not
            // crash but could let the message through, which the missing exception would reveal.
            const std::span<const std::uint8_t> part(full.data(), cut);
            EXPECT_THROW(shapes[s].second(part), SaveDataError) << "cut at " << cut;
        }
        // The counter-check: with the end record included the same bytes are accepted, so the
        // failures above come from the cuts.
        EXPECT_NO_THROW(shapes[s].second(std::span<const std::uint8_t>(full.data(), length)));
    }
}

TEST(NrbfReaderTest, DetectsEachShape) {
    // Empty values are enough, as the shape has to be recognised from the root record and its
    // declared types, not from any entry.
    const std::vector<std::pair<std::vector<std::uint8_t>, NrbfShape>> cases{
        {NrbfWriter::WriteBoolArray({}), NrbfShape::BoolArray},
        {NrbfWriter::WriteIntArray({}), NrbfShape::IntArray},
        {NrbfWriter::WriteStringArray({}), NrbfShape::StringArray},
        {NrbfWriter::WriteIntList({}), NrbfShape::IntList},
        {NrbfWriter::WriteItemList({}), NrbfShape::ItemList},
        {NrbfWriter::WriteBagItemArray({}), NrbfShape::BagItemArray},
        {NrbfWriter::WriteCharaInfoArray({}), NrbfShape::CharaInfoArray},
    };
    for (const auto& [message, shape] : cases) {
        EXPECT_EQ(NrbfReader::DetectShape(message), shape) << NrbfShapeName(shape);
    }
    TestBytes floats;
    // This 0x0B is the primitive type 11, a single-precision float, and not the end record, which
    // end() appends after it. The array is well formed; only its type is refused.
    floats.header().u8(0x0F).i32(1).i32(0).u8(0x0B).end();
    EXPECT_NE(ErrorOf([&] {
                  NrbfReader::DetectShape(floats.bytes);
              }).find("array of primitive type 11, which the game does not save"),
              std::string::npos);
}

}  // namespace
