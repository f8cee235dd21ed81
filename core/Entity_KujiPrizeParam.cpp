/*
 * Loads the lottery prize table into a flat list of Params, in file order and without grouping.
 */
#include "core/Entity_KujiPrizeParam.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_KujiPrizeParam::Param Entity_KujiPrizeParam::FromRow(const TsvRow& row) {
    Param p;
    p.PRIZE_ID = row.Int("PRIZE_ID");
    p.ITEM_ID = row.Int("ITEM_ID");
    p.ITEM_NUM = row.Int("ITEM_NUM");
    return p;
}

Entity_KujiPrizeParam Entity_KujiPrizeParam::FromTable(const TsvTable& table) {
    Entity_KujiPrizeParam entity;
    // Rows that share a PRIZE_ID stay separate entries, because nothing here merges them: two rows
    // with PRIZE_ID 1 give two Params.
    for (int i = 0; i < table.RowCount(); ++i) entity.list.push_back(FromRow(table.Row(i)));
    return entity;
}

Entity_KujiPrizeParam Entity_KujiPrizeParam::Load(const std::filesystem::path& dataFolder) {
    return FromTable(TsvTable::Load(dataFolder / "tables" / "KujiPrizeParam.tsv"));
}

const Entity_KujiPrizeParam::Param& Entity_KujiPrizeParam::At(int row) const {
    return TableRow(list, row, kTableName);
}
