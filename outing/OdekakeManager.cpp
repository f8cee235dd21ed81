/*
 * Decides when the grandchild goes out, plans the whole outing at the moment of departure and
 * holds it until its results are shown. While he is at home Check runs a timer and rolls a rising
 * chance; CreateEventLog then fills the place, event, conversation and collection lists through
 * OdekakeSearch and hands the length to an ExecManager. OdekakeExecObj::Finish leads to Return,
 * which only raises a flag, and a later Check turns that flag into Result. Save and Load carry the
 * plan and the counters over, and Load ends by replaying the time away, so the stored state must
 * be read before that step.
 */
#include "outing/OdekakeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/ConstantParam.h"
#include "core/DataError.h"
#include "core/DayManager.h"
#include "core/Entity_NightEventParam.h"
#include "core/ExecManager.h"
#include "core/GameManager.h"
#include "core/RandomEntry.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/TableLoader.h"
#include "core/TimeManager.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "items/BagManager.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "outing/PlaceManager.h"
#include "visitors/CharacterManager.h"
#include "visitors/StoryManager.h"

namespace {

// Written by Save and read back only in CreditTimeAway, for the case where the day has already
// ended by the time of loading.
constexpr const char* kDayRemainKey = "DayManager_GetRemainTime";
constexpr const char* kNowProbKey = "OdekakeManager_nowProb";
constexpr const char* kProbCountKey = "OdekakeManager_probCount";
constexpr const char* kTimeKey = "OdekakeManager_time";
constexpr const char* kIsOutKey = "OdekakeManager_isOutMago";
// The spelling is part of the save format: with a changed key, lists already stored would no
// longer be found.
constexpr const char* kPlaceListKey = "OdekakeManager_plaseList";
constexpr const char* kEventListKey = "OdekakeManager_odekakeEventList";
constexpr const char* kCollectionIdKey = "OdekakeManager_odekakeCollectionId";
constexpr const char* kStoryCollectionIdKey = "OdekakeManager_storyCollectionId";
constexpr const char* kStoryCountKey = "OdekakeManager_storyEventParamCount";
constexpr const char* kCollectionCountKey = "OdekakeManager_odekakeCollectionCount";
constexpr const char* kStoryCollectionCountKey = "OdekakeManager_storyCollectionCount";
constexpr const char* kResultWaitKey = "OdekakeManager_odekakeResultWait";
constexpr const char* kEventCountKey = "OdekakeManager_odekakeEventCount";
constexpr const char* kIsViewKey = "OdekakeManager_isView";
constexpr const char* kNightKey = "OdekakeManager_isNightOmoideEvent";
constexpr const char* kSliderKey = "timeSliderValue";
constexpr const char* kSliderMaxKey = "timeSliderMaxValue";
constexpr const char* kBagCopyKey = "odekakeBagItemList";
constexpr const char* kEntryPrefix = "OdekakeManager_";

constexpr const char* kSpeed = "SPEED";
constexpr const char* kNonVisit = "NON_VISIT";
// Categories that only ever match a place's own tags.
constexpr const char* kPlaceTags[] = {"NONE", "SEA", "SPEED", "INSECT", "FISH", "HOME"};

const char* BoolWord(bool value) {
    return value ? "True" : "False";
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A stored value that cannot be read keeps the one held, with a report.
template <class T>
void ReadKey(const std::string& key, T& into) {
    // Reads into a copy, so a failed read leaves the held value whole. A missing key is no error
    // and changes nothing. Only SaveDataError is caught here; other exceptions pass on to the
    // caller.
    SaveManager& save = SaveManager::instance();
    if (!save.HasKey(key)) return;
    T read = into;
    try {
        save.Read(key, read);
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(key + " cannot be read; it keeps its value: " + e.what());
        return;
    }
    into = std::move(read);
}

// For times that later code compares and subtracts. With a NaN in the outing's length, for
// example, the test in CreditTimeAway for whether he is back would be false however long the game
// was closed.
void ReadSeconds(const std::string& key, float& into) {
    ReadKey(key, into);
    if (!std::isfinite(into)) {
        engine::Debug::LogError(key + " is not a number of seconds; 0 is used");
        into = 0;
    }
}

// Per-row arrays keep one entry per row whatever was stored.
template <class T>
void ReadArray(const std::string& key, std::vector<T>& into) {
    // The caller sizes the array first, here through EnsureRecords. With 3 stored entries for 5
    // rows, rows 0 to 2 are filled and rows 3 and 4 keep what they hold; with 7 stored, the last
    // two are dropped. An unreadable value leaves the stored list empty, so nothing is copied.
    std::vector<T> stored;
    if (!SaveManager::instance().HasKey(key)) return;
    ReadKey(key, stored);
    if (stored.size() != into.size()) {
        engine::Debug::LogWarning(key + " holds " + std::to_string(stored.size()) +
                                  " entries for " + std::to_string(into.size()) + " rows");
    }
    for (size_t i = 0; i < std::min(stored.size(), into.size()); ++i) into[i] = stored[i];
}

// Two digits is a minimum width: 7 gives "07" and 123 stays "123". The buffer cuts the result at
// 63 characters.
std::string TwoDigits(const char* prefix, int n) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%02d", prefix, n);
    return text;
}

}  // namespace

// ---- tables and records ---------------------------------------------------------

void OdekakeManager::SetTable(std::shared_ptr<const Entity_OdekakeEventParam> table) {
    // Changing the table discards the event records, because they are indexed by its rows. Saved
    // progress therefore has to be read after this call, not before.
    eventTable = std::move(table);
    recordsReady = false;
    EnsureRecords();
}

const Entity_OdekakeEventParam& OdekakeManager::table() const {
    // Fetched on first use, so const queries work even when SetTable was not called.
    if (!eventTable) eventTable = TableLoader::Get<Entity_OdekakeEventParam>();
    return *eventTable;
}

bool OdekakeManager::IsEvent(int id) const {
    return id >= 0 && id < static_cast<int>(table().list.size());
}

const OdekakeManager::EventParam& OdekakeManager::Event(int id) const {
    // Turns a bad id into a DataError instead of a read past the table. Code that can go on
    // without the event asks IsEvent first.
    if (!IsEvent(id)) throw DataError("OdekakeManager: no outing event " + std::to_string(id));
    return table().list[static_cast<size_t>(id)];
}

bool OdekakeManager::IsPlace(int row) const {
    const PlaceManager* places = PlaceManager::FindInstance();
    return places && row >= 0 && row < static_cast<int>(places->table().list.size());
}

