// The story screen of the game scene playing small conversations: who is
// shown where with which face, the "？" speakers, the letter-by-letter
// line, the taps, the log and the end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "support/GameHarness.h"
#include "ui/ViewObserver_Story.h"
#include "visitors/StoryManager.h"

namespace {

// Ends with a slash so that a child's name can be appended to it directly.
constexpr const char* kRoot = "Canvas-story/DocumentRoot/";
constexpr const char* kBox = "Canvas-story/DocumentRoot/MessageBox";

// One row of a conversation. The face column holds either a side, 左 or 右, which places the talker
// there, or an expression such as 笑う, which changes the picture of a talker already placed.
struct Line {
    const char* face;
    const char* talker;
    const char* message;
};

class StoryScreenTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Launch()); }

    // Plays one conversation of さやか (row 8) at the beach.
    void Play(const std::vector<Line>& lines, bool readBack = false) {
        auto sheets = std::make_shared<Entity_StoryData>();
        // Sized first because the rows go in by index: sheet 8 belongs to さやか, and the others stay
        // empty.
        sheets->sheets.resize(15);
        for (const Line& l : lines)
            sheets->sheets[8].list.push_back({1, l.face, l.talker, l.message});
        auto events = std::make_shared<Entity_StoryEventParam>();
        Entity_StoryEventParam::Param row;
        row.CHARA = "さやか";
        row.STORY_ID = 1;
        row.PLACE = "錦浜サンビーチ";
        events->list.push_back(row);
        // The tables must be in place before screen->Play(), whose 0 picks the one event row made
        // above. The title table is left empty.
        stories().SetTables(sheets, events, std::make_shared<Entity_StoryTitleTable>());
        screen = engine::GameObject::FindObjectOfType<ViewObserver_Story>(true);
        ASSERT_NE(screen, nullptr);
        // The callback hides the screen when the conversation is closed, which is what the
        // IsShown() checks after the close button and after Back() rely on.
        screen->Play(0, readBack, [this] { screen->gameObject()->SetActive(false); });
        game.Frames(1);
    }

    static StoryManager& stories() { return StoryManager::instance(); }
    // A name that does not exist also reads as not shown, so a misspelt one would pass an
    // EXPECT_FALSE.
    bool Shown(const std::string& name) const {
        const engine::GameObject* o =
            engine::GameObject::Find(std::string(kRoot) + name);  // active ones only
        return o != nullptr;
    }
    std::string Picture(const engine::Ref<engine::Image>& image) const { return image->sprite(); }
    std::string Message() const { return screen->messageText->text(); }
    // A tap that completes the line, and one that takes the next.
    void NextLine() {
        // Needs a line that is still being written. On a finished line the first tap would already
        // take the next one and the second would complete that.
        game.Tap(kBox);
        game.Tap(kBox);
    }

    GameHarness game;
    ViewObserver_Story* screen = nullptr;
};

TEST_F(StoryScreenTest, AnExpressionChangesTheSpeakersPictureAndANeutralLineKeepsIt) {
    Play({{"左", "そーすけ", ""},
          {"右", "さやか", "ちょっと。"},
          {"笑う", "さやか", "ふふ。"},
          {"普通", "さやか", "それでな。"},
          {"驚く", "そーすけ", "え？"}});
    // No tap has been made, yet both are in place and さやか has the name plate: the first row has no
    // text, so it only places そーすけ and the next row follows by itself.
    EXPECT_EQ(Picture(screen->leftCharImage), "story_character01");
    EXPECT_EQ(Picture(screen->rightCharImage), "story_character09");
    EXPECT_TRUE(Shown("RightNamePlate"));
    EXPECT_FALSE(Shown("LeftNamePlate"));
    EXPECT_EQ(screen->rightNameText->text(), "さやか");
    // The right one is mirrored to face the left one.
    EXPECT_EQ(screen->rightCharImage->transform()->localScale().x, -1.0f);

    NextLine();
    EXPECT_EQ(Picture(screen->rightCharImage), "story_character09_smile");
    EXPECT_FALSE(Shown("LeftNamePlate"));
    NextLine();
    // 普通 leaves the smile of the line before as it was; it does not bring back the plain picture.
    EXPECT_EQ(Picture(screen->rightCharImage), "story_character09_smile");
    NextLine();
    EXPECT_EQ(Picture(screen->leftCharImage), "story_character01_surprise");
    EXPECT_TRUE(Shown("LeftNamePlate"));
    EXPECT_FALSE(Shown("RightNamePlate"));
    // Only the name plate changes sides; the one who is silent stays in the picture.
    EXPECT_TRUE(Shown("RightChar"));
}

TEST_F(StoryScreenTest, AHiddenSpeakerIsNamedWithQuestionMarksEverywhere) {
    Play({{"右", "？さやか", "だれやと思う？"}, {"左", "そーすけ", "……だれ？"}});
    // The leading ？ hides the name on the plate and in the log, while the picture and
    // realRightName go by the name behind it.
    EXPECT_EQ(screen->rightNameText->text(), "？？？");
    EXPECT_EQ(Picture(screen->rightCharImage), "story_character09");
    EXPECT_EQ(screen->realRightName, "さやか");
    NextLine();
    game.Tap(std::string(kRoot) + "BUTTON_log");
    const engine::GameObject* content = screen->logContent.get();
    // NextLine() has just begun the second line, so the log lists the line on screen as well as
    // the one before, and with its full text.
    ASSERT_EQ(content->transform()->childCount(), 2);
    const auto* first =
        content->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    const auto* second =
        content->transform()->GetChild(1)->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(first->text(), "？？？： \nだれやと思う？");
    EXPECT_EQ(second->text(), "そーすけ： \n……だれ？");
}

