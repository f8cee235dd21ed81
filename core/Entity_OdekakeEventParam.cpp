/*
 * Loads the outing event table: Load hands the parsed file to FromTable, which calls FromRow for
 * each row and keeps the results in order.
 */
#include "core/Entity_OdekakeEventParam.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_OdekakeEventParam::Param Entity_OdekakeEventParam::FromRow(const TsvRow& row) {
    Param p;
    p.PLACE = row.String("PLACE");
    p.IMAGE_ID = row.Int("IMAGE_ID");
    p.REPEAT = row.Bool("REPEAT");
    p.NEED_EVENT_ID = row.Int("NEED_EVENT_ID");
    p.NEED_STORY_EVENT_CHAR = row.String("NEED_STORY_EVENT_CHAR");
    p.NEED_STORY_EVENT_ID = row.Int("NEED_STORY_EVENT_ID");
    p.NEEDITEM = row.Int("NEEDITEM");
    p.WEIGHT = row.Int("WEIGHT");
    p.COLLECTION = row.Int("COLLECTION");
    // The one column here that becomes a list: a single cell can supply several strings, while the
    // others give one value each.
    p.ADD_PLACE = row.StringArray("ADD_PLACE");
    p.NUM_OF_EVENT_EXECUTE = row.Int("NUM_OF_EVENT_EXECUTE");
    p.EXEC_STORY_CHAR = row.String("EXEC_STORY_CHAR");
    p.EXEC_STORY_ID = row.Int("EXEC_STORY_ID");
    p.COMMENT = row.String("COMMENT");
    return p;
}

Entity_OdekakeEventParam Entity_OdekakeEventParam::FromTable(const TsvTable& table) {
    Entity_OdekakeEventParam entity;
    // The index in list is the event id, so rows are appended unfiltered; table.Row(5) has to
    // become list[5].
    for (int i = 0; i < table.RowCount(); ++i) entity.list.push_back(FromRow(table.Row(i)));
    return entity;
}

Entity_OdekakeEventParam Entity_OdekakeEventParam::Load(const std::filesystem::path& dataFolder) {
    return FromTable(TsvTable::Load(dataFolder / "tables" / "OdekakeEventParam.tsv"));
}

const Entity_OdekakeEventParam::Param& Entity_OdekakeEventParam::At(int row) const {
    // Returns a reference, not a copy; kTableName goes along to identify the table.
    return TableRow(list, row, kTableName);
}
