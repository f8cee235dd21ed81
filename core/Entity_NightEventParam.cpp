/*
 * Loads the night event table, converting the cells of each row in FromRow and collecting the
 * results in FromTable.
 */
#include "core/Entity_NightEventParam.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_NightEventParam::Param Entity_NightEventParam::FromRow(const TsvRow& row) {
    Param p;
    p.PLACE = row.String("PLACE");
    p.IMAGE_ID = row.Int("IMAGE_ID");
    p.NOON_NEED_EVENT_ID = row.Int("NOON_NEED_EVENT_ID");
    p.NIGHT_NEED_EVENT_ID = row.Int("NIGHT_NEED_EVENT_ID");
    p.DAY_START = row.Int("DAY_START");
    p.DAY_END = row.Int("DAY_END");
    p.COLLECTION = row.Int("COLLECTION");
    return p;
}

Entity_NightEventParam Entity_NightEventParam::FromTable(const TsvTable& table) {
    Entity_NightEventParam entity;
    // Each table row adds exactly one Param, so the size of list equals the row count that the
    // per-row flags rely on.
    for (int i = 0; i < table.RowCount(); ++i) entity.list.push_back(FromRow(table.Row(i)));
    return entity;
}

Entity_NightEventParam Entity_NightEventParam::Load(const std::filesystem::path& dataFolder) {
    // The table is a temporary that ends with this statement; the entity keeps its own copies.
    return FromTable(TsvTable::Load(dataFolder / "tables" / "NightEventParam.tsv"));
}

const Entity_NightEventParam::Param& Entity_NightEventParam::At(int row) const {
    return TableRow(list, row, kTableName);
}
