/*
 * Checks the data checker from two sides: the library call that returns its findings as lines, and
 * the built command line tool, judged by its output and exit code. Each test starts from one
 * in-memory data set that yields no findings, changes as little of it as its case needs, writes it
 * to a temporary folder and looks for the expected lines. The large parameterised suite makes one
 * text replacement per case, so a finding can be traced to that replacement. The later fixture
 * adds an assets folder with a manifest of pictures and sounds beside the data.
 */
#include "core/DataCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>

#include <sys/wait.h>

#include "core/CharaAnimationNames.h"
#include "core/CoreComponents.h"
#include "items/ItemComponents.h"
#include "outing/OutingComponents.h"
#include "scenes/SceneComponents.h"
#include "services/ServicesComponents.h"
#include "support/TempDir.h"
#include "ui/UiComponents.h"
#include "visitors/VisitorComponents.h"

namespace {

// Builds one table row: a tab before each cell except the first, and a newline at the end. An
// empty cell still gets its tab, so the columns after it keep their places.
std::string Join(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return line + "\n";
}

// The smallest data set that passes every check: 17 characters (15 named),
// a home and a beach, one of each row elsewhere, one conversation.
std::map<std::string, std::string> CleanData() {
    // The tables refer to each other by name, by row number and by text key, so a row added here
    // usually needs partners elsewhere. The keys are gathered along the way and turned into the
    // text table at the end.
    std::map<std::string, std::string> files;
    std::vector<std::string> keys = {
        "PLACENAME00",          "PLACEDESCRIPTION00", "PLACENAME01",       "PLACENAME02",
        "PLACEDESCRIPTION02",   "ITEMNAME00",         "ITEMDESCRIPTION00", "COLLECTION_NAME00",
        "COLLECTION_TEXT00",    "ODEKAKE_NAME01",     "ODEKAKE_TEXT01",    "ODEKAKE_NAME_NIGHT01",
        "ODEKAKE_TEXT_NIGHT01", "NAME_STORY_0",       "ENDING01",          "ENDING02",
        "KUJI_COMMENT00",       "KUJI_COMMENT01",     "KUJI_COMMENT10",    "KUJI_COMMENT11",
        "CHARA_DROP_COMMENT01"};
    // Pads to two digits, as the keys and sheet names are written: 4 gives "04" and 43 gives "43".
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    for (int i = 43; i <= 64; ++i) keys.push_back("CHARA_DROP_COMMENT" + two(i));
    for (int i = 1; i <= 7; ++i) keys.push_back("LocalNotificationMessage" + two(i));
    for (int i = 0; i <= 13; ++i) keys.push_back("MONOLOGUE" + two(i));

    std::string chara =
        "NAME\tCREATE_POINT\tWEIGHT\tDROP_COIN_NUM\tDROP_COMMENT_KEY\tIS_LOCK\tIS_MOB\n";
    for (int i = 0; i < 17; ++i) {
        // Rows 0 to 14 are the named characters C0 to C14, rows 15 and 16 the two passers-by. The
        // passers-by have to come last, because a named character after one of them is itself a
        // finding.
        const bool mob = i >= 15;
        const std::string name = mob ? (i == 15 ? "モブ男" : "モブ女") : "C" + std::to_string(i);
        chara +=
            Join({name, "-1", "10", "1", "CHARA_DROP_COMMENT01", "FALSE", mob ? "TRUE" : "FALSE"});
        if (!mob) {
            // Text keys count from 1 while the StoryData sheets below count from 0, so C0 owns
            // NAME_CHARA01 and the sheet 00-C0.tsv.
            keys.push_back("NAME_CHARA" + two(i + 1));
            keys.push_back("CHAR_INFO" + two(i + 1));
            // Each named character gets a sheet, but those of C1 to C14 hold just the header. C0's
            // two lines share STORYID 1 and so form a single conversation, whose rows in
            // StoryEventParam and StoryTitleTable follow further down.
            files["tables/StoryData/" + two(i) + "-" + name + ".tsv"] =
                "STORYID\tFACE\tTALKER\tMESSAGE\n" +
                (i == 0 ? Join({"1", "普通", "C0", "やあ"}) + Join({"1", "笑う", "C0", "またね"})
                        : std::string());
        }
    }
    files["tables/CharaParam.tsv"] = chara;
    // The home row stands before the place outside, an order the checker insists on. The two
    // crowns "1,2" of the beach call for two constants, clownCoinValue0 and clownCoinValue1; a
    // third crown would ask for clownCoinValue2.
    files["tables/PlaceParam.tsv"] =
        "PLACE\tWEIGHT\tCATEGORY\tTIME\tVISITABLE\tCROWN\tLOTTERY\tIS_HOME\n" +
        Join({"家", "10", "HOME", "10", "TRUE", "", "0", "TRUE"}) +
        Join({"浜", "10", "SEA", "30", "TRUE", "1,2", "1", "FALSE"});
    // This single item is row 0, the number other tables use as its id. Its CATEGORY names the
    // beach, which passes because a category may be a place of PlaceParam.
    files["tables/ItemParam.tsv"] =
        "TYPE\tINSHOP\tUSENUM\tPRICE\tCATEGORY\tTIME\tEVENT\tSPECIAL\tADD_WEIGHT\tCOMMENT\n" +
        Join({"FOOD", "TRUE", "1", "100", "浜", "10", "", "", "0", ""});
    files["tables/CollectionParam.tsv"] =
        "TYPE\tSUBTYPE\tRARITY\tCOMMENT\n" + Join({"FOOD", "", "1", ""});
    // ITEM_ID 0 is the one item row above. Ids count data rows from 0, without the header, so any
    // id from 1 up would point at nothing here.
    files["tables/KujiPrizeParam.tsv"] = "PRIZE_ID\tITEM_ID\tITEM_NUM\n" + Join({"0", "0", "1"});
    // The event happens at the beach and needs conversation 1 of C0, which has its row in
    // StoryEventParam. COLLECTION 0 is the only row of CollectionParam.
    files["tables/OdekakeEventParam.tsv"] =
        "PLACE\tIMAGE_ID\tREPEAT\tNEED_EVENT_ID\tNEED_STORY_EVENT_CHAR\tNEED_STORY_EVENT_"
        "ID\tNEEDITEM\t"
        "WEIGHT\tCOLLECTION\tADD_PLACE\tNUM_OF_EVENT_EXECUTE\tEXEC_STORY_CHAR\tEXEC_STORY_"
        "ID\tCOMMENT\n" +
        Join({"浜", "1", "FALSE", "-1", "C0", "1", "-1", "10", "0", "", "0", "", "-1", ""});
    files["tables/NightEventParam.tsv"] =
        "PLACE\tIMAGE_ID\tNOON_NEED_EVENT_ID\tNIGHT_NEED_EVENT_ID\tDAY_START\tDAY_"
        "END\tCOLLECTION\n" +
        Join({"家", "1", "-1", "-1", "1", "31", "-1"});
    // Ties the conversation together: C0 with STORY_ID 1 matches the sheet 00-C0.tsv, the place is
    // the beach, and ADD_CHARA and ADD_PLACE name rows that exist. The -1 cells refer to no row.
    files["tables/StoryEventParam.tsv"] =
        "CHARA\tSTORY_ID\tPLACE\tIMAGE_PLACE\tORDER\tDAY_START\tDAY_END\tNEED_PHOTO_POINT\t"
        "NEED_STORY_EVENT_ID\tNEED_OMOIDE_EVENT_ID_NOON\tNEED_OMOIDE_EVENT_ID_NIGHT\tITEM\tITEM_"
        "NUM\t"
        "COLLECTION\tADD_CHARA\tADD_PLACE\tAFTER_OMOIDE_EVENT_ID\tIS_MAIN\tIS_NIGHT\tIS_SECOND\n" +
        Join({"C0", "1", "浜", "浜", "0",  "1",  "31", "0",    "-1,-1", "0",
              "-1", "0", "1",  "-1", "C1", "浜", "-1", "TRUE", "FALSE", "FALSE"});
    files["tables/StoryTitleTable.tsv"] = "id\tname\n" + Join({"1", "C0"});
    std::string constants = "name\tvalue\tcomment\n";
    // Each constant is 1, the maxima included. That narrows some ranges: with moneyMax at 1,
    // startMoney may lie between 0 and 1, which is the range quoted by a fault case below.
    for (const char* name :
         {"startMoney", "startLotteryTicket", "startMagicClock", "moneyMax", "lotteryTicketMax",
          "magicalClockMax", "coinValue", "dayMax", "createCustomerMax", "itemMax",
          "needLotteryTicketNum", "odekakeCheckSpan", "quickWeightAfterAd", "moneyWeightAfterAd",
          "kujiWeightAfterAd", "clownCoinValue0", "clownCoinValue1"}) {
        constants += Join({name, "1", ""});
    }
    files["tables/ConstantParam.tsv"] = constants;

    std::string anims = "NAME\tFRAME1\tSPAN1\tFRAME2\tSPAN2\n";
    // The names come from the game's own list instead of being copied here, so an animation added
    // to that list is in the clean data too. Each gets two frames of 0.5, inside the allowed span
    // of above 0 and at most 60.
    for (const std::string& name : CharaAnimationNames::Required()) {
        anims += Join({name, "1", "0.5", "2", "0.5"});
    }
    files["tables/キャラアニメーション設定.tsv"] = anims;

    std::string texts = "ID\tJPN\tJPN_memo\n";
    // Each key gets the same Japanese text. The art lists below are matched by that text, not by
    // key, so one line named テキスト covers the item and another the collection entry.
    for (const std::string& key : keys) texts += Join({key, "テキスト", ""});
    files["texts/00-common.tsv"] = texts;
    // A second text file with a header alone. The duplicate fault appends ENDING01 to it, which
    // shows that an ID may not be repeated across files either.
    files["texts/01-more.tsv"] = "ID\tJPN\tJPN_memo\n";
    files["art/items.tsv"] = "NAME\tSUBJECT\nテキスト\tramune\n";
    files["art/entries.tsv"] = "NAME\tSUBJECT\nテキスト\tcicada\n";
    files["art/icons.tsv"] = "NAME\tSUBJECT\tSIZE\nicon_bag\tbackpack\t110\n";
    return files;
}

// googletest makes a new fixture object for each test and each fault case, so each one writes into
// a TempDir of its own.
class DataCheckTest : public testing::Test {
  protected:
    void Write(const std::map<std::string, std::string>& files) {
        for (const auto& [relative, text] : files) {
            // An output stream does not create folders, so tables/StoryData and the others have to
            // exist before the file is opened.
            std::filesystem::create_directories((dir.path() / relative).parent_path());
            std::ofstream(dir.path() / relative, std::ios::binary) << text;
        }
    }
    // Joins the findings into one string, one per line, so a test can search for a part and print
    // the whole report when it fails. An empty string means there were no findings.
    std::string Findings() {
        std::string all;
        for (const auto& line : DataCheck::Run(dir.path())) all += line + "\n";
        return all;
    }
    TempDir dir;
};

// The ground the fault cases stand on: they search for one finding and accept others beside it, so
// a data set with findings of its own could make a case pass for the wrong reason.
TEST_F(DataCheckTest, CleanDataHasNoFindings) {
    Write(CleanData());
    EXPECT_EQ(Findings(), "");
}

// One fault: a single edit to one file of the clean data and a part of the line it must cause. The
// file must be a key of CleanData, since at() throws for any other name.
struct Fault {
    const char* file;
    const char* find;  // replaced in the file's text ("" appends)
    const char* replace;
    const char* finding;  // part of the expected finding
};

class DataCheckFault : public DataCheckTest, public testing::WithParamInterface<Fault> {};

TEST_P(DataCheckFault, IsReported) {
    const Fault& f = GetParam();
    auto files = CleanData();
    std::string& text = files.at(f.file);
    // An empty search text appends the replacement, which adds a whole row at the end. Such a
    // replacement has to bring its own tabs and newline.
    if (*f.find == '\0') {
        text += f.replace;
    } else {
        // Stops the case when the clean data no longer contains the text to be replaced. Without
        // this check replace() would be given npos as its position and throw std::out_of_range,
        // which says less than the printed search text.
        ASSERT_NE(text.find(f.find), std::string::npos) << f.find;
        // Replaces the first occurrence and nothing after it, so the search text must be long
        // enough to hit the intended row. "C3\t-1" picks the row of C3, while "-1" alone would hit
        // the row of C0.
        text.replace(text.find(f.find), std::string(f.find).size(), f.replace);
    }
    Write(files);
    const std::string findings = Findings();
    EXPECT_NE(findings.find(f.finding), std::string::npos) << findings;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DataCheckFault,
    testing::Values(
        // Cells that do not parse, with file, line and column.
        Fault{"tables/CharaParam.tsv", "C3\t-1", "C3\tx", "CharaParam.tsv:5:2: CREATE_POINT: 'x'"},
        Fault{"tables/PlaceParam.tsv", "TRUE\t1,2", "TRUE\t1;2", "PlaceParam.tsv:3:6: CROWN"},
        // Names that match nothing.
        Fault{"tables/OdekakeEventParam.tsv", "浜\t1\tFALSE", "沖\t1\tFALSE",
              "OdekakeEventParam.tsv:2: PLACE '沖' is not a place"},
        Fault{"tables/StoryEventParam.tsv", "\tC1\t", "\tC99\t",
              "StoryEventParam.tsv:2: ADD_CHARA 'C99' is not a character"},
        Fault{"tables/StoryTitleTable.tsv", "C0", "C00", "name 'C00' is not a character"},
        Fault{"tables/ItemParam.tsv", "\t浜\t", "\t沖\t",
              "ItemParam.tsv:2: CATEGORY '沖' is no effect, place of PlaceParam or character"},
        Fault{"tables/ItemParam.tsv", "\t浜\t", "\t友達\t", "no character 'カッちゃん'"},
        Fault{"tables/PlaceParam.tsv", "", "庭\t10\tHOME\t10\tTRUE\t\t0\tTRUE\n",
              "PlaceParam.tsv:4: a home row after the places outside"},
        Fault{"tables/CollectionParam.tsv", "FOOD", "SWEETS", "TYPE 'SWEETS' is not FOOD"},
        // Ids out of range.
        Fault{"tables/KujiPrizeParam.tsv", "0\t0\t1", "0\t5\t1",
              "ITEM_ID 5 is not a row of ItemParam"},
        Fault{"tables/OdekakeEventParam.tsv", "10\t0\t", "10\t3\t",
              "COLLECTION 3 is not a row of CollectionParam"},
        Fault{"tables/StoryEventParam.tsv", "-1,-1", "-1,4", "NEED_STORY_EVENT_ID 4 is not a row"},
        // Conversations and their rows.
        Fault{"tables/StoryEventParam.tsv", "C0\t1\t", "C0\t2\t",
              "STORY_ID 2 is not a conversation of C0's StoryData sheet"},
        Fault{"tables/StoryData/00-C0.tsv", "", "2\t普通\tC0\tもう一つ\n",
              "00-C0.tsv:4: conversation 2 has no StoryEventParam row"},
        Fault{"tables/StoryTitleTable.tsv", "1\tC0", "7\tC0",
              "conversation 1 has no StoryTitleTable row"},
        Fault{"tables/StoryData/00-C0.tsv", "またね", "", "conversation 1 ends with an empty line"},
        Fault{"tables/OdekakeEventParam.tsv", "C0\t1\t-1", "C0\t5\t-1",
              "NEED_STORY_EVENT_ID 5 of C0 has no StoryEventParam row"},
        // Texts and constants.
        Fault{"tables/CharaParam.tsv", "CHARA_DROP_COMMENT01\tFALSE\tTRUE", "NO_SUCH\tFALSE\tTRUE",
              "no JPN text \"NO_SUCH\""},
        Fault{"texts/01-more.tsv", "", "ENDING01\t重複\t\n", "the ID 'ENDING01' is given twice"},
        Fault{"texts/00-common.tsv", "ID\tJPN", "ID\tENG", "the header names no language JPN"},
        Fault{"tables/ConstantParam.tsv", "", "dayMax\t30\t\n", "the name 'dayMax' is given twice"},
        Fault{"tables/PlaceParam.tsv", "1,2", "1,2,3", "no constant 'clownCoinValue2'"},
        // The roster and the animations.
        Fault{"tables/CharaParam.tsv", "モブ女", "C16", "a named character after a passer-by row"},
        Fault{"tables/キャラアニメーション設定.tsv", "CharacterList15", "CharacterList16",
              "no animation 'CharacterList15'"},
        Fault{"tables/キャラアニメーション設定.tsv", "", "Lonely\n", "'Lonely' has no frames"},
        // Values that parse but that the game cannot use.
        Fault{"tables/CharaParam.tsv", "C3\t-1\t10\t1", "C3\t-1\t10\t100000000",
              "CharaParam.tsv:5: DROP_COIN_NUM 100000000 is out of range (0 to 10)"},
        Fault{"tables/CharaParam.tsv", "C3\t-1", "C3\t99", "CREATE_POINT 99 is out of range"},
        Fault{"tables/CharaParam.tsv", "C3\t-1\t10", "C3\t-1\t-30", "WEIGHT -30 is out of range"},
        Fault{"tables/ConstantParam.tsv", "coinValue\t1", "coinValue\t-1000",
              "coinValue -1000 is out of range"},
        Fault{"tables/ConstantParam.tsv", "startMoney\t1", "startMoney\t99999999999999",
              "startMoney 100000000376832 is out of range (0 to 1)"},
        Fault{"tables/キャラアニメーション設定.tsv", "main02Character01\t1\t0.5",
              "main02Character01\t1\t0", "SPAN1 0 is out of range (above 0, at most 60)"},
        Fault{"tables/PlaceParam.tsv", "1,2", "1,-2", "CROWN -2 is out of range"},
        // What the pictures of things show.
        Fault{"art/items.tsv", "テキスト\tramune", "ラムネ\tramune",
              "items.tsv: no line for item 0 'テキスト' (ItemParam line 2)"},
        Fault{"art/entries.tsv", "\tcicada", "\t", "entries.tsv:2: 'テキスト' has no SUBJECT"},
        Fault{"art/icons.tsv", "\tbackpack", "\t", "icons.tsv:2: 'icon_bag' has no SUBJECT"},
        Fault{"art/icons.tsv", "NAME\tSUBJECT", "NAME\tWHAT",
              "icons.tsv:1:1: the header has no column SUBJECT"}));

// The scenes are built as the game builds them, against the component types
// the game registers.
TEST_F(DataCheckTest, SceneFilesAreCheckedForTypesFieldsAndPaths) {
    // Registration comes before the check, because the checker looks the component types up by
    // name. Without it the correct components in the scene below would be unknown as well.
    CoreComponents::Register();
    ItemComponents::Register();
    VisitorComponents::Register();
    OutingComponents::Register();
    ServicesComponents::Register();
    UiComponents::Register();
    SceneComponents::Register();
    auto files = CleanData();
    // Three objects carry one fault each: a misspelt type, a word where a whole number belongs,
    // and a path to an object that is not in the scene. The fourth is correct and must stay out of
    // the report.
    files["scenes/main.json"] = R"({"objects": [
        {"name": "TimeManager", "components": [{"type": "TimeManagr"}]},
        {"name": "Header", "components": [{"type": "Canvas", "sortingOrder": "front"}]},
        {"name": "Warn", "components": [{"type": "ViewObserver_SaveWarning", "window": "Nowhere"}]},
        {"name": "Fine", "components": [{"type": "Canvas", "sortingOrder": 3}]}
    ], "prefabs": []})";
    Write(files);
    const std::string findings = Findings();
    for (const char* part : {"main.json: TimeManager: unknown component type \"TimeManagr\"",
                             "Header [Canvas]: field \"sortingOrder\" should be a whole number",
                             "Warn [ViewObserver_SaveWarning]: field \"window\": no object at "
                             "\"Nowhere\""}) {
        EXPECT_NE(findings.find(part), std::string::npos) << part << "\n" << findings;
    }
    EXPECT_EQ(findings.find("Fine"), std::string::npos) << findings;
}

