/*
 * Checks a reader for tab-separated tables whose header names the columns and whose cells are
 * fetched by column name and type. Faults are reported as a DataError that gives file, line and
 * column, and ErrorOf turns it into text that a test can search. The later tests write numbered
 * sheet files into a scratch folder and load them as an ordered list, or through the loaders for
 * texts and places.
 */
#include "core/TsvTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/DataError.h"
#include "core/Entity_LocalizeText.h"
#include "core/Entity_PlaceParam.h"

namespace {

// The DataError message of `f`, or "" when it does not throw.
template <class F>
std::string ErrorOf(F&& f) {
    // Only a DataError becomes text; an exception of another type passes through and fails the
    // test.
    try {
        f();
    } catch (const DataError& e) {
        return e.what();
    }
    return "";
}

TEST(TsvTable, ReadsEveryCellType) {
    // The text starts with a UTF-8 byte order mark and its lines end in CR LF. Both must be
    // dropped, or the first column would not be called S and the last cell would carry a stray
    // character.
    TsvTable t = TsvTable::Parse(
        "\xEF\xBB\xBFS\tI\tF\tB\tSA\tIA\r\n"
        "a\\tb\\nc\\\\d\t-12\t2.5\tTRUE\tx, y,z\t1, -2,3\r\n"
        "\t0\t-0.25\tFALSE\t\t\r\n",
        "t.tsv");
    ASSERT_EQ(t.RowCount(), 2);
    TsvRow r = t.Row(0);
    EXPECT_EQ(r.String("S"), "a\tb\nc\\d");
    EXPECT_EQ(r.Int("I"), -12);
    EXPECT_FLOAT_EQ(r.Float("F"), 2.5f);
    EXPECT_TRUE(r.Bool("B"));
    // Spaces around the parts of a list are trimmed, so "x, y,z" gives "y" without its space.
    EXPECT_EQ(r.StringArray("SA"), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(r.IntArray("IA"), (std::vector<int>{1, -2, 3}));

    TsvRow empty = t.Row(1);
    // A cell that is there but empty gives an empty text, not nullopt, and reads as an empty list.
    EXPECT_EQ(empty.OptionalString("S"), std::optional<std::string>(""));
    EXPECT_FALSE(empty.Bool("B"));
    EXPECT_TRUE(empty.StringArray("SA").empty());
    EXPECT_TRUE(empty.IntArray("IA").empty());
}

TEST(TsvTable, RowIndexFollowsTheLineEvenAcrossAnEmptyLine) {
    TsvTable t = TsvTable::Parse("NAME\tNOTE\nfirst\n\nthird\tx\n", "t.tsv");
    ASSERT_EQ(t.RowCount(), 3);
    EXPECT_EQ(t.Row(2).String("NAME"), "third");
    // A short line leaves its last cells absent; an empty line leaves every cell absent.
    EXPECT_EQ(t.Row(0).OptionalString("NOTE"), std::nullopt);
    EXPECT_EQ(t.Row(1).OptionalString("NAME"), std::nullopt);
    // String gives "" for an absent cell too; only OptionalString tells absent from empty.
    EXPECT_EQ(t.Row(1).String("NAME"), "");
    EXPECT_EQ(t.Row(2).LineNumber(), 4);
}

TEST(TsvTable, IgnoresEmptyCellsPastTheLastColumn) {
    // The row has four cells for two columns. Empty surplus cells are accepted, while a surplus
    // cell with text is an error, as the "surplus" case below shows.
    TsvTable t = TsvTable::Parse("A\tB\n1\t2\t\t\n", "t.tsv");
    EXPECT_EQ(t.Row(0).Int("B"), 2);
}

struct BadCell {
    const char* text;     // one data line under the header "S\tI\tF\tB\tIA"
    const char* column;   // the column read
    const char* message;  // what the error must contain
};

class TsvTableBadCell : public testing::TestWithParam<BadCell> {};

TEST_P(TsvTableBadCell, NamesFileLineAndColumn) {
    const BadCell& c = GetParam();
    // Parsing and reading both happen inside ErrorOf, so a case passes whichever of the two
    // refuses the cell.
    std::string error = ErrorOf([&] {
        TsvTable t = TsvTable::Parse(std::string("S\tI\tF\tB\tIA\nok\t1\t1\tTRUE\t1\n") + c.text,
                                     "data/tables/X.tsv");
        TsvRow r = t.Row(1);
        std::string col = c.column;
        // Only the named column is read, so the error cannot come from another cell.
        if (col == "S") r.String("S");
        if (col == "I") r.Int("I");
        if (col == "F") r.Float("F");
        if (col == "B") r.Bool("B");
        if (col == "IA") r.IntArray("IA");
    });
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
}

// 2147483648 is one more than a 32-bit int can hold. A decimal comma, "nan" and a lower-case
// "true" are refused rather than interpreted. "1,,2" has an empty part between its commas, and
// \xE3\x81 is a three-byte UTF-8 character without its last byte. A surplus cell is reported at
// its own position, column 6, whichever column is read.
INSTANTIATE_TEST_SUITE_P(
    Cells, TsvTableBadCell,
    testing::Values(BadCell{"a\tabc\t1\tTRUE\t", "I", "data/tables/X.tsv:3:2: I: 'abc'"},
                    BadCell{"a\t\t1\tTRUE\t", "I", "X.tsv:3:2: I: empty cell"},
                    BadCell{"a\t2147483648\t1\tTRUE\t", "I", ":3:2: I: '2147483648' is not"},
                    BadCell{"a\t7x\t1\tTRUE\t", "I", ":3:2:"},
                    BadCell{"a\t1\t2,9\tTRUE\t", "F", ":3:3: F: '2,9' is not a number"},
                    BadCell{"a\t1\tnan\tTRUE\t", "F", ":3:3:"},
                    BadCell{"a\t1\t1\ttrue\t", "B", ":3:4: B: 'true' is not TRUE or FALSE"},
                    BadCell{"a\t1\t1\t\t", "B", ":3:4: B: empty cell"},
                    BadCell{"a\t1\t1\tTRUE\t1,,2", "IA", ":3:5: IA: '' in the list"},
                    BadCell{"a\\x\t1\t1\tTRUE\t", "S", ":3:1: S: unknown escape \\x"},
                    BadCell{"a\\\t1\t1\tTRUE\t", "S", ":3:1: S: a lone backslash"},
                    BadCell{"a\t1\t1\tTRUE\t1\tsurplus", "S", ":3:6: the line has 6 cells"},
                    BadCell{"\xE3\x81\t1\t1\tTRUE\t", "S", ":3:1: not valid UTF-8"}));

TEST(TsvTable, RejectsABrokenHeader) {
    // A repeated column name is reported where it occurs the second time, here the third cell.
    EXPECT_NE(ErrorOf([] { TsvTable::Parse("A\tB\tA\n", "h.tsv"); }).find("h.tsv:1:3: column A"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] { TsvTable::Parse("", "h.tsv"); }).find("h.tsv:1:1:"), std::string::npos);
    TsvTable t = TsvTable::Parse("A\n1\n", "h.tsv");
    // Asking for an unknown column fails when the cell is read; parsing cannot know which columns
    // will be wanted.
    EXPECT_NE(ErrorOf([&] { t.Row(0).Int("B"); }).find("no column B"), std::string::npos);
}

TEST(TsvTable, LoadingAMissingFileIsADataError) {
    EXPECT_NE(ErrorOf([] { TsvTable::Load("/nonexistent/none.tsv"); }).find("none.tsv"),
              std::string::npos);
}

// A scratch folder removed with the test.
class TempFolder : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep parallel runs out of each other's folders.
        // Leftovers under the same name are deleted first, since an extra sheet would change the
        // results.
        root = std::filesystem::temp_directory_path() /
               ("misesaki-tsv-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::filesystem::path& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        // Binary mode writes line breaks unchanged. The temporary stream closes at the end of the
        // statement, so the text is on disk before a loader opens it.
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    std::filesystem::path root;
};

using TsvSheetFolder = TempFolder;

TEST_F(TsvSheetFolder, ReadsSheetsInIndexOrder) {
    // Sheet 01 is written first, so the order of the result must come from the number in the file
    // name. The number and the dash are not part of the sheet's name, and a file that is not .tsv
    // is skipped.
    Write("s/01-b.tsv", "A\n2\n");
    Write("s/00-そーすけ.tsv", "A\n1\n");
    Write("s/README.md", "not a sheet");
    std::vector<TsvSheet> sheets = TsvSheet::LoadFolder(root / "s");
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].name, "そーすけ");
    EXPECT_EQ(sheets[1].name, "b");
    EXPECT_EQ(sheets[1].table.Row(0).Int("A"), 2);
}

