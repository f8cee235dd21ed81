/*
 * Defines the fields of a conversation event and binds them to the table's column names. An entry
 * refers to its conversation through CHARA and STORY_ID, while its own id is simply its place in
 * list.
 */
#pragma once
// Conversation events: one row per conversation; the row index is the event id.
// CHARA and STORY_ID name the conversation in that character's sheet of StoryData.

#include <string>
#include <vector>

#include "core/TsvEntity.h"

class Entity_StoryEventParam : public TsvEntity<Entity_StoryEventParam> {
  public:
    struct Param {
        std::string CHARA;
        // Not the event id: it is only meaningful together with CHARA, because each character has
        // a separate sheet of conversations.
        int STORY_ID = 0;
        std::string PLACE;
        std::string IMAGE_PLACE;
        int ORDER = 0;
        int DAY_START = 0;
        int DAY_END = 0;
        int NEED_PHOTO_POINT = 0;
        // A vector, so an event can list several ids or none, unlike the single-valued id fields
        // around it.
        std::vector<int> NEED_STORY_EVENT_ID;
        int NEED_OMOIDE_EVENT_ID_NOON = 0;
        int NEED_OMOIDE_EVENT_ID_NIGHT = 0;
        int ITEM = 0;
        int ITEM_NUM = 0;
        int COLLECTION = 0;
        std::vector<std::string> ADD_CHARA;
        std::vector<std::string> ADD_PLACE;
        int AFTER_OMOIDE_EVENT_ID = 0;
        bool IS_MAIN = false;
        bool IS_NIGHT = false;
        bool IS_SECOND = false;
    };

    // tables/StoryEventParam.tsv
    static constexpr const char* kTableName = "StoryEventParam";
    // Every field of Param has an entry here; a field added to the struct alone would have no
    // column bound to it.
    static constexpr auto kColumns = Columns(
        Column("CHARA", &Param::CHARA), Column("STORY_ID", &Param::STORY_ID),
        Column("PLACE", &Param::PLACE), Column("IMAGE_PLACE", &Param::IMAGE_PLACE),
        Column("ORDER", &Param::ORDER), Column("DAY_START", &Param::DAY_START),
        Column("DAY_END", &Param::DAY_END), Column("NEED_PHOTO_POINT", &Param::NEED_PHOTO_POINT),
        Column("NEED_STORY_EVENT_ID", &Param::NEED_STORY_EVENT_ID),
        Column("NEED_OMOIDE_EVENT_ID_NOON", &Param::NEED_OMOIDE_EVENT_ID_NOON),
        Column("NEED_OMOIDE_EVENT_ID_NIGHT", &Param::NEED_OMOIDE_EVENT_ID_NIGHT),
        Column("ITEM", &Param::ITEM), Column("ITEM_NUM", &Param::ITEM_NUM),
        Column("COLLECTION", &Param::COLLECTION), Column("ADD_CHARA", &Param::ADD_CHARA),
        Column("ADD_PLACE", &Param::ADD_PLACE),
        Column("AFTER_OMOIDE_EVENT_ID", &Param::AFTER_OMOIDE_EVENT_ID),
        Column("IS_MAIN", &Param::IS_MAIN), Column("IS_NIGHT", &Param::IS_NIGHT),
        Column("IS_SECOND", &Param::IS_SECOND));

    // Inserting a row in the middle shifts the id of every later event, so anything that refers to
    // events by number would have to follow.
    std::vector<Param> list;
};
