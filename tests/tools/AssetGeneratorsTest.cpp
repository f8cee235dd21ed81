// The picture and sound generators, run as the build runs them, on a small
// set of design data written by the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

// status is the command's exit code, or -1 when it could not be started or did not exit normally.
// output holds both of its streams.
struct Outcome {
    int status;
    std::string output;
};

// The command goes through the shell, which splits it at spaces, so one string can carry several
// options. Standard error is merged in, because the tests look for messages without caring which
// stream they came on.
Outcome runCommand(const std::string& command) {
    Outcome result{-1, ""};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    // Waits for the command to end, so its files are complete when this function returns. The
    // result is a wait status and not yet the exit code.
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Makes missing parent folders and replaces an existing file, which is how the tests change their
// input between runs. The temporary stream closes with the statement, so a generator started next
// reads the whole text.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Width and height from a PNG file's header; {0, 0} when it is not a PNG.
std::pair<int, int> pngSize(const fs::path& file) {
    // The 24 bytes cover the 8-byte signature, the first chunk's length and type (4 bytes each),
    // and then the width at byte 16 and the height at byte 20.
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A missing file or one shorter than 24 bytes leaves the stream failed, so it too gives {0,
    // 0}.
    if (!in || !std::equal(signature, signature + 8, header)) return {0, 0};
    auto be32 = [&](int at) {
        // PNG stores numbers with the highest byte first: the bytes 0, 0, 2, 128 give 2 * 256 +
        // 128 = 640. The buffer is unsigned so that bytes from 0x80 up do not turn negative.
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be32(16), be32(20)};
}

nlohmann::json readManifest(const fs::path& assets) {
    // With exceptions switched off, a missing or malformed manifest gives a discarded value and no
    // parse error is thrown here.
    std::ifstream in(assets / "manifest.json");
    return nlohmann::json::parse(in, nullptr, false);
}

class AssetGeneratorsTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps apart the runs of other checkouts on the
        // same machine.
        root_ = fs::temp_directory_path() /
                ("misesaki-assets-" + std::to_string(getpid()) + "-" +
                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that was cut short may have left under the same name.
        fs::remove_all(root_);
        data_ = root_ / "data";
        assets_ = root_ / "assets";
        // Rows count from 1 in the picture names, and the row counts of these tables set where the
        // expected names end.
        write(data_ / "tables/CharaParam.tsv",
              "NAME\tCREATE_POINT\tWEIGHT\tDROP_COIN_NUM\tDROP_COMMENT_KEY\tIS_LOCK\tIS_MOB\n"
              "そーすけ\t-1\t0\t0\t\tFALSE\tFALSE\n"
              "さやか\t1\t10\t1\t\tFALSE\tFALSE\n");
        // Four rows, but three map numbers, since both home rows share one. That is why the first
        // test expects characterBG up to 04 but LandIcon only up to 03.
        write(data_ / "tables/PlaceParam.tsv",
              "PLACE\tWEIGHT\tCATEGORY\tTIME\tVISITABLE\tCROWN\tLOTTERY\tIS_HOME\n"
              "駄菓子屋みせさき\t10\tHOME\t10\tTRUE\t1,0,0\t1\tTRUE\n"
              "みせさきの縁側\t10\tHOME\t10\tTRUE\t1,0,0\t1\tTRUE\n"
              "錦浜サンビーチ\t30\tSEA\t20\tTRUE\t1,1,0\t1\tFALSE\n"
              "名もない丘\t30\tINSECT\t20\tFALSE\t1,1,0\t1\tFALSE\n");
        writeEvents("3");
        write(data_ / "tables/ItemParam.tsv",
              "TYPE\tINSHOP\tUSENUM\tPRICE\tCATEGORY\tTIME\tEVENT\tSPECIAL\tADD_WEIGHT\tCOMMENT\n"
              "FOOD\tTRUE\t1\t30\tFOOD\t20\t\t\t0\tラムネ\n"
              "TOOL\tTRUE\t-1\t300\tINSECT\t0\t\t\t60\t虫とり網\n");
        // "カニ" is chosen to have no line in data/art, which the test of the designer's subjects
        // relies on; its card is collection01.
        write(data_ / "tables/CollectionParam.tsv",
              "TYPE\tSUBTYPE\tRARITY\tCOMMENT\n"
              "IKIMONO\tNORMAL\t1\tカニ\n"
              "TAKARA\tPHOTO\t3\t写真 ひまわり畑\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Two events share picture 3 of the beach; one has no picture.
    void writeEvents(const std::string& secondImage) {
        write(data_ / "tables/OdekakeEventParam.tsv",
              "PLACE\tIMAGE_ID\tREPEAT\tNEED_EVENT_ID\tNEED_STORY_EVENT_CHAR\tNEED_STORY_EVENT_ID\t"
              "NEEDITEM\tWEIGHT\tCOLLECTION\tADD_PLACE\tNUM_OF_EVENT_EXECUTE\tEXEC_STORY_CHAR\t"
              "EXEC_STORY_ID\tCOMMENT\n"
              "錦浜サンビーチ\t3\tTRUE\t-1\t\t-1\t-1\t10\t-1\t\t-1\t\t-1\tさやかとスイカ割り\n"
              "錦浜サンビーチ\t" +
                  secondImage +
                  "\tTRUE\t-1\t\t-1\t-1\t10\t-1\t\t-1\t\t-1\t夕焼け\n"
                  "名もない丘\t-1\tTRUE\t-1\t\t-1\t-1\t10\t-1\t\t-1\t\t-1\t\n"
                  "駄菓子屋みせさき\t7\tTRUE\t-1\t\t-1\t-1\t10\t-1\t\t-1\t\t-1\t\n");
    }

    // Runs the built program on the test's tables but the project's own art folder. extra comes
    // last, so an option repeated there has to win over the earlier one, as the "--art
    // /nonexistent" case needs.
    Outcome artgen(const std::string& extra = "") const {
        return runCommand(std::string(MISESAKI_BINARY_DIR) +
                          "/tools/artgen/artgen --jobs 4 --data " + data_.string() + " --art " +
                          MISESAKI_SOURCE_DIR + "/data/art --out " + assets_.string() + " " +
                          extra);
    }
    // Takes no design data. It writes into the same folder as artgen, so both programs share one
    // manifest.
    Outcome soundgen() const {
        return runCommand(std::string(MISESAKI_BINARY_DIR) + "/tools/soundgen/soundgen --out " +
                          assets_.string());
    }

    fs::path root_, data_, assets_;
};

TEST_F(AssetGeneratorsTest, MakesEveryNameTheDataAsksForAsPngsOfTheListedSize) {
    Outcome result = artgen();
    ASSERT_EQ(result.status, 0) << result.output;
    nlohmann::json pictures = readManifest(assets_)["pictures"];
    ASSERT_TRUE(pictures.is_object());
    // Map numbers: 0 for both home rows, then 1 and 2.
    const char* expected[] = {"memory_02_03",
                              "memory_01_07",
                              "characterBG01",
                              "characterBG04",
                              "LandIcon01",
                              "LandIcon03",
                              "slideLandIcon02",
                              "item01",
                              "item02",
                              "collection02",
                              "collectionSmall01",
                              "question",
                              "collectionSmallQuestion",
                              "story_character02",
                              "story_character02_smile",
                              "story_character01_big_surprise",
                              "CharacterSmall02",
                              "slideCharacterIcon01",
                              "main02Character01_01",
                              "main02Character01_02",
                              "main01Character04_01_02",
                              "CharacterList15_01",
                              "shop_front",
                              "night_08",
                              "dawn_13",
                              "kuji_rank05",
                              "title_logo",
                              "normaleEndBg",
                              "btnLetter02",
                              "memory_unknown"};
    for (const char* name : expected) {
        // Must stop the test before the lookup below, because operator[] on a json object that is
        // not const would insert a null entry for an absent name.
        ASSERT_TRUE(pictures.contains(name)) << name;
        const auto& entry = pictures[name];
        fs::path file =
            assets_ / "atlas" / entry["atlas"].get<std::string>() / (std::string(name) + ".png");
        // The size in the file's own header must agree with the manifest's entry, and the entry's
        // atlas must name the folder the file lies in.
        EXPECT_EQ(pngSize(file),
                  std::make_pair(entry["width"].get<int>(), entry["height"].get<int>()))
            << name;
    }
    // Memory pictures and the normal ending's background are the full-colour atlas.
    EXPECT_EQ(pictures["memory_02_03"]["atlas"], "ResourceAtlasRGB");
    EXPECT_EQ(pictures["normaleEndBg"]["atlas"], "ResourceAtlasRGB");
    EXPECT_EQ(pictures["goodEndBg"]["atlas"], "ResourceAtlas");
    // No picture for an event without one, nor past the tables' rows.
    EXPECT_FALSE(pictures.contains("memory_03_-1"));
    // One past the end in each family: the test wrote four places, two items and three map
    // numbers.
    EXPECT_FALSE(pictures.contains("characterBG05"));
    EXPECT_FALSE(pictures.contains("item03"));
    EXPECT_FALSE(pictures.contains("LandIcon04"));
    // The contact sheet is made unless --no-contact-sheet is given; a missing one would measure 0.
    EXPECT_GT(pngSize(assets_ / "contact_sheet.png").first, 0);
}

TEST_F(AssetGeneratorsTest, RedrawsOnlyWhatChangedAndDropsWhatIsGone) {
    ASSERT_EQ(artgen().status, 0);
    Outcome again = artgen();
    ASSERT_EQ(again.status, 0) << again.output;
    // The leading space matters: without it, "10 drawn" would match as well.
    EXPECT_NE(again.output.find(" 0 drawn"), std::string::npos) << again.output;

    // The second beach event gets a picture of its own: that picture is
    // drawn, pictures that do not show the event are left as they were.
    fs::path shared = assets_ / "atlas/ResourceAtlasRGB/memory_02_03.png";
    fs::path shop = assets_ / "atlas/ResourceAtlas/shop_front.png";
    // Taken before the input changes, so equal times afterwards show that the files were not
    // written again.
    auto sharedTime = fs::last_write_time(shared), shopTime = fs::last_write_time(shop);
    writeEvents("4");
    Outcome changed = artgen();
    ASSERT_EQ(changed.status, 0) << changed.output;
    EXPECT_TRUE(fs::exists(assets_ / "atlas/ResourceAtlasRGB/memory_02_04.png"));
    // The first beach event still uses picture 3, so memory_02_03 stays although the second event
    // has moved away from it.
    EXPECT_EQ(fs::last_write_time(shared), sharedTime);
    EXPECT_EQ(fs::last_write_time(shop), shopTime);
    // The reverse of the check above: at least one picture must have been drawn this time.
    EXPECT_EQ(changed.output.find(" 0 drawn"), std::string::npos) << changed.output;

    // With the picture no longer asked for, its file and entry go away.
    writeEvents("3");
    ASSERT_EQ(artgen().status, 0);
    // The file and the manifest entry are checked apart, since either could be left behind without
    // the other.
    EXPECT_FALSE(fs::exists(assets_ / "atlas/ResourceAtlasRGB/memory_02_04.png"));
    EXPECT_FALSE(readManifest(assets_)["pictures"].contains("memory_02_04"));
}

TEST_F(AssetGeneratorsTest, ReportsBrokenInputWithItsPlaceAndFails) {
    // Status 1 stands for input that cannot be used and 2 for a wrong command line. In the second
    // case "--jobs" is the last word of the command, so nothing follows it as its value.
    struct Case {
        const char* what;
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {"a cell that is not a number", "", 1, "OdekakeEventParam.tsv:3"},
        {"a missing option value", "--jobs", 2, "needs a value"},
        {"an unknown option", "--colour blue", 2, "unknown option"},
        {"no art folder", "--art /nonexistent", 1, "/nonexistent"},
    };
    // The broken table stays in place for all the cases. The option errors must therefore be found
    // before the table is reported, or they would end with status 1 and not 2.
    writeEvents("three");
    for (const Case& c : cases) {
        Outcome result = artgen(c.args);
        EXPECT_EQ(result.status, c.status) << c.what << "\n" << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.what << "\n"
                                                                    << result.output;
    }
}

// Reads the whole file in binary mode, so pictures can be compared byte for byte.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The designer's lines in data/art decide what the things show: a changed
// line redraws its picture and what shows it, an unknown subject fails with
// its place, a row without a line gets the question card and a warning.
TEST_F(AssetGeneratorsTest, DesignersSubjectsDecideWhatThingsShow) {
    // Works on a copy, so the test can edit lines without touching the project's files. fs::copy
    // without options takes the files directly in the folder and leaves subfolders out.
    fs::path art = root_ / "art";
    fs::copy(fs::path(MISESAKI_SOURCE_DIR) / "data/art", art);
    // The fixture's artgen() reads the project's art folder, so this test needs a command of its
    // own that points at the copy.
    auto run = [&] {
        return runCommand(std::string(MISESAKI_BINARY_DIR) + "/tools/artgen/artgen --jobs 4 " +
                          "--no-contact-sheet --data " + data_.string() + " --art " + art.string() +
                          " --out " + assets_.string());
    };
    Outcome first = run();
    ASSERT_EQ(first.status, 0) << first.output;
    // The test's entry "カニ" has no line.
    EXPECT_NE(first.output.find("collection01 (カニ): no subject"), std::string::npos)
        << first.output;
    fs::path sprites = assets_ / "atlas/ResourceAtlas";
    EXPECT_EQ(readBytes(sprites / "collection01.png"), readBytes(sprites / "question.png"));

    // The original text is kept, and both edits below start from it, so the second does not build
    // on the first.
    std::string items = readBytes(art / "items.tsv");
    // Two things and two shop pictures: one of each pair should change and the other should not,
    // which shows both that redrawing happens and that it stays narrow.
    auto times = [&] {
        std::map<std::string, fs::file_time_type> out;
        for (const char* name : {"item01", "item02", "shop_front", "shop_back"})
            out[name] = fs::last_write_time(sprites / (std::string(name) + ".png"));
        return out;
    };
    auto before = times();
    std::string ramune = "ラムネ\tramune\t\t";
    // If the line were worded differently, find would give npos and replace would throw; this
    // stops the test with a clearer failure.
    ASSERT_NE(items.find(ramune), std::string::npos);
    // Only the third column changes, from empty to a colour; the subject stays "ramune".
    write(art / "items.tsv", std::string(items).replace(items.find(ramune), ramune.size(),
                                                        "ラムネ\tramune\t#F29C9C\t"));
    // Replaces the whole table of jars by a single row. item01 depends on the first edit, and
    // shop_front has to follow from this one.
    write(art / "jars.tsv", "NAME\tSUBJECT\nあめ\tgumball\n");
    ASSERT_EQ(run().status, 0);
    auto after = times();
    EXPECT_NE(after["item01"], before["item01"]);
    EXPECT_EQ(after["item02"], before["item02"]);
    EXPECT_NE(after["shop_front"], before["shop_front"]) << "its jars changed";
    EXPECT_EQ(after["shop_back"], before["shop_back"]);

    write(art / "items.tsv",
          std::string(items).replace(items.find(ramune), ramune.size(), "ラムネ\tchampagne\t\t"));
    Outcome broken = run();
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.output.find("items.tsv:2: no subject \"champagne\""), std::string::npos)
        << broken.output;
}

TEST_F(AssetGeneratorsTest, SynthesizesEverySoundAsLoopableWavAndListsBothKinds) {
    Outcome sounds = soundgen();
    ASSERT_EQ(sounds.status, 0) << sounds.output;
    // Runs second on purpose: writing its pictures into the manifest must leave the sounds already
    // listed there in place, and the checks below read both.
    ASSERT_EQ(artgen("--no-contact-sheet").status, 0);
    nlohmann::json manifest = readManifest(assets_);
    ASSERT_TRUE(manifest["pictures"].is_object());
    const auto& list = manifest["sounds"];
    ASSERT_TRUE(list.is_object());
    int effects = 0;
    for (auto& [name, entry] : list.items()) {
        fs::path file = assets_ / entry["file"].get<std::string>();
        std::ifstream in(file, std::ios::binary);
        // 44 bytes is the size of a plain WAV header. A shorter file fails the read and so the
        // ASSERT_TRUE that follows.
        char header[44] = {};
        in.read(header, sizeof header);
        ASSERT_TRUE(in) << name;
        EXPECT_EQ(std::string(header, 4), "RIFF") << name;
        // Bytes 34 and 35 hold the bits per sample with the low byte first, so 16 appears at byte
        // 34.
        EXPECT_EQ(header[34], 16) << name << ": 16-bit samples";
        EXPECT_GT(entry["seconds"].get<double>(), 0.02) << name;
        // The upper limit on length is for effects only; music and ambience run far longer, as
        // BGM1 does below.
        if (entry["kind"] == "SE") {
            ++effects;
            EXPECT_LT(entry["seconds"].get<double>(), 2.5) << name << " is a short effect";
        }
    }
    // The exact number is pinned, so adding or dropping an effect means changing it here too.
    EXPECT_EQ(effects, 32);
    for (const char* name : {"BUTTON_OK", "BUTTON_CANSEL", "MONEY", "KUJI", "BELL", "VAMEL"}) {
        EXPECT_TRUE(list.contains(name)) << name;
    }
    EXPECT_GE(list["BGM1"]["seconds"].get<double>(), 60.0);
    EXPECT_TRUE(list["BGM1"]["loop"].get<bool>());
    EXPECT_TRUE(list["ENV"]["loop"].get<bool>());
    // A second run keeps every sound.
    Outcome again = soundgen();
    // As with " 0 drawn", the leading space keeps a count such as 10 from matching.
    EXPECT_NE(again.output.find(" 0 made"), std::string::npos) << again.output;
}

}  // namespace