TEST_F(TsvSheetFolder, RejectsGapsDuplicatesAndStrayNames) {
    Write("gap/00-a.tsv", "A\n");
    Write("gap/02-c.tsv", "A\n");
    EXPECT_NE(ErrorOf([&] { TsvSheet::LoadFolder(root / "gap"); }).find("sheet 1 is missing"),
              std::string::npos);
    // With gaps allowed the sheets are packed together: 02-c ends up at position 1, so a position
    // no longer equals the number in the file name.
    std::vector<TsvSheet> gapped = TsvSheet::LoadFolder(root / "gap", /*allowGaps=*/true);
    ASSERT_EQ(gapped.size(), 2u);
    EXPECT_EQ(gapped[1].name, "c");
    Write("dup/00-a.tsv", "A\n");
    Write("dup/00-b.tsv", "A\n");
    EXPECT_NE(ErrorOf([&] { TsvSheet::LoadFolder(root / "dup"); }).find("index 00"),
              std::string::npos);
    // Unlike README.md above, a .tsv file without a number is an error and is not skipped.
    Write("stray/notes.tsv", "A\n");
    EXPECT_NE(ErrorOf([&] { TsvSheet::LoadFolder(root / "stray"); }).find("NN-<sheet name>"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] { TsvSheet::LoadFolder(root / "none"); }).find("does not exist"),
              std::string::npos);
}

