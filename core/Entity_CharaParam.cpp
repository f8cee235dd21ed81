/*
 * Reads CharaParam.tsv into typed rows: Load opens the table, FromTable walks it, FromRow converts
 * one line, and At looks a row up by index.
 */
#include "core/Entity_CharaParam.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_CharaParam::Param Entity_CharaParam::FromRow(const TsvRow& row) {
    Param p;
    p.NAME = row.String("NAME");
    p.CREATE_POINT = row.Int("CREATE_POINT");
    p.WEIGHT = row.Int("WEIGHT");
    p.DROP_COIN_NUM = row.Int("DROP_COIN_NUM");
    p.DROP_COMMENT_KEY = row.StringArray("DROP_COMMENT_KEY");
    p.IS_LOCK = row.Bool("IS_LOCK");
    p.IS_MOB = row.Bool("IS_MOB");
    return p;
}

Entity_CharaParam Entity_CharaParam::FromTable(const TsvTable& table) {
    Entity_CharaParam entity;
    // Rows go in unsorted and without gaps, because the list index is the character id; leaving
    // one out would shift every later id.
    for (int i = 0; i < table.RowCount(); ++i) entity.list.push_back(FromRow(table.Row(i)));
    return entity;
}

Entity_CharaParam Entity_CharaParam::Load(const std::filesystem::path& dataFolder) {
    return FromTable(TsvTable::Load(dataFolder / "tables" / "CharaParam.tsv"));
}

const Entity_CharaParam::Param& Entity_CharaParam::At(int row) const {
    return TableRow(list, row, kTableName);
}
