/*
 * Reads the item table into memory, with Load passing the file's table to FromTable and FromRow
 * fetching each cell by column name, not by position.
 */
#include "core/Entity_ItemParam.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_ItemParam::Param Entity_ItemParam::FromRow(const TsvRow& row) {
    Param p;
    p.TYPE = row.String("TYPE");
    p.INSHOP = row.Bool("INSHOP");
    p.USENUM = row.Int("USENUM");
    p.PRICE = row.Int("PRICE");
    p.CATEGORY = row.String("CATEGORY");
    p.TIME = row.Int("TIME");
    p.EVENT = row.String("EVENT");
    p.SPECIAL = row.String("SPECIAL");
    p.ADD_WEIGHT = row.Int("ADD_WEIGHT");
    p.COMMENT = row.String("COMMENT");
    return p;
}

Entity_ItemParam Entity_ItemParam::FromTable(const TsvTable& table) {
    Entity_ItemParam entity;
    // The position in list serves as the item id, so no row may be dropped or moved: leaving out
    // row 3 would turn item 4 into item 3.
    for (int i = 0; i < table.RowCount(); ++i) entity.list.push_back(FromRow(table.Row(i)));
    return entity;
}

Entity_ItemParam Entity_ItemParam::Load(const std::filesystem::path& dataFolder) {
    return FromTable(TsvTable::Load(dataFolder / "tables" / "ItemParam.tsv"));
}

const Entity_ItemParam::Param& Entity_ItemParam::At(int row) const {
    return TableRow(list, row, kTableName);
}