// Gives the per-event arrays one zeroed entry per table row and rebuilds the place index. It does
// its work once until recordsReady is cleared, as SetTable and Load do, so methods that index
// these arrays can call it freely.
void OdekakeManager::EnsureRecords() {
    if (recordsReady) return;
    recordsReady = true;
    const size_t events = table().list.size();
    odekakeEventCount.assign(events, 0);
    isView.assign(events, false);
    isLotteryOdekakeEvent.assign(events, false);
    // A negative count means the night table has not been looked at yet; once known, the count is
    // kept across later rebuilds.
    if (nightEventCount < 0) {
        nightEventCount = static_cast<int>(TableLoader::Get<Entity_NightEventParam>()->list.size());
    }
    isNightOmoideEvent.assign(static_cast<size_t>(nightEventCount), false);
    IndexPlaces();
    placeOdekakeEventMax.clear();
    for (const auto& rows : placeEvents)
        placeOdekakeEventMax.push_back(static_cast<int>(rows.size()));
}

// Maps each place row to the events that happen there, in table order, and pools the events of the
// home rows in homeEvents. Events whose place is unknown go into neither list. Without a
// PlaceManager both lists stay empty.
void OdekakeManager::IndexPlaces() const {
    placeEvents.clear();
    homeEvents.clear();
    const PlaceManager* places = PlaceManager::FindInstance();
    if (!places) return;
    indexedPlaces = places->table().list.size();
    placeEvents.resize(indexedPlaces);
    const auto& rows = table().list;
    for (int e = 0; e < static_cast<int>(rows.size()); ++e) {
        const int p = places->GetPlaceID(rows[static_cast<size_t>(e)].PLACE, false);
        if (p < 0 || p >= static_cast<int>(indexedPlaces)) continue;
        placeEvents[static_cast<size_t>(p)].push_back(e);
        if (places->table().list[static_cast<size_t>(p)].IS_HOME) homeEvents.push_back(e);
    }
    std::sort(homeEvents.begin(), homeEvents.end());
}

const std::vector<int>& OdekakeManager::EventsAt(int placeRow) const {
    static const std::vector<int> none;
    const PlaceManager* places = PlaceManager::FindInstance();
    if (!places) return none;
    // The place table may arrive or change its row count after the index was built, so a size
    // mismatch triggers a rebuild. A rebuild replaces the lists, so a reference returned earlier
    // must not be kept across it.
    if (indexedPlaces != places->table().list.size() || placeEvents.size() != indexedPlaces) {
        IndexPlaces();
    }
    if (placeRow < 0 || placeRow >= static_cast<int>(placeEvents.size())) return none;
    return placeEvents[static_cast<size_t>(placeRow)];
}

const std::vector<int>& OdekakeManager::EventsOf(const std::string& place) const {
    static const std::vector<int> none;
    const PlaceManager* places = PlaceManager::FindInstance();
    if (!places) return none;
    const int row = places->GetPlaceID(place, false);
    if (row == -1) return none;
    // Asked for even when the place is a home, since this call may rebuild the index and
    // homeEvents is only current after it. The home places share one pooled list, so each of them
    // reports the same events.
    const std::vector<int>& own = EventsAt(row);
    return places->isHome(place) ? homeEvents : own;
}

void OdekakeManager::OnAwake() {}

// The constant is in minutes and probTime in seconds: 5 becomes 300. With a missing, unreadable or
// unusable value probTime keeps what it had.
void OdekakeManager::ReadCheckSpan() {
    ConstantParam* constants = ConstantParam::FindInstance();
    if (!constants) return;
    float minutes = 0;
    try {
        minutes = constants->GetValue("odekakeCheckSpan");
    } catch (const DataError& e) {
        engine::Debug::LogError(std::string("odekakeCheckSpan: ") + e.what());
        return;
    }
    // A span of nothing would send him out every frame.
    if (!(minutes > 0) || !std::isfinite(minutes)) {
        engine::Debug::LogError("odekakeCheckSpan " + std::to_string(minutes) +
                                " is no span; checks stay " + std::to_string(probTime) +
                                " s apart");
        return;
    }
    probTime = minutes * 60.0f;
}

// Looked up anew on each call, so null comes back once the object is gone; the callers handle
// that.
ExecManager* OdekakeManager::Executor() const {
    engine::GameObject* object = execManagerObj.get();
    return object ? object->GetComponent<ExecManager>() : nullptr;
}

// ---- planning ---------------------------------------------------------------------

void OdekakeManager::ClearPlan() {
    // A drawn stop adds one entry each to the event, collection, conversation and
    // conversation-collection lists, so the same index means the same stop. They have to be
    // cleared together. placeList can be one longer, when a place was chosen but no event could be
    // found for it.
    placeList.clear();
    odekakeEventList.clear();
    odekakeCollectionId.clear();
    storyEventParam.clear();
    storyCollectionId.clear();
    odekakeCollectionCount = 0;
    storyCollectionCount = 0;
}

// Starts a new plan. It also copies the bag, which is what RefundItem later works from, so
// CreateEventLog has to call it before emptying the slots.
void OdekakeManager::InitParam() {
    ClearPlan();
    if (PlaceManager* places = PlaceManager::FindInstance()) places->InitAddPlaceList();
    if (CharacterManager* roster = CharacterManager::FindInstance()) roster->InitAddCharacterList();
    if (StoryManager* stories = StoryManager::FindInstance())
        stories->ResetIsTodayCharaStoryEvent();
    odekakeBagItemList = BagManager::instance().bagItemList;
}

