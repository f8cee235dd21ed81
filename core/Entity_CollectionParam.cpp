/*
 * Reads CollectionParam.tsv into typed rows: Load passes the table to FromTable, which has FromRow
 * convert each line, and At looks one up.
 */
#include "core/Entity_CollectionParam.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_CollectionParam::Param Entity_CollectionParam::FromRow(const TsvRow& row) {
    Param p;
    p.TYPE = row.String("TYPE");
    p.SUBTYPE = row.String("SUBTYPE");
    // Stored as read; DataRangeCheck holds the 1 to 5 limit.
    p.RARITY = row.Int("RARITY");
    p.COMMENT = row.String("COMMENT");
    return p;
}

Entity_CollectionParam Entity_CollectionParam::FromTable(const TsvTable& table) {
    Entity_CollectionParam entity;
    // Keeps table order, so At's index is the table's row index.
    for (int i = 0; i < table.RowCount(); ++i) entity.list.push_back(FromRow(table.Row(i)));
    return entity;
}

Entity_CollectionParam Entity_CollectionParam::Load(const std::filesystem::path& dataFolder) {
    return FromTable(TsvTable::Load(dataFolder / "tables" / "CollectionParam.tsv"));
}

const Entity_CollectionParam::Param& Entity_CollectionParam::At(int row) const {
    return TableRow(list, row, kTableName);
}
