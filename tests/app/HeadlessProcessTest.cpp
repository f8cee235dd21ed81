// The misesaki program itself, run as another program runs it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

// The built program and the test scenes, as absolute or relative as the build's two directory
// macros make them.
const std::string kGame = MISESAKI_BINARY_DIR "/app/misesaki";
const std::string kScenes = MISESAKI_SOURCE_DIR "/tests/data/scenes";

// The program with pipes to its standard input and output; its errors go to a file.
class Game {
  public:
    // env: NAME=VALUE settings for the program, on top of the test's own.
    Game(const std::vector<std::string>& args, const std::string& errFile,
         const std::vector<std::string>& env = {}) {
        // in carries the test's text to the program and out brings its answers back; index 0 of a
        // pipe is the reading end and 1 the writing end.
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        // The child's branch, which never returns into the test: it either becomes the program or
        // exits.
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            // Opening with "w" empties the file of an earlier run. If it cannot be opened, the
            // errors go where the test's own go.
            FILE* err = std::fopen(errFile.c_str(), "w");
            if (err) dup2(fileno(err), 2);
            // With its own copy of the writing end open, the program would never see the end of
            // its input after the test closes toGame_.
            close(in[1]);
            close(out[0]);
            // putenv keeps the pointer instead of copying the text. That holds here, because env
            // lives until execv replaces the process.
            for (const std::string& setting : env) putenv(const_cast<char*>(setting.c_str()));
            // By convention the first entry is the program's own path, and execv needs a null
            // pointer as the last.
            std::vector<char*> argv = {const_cast<char*>(kGame.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(kGame.c_str(), argv.data());
            // Reached only when execv fails. _exit leaves out the exit handlers and the stdio
            // buffers inherited from the test, which would otherwise be written twice.
            _exit(127);
        }
        close(in[0]);
        // While the test held this end open, reading would not reach the end of file after the
        // program ends.
        close(out[1]);
        // Writing to a program that has ended must fail, not kill the test.
        signal(SIGPIPE, SIG_IGN);
        toGame_ = fdopen(in[1], "w");
        fromGame_ = fdopen(out[0], "r");
    }

    // For a test that leaves before Finish, the program is killed and then waited for, so it
    // neither runs on nor stays behind as a zombie.
    ~Game() {
        if (toGame_) std::fclose(toGame_);
        if (fromGame_) std::fclose(fromGame_);
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // A stream on a pipe is buffered in blocks, so without the flush the program would not get the
    // line and a following ReadLine would wait for ever.
    void Send(const std::string& line) {
        std::fputs((line + "\n").c_str(), toGame_);
        std::fflush(toGame_);
    }

    // Blocks until the program prints a line: it only returns while the
    // program still runs if the program flushes after each command.
    std::string ReadLine() {
        std::string line;
        // c is an int so that EOF differs from the byte 0xff. At the end of the output the line
        // read so far is returned, possibly empty.
        for (int c; (c = std::fgetc(fromGame_)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }

    // Everything the program prints until it closes its output.
    std::string ReadAll() {
        std::string text;
        for (int c; (c = std::fgetc(fromGame_)) != EOF;) text += static_cast<char>(c);
        return text;
    }

    // Closing the input tells the program that the script is over. The result is its exit code, or
    // -1 if a signal ended it. Much unread output should be taken with ReadAll first, since a full
    // pipe holds the program up.
    int Finish() {
        std::fclose(toGame_);
        // Keeps the destructor from closing the stream a second time.
        toGame_ = nullptr;
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    bool waited_ = false;
    FILE* toGame_ = nullptr;
    FILE* fromGame_ = nullptr;
};

// A file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class HeadlessProcess : public ::testing::Test {
  protected:
    std::string save() const { return (dir.path() / "save.db").string(); }
    // Complete only after Finish, when the program has ended and written out everything.
    std::string errors() const { return readFile(dir.path() / "err.txt"); }
    std::string errFile() const { return (dir.path() / "err.txt").string(); }

    TempDir dir;
};

TEST_F(HeadlessProcess, StandardInputIsRunLineByLineAsItArrives) {
    Game game({"--headless", "--save", save(), "--scenes", kScenes, "--script", "-"}, errFile());
    game.Send("dump");
    // The answer is read before the next command is sent, while the input is still open. A program
    // that waited for the whole script would hang here.
    EXPECT_EQ(nlohmann::json::parse(game.ReadLine())["running"], false);
    game.Send("launch button_panel");
    game.Send("tap Canvas/BUTTON_close");
    game.Send("dump");
    const auto state = nlohmann::json::parse(game.ReadLine());
    EXPECT_EQ(state["objects"]["Canvas/Panel"]["active"], false);
    game.Send("quit");
    EXPECT_EQ(game.Finish(), 0) << errors();
}

TEST_F(HeadlessProcess, AFailedExpectEndsTheRunWithCode1) {
    Game game({"--headless", "--save", save(), "--scenes", kScenes, "--script", "-"}, errFile());
    game.Send("launch button_panel");
    game.Send("expect /sceneCount == 2");
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_NE(errors().find("line 2: expect failed: /sceneCount is 1, expected == 2"),
              std::string::npos)
        << errors();
}

TEST_F(HeadlessProcess, AWrongArgumentGivesOneLineAndCode2) {
    Game game({"--headless", "--frobnicate"}, errFile());
    EXPECT_EQ(game.Finish(), 2);
    EXPECT_EQ(errors(), "misesaki: unknown argument --frobnicate (see --help)\n");
}

TEST_F(HeadlessProcess, ADamagedSaveIsReportedAndLeftAsItWas) {
    // Bytes that make no readable save. The comparison at the end shows that the failed launch did
    // not change the file.
    const std::string garbage(2048, '\x7f');
    std::ofstream(save(), std::ios::binary) << garbage;
    Game game({"--headless", "--save", save(), "--scenes", kScenes, "--script", "-"}, errFile());
    game.Send("launch button_panel");
    EXPECT_EQ(game.Finish(), 2);
    EXPECT_NE(errors().find("line 1: launch: cannot open the save " + save()), std::string::npos)
        << errors();
    EXPECT_EQ(readFile(save()), garbage);
}

TEST_F(HeadlessProcess, WithoutSaveARunPlaysOnATemporarySaveAndLeavesTheRealOneAlone) {
    // Both places the program might write to are moved into the test's own directory. data is not
    // created here, so a save.db found there would come from the program.
    const std::filesystem::path data = dir.path() / "data";
    const std::filesystem::path tmp = dir.path() / "tmp";
    std::filesystem::create_directories(tmp);
    const std::vector<std::string> env = {"XDG_DATA_HOME=" + data.string(),
                                          "TMPDIR=" + tmp.string()};
    // The time a script waits would move the real save's day on.
    Game game({"--headless", "--script", "-"}, errFile(), env);
    game.Send("launch");
    game.Send("wait 60");
    game.Send("quit");
    game.Send("launch");
    // Within one run the second launch finds what the first one saved, so the temporary save lasts
    // until the run ends. The empty tmp afterwards shows that it was removed.
    game.Send("expect /saveFlags/LastSave == true");
    game.Send("quit");
    EXPECT_EQ(game.Finish(), 0) << errors();
    EXPECT_FALSE(std::filesystem::exists(data / "misesaki" / "save.db")) << errors();
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

TEST_F(HeadlessProcess, LogLinesReachAFileWithoutTheirColourTags) {
    Game game({"--headless", "--save", save(), "--script", "-"}, errFile());
    game.Send("launch");
    game.Send("quit");
    EXPECT_EQ(game.Finish(), 0) << errors();
    // The line break directly after the text also proves that no closing tag stood between them.
    EXPECT_NE(errors().find("セーブが最後までいってないか初起動です\n"), std::string::npos)
        << errors();
    EXPECT_EQ(errors().find("<color"), std::string::npos) << errors();
    EXPECT_EQ(errors().find("</color>"), std::string::npos) << errors();
}

TEST_F(HeadlessProcess, HelpDocumentsTheScriptCommands) {
    Game game({"--help"}, errFile());
    // Reads until the program closes its output, so Finish afterwards does not wait for a program
    // stuck on a full pipe.
    const std::string text = game.ReadAll();
    EXPECT_EQ(game.Finish(), 0);
    for (const char* word : {"--scenes DIR", "launch [SCENE]", "expect PTR OP VALUE", "away S"}) {
        EXPECT_NE(text.find(word), std::string::npos) << word;
    }
}

}  // namespace