// Draws stops until the minutes left fall below the shortest place, or until no place or event can
// be drawn, and returns the minutes left. The result can be negative because a forced place
// ignores the time: with 30 minutes and a forced place of 60 it returns -30, and the caller gets
// an outing of 60.
int OdekakeManager::OdekakeSearch(int sumTime) {
    EnsureRecords();
    PlaceManager& places = PlaceManager::instance();
    const BagManager& bag = BagManager::instance();
    const ItemManager& items = ItemManager::instance();
    RandomEntry& picker = RandomEntry::instance();
    StoryManager* stories = StoryManager::FindInstance();
    const bool tutorial = GameManager::instance().isTutorial;
    const int timeMin = places.GetPlaceTimeMin();

    // Secret items naming a place send him there, whatever the time left.
    std::vector<int> forced;
    // An item in these two slots forces a place only when its CATEGORY is a place name. Slot 4
    // comes before slot 5, one forced place per stop.
    for (int slot : {4, 5}) {
        if (slot >= static_cast<int>(bag.bagItemList.size())) continue;
        const int id = bag.bagItemList[static_cast<size_t>(slot)].id;
        if (id == -1 || !items.IsRow(id)) continue;
        const int row = places.GetPlaceID(items.Row(id).CATEGORY, false);
        if (row != -1) forced.push_back(row);
    }
    size_t nextForced = 0;
    talkCache.clear();
    // While this is set, EntryOdekakePlace may reuse talkCache from one stop to the next. The
    // guard below clears it on every way out, exceptions included.
    planning = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{planning};

    for (int stop = 1;; ++stop) {
        const bool forcing = nextForced < forced.size();
        if (!forcing && sumTime < timeMin) break;
        // One picker serves both the place draw and the event draw, so it is initialised before
        // each of them.
        picker.Init();
        EntryOdekakePlace(sumTime);
        int place = picker.Get();
        // The forced place replaces the drawn one, and also stands when the draw found nothing.
        // The tutorial choice below overrides both.
        if (forcing) place = forced[nextForced++];
        if (tutorial)
            place = IsEvent(kTutorialEvent) ? places.GetPlaceID(Event(kTutorialEvent).PLACE, false)
                                            : -1;
        if (place == -1) break;

        // The place and its minutes are booked before an event is known. If the event draw then
        // fails, he still travels there and the time still counts towards the length of the
        // outing.
        placeList.push_back(place);
        sumTime -= places.GetPlaceTime(place);

        picker.Init();
        const int forcedEvent = EntryOdekakeEvent(place, false);
        const int drawn = picker.Get();
        // An event that EntryOdekakeEvent returns directly goes before the weighted draw. The
        // tutorial replaces either with its own event and leaves the loop after that one stop.
        int event = forcedEvent != -1 ? forcedEvent : drawn;
        if (tutorial) event = kTutorialEvent;
        if (event == -1) {
            engine::Debug::Log("今は起こせるおでかけがないよ");
            break;
        }
        engine::Debug::Log(std::to_string(stop) + "回目のお出かけ");
        engine::Debug::Log("お出かけ先 : " + places.GetName(place));
        engine::Debug::Log("お出かけイベントID : " + std::to_string(event));
        if (!IsEvent(event)) {
            // Nothing past the table can be shown: the plan ends here.
            engine::Debug::LogError("おでかけイベントIDがおかしいよ！ : " + std::to_string(event));
            break;
        }
        const EventParam& e = Event(event);
        // Keeps a repeatable event from being drawn twice on one outing; CreateEventLog clears the
        // marks at the next departure.
        isLotteryOdekakeEvent[static_cast<size_t>(event)] = true;
        places.AddOdekakeEventCount(e.PLACE);
        odekakeEventList.push_back(event);
        AddOdekakeCollectionCount(e.COLLECTION);
        // Places opened by this event are added before the loop goes round, so the next stop's
        // draw comes after them. Names that are not in the place table are skipped.
        for (const std::string& name : e.ADD_PLACE) {
            const int id = places.GetPlaceID(name, false);
            if (id != -1) places.AddPlaceList(id);
        }

        int row = -1;
        if (stories) {
            // A conversation is searched for by place only when the event has an image, names no
            // conversation of its own and this is not the tutorial. An event that names one gets
            // that one instead, in the tutorial too.
            if (e.IMAGE_ID != -1 && !tutorial && e.EXEC_STORY_CHAR.empty()) {
                row = stories->SearchStoryEvent(e.PLACE);
            }
            if (row == -1 && !e.EXEC_STORY_CHAR.empty()) {
                row = stories->GetStoryEventParam(e.EXEC_STORY_CHAR, e.EXEC_STORY_ID);
            }
        }
        // The row can differ from -1 only when a StoryManager was found, which makes the pointer
        // usable here. The other branch still adds an empty entry and a -1, so the conversation
        // lists stay in step with the event list.
        if (row != -1 && stories->IsEvent(row)) {
            storyEventParam.emplace_back(stories->Event(row));
            AddStoryCollectionCount(stories->Event(row).COLLECTION);
        } else {
            storyEventParam.emplace_back(std::nullopt);
            AddStoryCollectionCount(-1);
        }
        if (tutorial) break;
    }
    return sumTime;
}

// Enters the places he could go to next into the picker, with their weights. The first loop works
// out what each carried item asks for, the second weighs each place against those wishes.
void OdekakeManager::EntryOdekakePlace(int sumTime) {
    const PlaceManager& places = PlaceManager::instance();
    const BagManager& bag = BagManager::instance();
    const ItemManager& items = ItemManager::instance();
    RandomEntry& picker = RandomEntry::instance();
    CharacterManager* roster = CharacterManager::FindInstance();
    const StoryManager* stories = StoryManager::FindInstance();

    // What each slot asks for, looked up once per draw: the open
    // conversations do not change while the places are weighed.
    const size_t slots = bag.equipItemPlaceList.size();
    std::vector<int> addWeight(slots, 0);
    std::vector<std::vector<std::string>> talkPlaces(slots);
    for (size_t s = 0; s < slots; ++s) {
        const std::string& c = bag.equipItemPlaceList[s];
        const int id = s < bag.bagItemList.size() ? bag.bagItemList[s].id : -1;
        if (id != -1 && items.IsRow(id)) addWeight[s] = items.Row(id).ADD_WEIGHT;
        // A fixed tag is compared with the place's own categories and the non-visit tag is judged
        // per place below, so neither needs a lookup. What remains is handed to the roster as a
        // wish to meet someone.
        if (std::find(std::begin(kPlaceTags), std::end(kPlaceTags), c) != std::end(kPlaceTags) ||
            c == kNonVisit || !roster || !stories) {
            continue;
        }
        // Nothing seen changes while one outing is planned: asked once.
        auto cached = talkCache.find(c);
        if (!planning || cached == talkCache.end()) {
            std::vector<std::string> at;
            // The answer arrives in priorityInfoList, so that list has to be read straight after
            // this call.
            roster->GetStoryCharacterPlace(c);
            for (int row : roster->priorityInfoList) {
                if (stories->IsEvent(row)) at.push_back(stories->Event(row).PLACE);
            }
            cached = talkCache.insert_or_assign(c, std::move(at)).first;
        }
        talkPlaces[s] = cached->second;
    }

    const auto& rows = places.table().list;
    for (int p = 0; p < static_cast<int>(rows.size()); ++p) {
        const Entity_PlaceParam::Param& place = rows[static_cast<size_t>(p)];
        // A place drops out when it is not open, takes longer than the minutes left or has a
        // weight of -1. Forced places do not pass through this test.
        if (!places.isVivitable(p, true) || place.TIME > sumTime || place.WEIGHT == -1) continue;
        // A trial run: the place counts only if an event could happen there, either returned
        // directly or left in checkEntryOdekakeEvent. Check mode adds nothing to the picker, which
        // matters because the picker is holding places at this point.
        if (EntryOdekakeEvent(p, true) == -1 && checkEntryOdekakeEvent.empty()) continue;

        // A favoured place may be drawn again on the same outing; the
        // visited list itself stays whole (the map reads where he is).
        bool favoured = false;
        const auto favour = [&](size_t s) {
            picker.Add(p, addWeight[s]);
            favoured = true;
        };
        for (size_t s = 0; s < slots; ++s) {
            const std::string& c = bag.equipItemPlaceList[s];
            if (c != BagManager::kNone && Contains(place.CATEGORY, c)) favour(s);
            if (std::find(std::begin(kPlaceTags), std::end(kPlaceTags), c) !=
                std::end(kPlaceTags)) {
                continue;
            }
            // This wish favours places where none of the events has been seen yet.
            if (c == kNonVisit) {
                if (CompleteCountAt(p) == 0) favour(s);
                continue;
            }
            // A place is entered once per conversation waiting there, so two conversations with an
            // item weight of 30 add two entries of 30.
            for (const std::string& at : talkPlaces[s]) {
                if (at == place.PLACE) favour(s);
            }
        }
        // Favoured places are entered with the item weights instead of their own. A place of
        // weight 10 matched by items of 30 and 20 gets entries of 30 and 20, not the 10. Without a
        // matching item a place already on this outing is left out.
        if (!favoured && !Contains<int>(placeList, p)) picker.Add(p, place.WEIGHT);
    }
}

