/*
 * Loads the conversation title table into a list of id and name pairs, one for each row, in table
 * order.
 */
#include "core/Entity_StoryTitleTable.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_StoryTitleTable::Param Entity_StoryTitleTable::FromRow(const TsvRow& row) {
    Param p;
    p.id = row.Int("id");
    p.name = row.String("name");
    return p;
}

Entity_StoryTitleTable Entity_StoryTitleTable::FromTable(const TsvTable& table) {
    Entity_StoryTitleTable entity;
    // The id comes from its own column and need not equal the index in list; repeated ids are kept
    // as separate entries.
    for (int i = 0; i < table.RowCount(); ++i) entity.list.push_back(FromRow(table.Row(i)));
    return entity;
}

Entity_StoryTitleTable Entity_StoryTitleTable::Load(const std::filesystem::path& dataFolder) {
    return FromTable(TsvTable::Load(dataFolder / "tables" / "StoryTitleTable.tsv"));
}

const Entity_StoryTitleTable::Param& Entity_StoryTitleTable::At(int row) const {
    return TableRow(list, row, kTableName);
}
