/*
 * Loads the place table, turning each row into a Param whose position in list is the place id.
 */
#include "core/Entity_PlaceParam.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_PlaceParam::Param Entity_PlaceParam::FromRow(const TsvRow& row) {
    Param p;
    p.PLACE = row.String("PLACE");
    p.WEIGHT = row.Int("WEIGHT");
    // CATEGORY and CROWN are the two list columns, the first kept as strings and the second
    // converted to integers.
    p.CATEGORY = row.StringArray("CATEGORY");
    p.TIME = row.Int("TIME");
    p.VISITABLE = row.Bool("VISITABLE");
    p.CROWN = row.IntArray("CROWN");
    p.LOTTERY = row.Int("LOTTERY");
    p.IS_HOME = row.Bool("IS_HOME");
    return p;
}

Entity_PlaceParam Entity_PlaceParam::FromTable(const TsvTable& table) {
    Entity_PlaceParam entity;
    // Appending every row in order keeps ids and table rows aligned: table.Row(4) is place 4.
    for (int i = 0; i < table.RowCount(); ++i) entity.list.push_back(FromRow(table.Row(i)));
    return entity;
}

Entity_PlaceParam Entity_PlaceParam::Load(const std::filesystem::path& dataFolder) {
    return FromTable(TsvTable::Load(dataFolder / "tables" / "PlaceParam.tsv"));
}

const Entity_PlaceParam::Param& Entity_PlaceParam::At(int row) const {
    return TableRow(list, row, kTableName);
}