// Looks for an event at one place. An event that is due is returned at once; otherwise the
// candidates go into the picker with their weights and -1 is returned, so the caller draws from
// the picker. With isCheck they are only listed in checkEntryOdekakeEvent and nothing is drawn or
// weighed.
int OdekakeManager::EntryOdekakeEvent(int placeNum, bool isCheck) {
    EnsureRecords();
    checkEntryOdekakeEvent.clear();
    const PlaceManager& places = PlaceManager::instance();
    places.GetName(placeNum);  // a row that does not exist is a DataError
    const int drawnHere = placeNum < static_cast<int>(places.placeOdekakeEventCount.size())
                              ? places.placeOdekakeEventCount[static_cast<size_t>(placeNum)]
                              : -1;
    const StoryManager* stories = StoryManager::FindInstance();
    const CharacterManager* roster = CharacterManager::FindInstance();
    const auto& rows = table().list;
    for (int e : EventsAt(placeNum)) {
        const EventParam& p = rows[static_cast<size_t>(e)];
        const bool happened = odekakeEventCount[static_cast<size_t>(e)] > 0;
        const bool inOuting = IsContainEvent(e);
        // An event with a fixed turn comes out when the place's count matches: a value of 2 is due
        // when the count is 2. A value of 0 also stays due at later counts until the event has
        // happened once. Either way it cannot come twice on one outing.
        if ((p.NUM_OF_EVENT_EXECUTE == drawnHere && !inOuting) ||
            (p.NUM_OF_EVENT_EXECUTE == 0 && !happened && !inOuting)) {
            return e;
        }
        // A fixed-turn event whose turn it is not takes no part in the weighted draw.
        if (p.NUM_OF_EVENT_EXECUTE != -1) continue;
        // Repeatable events are limited to once per outing and skip the need for an earlier event.
        // The others happen once in all, and a needed event that is missing from the table blocks
        // them for good.
        if (p.REPEAT) {
            if (isLotteryOdekakeEvent[static_cast<size_t>(e)]) continue;
        } else {
            if (p.NEED_EVENT_ID == kNeverDrawn || happened) continue;
            if (p.NEED_EVENT_ID != -1 &&
                (!IsEvent(p.NEED_EVENT_ID) ||
                 odekakeEventCount[static_cast<size_t>(p.NEED_EVENT_ID)] == 0)) {
                continue;
            }
        }
        // The needed conversation counts only when the roster knows the character. In that case a
        // missing StoryManager blocks the event.
        if (roster && p.NEED_STORY_EVENT_ID != -1 &&
            roster->GetCharaId(p.NEED_STORY_EVENT_CHAR) != -1) {
            if (!stories || !stories->IsGet(p.NEED_STORY_EVENT_CHAR, p.NEED_STORY_EVENT_ID)) {
                continue;
            }
        }
        if (inOuting) continue;
        if (isCheck) {
            checkEntryOdekakeEvent.push_back(e);
            continue;
        }
        // Carrying the lucky item gives its unseen event about an even chance of being taken
        // outright. If that roll misses, the event still joins the weighted draw below.
        if (p.NEEDITEM == kLuckyItem && !happened &&
            BagManager::instance().IsEquipItem(kLuckyItem) && engine::Random::Range(1, 100) < 50) {
            return e;
        }
        SetOdekakeEventWeight(e);
    }
    return -1;
}

void OdekakeManager::SetOdekakeEventWeight(int index) {
    const EventParam& e = Event(index);
    // An event that needs an item he does not carry is left out of the draw.
    if (e.NEEDITEM != -1 && !BagManager::instance().IsEquipItem(e.NEEDITEM)) return;
    RandomEntry::instance().Add(index, e.WEIGHT);
}

void OdekakeManager::AddOdekakeCollectionCount(int id) {
    const CollectionManager* owned = CollectionManager::FindInstance();
    // A collection already owned is stored as -1, the same as an event without one, but still
    // takes its place in the list. The count therefore gives the number of stops, not of new
    // finds.
    odekakeCollectionId.push_back(id != -1 && owned && owned->HasCollection(id) ? -1 : id);
    ++odekakeCollectionCount;
}

void OdekakeManager::AddStoryCollectionCount(int id) {
    const CollectionManager* owned = CollectionManager::FindInstance();
    storyCollectionId.push_back(id != -1 && owned && owned->HasCollection(id) ? -1 : id);
    ++storyCollectionCount;
}

bool OdekakeManager::IsContainEvent(int eventID) const {
    return Contains<int>(odekakeEventList, eventID);
}

// A night has conversations but no outing events, so odekakeEventList stays empty. Rows the
// StoryManager does not know are skipped instead of leaving an empty entry.
void OdekakeManager::CreateEventLog_Night() {
    InitParam();
    StoryManager& stories = StoryManager::instance();
    for (int row : stories.SearchStoryEvent_night()) {
        if (!stories.IsEvent(row)) continue;
        storyEventParam.emplace_back(stories.Event(row));
        AddStoryCollectionCount(stories.Event(row).COLLECTION);
    }
}

void OdekakeManager::CreateEventLog_tutorial() {
    // Clears the plan only: unlike InitParam it leaves the added places, the roster's additions
    // and the copy of the bag alone.
    ClearPlan();
    StoryManager& stories = StoryManager::instance();
    for (int row : stories.SearchStoryEvent_tutorial()) {
        if (!stories.IsEvent(row)) continue;
        storyEventParam.emplace_back(stories.Event(row));
        AddStoryCollectionCount(stories.Event(row).COLLECTION);
    }
}

