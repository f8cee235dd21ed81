/*
 * Converts the loaded conversation sheets into Sheets of Params, using a loop over the sheets and
 * an inner loop over the rows of each.
 */
#include "core/Entity_StoryData.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_StoryData::Param Entity_StoryData::FromRow(const TsvRow& row) {
    Param p;
    p.STORYID = row.Int("STORYID");
    p.FACE = row.String("FACE");
    p.TALKER = row.String("TALKER");
    p.MESSAGE = row.String("MESSAGE");
    return p;
}

Entity_StoryData Entity_StoryData::FromSheets(const std::vector<TsvSheet>& sheets) {
    Entity_StoryData entity;
    for (const TsvSheet& source : sheets) {
        Sheet sheet{source.name, {}};
        // Row order must survive, since a conversation is a run of neighbouring rows.
        for (int i = 0; i < source.table.RowCount(); ++i) {
            sheet.list.push_back(FromRow(source.table.Row(i)));
        }
        // A sheet without rows is added too, so later sheets keep their index; moving avoids
        // copying all the lines.
        entity.sheets.push_back(std::move(sheet));
    }
    return entity;
}

Entity_StoryData Entity_StoryData::Load(const std::filesystem::path& dataFolder) {
    return FromSheets(TsvSheet::LoadFolder(dataFolder / "tables" / "StoryData"));
}

const Entity_StoryData::Sheet& Entity_StoryData::At(int sheet) const {
    return TableRow(sheets, sheet, "StoryData sheets");
}
