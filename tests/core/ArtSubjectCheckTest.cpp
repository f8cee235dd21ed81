#include "core/ArtSubjectCheck.h"

#include <gtest/gtest.h>

#include "core/Entity_LocalizeText.h"
#include "core/TsvTable.h"

namespace {

// Rows are named as the picture generator names them: by their JPN text, and
// by the first word of their comment where the text is missing or empty.
TEST(ArtSubjectCheckTest, RowsAreNamedByTheirTextElseTheirComment) {
    std::vector<TsvSheet> sheets;
    sheets.push_back({"common", TsvTable::Parse("ID\tJPN\tJPN_memo\n"
                                                "ITEMNAME00\tラムネ\t\n"
                                                "ITEMNAME02\t\t\n",
                                                "texts/00-common.tsv")});
    Entity_LocalizeText texts = Entity_LocalizeText::FromSheets(sheets);
    std::vector<std::string> comments = {"瓶 近場", "棒アイス チュートリアル", "おにぎり"};
    EXPECT_EQ(ArtSubjectCheck::RowNames(&texts, "ITEMNAME", comments),
              (std::vector<std::string>{"ラムネ", "棒アイス", "おにぎり"}));
    EXPECT_EQ(ArtSubjectCheck::RowNames(nullptr, "ITEMNAME", {"スイカ"}),
              std::vector<std::string>{"スイカ"});
}

}  // namespace