bool OdekakeManager::exsistStory(const std::string& charName, int storyID) const {
    return std::any_of(storyEventParam.begin(), storyEventParam.end(), [&](const auto& entry) {
        return entry && entry->CHARA == charName && entry->STORY_ID == storyID;
    });
}

// Gives one row per entry, with -1 for a stop without a conversation, so positions still match
// storyEventParam.
std::vector<int> OdekakeManager::StoryRows() const {
    std::vector<int> rows;
    const StoryManager* stories = StoryManager::FindInstance();
    for (const auto& entry : storyEventParam) {
        rows.push_back(entry && stories ? stories->GetStoryEventParam(entry->CHARA, entry->STORY_ID)
                                        : -1);
    }
    return rows;
}

void OdekakeManager::RecordEvent(int id) {
    EnsureRecords();
    if (!IsEvent(id)) return;
    int& count = odekakeEventCount[static_cast<size_t>(id)];
    // The count stops at kEventCountMax, so repeating an event often cannot overflow it.
    count = std::min(count + 1, kEventCountMax);
    isView[static_cast<size_t>(id)] = true;
}

// ---- what the results give back --------------------------------------------------

void OdekakeManager::RefundItem() {
    refundItemList.clear();
    ItemManager& items = ItemManager::instance();
    const auto anyone = [&](auto&& matches) {
        for (const auto& entry : storyEventParam) {
            if (entry && matches(entry->CHARA)) return true;
        }
        return false;
    };
    for (const BagItem& slot : odekakeBagItemList) {
        if (slot.id == -1 || !items.IsRow(slot.id)) continue;
        const std::string& c = items.Row(slot.id).CATEGORY;
        bool met = false;
        if (c == "おねえちゃん" || c == "さやか") {
            met = anyone([&](const std::string& who) { return who == c; });
        } else if (c == "友達") {
            met = anyone([](const std::string& who) {
                return who == "カッちゃん" || who == "ドン" || who == "さやか";
            });
        } else if (c == "あまり会ったこと無い人") {
            met = anyone([](const std::string& who) { return who != "そーすけ"; });
        } else {
            // Items for any other category count as used up, whatever happened on the way.
            continue;
        }
        if (met) continue;
        // The list to announce names an id once, while the stock grows per slot: two slots with
        // the same unmet item give one entry and two items back.
        if (!Contains(refundItemList, slot.id)) refundItemList.push_back(slot.id);
        items.AddItem(slot.id, 1);
    }
}

// Takes the next id off the front, so each is handed out once; -1 tells the caller that the list
// is empty.
int OdekakeManager::getRefundItem() {
    if (refundItemList.empty()) return -1;
    const int id = refundItemList.front();
    refundItemList.erase(refundItemList.begin());
    return id;
}

void OdekakeManager::OnIsNightOmoideEvent() {
    EnsureRecords();
    for (int id : odekakeEventList) {
        if (id >= 0 && id < static_cast<int>(isNightOmoideEvent.size())) {
            isNightOmoideEvent[static_cast<size_t>(id)] = true;
        }
    }
}

std::string OdekakeManager::GetSprite(const std::string& place, int imageID) const {
    // Place rows count from 0 and picture names from 1: place row 2 with image 5 gives
    // "memory_03_05".
    const int map = PlaceManager::instance().GetPlaceID(place, true);
    return TwoDigits("memory_", map + 1) + TwoDigits("_", imageID);
}

// ---- queries ------------------------------------------------------------------------

int OdekakeManager::GetEventMax(const std::string& place) const {
    return static_cast<int>(EventsOf(place).size());
}

int OdekakeManager::GetCompleteCount(const std::string& place) const {
    return CountViewed(EventsOf(place));
}

// The row must exist in the place table, as it is used as an index without a check. EventsAt comes
// first for the same reason as in EventsOf: it may rebuild homeEvents.
int OdekakeManager::CompleteCountAt(int placeRow) const {
    const std::vector<int>& own = EventsAt(placeRow);
    const auto& rows = PlaceManager::instance().table().list;
    return CountViewed(rows[static_cast<size_t>(placeRow)].IS_HOME ? homeEvents : own);
}

int OdekakeManager::CountViewed(const std::vector<int>& events) const {
    int n = 0;
    for (int e : events) {
        // An event id past the end of isView counts as not seen.
        if (e < static_cast<int>(isView.size()) && isView[static_cast<size_t>(e)]) ++n;
    }
    return n;
}

bool OdekakeManager::isComplete(const std::string& place) const {
    const int max = GetEventMax(place);
    // A place without events is not complete, although zero seen would equal zero possible.
    return max != 0 && GetCompleteCount(place) == max;
}

float OdekakeManager::GetEventPercentComplete(const std::string& place) const {
    const int max = GetEventMax(place);
    // A fraction from 0 to 1, not a percentage: 3 of 4 events seen gives 0.75.
    return max == 0 ? 0.0f : static_cast<float>(GetCompleteCount(place)) / max;
}

// Lists each collection of a place once, in the order found, those of the events before those of
// the conversations. For a home the conversations at all home places are counted in, matching the
// pooled events.
std::vector<int> OdekakeManager::GetPlaceCollection(const std::string& placeName) const {
    std::vector<int> ids;
    const auto add = [&](int id) {
        if (id != -1 && !Contains(ids, id)) ids.push_back(id);
    };
    for (int e : EventsOf(placeName)) add(table().list[static_cast<size_t>(e)].COLLECTION);
    if (const StoryManager* stories = StoryManager::FindInstance()) {
        const PlaceManager* places = PlaceManager::FindInstance();
        const bool home = places && places->isHome(placeName);
        for (const auto& row : stories->events().list) {
            if (home ? places->isHome(row.PLACE) : row.PLACE == placeName) add(row.COLLECTION);
        }
    }
    return ids;
}

std::optional<std::string> OdekakeManager::GetPlaceFromCollectionID(int id) const {
    // The outing events are searched first, so they decide the place when a conversation carries
    // the same collection.
    for (const EventParam& e : table().list) {
        if (e.COLLECTION == id) return e.PLACE;
    }
    if (const StoryManager* stories = StoryManager::FindInstance()) {
        return stories->GetPlaceFromCollectionID(id);
    }
    return std::nullopt;
}

std::string OdekakeManager::GetOdekakeNameKey(int id, bool isNight) {
    // Ids count from 0 and text keys from 1: id 0 gives "ODEKAKE_NAME01", or
    // "ODEKAKE_NAME_NIGHT01" at night.
    return TwoDigits(isNight ? "ODEKAKE_NAME_NIGHT" : "ODEKAKE_NAME", id + 1);
}

std::string OdekakeManager::GetOdekakeInfoKey(int id, bool isNight) {
    return TwoDigits(isNight ? "ODEKAKE_TEXT_NIGHT" : "ODEKAKE_TEXT", id + 1);
}

// ---- the run --------------------------------------------------------------------------

