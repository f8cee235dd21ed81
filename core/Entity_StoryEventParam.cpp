/*
 * Loads the conversation event table, with FromRow turning named cells into typed fields and
 * FromTable gathering them so that list positions match table rows.
 */
#include "core/Entity_StoryEventParam.h"

#include "core/TableRow.h"
#include "core/TsvTable.h"

Entity_StoryEventParam::Param Entity_StoryEventParam::FromRow(const TsvRow& row) {
    Param p;
    p.CHARA = row.String("CHARA");
    p.STORY_ID = row.Int("STORY_ID");
    p.PLACE = row.String("PLACE");
    p.IMAGE_PLACE = row.String("IMAGE_PLACE");
    p.ORDER = row.Int("ORDER");
    p.DAY_START = row.Int("DAY_START");
    p.DAY_END = row.Int("DAY_END");
    p.NEED_PHOTO_POINT = row.Int("NEED_PHOTO_POINT");
    // Read as a list of integers, so one event can name several story events, whereas the two
    // NEED_OMOIDE columns below hold a single number each.
    p.NEED_STORY_EVENT_ID = row.IntArray("NEED_STORY_EVENT_ID");
    p.NEED_OMOIDE_EVENT_ID_NOON = row.Int("NEED_OMOIDE_EVENT_ID_NOON");
    p.NEED_OMOIDE_EVENT_ID_NIGHT = row.Int("NEED_OMOIDE_EVENT_ID_NIGHT");
    p.ITEM = row.Int("ITEM");
    p.ITEM_NUM = row.Int("ITEM_NUM");
    p.COLLECTION = row.Int("COLLECTION");
    p.ADD_CHARA = row.StringArray("ADD_CHARA");
    p.ADD_PLACE = row.StringArray("ADD_PLACE");
    p.AFTER_OMOIDE_EVENT_ID = row.Int("AFTER_OMOIDE_EVENT_ID");
    p.IS_MAIN = row.Bool("IS_MAIN");
    p.IS_NIGHT = row.Bool("IS_NIGHT");
    p.IS_SECOND = row.Bool("IS_SECOND");
    return p;
}

Entity_StoryEventParam Entity_StoryEventParam::FromTable(const TsvTable& table) {
    Entity_StoryEventParam entity;
    // The event id is the row index and is not stored in Param, so it exists only through this
    // order: table.Row(7) is event 7.
    for (int i = 0; i < table.RowCount(); ++i) entity.list.push_back(FromRow(table.Row(i)));
    return entity;
}

Entity_StoryEventParam Entity_StoryEventParam::Load(const std::filesystem::path& dataFolder) {
    // The parsed table lives only until FromTable returns, which is enough because the Params own
    // their strings and vectors.
    return FromTable(TsvTable::Load(dataFolder / "tables" / "StoryEventParam.tsv"));
}

const Entity_StoryEventParam::Param& Entity_StoryEventParam::At(int row) const {
    return TableRow(list, row, kTableName);
}