TEST_F(DataCheckTest, AMissingTableIsAFindingAndTheRestIsStillChecked) {
    auto files = CleanData();
    files.erase("tables/ItemParam.tsv");
    files.at("tables/OdekakeEventParam.tsv")
        .replace(files.at("tables/OdekakeEventParam.tsv").find("浜\t1"), 4, "沖\t1");
    Write(files);
    // Two faults in one run: ItemParam is gone and an event names an unknown place. Finding the
    // second one proves that the run went on past the table it could not open.
    const std::string findings = Findings();
    EXPECT_NE(findings.find("ItemParam.tsv: cannot open the table"), std::string::npos);
    EXPECT_NE(findings.find("PLACE '沖'"), std::string::npos);
}

// The tool's exit codes: 0 clean, 1 findings, 2 bad arguments.
int RunTool(const std::string& arguments) {
    const std::string command = std::string(MISESAKI_BINARY_DIR) + "/tools/datacheck/datacheck " +
                                arguments + " >/dev/null 2>&1";
    // system() returns a wait status, not the exit code itself, so it has to be unpacked. A run
    // that did not exit normally gives -1, which matches none of the expected codes.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(DataCheckTest, TheToolsExitCodeTellsTheOutcome) {
    Write(CleanData());
    // Without assets to compare, only the data counts.
    const std::string data = dir.path().string() + " --assets " + (dir.path() / "none").string();
    EXPECT_EQ(RunTool(data), 0);
    // Opening the file again empties it first, so this replaces the table. Item 9 does not exist,
    // as the clean data has item row 0 alone. The temporary stream closes at the end of the
    // statement, before the tool reads the file.
    std::ofstream(dir.path() / "tables" / "KujiPrizeParam.tsv")
        << "PRIZE_ID\tITEM_ID\tITEM_NUM\n0\t9\t1\n";
    EXPECT_EQ(RunTool(data), 1);
    // Both a missing folder argument and a folder that does not exist count as bad arguments, not
    // as findings.
    EXPECT_EQ(RunTool(""), 2);
    EXPECT_EQ(RunTool((dir.path() / "none").string()), 2);
}