void OdekakeManager::Update() {
    Check(engine::Time::deltaTime());
}

// One step of the daily run. The order matters: an outing under way stops everything else, then
// waiting results are dealt with, and only with the results finished and both watched screens
// closed does the timer run.
void OdekakeManager::Check(float dt) {
    if (GameManager::instance().isTutorial) return;
    if (isOutMago) {
        // Copied each frame so that Save and the fallbacks without an executor have the elapsed
        // time.
        if (const ExecManager* exec = Executor()) nowOdekakeTime = exec->nowParam.elapsedTime;
        return;
    }
    nowOdekakeTime = 0;
    if (odekakeResultWait) {
        const CharacterManager* roster = CharacterManager::FindInstance();
        // The results wait until the roster reports a tap; without a roster they start at once.
        if (roster && !roster->IsTap()) return;
        Result();
    }
    if (!Hooks::resultEnd()) return;
    for (const auto& screen : canvasList) {
        if (screen && screen->activeInHierarchy()) return;
    }
    time += dt;
    float factor = 1;
    // Something in the bag sets the chance to 80 and halves the wait, so a span of 300 seconds
    // becomes 150. It is set again on each pass, as the end of a check puts the chance back to the
    // count's value.
    if (BagManager::instance().isEquip()) {
        nowProb = 80;
        factor = 0.5f;
    }
    if (time < factor * probTime) return;
    time = 0;
    if (engine::Random::Range(1, 100) < nowProb) {
        probCount = 1;
        CreateEventLog(false, -1, 0);
    } else {
        probCount += 1;
    }
    // The chance grows with misses: a count of 1 gives 20, a miss raises the count to 2 and the
    // chance to 40, the next to 60. A successful roll sets the count back to 1.
    nowProb = probCount * 20;
}

// Sends him off without a roll or a wait; the refusals in CreateEventLog still apply.
void OdekakeManager::Odekake() {
    probCount = 1;
    CreateEventLog(false, -1, 0);
}

bool OdekakeManager::Refused() const {
    const DayManager& day = DayManager::instance();
    if (day.isBackDate) return true;
    if (day.nightCanvas && day.nightCanvas->activeInHierarchy()) return true;
    if (odekakeResultWait) {
        engine::Debug::Log(std::string("odekakeResultWait : ") + BoolWord(odekakeResultWait));
        return true;
    }
    if (!Hooks::resultEnd()) {
        engine::Debug::Log(std::string("isResultEnd : ") + BoolWord(false));
        return true;
    }
    if (noticeShown()) {
        engine::Debug::Log(std::string("activeInHierarchy : ") + BoolWord(true));
        return true;
    }
    return false;
}

// Plans an outing and starts it, returning true only if he left. The checks come before InitParam,
// so a refused departure keeps the previous plan and the bag. On a load the remaining day time is
// the one at the replayed moment, and sleepSec is the time that passed after it.
bool OdekakeManager::CreateEventLog(bool isLoad, float loadRemainTime, float sleepSec) {
    if (Refused()) return false;
    const float remaining = isLoad ? loadRemainTime : DayManager::instance().GetRemainTime();
    PlaceManager& places = PlaceManager::instance();
    // The day must hold the shortest place plus one minute: with a shortest place of 10 minutes,
    // less than 660 seconds keeps him at home.
    if (remaining < static_cast<float>(places.GetPlaceTimeMin() + 1) * 60.0f) return false;
    ExecManager* exec = Executor();
    if (!exec) {
        engine::Debug::LogError("OdekakeManager: no outing executor; he stays at home");
        return false;
    }
    EnsureRecords();
    InitParam();
    std::fill(isLotteryOdekakeEvent.begin(), isLotteryOdekakeEvent.end(), false);
    showNotice(kWentOutKey);

    BagManager& bag = BagManager::instance();
    // The minutes for the outing and the list of wishes both come from the bag, so they have to be
    // taken before the search and before the slots are emptied.
    const int total = bag.GetEquipItemTimeSum(remaining);
    bag.InitEquipItemPlaceList();
    bag.SetEquipItemPlaceList();
    const int left = OdekakeSearch(total);

    int minutes = total - left;
    const int speed = bag.HasItemEffectNum(kSpeed);
    // One speed item halves the minutes and two or more quarter them, rounding down: 50 becomes 25
    // or 12.
    if (speed == 1) minutes /= 2;
    if (speed >= 2) minutes /= 4;
    // The time away may exceed the outing; he is then simply back.
    if (isLoad) minutes = std::max(minutes - static_cast<int>(sleepSec) / 60, 0);

    const ExecManager::TIME span{0, 0, static_cast<float>(minutes), 0};
    exec->SetParam(0, span, span, false);
    exec->Init(0, true);
    nowOdekakeTime = 0;
    // The same length in seconds, which GetRemainTime measures against the executor's elapsed
    // time: 15 minutes are 900.
    odekakeReturnTime = static_cast<float>(minutes) * 60.0f;

    // The bag goes along; its copy comes back with the results.
    for (int slot = 0; slot < static_cast<int>(bag.bagItemList.size()); ++slot) bag.Remove(slot);
    bag.InitEquipItemPlaceList();

    // Set before the figure and the clock needle are refreshed, so that they are asked for the new
    // state and not the old one.
    isOutMago = true;
    if (CharacterManager* roster = CharacterManager::FindInstance()) roster->SetMago();
    DayManager::instance().SetNeedleImage();
    ChangeOdekakeAdTime();
    return true;
}

float OdekakeManager::GetRemainTime() const {
    const ExecManager* exec = Executor();
    return odekakeReturnTime - (exec ? exec->nowParam.elapsedTime : nowOdekakeTime);
}

// Adds up the place times until the sum passes the elapsed time. With stops of 20 and 30 minutes
// and 1500 seconds gone, the sums are 1200 and 3000, so the second is returned; past the end it is
// the last valid one. A result of 0 also stands for being at home, so callers need isOutMago to
// tell that from row 0.
int OdekakeManager::GetNextPlace() const {
    if (!isOutMago || placeList.empty()) return 0;
    const ExecManager* exec = Executor();
    const float elapsed = exec ? exec->nowParam.elapsedTime : nowOdekakeTime;
    const PlaceManager& places = PlaceManager::instance();
    float sum = 0;
    int last = 0;
    for (int p : placeList) {
        // The list may come from a save, so rows the place table does not have are passed over.
        if (!IsPlace(p)) continue;
        last = p;
        sum += static_cast<float>(places.GetPlaceTime(p)) * 60.0f;
        if (sum > elapsed) return p;
    }
    return last;
}

void OdekakeManager::QuickReturn() {
    ExecManager* exec = Executor();
    // Does nothing unless an outing is initialised and running.
    if (exec && exec->isInitialized && exec->nowParam.isActive) exec->Finish();
}

