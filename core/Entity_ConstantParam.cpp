#include "core/Entity_ConstantParam.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_ConstantParam Entity_ConstantParam::FromTable(const TsvTable& table) {
    Entity_ConstantParam entity;
    for (int i = 0; i < table.RowCount(); ++i) {
        TsvRow row = table.Row(i);
        Param p;
        p.name = row.String("name");
        p.value = row.Float("value");
        p.comment = row.String("comment");
        entity.list.push_back(std::move(p));
    }
    return entity;
}

Entity_ConstantParam Entity_ConstantParam::Load(const std::filesystem::path& dataFolder) {
    return FromTable(TsvTable::Load(dataFolder / "tables" / "ConstantParam.tsv"));
}

const Entity_ConstantParam::Param& Entity_ConstantParam::At(int row) const {
    return TableRow(list, row, kTableName);
}
