/*
 * Runs the savetool program as a separate process and checks its output and exit codes. Tool
 * builds a quoted shell command, collects everything it prints and returns that with the exit
 * code; the tests then search the text or parse it as JSON. Save files are made in a temporary
 * directory, through SaveManager or directly through the SQLite store, and are closed before the
 * program opens them. The tests cover dump, encode and decode, and expect exit code 2 for bad
 * input or damaged values.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SaveManager.h"
#include "engine/SqliteStore.h"
#include "support/TempDir.h"

namespace {

using SaveRecords::ItemType;

const std::string kTool = MISESAKI_BINARY_DIR "/tools/savetool/savetool";

// Result of one run. The code is -1 if the program could not be started or did not exit normally,
// for example when a signal ended it; out holds normal and error output together.
struct ToolRun {
    int exitCode;
    std::string out;
};

// Wraps the text in single quotes, where the shell leaves everything as it is. A single quote
// inside has to close the quoting, add an escaped quote and open it again: it's becomes 'it'\''s'.
// The JSON arguments depend on this, with their double quotes and brackets.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ToolRun Tool(const std::vector<std::string>& args) {
    std::string command = ShellQuoted(kTool);
    for (const std::string& arg : args) command += " " + ShellQuoted(arg);
    // Error messages join the same pipe, so tests can look for them in out.
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot start " + kTool};
    std::string out;
    char chunk[4096];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, n);
    // The output is read to its end before this call, which waits for the program; waiting first
    // could block both sides once the pipe is full.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The dump's lines by key.
std::map<std::string, nlohmann::json> DumpLines(const std::string& out) {
    // Each line must be a JSON object of its own with a "key", otherwise parsing throws and the
    // test fails. If a key came twice, the later line would win, so the count of lines checked by
    // the caller would come out short.
    std::map<std::string, nlohmann::json> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) {
        const nlohmann::json parsed = nlohmann::json::parse(line);
        lines[parsed.at("key").get<std::string>()] = parsed;
    }
    return lines;
}

class SaveToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Stops with a hint when the program has not been built, instead of a shell error in each
        // test.
        ASSERT_TRUE(std::filesystem::exists(kTool)) << "build the savetool target first";
    }

    // Declared before savePath, which is built from its path.
    TempDir dir;
    std::filesystem::path savePath = dir.path() / "save.db";
};

TEST_F(SaveToolTest, DumpShowsEveryKeyWithItsTypeAndDecodedValue) {
    {
        // The inner scope closes the store before the program opens the same file.
        const auto store = engine::SqliteStore::Open(savePath);
        SaveManager save(*store);
        save.Write("LastSave", true);
        save.Write("gameManager_nowCoin", 1200);
        save.Write("dayManager_time", 0.1f);
        save.Write("OdekakeManager_chara0", "さやか");
        save.Write("visitableList", std::vector<bool>{true, false});
        save.Write("addPlaceList", List<int>{5});
        save.Write("bagItemList",
                   std::vector<std::optional<SaveManager::BagItem>>{
                       SaveManager::BagItem{ItemType::SECRET, 21, true}, std::nullopt});
        save.Flush();
    }

    const ToolRun run = Tool({"dump", savePath.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto lines = DumpLines(run.out);
    ASSERT_EQ(lines.size(), 7u) << run.out;

    EXPECT_EQ(lines.at("LastSave")["type"], "string");
    EXPECT_EQ(lines.at("LastSave")["value"], "True");
    // A plain text has no "decoded" part; only values holding a serialized message get one.
    EXPECT_FALSE(lines.at("LastSave").contains("decoded"));
    EXPECT_EQ(lines.at("gameManager_nowCoin")["type"], "int");
    EXPECT_EQ(lines.at("gameManager_nowCoin")["value"], 1200);
    EXPECT_EQ(lines.at("dayManager_time")["type"], "float");
    // Compares the printed form: widening the float 0.1 to a double without care would print
    // 0.10000000149011612.
    EXPECT_EQ(lines.at("dayManager_time")["value"].dump(), "0.1");
    EXPECT_EQ(lines.at("OdekakeManager_chara0")["value"], "さやか");

    const auto& visitable = lines.at("visitableList");
    EXPECT_EQ(visitable["type"], "string");
    EXPECT_EQ(visitable["value"].get<std::string>().size(), 344u);
    EXPECT_EQ(visitable["decoded"],
              nlohmann::json::parse(R"({"type":"bool[]","value":[true,false]})"));
    EXPECT_EQ(lines.at("addPlaceList")["decoded"],
              nlohmann::json::parse(R"({"type":"List<int>","value":[5]})"));
    EXPECT_EQ(
        lines.at("bagItemList")["decoded"],
        nlohmann::json::parse(
            R"({"type":"BagItem[]","value":[{"type":"SECRET","id":21,"isLock":true},null]})"));
}

TEST_F(SaveToolTest, DumpMarksADamagedValueAndFails) {
    {
        const auto store = engine::SqliteStore::Open(savePath);
        // Its header promises more entries than the data holds, so decoding must stop with an
        // error.
        store->SetString("collectionCount", "AAEAAAD/////AQAAAAAAAAAPAQAAAAUAAAAIAQAAAA==");
        store->SetInt("gameManager_nowCoin", 3);
        store->Save();
    }
    const ToolRun run = Tool({"dump", savePath.string()});
    // Damage in one value does not end the dump: the good key is still printed, and only the exit
    // code tells that something failed.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.out.find("\"key\":\"gameManager_nowCoin\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"error\":\"the int array claims 5 entries"), std::string::npos)
        << run.out;
}

TEST_F(SaveToolTest, EncodeAndDecodeAreEachOthersReverse) {
    const std::vector<std::pair<std::string, std::string>> values{
        {"bool[]", "[true,false]"},
        {"int[]", "[-1,0,2147483647]"},
        {"string[]", R"(["NONE",null,"NONE","海"])"},
        {"List<int>", "[]"},
        {"List<ITEM>", R"([{"id":3,"number":2}])"},
        {"BagItem[]", R"([null,{"type":"FOOD","id":-1,"isLock":false}])"},
        {"CharaInfoList[]",
         R"([{"isGet":true,"nowFriendPoint":5,"addFriendPoint":1,"isLock":false,"isMainCreate":false,"isHide":true}])"},
    };
    for (const auto& [type, json] : values) {
        SCOPED_TRACE(type);
        const ToolRun encoded = Tool({"encode", type, json});
        ASSERT_EQ(encoded.exitCode, 0) << encoded.out;
        // Only the first line of the output is the encoded text, so the rest is cut off before it
        // goes to decode.
        const std::string text = encoded.out.substr(0, encoded.out.find('\n'));
        const ToolRun decoded = Tool({"decode", text});
        ASSERT_EQ(decoded.exitCode, 0) << decoded.out;
        const nlohmann::json result = nlohmann::json::parse(decoded.out);
        EXPECT_EQ(result["type"], type);
        // Comparing parsed JSON ignores spacing and the order of object keys.
        EXPECT_EQ(result["value"], nlohmann::json::parse(json));
    }
    // The stored text of the known two-bool message.
    EXPECT_EQ(Tool({"encode", "bool[]", "[true,false]"}).out.substr(0, 40),
              "AAEAAAD/////AQAAAAAAAAAPAQAAAAIAAAABAQAL");
}

TEST_F(SaveToolTest, BadInputGetsAMessageAndExitCodeTwo) {
    // The cases fail at different depths: missing or unknown commands, an unknown type, broken
    // JSON, entries of the wrong shape, text that does not decode, and a missing file.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, "usage"},
        {{"show", "x"}, "usage"},
        {{"encode", "float[]", "[1]"}, "unknown TYPE \"float[]\""},
        {{"encode", "int[]", "[1,"}, "JSON"},
        {{"encode", "int[]", "[1.5]"}, "entry 0 is 1.5, not an integer"},
        {{"encode", "BagItem[]", R"([{"type":"TOOL","id":1}])"}, "entry 0 has no \"isLock\""},
        {{"decode", "not base64"}, "Base64"},
        {{"decode", "VHJ1ZQ=="}, "not a serialized message"},
        {{"dump", "/nonexistent/save.db"}, "no save file"},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.out.find(message), std::string::npos) << run.out;
    }
    // This file exists but holds plain text, so the error must come from its contents, not from a
    // missing path.
    std::FILE* notASave = std::fopen(savePath.c_str(), "w");
    std::fputs("hello", notASave);
    std::fclose(notASave);
    const ToolRun run = Tool({"dump", savePath.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.out.find("is not a save"), std::string::npos) << run.out;
}

}  // namespace