// Marks him as home and leaves the results to Check, which shows them when the player is ready.
// The figure is refreshed later, in Result.
void OdekakeManager::Return() {
    engine::Debug::Log("お出かけから帰ってきました");
    odekakeResultWait = true;
    isOutMago = false;
    if (DayManager* day = DayManager::FindInstance()) day->SetNeedleImage();
}

void OdekakeManager::Result() {
    // The plan is left in place on this branch, since the results are still to be shown from it.
    // The other branch replaces it and the copy of the bag with it.
    if (!odekakeEventList.empty() && !odekakeCollectionId.empty()) {
        showNotice(kCameBackKey);
        startResults();
    } else {
        // Nothing happened: the sequence counts as finished and the items
        // that went along stay spent.
        InitParam();
    }
    odekakeResultWait = false;
    if (CharacterManager* roster = CharacterManager::FindInstance()) roster->SetMago();
}

void OdekakeManager::ResetProb() {
    time = 0;
    nowProb = probCount * 20;
}

void OdekakeManager::ChangeOdekakeAdTime() {
    changeAdTime();
}

void OdekakeManager::OdekakeLoad() {
    CreditTimeAway();
    // The figure and the clock show what the time away made of him.
    ShowWhereHeIs();
}

// Makes up for the time the game was closed: it ends an outing that ran out meanwhile, or replays
// the checks he would have had at home. When the results sequence was unfinished at the last save,
// no time is credited.
void OdekakeManager::CreditTimeAway() {
    SaveManager& save = SaveManager::instance();
    bool resultEnd = true;
    ReadKey(kResultEndKey, resultEnd);
    if (!resultEnd) return;

    DayManager& day = DayManager::instance();
    double away = TimeManager::instance().GetSleepSec();
    // If the day is over by now, only its rest can count: with 600 seconds left at the last save,
    // 599 are credited.
    if (day.GetRemainTime() <= 0) {
        float storedRemain = 0;
        if (save.HasKey(kDayRemainKey)) ReadSeconds(kDayRemainKey, storedRemain);
        away = static_cast<double>(storedRemain) - 1;
    }
    // The day clock stops at the day's end: no more of it can have passed.
    if (!std::isfinite(away)) away = 0;
    away = std::min(away, static_cast<double>(DayManager::baseDayTime));

    if (isOutMago) {
        // With a length of 2400 seconds and 900 elapsed, 1500 are missing; after more than that he
        // is home and the results wait.
        if (away > odekakeReturnTime - nowOdekakeTime) {
            isOutMago = false;
            odekakeResultWait = true;
        }
        return;
    }
    if (away <= 0) return;

    bool departed = false;
    // Runs the check timer one second at a time, continuing from the stored value. Starting at 0
    // with a span of 300, 900 seconds away give checks at 300, 600 and 900. The bag's higher
    // chance and shorter wait are not applied here.
    while (away > 0) {
        time += 1;
        away -= 1;
        if (time < probTime) continue;
        time = 0;
        if (engine::Random::Range(1, 100) < nowProb) {
            probCount = 1;
            engine::Debug::Log("一日の使える時間=====" + std::to_string(day.GetRemainTime()) +
                               " 電源落としてた時間====" + std::to_string(away));
            // The departure lies in the past, so the day had more left then: with 3000 seconds
            // left now and 1200 still to replay, it is planned with 4200.
            CreateEventLog(true, day.GetRemainTime() + static_cast<float>(away),
                           static_cast<float>(std::trunc(away)));
        } else {
            probCount += 1;
        }
        nowProb = probCount * 20;
        // A refused departure leaves him at home, so the replay goes on with the rest of the time.
        if (isOutMago) {
            departed = true;
            break;
        }
    }
    if (!departed || away <= 0) return;
    ExecManager* exec = Executor();
    if (exec && away >= exec->nowParam.duration) {
        exec->Finish();
        odekakeResultWait = true;
        isOutMago = false;
    } else {
        showNotice(kStillOutKey);
    }
}

// ---- save and load ------------------------------------------------------------------------

void OdekakeManager::Save() {
    EnsureRecords();
    SaveManager& save = SaveManager::instance();
    save.Write(kDayRemainKey, DayManager::instance().GetRemainTime());
    save.Write(kNowProbKey, nowProb);
    save.Write(kProbCountKey, probCount);
    save.Write(kTimeKey, time);
    save.Write(kIsOutKey, isOutMago);
    save.Write(kPlaceListKey, placeList);
    save.Write(kEventListKey, odekakeEventList);
    save.Write(kCollectionIdKey, odekakeCollectionId);
    save.Write(kStoryCollectionIdKey, storyCollectionId);
    save.Write(kStoryCountKey, static_cast<int>(storyEventParam.size()));
    WriteStories();
    save.Write(kCollectionCountKey, odekakeCollectionCount);
    save.Write(kStoryCollectionCountKey, storyCollectionCount);
    save.Write(kResultWaitKey, odekakeResultWait);
    save.Write(kEventCountKey, odekakeEventCount);
    save.Write(kIsViewKey, isView);
    save.Write(kNightKey, isNightOmoideEvent);
    save.Write(kSliderKey, nowOdekakeTime);
    save.Write(kSliderMaxKey, odekakeReturnTime);
    save.Write(kBagCopyKey, odekakeBagItemList);
}

// Writes each conversation under keys that end in its position, such as "OdekakeManager_chara0".
// The number of entries is stored separately by Save, so higher positions left from a longer
// outing are not read back.
void OdekakeManager::WriteStories() const {
    SaveManager& save = SaveManager::instance();
    const std::string p = kEntryPrefix;
    for (size_t n = 0; n < storyEventParam.size(); ++n) {
        const std::string i = std::to_string(n);
        const auto& entry = storyEventParam[n];
        if (!entry) {
            // An entry without a conversation is marked only in its first name slot. ReadStories
            // tests that slot before reading anything else, so older values under the same
            // position do no harm.
            save.Write(p + "addChara" + i + "_0", "null");
            continue;
        }
        const StoryParam& s = *entry;
        for (size_t j = 0; j < s.ADD_CHARA.size(); ++j) {
            save.Write(p + "addChara" + i + "_" + std::to_string(j), s.ADD_CHARA[j]);
        }
        save.Write(p + "item" + i, s.ITEM);
        save.Write(p + "itemNum" + i, s.ITEM_NUM);
        save.Write(p + "afterOmoideEventId" + i, s.AFTER_OMOIDE_EVENT_ID);
        save.Write(p + "chara" + i, s.CHARA);
        save.Write(p + "place" + i, s.PLACE);
        save.Write(p + "imagePlace" + i, s.IMAGE_PLACE);
        save.Write(p + "order" + i, s.ORDER);
        save.Write(p + "collection" + i, s.COLLECTION);
        save.Write(p + "dayEnd" + i, s.DAY_END);
        save.Write(p + "dayStart" + i, s.DAY_START);
        save.Write(p + "needPhotoPoint" + i, s.NEED_PHOTO_POINT);
        save.Write(p + "needOmoideEventId_Noon" + i, s.NEED_OMOIDE_EVENT_ID_NOON);
        save.Write(p + "needOmoideEventId_Night" + i, s.NEED_OMOIDE_EVENT_ID_NIGHT);
        save.Write(p + "needStoryEventId" + i, s.NEED_STORY_EVENT_ID);
        save.Write(p + "storyId" + i, s.STORY_ID);
        save.Write(p + "isNight_" + i, s.IS_NIGHT);
    }
}