// ---- with the generated assets ------------------------------------------------

class DataCheckAssetsTest : public DataCheckTest {
  protected:
    // Names the folder without creating it. It comes into being in WriteManifest, so a test that
    // never calls that runs with no assets at all.
    std::filesystem::path Assets() const { return dir.path() / "assets"; }
    void WriteManifest(const std::string& text) {
        std::filesystem::create_directories(Assets());
        std::ofstream(Assets() / "manifest.json") << text;
    }
    // What the tool printed, with its exit code.
    std::pair<std::string, int> Tool(const std::string& arguments) {
        // Standard error is merged into standard output, so messages sent to either one reach the
        // text the tests compare.
        const std::string command =
            std::string(MISESAKI_BINARY_DIR) + "/tools/datacheck/datacheck " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        // Reads until the pipe reports its end, so long output is gathered whole and the tool is
        // never left waiting on a full pipe before pclose() collects its status.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        const int status = pclose(pipe);
        return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }
};

TEST_F(DataCheckAssetsTest, WithoutAManifestThePicturesAreSkippedInOneLine) {
    Write(CleanData());
    const DataCheck::Result result = DataCheck::RunWithAssets(dir.path(), Assets());
    EXPECT_EQ(result.findings, std::vector<std::string>{});
    const std::string line =
        "no manifest.json in " + Assets().string() + ": pictures and sounds not checked";
    // A missing manifest is told in its own field, apart from the findings. That is why the tool
    // can mention it below and still end with 0.
    EXPECT_EQ(result.skipped, line);

    const auto [out, code] = Tool(dir.path().string() + " --assets " + Assets().string());
    EXPECT_EQ(code, 0) << out;
    // Compares the complete output, so any further line from the tool, even a harmless note, fails
    // this test.
    EXPECT_EQ(out, "datacheck: " + line + "\ndatacheck: " + dir.path().string() + " is clean\n");
}

