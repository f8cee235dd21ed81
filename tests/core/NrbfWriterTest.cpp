/*
 * Pins the output of NrbfWriter to exact bytes. A test spells out the expected message with
 * TestBytes or as a hex string, cuts the writer's zero-padded buffer down to its message, and
 * compares both as Hex text so a mismatch is readable. Object shapes run as a table of cases; the
 * other tests cover flat arrays, empty input, runs of nulls, buffer growth with the resulting
 * Base64 length, and list capacity.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "NrbfTestBytes.h"
#include "core/Base64.h"
#include "core/NrbfWriter.h"

namespace {

using SaveRecords::BagItem;
using SaveRecords::CharaInfoList;
using SaveRecords::ITEM;
using SaveRecords::ItemType;

// The message ends with its end record; only zero bytes follow it.
std::size_t MessageLength(const std::vector<std::uint8_t>& buffer) {
    // Scans back from the end, so zeros inside the message are not touched: the scan stops at the
    // end record 0x0B, which is not zero. For the bool array below it drops 226 of 256 bytes and
    // returns 30. A buffer of zeros alone, or an empty one, gives 0.
    std::size_t length = buffer.size();
    while (length > 0 && buffer[length - 1] == 0) --length;
    return length;
}

// Returns a copy, so a test can pass the writer's temporary result straight in and keep the
// message.
std::vector<std::uint8_t> Message(const std::vector<std::uint8_t>& buffer) {
    return {buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(MessageLength(buffer))};
}

TEST(NrbfWriterTest, BoolArrayOfTrueFalseIsTheKnownThirtyBytes) {
    const std::vector<std::uint8_t> buffer = NrbfWriter::WriteBoolArray({true, false});

    // 17 header bytes, then 0F with array id 1, length 2 and element type 01, the two values, and
    // the end record 0B. The string ends in a space because Hex puts one after each byte.
    EXPECT_EQ(Hex(buffer, 30),
              "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 0F 01 00 00 00 02 00 00 00 01 "
              "01 00 0B ");
    ASSERT_EQ(buffer.size(), 256u);
    // 17 header + 10 array record + 2 values + 1 end = 30; the rest of the 256 bytes is padding.
    EXPECT_EQ(MessageLength(buffer), 30u);
}

TEST(NrbfWriterTest, ListOfTheSingleIntFiveIsTheKnown221Bytes) {
    TestBytes expected;
    // The list is object 1 and its _items member only refers to object 2, the int array, which
    // follows once the list's members are done. The array has 4 slots for one item, hence the
    // three zeros after the 5.
    expected.header()
        .u8(0x04)
        .i32(1)
        .str(Nrbf::kIntListClass)
        .i32(3)
        .str("_items")
        .str("_size")
        .str("_version")
        .raw({0x07, 0x00, 0x00, 0x08, 0x08, 0x08})
        .u8(0x09)
        .i32(2)
        .i32(1)  // _size
        .i32(1)  // _version
        .u8(0x0F)
        .i32(2)
        .i32(4)
        .u8(0x08)
        .i32(5)
        .i32(0)
        .i32(0)
        .i32(0)
        .end();

    const std::vector<std::uint8_t> buffer = NrbfWriter::WriteIntList(std::vector<int>{5});

    // Checks the hand-built bytes before the writer is judged by them. It is an ASSERT because the
    // next line indexes into them.
    ASSERT_EQ(expected.bytes.size(), 221u);
    // The name's length prefix follows 17 header bytes, the record byte and a 4-byte id, so it
    // sits at index 22. At 126 it still fits one byte; from 128 on a second would be needed.
    EXPECT_EQ(expected.bytes[22], 0x7E) << "the class name is 126 bytes long";
    EXPECT_EQ(Hex(buffer, 221), Hex(expected.bytes));
    EXPECT_EQ(buffer.size(), 256u);
    EXPECT_EQ(MessageLength(buffer), 221u);
}

// One shape to compare. The name shows up in a failure through SCOPED_TRACE, and written holds the
// whole padded buffer, which is trimmed only when compared.
struct LayoutCase {
    const char* name;
    std::vector<std::uint8_t> written;
    TestBytes expected;
};

std::vector<LayoutCase> LayoutCases() {
    std::vector<LayoutCase> cases;

    // One item in a list of capacity 4: every slot is a record, the unused
    // ones zero; the first defines the class, the rest point at it.
    TestBytes items;
    // The library takes id 2, so the list is 1 and its array 3. The item records sit inside the
    // array and carry negative ids, starting at -4.
    items.header()
        .library()
        .u8(0x04)
        .i32(1)
        .str(Nrbf::ItemListClass(Nrbf::kGameLibraryName))
        .i32(3)
        .str("_items")
        .str("_size")
        .str("_version")
        .raw({0x04, 0x00, 0x00})
        .str("ItemManager+ITEM[]")
        .i32(2)
        .raw({0x08, 0x08})
        .u8(0x09)
        .i32(3)
        .i32(1)
        .i32(1)
        .u8(0x07)
        .i32(3)
        .u8(0)
        .i32(1)
        .i32(4)
        .u8(0x04)
        .str("ItemManager+ITEM")
        .i32(2)
        .u8(0x05)
        .i32(-4)
        .str("ItemManager+ITEM")
        .i32(2)
        .str("id")
        .str("number")
        .raw({0x00, 0x00, 0x08, 0x08})
        .i32(2)
        .i32(7)
        .i32(3);
    // Slots two to four: own ids -5, -6 and -7, then -4 as the record whose class definition they
    // reuse, then zero for id and number.
    for (int id = -5; id >= -7; --id) items.u8(0x01).i32(id).i32(-4).i32(0).i32(0);
    items.end();
    cases.push_back({"List<ITEM>", NrbfWriter::WriteItemList(std::vector<ITEM>{{7, 3}}), items});

    // Three slots, the third empty: two records, one null, and the
    // enumeration nested in place with ids after the m = 2 records.
    TestBytes bag;
    // The array holds references 3 and 4 and a null; the records themselves come after it. The
    // null takes no id, so the nested enumerations continue the count as -5 and -6. The second
    // record reuses the class of 3, and its enumeration that of -5.
    bag.header()
        .library()
        .u8(0x07)
        .i32(1)
        .u8(0)
        .i32(1)
        .i32(3)
        .u8(0x04)
        .str("BagManager+BagItem")
        .i32(2)
        .u8(0x09)
        .i32(3)
        .u8(0x09)
        .i32(4)
        .u8(0x0A)
        .u8(0x05)
        .i32(3)
        .str("BagManager+BagItem")
        .i32(3)
        .str("type")
        .str("id")
        .str("isLock")
        .raw({0x04, 0x00, 0x00})
        .str("ItemManager+type")
        .i32(2)
        .raw({0x08, 0x01})
        .i32(2)
        .u8(0x05)
        .i32(-5)
        .str("ItemManager+type")
        .i32(1)
        .str("value__")
        .raw({0x00, 0x08})
        .i32(2)
        .i32(1)  // TOOL
        .i32(12)
        .u8(0)
        .u8(0x01)
        .i32(4)
        .i32(3)
        .u8(0x01)
        .i32(-6)
        .i32(-5)
        .i32(2)  // SECRET
        .i32(-1)
        .u8(1)
        .end();
    const std::vector<std::optional<BagItem>> slots{
        BagItem{ItemType::TOOL, 12, false}, BagItem{ItemType::SECRET, -1, true}, std::nullopt};
    cases.push_back({"BagItem[]", NrbfWriter::WriteBagItemArray(slots), bag});

    TestBytes charas;
    // The null comes first here, so the class is defined by the second element, which still gets
    // id 3; the third reuses it as id 4. In the member table, six zero kinds are followed by six
    // types, 01 for a bool and 08 for an int.
    charas.header()
        .library()
        .u8(0x07)
        .i32(1)
        .u8(0)
        .i32(1)
        .i32(3)
        .u8(0x04)
        .str("CharacterManager+CharaInfoList")
        .i32(2)
        .u8(0x0A)
        .u8(0x09)
        .i32(3)
        .u8(0x09)
        .i32(4)
        .u8(0x05)
        .i32(3)
        .str("CharacterManager+CharaInfoList")
        .i32(6)
        .str("isGet")
        .str("nowFriendPoint")
        .str("addFriendPoint")
        .str("isLock")
        .str("isMainCreate")
        .str("isHide")
        .raw({0, 0, 0, 0, 0, 0, 0x01, 0x08, 0x08, 0x01, 0x01, 0x01})
        .i32(2)
        .u8(1)
        .i32(120)
        .i32(-3)
        .raw({0, 1, 0})
        .u8(0x01)
        .i32(4)
        .i32(3)
        .u8(0)
        .i32(0)
        .i32(0)
        .raw({1, 0, 1})
        .end();
    const std::vector<std::optional<CharaInfoList>> records{
        std::nullopt, CharaInfoList{true, 120, -3, false, true, false},
        CharaInfoList{false, 0, 0, true, false, true}};
    cases.push_back({"CharaInfoList[]", NrbfWriter::WriteCharaInfoArray(records), charas});

    // A repeated string becomes a reference to the first; a string object
    // takes an id, a reference or a null does not.
    TestBytes strings;
    // NONE is object 2 and SEA object 3. The second NONE is written as a reference to 2 and the
    // two nulls share one record, so the last string gets id 4.
    strings.header()
        .u8(0x11)
        .i32(1)
        .i32(6)
        .u8(0x06)
        .i32(2)
        .str("NONE")
        .u8(0x06)
        .i32(3)
        .str("SEA")
        .u8(0x09)
        .i32(2)
        .raw({0x0D, 0x02})
        .u8(0x06)
        .i32(4)
        .str("近所")
        .end();
    const std::vector<std::optional<std::string>> texts{"NONE",       "SEA",        "NONE",
                                                        std::nullopt, std::nullopt, "近所"};
    cases.push_back({"string[]", NrbfWriter::WriteStringArray(texts), strings});
    return cases;
}

TEST(NrbfWriterTest, ObjectShapesHaveTheirRecordLayouts) {
    for (const LayoutCase& c : LayoutCases()) {
        SCOPED_TRACE(c.name);
        // EXPECT rather than ASSERT, so one wrong shape does not hide the results of those after
        // it.
        EXPECT_EQ(Hex(Message(c.written)), Hex(c.expected.bytes));
    }
}

TEST(NrbfWriterTest, EmptyShapesStillWriteTheirOuterRecords) {
    TestBytes emptyList;
    // The inner array is still written as object 2, with length 0, because _items refers to it.
    emptyList.header()
        .u8(0x04)
        .i32(1)
        .str(Nrbf::kIntListClass)
        .i32(3)
        .str("_items")
        .str("_size")
        .str("_version")
        .raw({0x07, 0x00, 0x00, 0x08, 0x08, 0x08})
        .u8(0x09)
        .i32(2)
        .i32(0)
        .i32(0)
        .u8(0x0F)
        .i32(2)
        .i32(0)  // a list never filled has no capacity
        .u8(0x08)
        .end();
    EXPECT_EQ(Hex(Message(NrbfWriter::WriteIntList({}))), Hex(emptyList.bytes));

    TestBytes emptyBag;
    // The library and the element class name are part of the array's own record, so they appear
    // without items; the class definition would come with a first record.
    emptyBag.header()
        .library()
        .u8(0x07)
        .i32(1)
        .u8(0)
        .i32(1)
        .i32(0)
        .u8(0x04)
        .str("BagManager+BagItem")
        .i32(2)
        .end();
    EXPECT_EQ(Hex(Message(NrbfWriter::WriteBagItemArray({}))), Hex(emptyBag.bytes));
}

TEST(NrbfWriterTest, NullRunsTakeTheShortestRecord) {
    struct Case {
        std::size_t nulls;
        std::vector<std::uint8_t> record;
    };
    // One null is a bare 0A. Runs of 2 to 255 take 0D and a one-byte count; from 256 the count
    // needs 0E and four bytes, low byte first: 70000 is 0x00011170, written 70 11 01 00.
    const std::vector<Case> cases{
        {1, {0x0A}},
        {2, {0x0D, 0x02}},
        {255, {0x0D, 0xFF}},
        {256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
        {70000, {0x0E, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nulls);
        // Constructed from a count alone, the vector holds that many empty optionals.
        const std::vector<std::optional<std::string>> values(c.nulls);
        const std::vector<std::uint8_t> message = Message(NrbfWriter::WriteStringArray(values));
        TestBytes expected;
        expected.header().u8(0x11).i32(1).i32(static_cast<std::int32_t>(c.nulls));
        expected.bytes.insert(expected.bytes.end(), c.record.begin(), c.record.end());
        expected.end();
        EXPECT_EQ(Hex(message), Hex(expected.bytes));
    }
}

TEST(NrbfWriterTest, BufferGrowsByPiecesAndIsStoredWhole) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> buffer;
        std::size_t messageLength;
        std::size_t bufferLength;
        std::size_t base64Length;
    };
    // An empty array is 17 + 10 + 1 = 28 bytes. With 300 values it passes 256, and the buffer
    // doubles to 512. For the ints, 27 + 4096 = 4123 is more than double 256, so the buffer
    // becomes 4123; the remaining 304 bytes then double it to 8246.
    const std::vector<Case> cases{
        {"empty bool array", NrbfWriter::WriteBoolArray({}), 28, 256, 344},
        {"300 bools", NrbfWriter::WriteBoolArray(std::vector<bool>(300, true)), 328, 512, 684},
        // 4400 bytes of data go in as 4096 + 304: the first piece grows the
        // buffer to exactly what it needs, the second doubles it.
        {"1100 ints", NrbfWriter::WriteIntArray(std::vector<std::int32_t>(1100, 7)), 4428, 8246,
         10996},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageLength(c.buffer), c.messageLength);
        EXPECT_EQ(c.buffer.size(), c.bufferLength);
        const std::string text = Base64::Encode(c.buffer);
        EXPECT_EQ(text.size(), c.base64Length);
    }
    // 256 bytes are 85 groups of three and one byte over, which Base64 pads with two signs. This
    // shows the padding zeros are encoded too, not just the message.
    EXPECT_TRUE(Base64::Encode(NrbfWriter::WriteBoolArray({})).ends_with("=="));
}

TEST(NrbfWriterTest, ListArraysHaveTheDoublingCapacity) {
    // Nothing for an empty list, otherwise 4 doubled until the size fits: 8 stays at 8, while 9
    // needs 16.
    const std::vector<std::pair<std::size_t, std::int32_t>> cases{
        {0, 0}, {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {17, 32}, {1000, 1024}};
    for (const auto& [size, capacity] : cases) {
        EXPECT_EQ(NrbfWriter::ListCapacity(size), capacity) << "size " << size;
    }

    // Five items: an inner array of 8 ints, the last three zero.
    const std::vector<std::uint8_t> message =
        Message(NrbfWriter::WriteIntList(std::vector<int>{1, 2, 3, 4, 5}));
    TestBytes tail;
    // Starts at the _items reference: size 5, version 5, then array 2 with its capacity of 8 and
    // the int type.
    tail.u8(0x09).i32(2).i32(5).i32(5).u8(0x0F).i32(2).i32(8).u8(0x08);
    for (int value : {1, 2, 3, 4, 5, 0, 0, 0}) tail.i32(value);
    tail.end();
    // Without this, a shorter message would make the iterator below point before its beginning.
    ASSERT_GE(message.size(), tail.bytes.size());
    EXPECT_EQ(Hex({message.end() - static_cast<std::ptrdiff_t>(tail.bytes.size()), message.end()}),
              Hex(tail.bytes));
}

}  // namespace