TEST_F(TsvSheetFolder, TextSheetsKeepTheHeaderAsRowZero) {
    Write("texts/00-common.tsv", "ID\tJPN\tJPN_memo\nHELLO\tこんにちは\tnote\n\n\tempty id\n");
    Entity_LocalizeText texts = Entity_LocalizeText::Load(root);
    ASSERT_EQ(texts.sheets.size(), 1u);
    const auto& rows = texts.sheets[0].list;
    // Header, HELLO, the blank line and the line that starts with a tab make four rows. The blank
    // line has no ID at all, while the last one has an ID that is empty.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].ID, std::optional<std::string>("ID"));
    EXPECT_EQ(rows[0].Language, (std::vector<std::string>{"JPN", "JPN_memo"}));
    EXPECT_EQ(rows[1].Language[0], "こんにちは");
    EXPECT_EQ(rows[2].ID, std::nullopt);
    EXPECT_EQ(rows[3].ID, std::optional<std::string>(""));
}

TEST_F(TsvSheetFolder, ATableNamesItsBrokenCell) {
    Write("tables/PlaceParam.tsv",
          "PLACE\tWEIGHT\tCATEGORY\tTIME\tVISITABLE\tCROWN\tLOTTERY\tIS_HOME\n"
          "浜\t10\tSEA,NEAR\t30\tTRUE\t1,0\t2\tFALSE\n"
          "山\t10\tFAR\tthirty\tTRUE\t\t2\tFALSE\n");
    std::string error = ErrorOf([&] { Entity_PlaceParam::Load(root); });
    EXPECT_NE(error.find("PlaceParam.tsv:3:4: TIME: 'thirty'"), std::string::npos) << error;
}

}  // namespace