TEST_F(DataCheckAssetsTest, NamesTheManifestLacksAreFindingsBesideTheDataOnes) {
    Write(CleanData());
    std::ofstream(dir.path() / "tables" / "KujiPrizeParam.tsv")
        << "PRIZE_ID\tITEM_ID\tITEM_NUM\n0\t9\t1\n";
    // The manifest knows one picture and no sounds. The picture of the single item is therefore
    // found, while the other names the data and the game ask for are missing.
    WriteManifest(R"({"pictures": {"item01": {"atlas": "ResourceAtlas"}}, "sounds": {}})");
    const DataCheck::Result result = DataCheck::RunWithAssets(dir.path(), Assets());
    EXPECT_EQ(result.skipped, "");
    std::string all;
    for (const auto& line : result.findings) all += line + "\n";
    EXPECT_NE(all.find("ITEM_ID 9 is not a row of ItemParam"), std::string::npos) << all;
    EXPECT_NE(all.find("CollectionParam.tsv:2: no picture 'collection01'"), std::string::npos);
    EXPECT_NE(all.find("StoryData/00-C0.tsv:3: no picture 'story_character01_smile'"),
              std::string::npos);
    EXPECT_NE(all.find("the sound table: no sound 'BUTTON_OK'"), std::string::npos);
    // The picture that the manifest does list must not be reported, which shows that names are
    // looked up and not all declared missing.
    EXPECT_EQ(all.find("'item01'"), std::string::npos) << all;

    const auto [out, code] = Tool(dir.path().string() + " --assets " + Assets().string());
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("no picture 'collection01'"), std::string::npos) << out;
}

