#include "core/Entity_StoryTitleTable.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_StoryTitleTable Entity_StoryTitleTable::FromTable(const TsvTable& table) {
    Entity_StoryTitleTable entity;
    for (int i = 0; i < table.RowCount(); ++i) {
        TsvRow row = table.Row(i);
        Param p;
        p.id = row.Int("id");
        p.name = row.String("name");
        entity.list.push_back(std::move(p));
    }
    return entity;
}

Entity_StoryTitleTable Entity_StoryTitleTable::Load(const std::filesystem::path& dataFolder) {
    return FromTable(TsvTable::Load(dataFolder / "tables" / "StoryTitleTable.tsv"));
}

const Entity_StoryTitleTable::Param& Entity_StoryTitleTable::At(int row) const {
    return TableRow(list, row, kTableName);
}
