/*
 * Turns the constants table into a list of Params: Load reads the file, FromTable walks the rows,
 * and FromRow converts each one by column name.
 */
#include "core/Entity_ConstantParam.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_ConstantParam::Param Entity_ConstantParam::FromRow(const TsvRow& row) {
    Param p;
    p.name = row.String("name");
    p.value = row.Float("value");
    p.comment = row.String("comment");
    return p;
}

Entity_ConstantParam Entity_ConstantParam::FromTable(const TsvTable& table) {
    Entity_ConstantParam entity;
    // Rows are appended in table order and none is skipped, so table.Row(2) ends up as list[2].
    for (int i = 0; i < table.RowCount(); ++i) entity.list.push_back(FromRow(table.Row(i)));
    return entity;
}

Entity_ConstantParam Entity_ConstantParam::Load(const std::filesystem::path& dataFolder) {
    return FromTable(TsvTable::Load(dataFolder / "tables" / "ConstantParam.tsv"));
}

const Entity_ConstantParam::Param& Entity_ConstantParam::At(int row) const {
    return TableRow(list, row, kTableName);
}