TEST_F(DataCheckAssetsTest, ABrokenManifestIsAFindingAndTheDataIsStillChecked) {
    auto files = CleanData();
    files.erase("tables/ItemParam.tsv");
    Write(files);
    // The JSON breaks off after the first key, so the file exists but cannot be parsed. Unlike a
    // missing manifest, this counts as a finding.
    WriteManifest("{\"pictures\": ");
    const DataCheck::Result result = DataCheck::RunWithAssets(dir.path(), Assets());
    // An assertion and not an expectation, because the lines below index the first two findings
    // and must not run on a shorter list.
    ASSERT_GE(result.findings.size(), 2u);
    // rfind with position 0 can match at the very start alone, so this tests a prefix. The
    // manifest's finding also has to come first, ahead of those about the data.
    EXPECT_EQ(
        result.findings[0].rfind((Assets() / "manifest.json").string() + ": not a manifest", 0),
        0u);
    EXPECT_NE(result.findings[1].find("ItemParam.tsv: cannot open the table"), std::string::npos);
}

TEST_F(DataCheckAssetsTest, TheToolReadsTheScenesAndReportsReferencesTheyLeaveOut) {
    Write(CleanData());
    std::filesystem::create_directories(dir.path() / "scenes");
    // Banners leaves out a reference its component requires. Shop gives all of its own: its canvas
    // is an object of the scene, and both prefab fields name the same prefab, Coin.
    std::ofstream(dir.path() / "scenes" / "main.json")
        << R"({"objects": [{"name": "Banners", "components": [{"type": "SlideWindowManager"}]},
                           {"name": "Shop", "components": [{"type": "coinManager",
                             "rootCanvas": "Shop", "coinObj": "Coin", "kujiObj": "Coin"}]}],
               "prefabs": [{"name": "Coin"}]})";
    const auto [out, code] = Tool(dir.path().string() + " --assets " + Assets().string());
    // There is no manifest, so pictures and sounds are skipped, and the code 1 comes from the
    // scene.
    EXPECT_EQ(code, 1);
    EXPECT_NE(
        out.find("main.json: Banners [SlideWindowManager]: field \"slideWindow\" is required"),
        std::string::npos)
        << out;
    EXPECT_EQ(out.find("Shop [coinManager]"), std::string::npos) << out;
}

// Covers the command line itself: an option without its value, an unknown option and a second data
// folder each end with 2, although the data would pass.
TEST_F(DataCheckAssetsTest, TheAssetsOptionNeedsAFolder) {
    Write(CleanData());
    const auto [out, code] = Tool(dir.path().string() + " --assets");
    EXPECT_EQ(code, 2);
    EXPECT_EQ(out.rfind("datacheck: --assets needs a folder\n", 0), 0u) << out;
    EXPECT_EQ(Tool(dir.path().string() + " --frobnicate").second, 2);
    EXPECT_EQ(Tool(dir.path().string() + " " + dir.path().string()).second, 2);
}

}  // namespace
