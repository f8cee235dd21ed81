/*
 * Checks how localized texts are looked up: the header row of the first sheet names the language
 * columns, and each later row maps an ID to its text in the current language. The tests hand over
 * a table with SetTable and then ask with GetString or IsContain, while a log listener collects
 * errors.
 */
#include "core/LocalizeManager.h"

#include <gtest/gtest.h>

#include "core/DataError.h"
#include "engine/Debug.h"

namespace {

using Param = Entity_LocalizeText::Param;

// An absent ID and an empty one are different things here, hence the optional.
Param Row(std::optional<std::string> id, std::vector<std::string> language) {
    return Param{std::move(id), std::move(language)};
}

// Two sheets under a header naming JPN and ENG (each followed by a note).
std::shared_ptr<const Entity_LocalizeText> TwoLanguages() {
    // Row 0 of the second sheet has an ID and texts like an ordinary row, so only its position
    // marks it as a header.
    auto texts = std::make_shared<Entity_LocalizeText>();
    texts->sheets.push_back(
        {"common",
         {Row("ID", {"JPN", "JPN_memo", "ENG", "ENG_memo"}),
          Row("HELLO", {"こんにちは", "note", "Hello", "note"}),
          Row(std::nullopt, {"ないID", "", "no id", ""}), Row("", {"空", "", "empty", ""})}});
    texts->sheets.push_back({"names",
                             {Row("SHEET_HEADER", {"見出し", "", "header", ""}),
                              Row("NAME", {"そーすけ", "", "Sosuke", ""})}});
    return texts;
}

class LocalizeManagerTest : public testing::Test {
  protected:
    // The debug flag is global and would carry over into later tests.
    ~LocalizeManagerTest() override { engine::Debug::SetDebugBuild(false); }
    LocalizeManager texts;
    std::vector<std::string> errors;
    // Declared after errors, so the list exists before the listener can write to it.
    int listener = engine::Debug::AddListener([this](engine::LogType type, const std::string& s) {
        if (type == engine::LogType::Error) errors.push_back(s);
    });
    void TearDown() override { engine::Debug::RemoveListener(listener); }
};

TEST_F(LocalizeManagerTest, ReadsTheCurrentLanguagesColumnFromEverySheet) {
    texts.SetTable(TwoLanguages());
    EXPECT_EQ(texts.GetString("HELLO"), "こんにちは");
    // The table is set again after the switch, and the lookups then use the new column.
    texts.setting.currentLanguage = "ENG";
    texts.SetTable(TwoLanguages());
    EXPECT_EQ(texts.GetString("HELLO"), "Hello");
    EXPECT_EQ(texts.GetString("NAME"), "Sosuke");
}

TEST_F(LocalizeManagerTest, SkipsHeaderRowsAndRowsWithoutAnId) {
    texts.SetTable(TwoLanguages());
    EXPECT_FALSE(texts.IsContain("SHEET_HEADER"));  // row 0 of the second sheet
    EXPECT_FALSE(texts.IsContain("ID"));
    EXPECT_TRUE(texts.IsContain(""));  // an empty ID is a key like any other
    EXPECT_EQ(texts.GetString(""), "空");
}

TEST_F(LocalizeManagerTest, AMissingKeyFailsAndIsLoggedInDevelopmentBuilds) {
    texts.SetTable(TwoLanguages());
    EXPECT_THROW(texts.GetString("NOPE"), DataError);
    // The lookup throws in either build; only the log entry depends on the debug flag.
    EXPECT_TRUE(errors.empty());
    engine::Debug::SetDebugBuild(true);
    EXPECT_THROW(texts.GetString("NOPE"), DataError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "localizeTextに [NOPE] が存在しません！");
}

TEST_F(LocalizeManagerTest, AnUnknownLanguageFailsEveryLookup) {
    engine::Debug::SetDebugBuild(true);
    texts.setting.currentLanguage = "FRA";
    texts.SetTable(TwoLanguages());
    // No column matches, so the table ends up without entries and the one error comes from here,
    // not from GetString.
    EXPECT_FALSE(texts.IsContain("HELLO"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "currentLanguageに指定されている言語がlocalizeTextに存在しません！");
    EXPECT_THROW(texts.GetString("HELLO"), DataError);
}

TEST_F(LocalizeManagerTest, AnIdGivenTwiceAcrossSheetsFails) {
    auto texts2 = std::make_shared<Entity_LocalizeText>(*TwoLanguages());
    texts2->sheets[1].list.push_back(Row("HELLO", {"また", "", "again", ""}));
    texts.SetTable(texts2);
    // NAME itself is unique, yet its lookup fails too: one duplicate spoils the whole table.
    // Setting the table does not throw.
    EXPECT_THROW(texts.GetString("NAME"), DataError);
}

TEST_F(LocalizeManagerTest, ALineCutShortHasNoTextInTheLaterLanguages) {
    auto shortLine = std::make_shared<Entity_LocalizeText>(*TwoLanguages());
    // Holds only the JPN column, while ENG is the third, so there is nothing to read for it.
    shortLine->sheets[1].list.push_back(Row("ONLY_JPN", {"日本語だけ"}));
    texts.setting.currentLanguage = "ENG";
    texts.SetTable(shortLine);
    EXPECT_FALSE(texts.IsContain("ONLY_JPN"));
    EXPECT_TRUE(texts.IsContain("NAME"));
}

}  // namespace