TEST_F(StoryScreenTest, LettersAppearOneByOneAndATapCompletesThenAdvances) {
    Play({{"右", "さやか", "あいうえお"},
          {"普通", "さやか", "かきくけこ"},
          {"普通", "さやか", "さ"}});
    EXPECT_EQ(Message(), "");
    game.Wait(0.12);
    // Whole letters only, at most one per frame.
    const std::string shown = Message();
    EXPECT_FALSE(shown.empty());
    // rfind() from position 0 finds the text only at the very start, so this asks whether what is
    // shown is the beginning of the line.
    EXPECT_EQ(std::string("あいうえお").rfind(shown, 0), 0u) << shown;
    // Each of these letters takes three bytes in UTF-8, so a remainder would mean a letter cut in
    // the middle.
    EXPECT_EQ(shown.size() % 3, 0u);
    EXPECT_LE(stories().lastUpdateCharacter, 4);

    game.Tap(kBox);
    EXPECT_EQ(Message(), "あいうえお");
    // Counts the lines taken so far, so it is 1 while the first is on screen and 2 once the next
    // has begun.
    EXPECT_EQ(stories().currentLine, 1);
    EXPECT_TRUE(Shown("MessageBox/NextArrow"));
    // A press on the log button is not a tap on the text.
    game.Tap(std::string(kRoot) + "BUTTON_log");
    EXPECT_EQ(stories().currentLine, 1);
    game.Tap(std::string(kRoot) + "LogWindow/BUTTON_logClose");
    game.Tap(kBox);
    EXPECT_EQ(stories().currentLine, 2);
    EXPECT_FALSE(Shown("MessageBox/NextArrow"));

    // The last line ends the conversation once shown, with no further tap.
    game.Tap(kBox);
    game.Tap(kBox);
    EXPECT_TRUE(stories().IsRunning());
    EXPECT_FALSE(Shown("BUTTON_close"));
    game.Wait(0.2);
    EXPECT_FALSE(stories().IsRunning());
    EXPECT_TRUE(Shown("BUTTON_close"));
    EXPECT_FALSE(Shown("MessageBox/NextArrow"));
    game.Tap(std::string(kRoot) + "BUTTON_close");
    EXPECT_FALSE(screen->IsShown());
}

TEST_F(StoryScreenTest, TheLogCompletesTheLineOnScreenAndListsIt) {
    Play({{"右", "さやか", "ひとつめ"},
          {"左", "そーすけ", ""},
          {"普通", "そーすけ", "ふたつめのながいせりふ"}});
    NextLine();
    game.Wait(0.1);
    // The check on the full text below would prove nothing if the line had already finished by
    // itself.
    ASSERT_FALSE(stories().IsLineComplete());
    game.Tap(std::string(kRoot) + "BUTTON_log");
    EXPECT_TRUE(stories().isOpenLogWindow);
    EXPECT_EQ(Message(), "ふたつめのながいせりふ");
    // The line without text is not listed.
    EXPECT_EQ(screen->logContent->transform()->childCount(), 2);
    // Nothing runs on while the log is open.
    game.Wait(1);
    // The row without text is counted here although the log leaves it out: three lines taken, two
    // listed.
    EXPECT_EQ(stories().currentLine, 3);
    // The line is complete and is the last one, which would end the conversation if the log were
    // closed.
    EXPECT_TRUE(stories().IsRunning());
}

TEST_F(StoryScreenTest, ALongLineShrinksToStayInTheBox) {
    std::string japanese;
    for (int i = 0; i < 140; ++i) japanese += "あ";
    Play({{"右", "さやか", japanese.c_str()}});
    // Completes the line, so that the whole text is measured and not just its first letters.
    game.Tap(kBox);
    const engine::Text* label = screen->messageText.get();
    EXPECT_LT(label->fontSize(), 28);
    // Keeps the next check from passing on a label whose height was never measured.
    EXPECT_GT(label->preferredHeight(), 0.0f);
    EXPECT_LE(label->preferredHeight(), label->transform()->sizeDelta().y);
}

TEST_F(StoryScreenTest, ReadingAgainShowsTheCloseButtonAtOnceAndNoDay) {
    Play({{"右", "さやか", "また読む。"}}, true);
    // In a first reading this button appears only after the last line has ended.
    EXPECT_TRUE(Shown("BUTTON_close"));
    EXPECT_FALSE(Shown("TitlePlate/Day"));
    EXPECT_EQ(Picture(screen->bgImage), "characterBG05");
    EXPECT_EQ(Picture(screen->placeIcon), "LandIcon02");
    EXPECT_EQ(screen->placeNameText->text(), "錦浜サンビーチ");
    game.Back();
    EXPECT_FALSE(screen->IsShown());
}

}  // namespace