// The counterpart of WriteStories: the key names must be spelled the same in both. A field whose
// key is missing or unreadable keeps its default.
void OdekakeManager::ReadStories(int count) {
    storyEventParam.clear();
    const std::string p = kEntryPrefix;
    // A count no save could hold is damage: the entries are dropped.
    constexpr int kMaxEntries = 1000;
    if (count < 0 || count > kMaxEntries) {
        engine::Debug::LogError(std::string(kStoryCountKey) + " holds " + std::to_string(count) +
                                "; the outing's conversations are dropped");
        return;
    }
    for (int n = 0; n < count; ++n) {
        const std::string i = std::to_string(n);
        // Three name slots are read per entry, and a slot without a stored value stays an empty
        // string.
        std::vector<std::string> addChara(3);
        for (size_t j = 0; j < addChara.size(); ++j) {
            ReadKey(p + "addChara" + i + "_" + std::to_string(j), addChara[j]);
        }
        if (addChara[0] == "null") {
            storyEventParam.emplace_back(std::nullopt);
            continue;
        }
        StoryParam s;
        s.ADD_CHARA = addChara;
        ReadKey(p + "item" + i, s.ITEM);
        ReadKey(p + "itemNum" + i, s.ITEM_NUM);
        ReadKey(p + "afterOmoideEventId" + i, s.AFTER_OMOIDE_EVENT_ID);
        ReadKey(p + "chara" + i, s.CHARA);
        ReadKey(p + "place" + i, s.PLACE);
        ReadKey(p + "imagePlace" + i, s.IMAGE_PLACE);
        ReadKey(p + "order" + i, s.ORDER);
        ReadKey(p + "collection" + i, s.COLLECTION);
        ReadKey(p + "dayEnd" + i, s.DAY_END);
        ReadKey(p + "dayStart" + i, s.DAY_START);
        ReadKey(p + "needPhotoPoint" + i, s.NEED_PHOTO_POINT);
        ReadKey(p + "needOmoideEventId_Noon" + i, s.NEED_OMOIDE_EVENT_ID_NOON);
        ReadKey(p + "needOmoideEventId_Night" + i, s.NEED_OMOIDE_EVENT_ID_NIGHT);
        ReadKey(p + "needStoryEventId" + i, s.NEED_STORY_EVENT_ID);
        ReadKey(p + "storyId" + i, s.STORY_ID);
        ReadKey(p + "isNight_" + i, s.IS_NIGHT);
        storyEventParam.emplace_back(std::move(s));
    }
}

void OdekakeManager::Load() {
    // Forces fresh, zeroed arrays of the current table's size, which the stored values are then
    // laid over. Without this, counters from before the load would remain in rows the save does
    // not cover.
    recordsReady = false;
    EnsureRecords();
    // Has to come before OdekakeLoad, whose replay of the time away uses the span.
    ReadCheckSpan();
    SaveManager& save = SaveManager::instance();
    // This key serves as the sign that outings were saved at all. Without it the chance starts
    // from the count and no time away is credited.
    if (!save.HasKey(kNowProbKey)) {
        nowProb = probCount * 20;
        return;
    }
    ReadKey(kNowProbKey, nowProb);
    ReadKey(kProbCountKey, probCount);
    ReadSeconds(kTimeKey, time);
    ReadKey(kIsOutKey, isOutMago);
    ReadKey(kPlaceListKey, placeList);
    ReadKey(kEventListKey, odekakeEventList);
    ReadKey(kCollectionIdKey, odekakeCollectionId);
    ReadKey(kStoryCollectionIdKey, storyCollectionId);
    ReadKey(kBagCopyKey, odekakeBagItemList);
    int count = 0;
    ReadKey(kStoryCountKey, count);
    ReadStories(count);
    ReadKey(kCollectionCountKey, odekakeCollectionCount);
    ReadKey(kStoryCollectionCountKey, storyCollectionCount);
    ReadKey(kResultWaitKey, odekakeResultWait);
    ReadArray(kEventCountKey, odekakeEventCount);
    ReadArray(kIsViewKey, isView);
    ReadArray(kNightKey, isNightOmoideEvent);
    ReadSeconds(kSliderKey, nowOdekakeTime);
    ReadSeconds(kSliderMaxKey, odekakeReturnTime);
    // Last, because crediting the time away reads nearly everything restored above and may plan a
    // new outing over it.
    OdekakeLoad();
}

void OdekakeManager::ShowWhereHeIs() {
    if (CharacterManager* roster = CharacterManager::FindInstance()) roster->SetMago();
    if (DayManager* day = DayManager::FindInstance()) day->SetNeedleImage();
}

// ---- scene data -------------------------------------------------------------------------------

void OdekakeManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject::ReadFields(reader);
    reader.Object("execManagerScript", engine::Need::Required,
                  [this](engine::GameObject* o) { execManagerObj = o; });
    reader.Objects("canvasList", engine::Need::Optional,
                   [this](std::vector<engine::GameObject*> objects) {
                       // There are two screens to watch: a missing one becomes null, which Check
                       // skips, and further ones are ignored.
                       for (size_t i = 0; i < 2; ++i)
                           canvasList[i] = i < objects.size() ? objects[i] : nullptr;
                   });
}

// Points the copy's references at the objects the clone map gives for them, so that it does not go
// on using those of the one it was cloned from.
void OdekakeManager::OnCloned(const engine::CloneMap& map) {
    execManagerObj = map.Remap(execManagerObj);
    for (auto& screen : canvasList) screen = map.Remap(screen);
}

// ---- the executor's object ------------------------------------------------------------------

void OdekakeExecObj::Exec() {
    // Starting needs no work here, as the plan is complete before the executor runs; only the end
    // has an effect.
    engine::Debug::Log("DoExec");
}

void OdekakeExecObj::LoadExec() {
    engine::Debug::Log("DoLoadExec");
}

void OdekakeExecObj::Finish() {
    OdekakeManager::instance().Return();
}
