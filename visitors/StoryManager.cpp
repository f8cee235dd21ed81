/*
 * Chooses which conversation event comes next, records and saves which were seen, and plays the
 * lines letter by letter. An event row names a speaker and a story id; SpeakerOf and the runs of a
 * sheet turn these into a character c and a position k, which index the flags in storyInfoList.
 * Choosing a row hands out its places, characters and friend point, while OnIsGet sets the flags.
 * Load sizes the flags before reading them. In playback, StartStory collects the lines, and Step
 * and SetNextLine share currentLine and lastUpdateCharacter to move through them.
 */
#include "visitors/StoryManager.h"

#include <algorithm>

#include "core/DataError.h"
#include "core/DayManager.h"
#include "core/Entity_PlaceParam.h"
#include "core/LocalizeManager.h"
#include "core/RandomEntry.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "core/TableLoader.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "visitors/CharacterManager.h"

namespace {

// Presses on these never move the text on.
constexpr const char* kOwnButtons[] = {"BUTTON_sns", "BUTTON_log", "BUTTON_close"};

std::string Num(int n) {
    return std::to_string(n);
}

// Byte end of each UTF-8 character of text; a broken sequence counts byte
// by byte rather than swallowing what follows.
std::vector<size_t> LetterEnds(const std::string& text) {
    // The lead byte gives the length: "aあ" is one byte and then three, so the ends are 1 and 4.
    // ShowLetters cuts the text at these ends, so a character is not shown in halves.
    std::vector<size_t> ends;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 1;
        // A sequence cut off by the end of the text counts as one byte, which also keeps the check
        // below inside the string.
        if (i + length > text.size()) length = 1;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        i += length;
        ends.push_back(i);
    }
    return ends;
}

CharacterManager* Roster() {
    // May be null; each caller in this file tests for that.
    return CharacterManager::FindInstance();
}

}  // namespace

StoryManager::OutingLink& StoryManager::outing() {
    // One link shared by the whole program, made on first use. Its members are callbacks that may
    // be unset, so they are tested before each call.
    static OutingLink link;
    return link;
}

// ---- tables -------------------------------------------------------------------

void StoryManager::OnAwake() {
    if (engine::Debug::isDebugBuild()) {
        try {
            // The check only reports. A DataError from a table is logged, so it does not stop the
            // object from waking.
            CheckData();
        } catch (const DataError& e) {
            engine::Debug::LogError(std::string("会話データを確かめられません: ") + e.what());
        }
    }
}

void StoryManager::SetTables(std::shared_ptr<const Entity_StoryData> data,
                             std::shared_ptr<const Entity_StoryEventParam> events,
                             std::shared_ptr<const Entity_StoryTitleTable> titles) {
    storyData = std::move(data);
    storyEvents = std::move(events);
    storyTitles = std::move(titles);
    // The runs were built from the old sheets and have to be built again at the next use.
    runsBuilt = false;
}

const Entity_StoryData& StoryManager::data() const {
    if (!storyData) storyData = TableLoader::Get<Entity_StoryData>();
    return *storyData;
}

const Entity_StoryEventParam& StoryManager::events() const {
    if (!storyEvents) storyEvents = TableLoader::Get<Entity_StoryEventParam>();
    return *storyEvents;
}

const Entity_StoryTitleTable& StoryManager::titles() const {
    if (!storyTitles) storyTitles = TableLoader::Get<Entity_StoryTitleTable>();
    return *storyTitles;
}

const std::vector<StoryManager::SheetRuns>& StoryManager::runs() const {
    // A run is a stretch of neighbouring rows with the same STORYID: ids 5, 5, 7, 7 give the runs
    // 5 and 7. The position of a run is the k under which its flags are saved, so reordering or
    // inserting conversations in a sheet moves old saves' flags to other conversations.
    if (runsBuilt && storyData) return sheetRuns;
    sheetRuns.clear();
    for (const auto& sheet : data().sheets) {
        SheetRuns r;
        for (size_t i = 0; i < sheet.list.size(); ++i) {
            if (i == 0 || sheet.list[i].STORYID != sheet.list[i - 1].STORYID) {
                r.ids.push_back(sheet.list[i].STORYID);
            }
        }
        sheetRuns.push_back(std::move(r));
    }
    runsBuilt = true;
    return sheetRuns;
}

bool StoryManager::IsEvent(int e) const {
    return e >= 0 && e < static_cast<int>(events().list.size());
}

const StoryManager::Param& StoryManager::Event(int e) const {
    return events().At(e);
}

int StoryManager::NamedCount() const {
    const CharacterManager* roster = Roster();
    // Characters below this number can have conversations; without a roster the number of sheets
    // is used.
    return roster ? roster->GetNamedCharaNum() : static_cast<int>(data().sheets.size());
}

int StoryManager::SpeakerOf(int e) const {
    // One -1 covers a row out of range, no roster, an unknown name and a character past the named
    // ones, so callers need a single test.
    if (!IsEvent(e)) return -1;
    const CharacterManager* roster = Roster();
    if (!roster) return -1;
    const int c = roster->GetCharaId(Event(e).CHARA);
    return c >= 0 && c < NamedCount() ? c : -1;
}

int StoryManager::PlaceId(const std::string& name) const {
    const auto& places = TableLoader::Get<Entity_PlaceParam>()->list;
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i].PLACE == name) return static_cast<int>(i);
    }
    return -1;
}

int StoryManager::PhotoCount() const {
    const CollectionManager* album = CollectionManager::FindInstance();
    return album ? album->GetPhotoNum() : 0;
}

// ---- conversations of a sheet -----------------------------------------------------

int StoryManager::GetStoryMax(int c) const {
    const auto& all = runs();
    // The other sheet queries rely on this 0 for a bad c; it keeps them from indexing runs() out
    // of range.
    if (c < 0 || c >= static_cast<int>(all.size())) return 0;
    return static_cast<int>(all[c].ids.size());
}

int StoryManager::GetStoryMaxID(int c) const {
    const int count = GetStoryMax(c);
    // The last id in sheet order, which need not be the largest.
    return count == 0 ? -1 : runs()[c].ids.back();
}

int StoryManager::GetStoryIndexFromID(int c, int storyId) const {
    const int count = GetStoryMax(c);
    for (int k = 0; k < count; ++k) {
        if (runs()[c].ids[k] == storyId) return k;
    }
    return -1;
}

int StoryManager::GetStoryEventID(int c, int k) const {
    const int count = GetStoryMax(c);
    if (count == 0) return -1;
    // A k outside the sheet falls back to the first conversation: with ids 3, 4, 6, k = 2 gives 6,
    // while 5 and -1 give 3.
    return k > 0 && k < count ? runs()[c].ids[k] : runs()[c].ids.front();
}

float StoryManager::GetStoryProgress(int c) const {
    const int count = GetStoryMax(c);
    if (count == 0) return 0;
    return static_cast<float>(GetOpenStoryCount(c)) / static_cast<float>(count);
}

int StoryManager::GetOpenStoryCount(int c) const {
    if (c < 0 || c >= static_cast<int>(storyInfoList.size())) return 0;
    const auto& view = storyInfoList[c].isView;
    return static_cast<int>(std::count(view.begin(), view.end(), true));
}

std::string StoryManager::GetStoryTitle(int c, int storyId) const {
    const CharacterManager* roster = Roster();
    if (!roster || c < 0 || c >= static_cast<int>(roster->table().list.size())) return "";
    const std::string& name = roster->GetName(c);
    const auto& rows = titles().list;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id == storyId && rows[i].name == name) {
            // The text key is built from the row number in the title table, not from the story id:
            // a match at index 12 reads NAME_STORY_12.
            return LocalizeManager::instance().GetString("NAME_STORY_" + Num(static_cast<int>(i)));
        }
    }
    if (engine::Debug::isDebugBuild()) {
        engine::Debug::LogError("キャラID" + Num(c) + "のストーリー" + Num(storyId) +
                                "のタイトルは存在しません。");
    }
    return "";
}

// ---- seen flags -------------------------------------------------------------------

bool StoryManager::FlagOf(const std::vector<bool>& flags, int k) const {
    // Anything outside the stored flags counts as unseen, including the -1 of a failed lookup.
    return k >= 0 && k < static_cast<int>(flags.size()) && flags[k];
}

bool StoryManager::IsGet(int e1, int e2) const {
    // -1 stands for no condition, so two of them give true.
    return (e1 == -1 || IsGet(e1)) && (e2 == -1 || IsGet(e2));
}

bool StoryManager::IsGet(int e) const {
    const int c = SpeakerOf(e);
    if (c == -1 || c >= static_cast<int>(storyInfoList.size())) return false;
    return FlagOf(storyInfoList[c].isGet, GetStoryIndexFromID(c, Event(e).STORY_ID));
}

bool StoryManager::IsGet(const std::string& name, int storyId) const {
    const CharacterManager* roster = Roster();
    if (!roster) return false;
    const int c = roster->GetCharaId(name);
    if (c < 0 || c >= static_cast<int>(storyInfoList.size())) return false;
    return FlagOf(storyInfoList[c].isGet, GetStoryIndexFromID(c, storyId));
}

bool StoryManager::IsView(int c, int k) const {
    if (c < 0 || c >= static_cast<int>(storyInfoList.size())) return false;
    return FlagOf(storyInfoList[c].isView, k);
}

void StoryManager::OnIsGet(const std::vector<int>& rows) {
    for (int e : rows) {
        if (e != -1) OnIsGet(e);
    }
}

void StoryManager::OnIsGet(int e) {
    const int c = SpeakerOf(e);
    // A row without a speaker, or whose story is not in the sheet, is passed over silently.
    if (c == -1) return;
    const int k = GetStoryIndexFromID(c, Event(e).STORY_ID);
    if (k == -1) return;
    OnIsGet(c, k);
}

void StoryManager::OnIsGet(int c, int k) {
    if (c < 0 || c >= static_cast<int>(storyInfoList.size()) || k < 0) return;
    StoryInfo& info = storyInfoList[c];
    // Flags stored before the sheet grew are shorter than it.
    for (auto* flags : {&info.isGet, &info.isGetLoop, &info.isView}) {
        if (static_cast<int>(flags->size()) <= k) flags->resize(k + 1, false);
    }
    const DayManager* day = DayManager::FindInstance();
    // Written only once loopCount is above 0. SearchStoryEvent_night reads it to tell a repeat
    // already shown since the last ResetIsGetLoop from one that is still open.
    if (day && day->loopCount > 0) info.isGetLoop[k] = true;
    info.isGet[k] = true;
    info.isView[k] = true;
}

void StoryManager::ResetIsTodayCharaStoryEvent() {
    std::fill(isTodayCharaStoryEvent.begin(), isTodayCharaStoryEvent.end(), false);
}

void StoryManager::ResetIsGetLoop() {
    for (StoryInfo& info : storyInfoList)
        std::fill(info.isGetLoop.begin(), info.isGetLoop.end(), false);
}

// ---- the tests the choosers share ----------------------------------------------------

bool StoryManager::InDays(const Param& p) const {
    const int today = DayManager::instance().GetDay();
    // Both ends count: DAY_START 3 and DAY_END 5 allow days 3, 4 and 5.
    return p.DAY_START <= today && today <= p.DAY_END;
}

bool StoryManager::NeedsMet(const Param& p) const {
    // Only the first two ids are looked at; an absent one becomes -1, which asks for nothing.
    const int e1 = p.NEED_STORY_EVENT_ID.size() > 0 ? p.NEED_STORY_EVENT_ID[0] : -1;
    const int e2 = p.NEED_STORY_EVENT_ID.size() > 1 ? p.NEED_STORY_EVENT_ID[1] : -1;
    return IsGet(e1, e2);
}

bool StoryManager::NoonDone(const Param& p) const {
    if (p.NEED_OMOIDE_EVENT_ID_NOON == -1) return true;
    // If the row has a condition but no callback is linked, the answer is no and the event is held
    // back.
    return outing().isOdekakeEventDone && outing().isOdekakeEventDone(p.NEED_OMOIDE_EVENT_ID_NOON);
}

bool StoryManager::NightDone(const Param& p) const {
    if (p.NEED_OMOIDE_EVENT_ID_NIGHT == -1) return true;
    return outing().isNightOmoideDone && outing().isNightOmoideDone(p.NEED_OMOIDE_EVENT_ID_NIGHT);
}

// ---- queries ------------------------------------------------------------------------

bool StoryManager::HasStory(const std::string& place, int c, bool isMapMenu) const {
    // Only asks: nothing is opened, queued or marked. A story that is already stocked still counts
    // here, unlike in SearchStoryEvent.
    const auto& rows = events().list;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Param& p = rows[r];
        if (p.PLACE != place || p.IS_NIGHT || SpeakerOf(r) != c) continue;
        if (p.NEED_PHOTO_POINT != 0 && p.NEED_PHOTO_POINT > PhotoCount()) continue;
        if (IsGet(r) || !NeedsMet(p) || !NoonDone(p)) continue;
        if (isMapMenu && !p.IS_MAIN) continue;
        if (!InDays(p)) continue;
        return true;
    }
    return false;
}

int StoryManager::GetStoryEventParam(const std::string& name, int storyId) const {
    const auto& rows = events().list;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].CHARA == name && rows[r].STORY_ID == storyId) return static_cast<int>(r);
    }
    return -1;
}

std::optional<std::string> StoryManager::GetPlaceFromCollectionID(int id) const {
    for (const Param& p : events().list) {
        // The first matching row wins. The empty optional tells "no such row" apart from a row
        // whose place is empty.
        if (p.COLLECTION == id) return p.PLACE;
    }
    return std::nullopt;
}

bool StoryManager::AlreadyStockStory(const std::string& name, int storyId) const {
    if (!outing().stockedStories) return false;
    for (int e : outing().stockedStories()) {
        // Compared by name and story id, not by row, so a stocked story also blocks other rows
        // that lead to it.
        if (IsEvent(e) && Event(e).CHARA == name && Event(e).STORY_ID == storyId) return true;
    }
    return false;
}

// ---- choosers -----------------------------------------------------------------------

int StoryManager::SearchStoryEvent(const std::string& place) {
    // A fitting row from priorityInfoList wins outright, in list order. Only when none fits is a
    // row drawn at random among the characters of the place.
    CharacterManager& roster = CharacterManager::instance();
    auto fresh = [&](int r) {
        const Param& p = Event(r);
        return SpeakerOf(r) != -1 && !IsGet(r) && !AlreadyStockStory(p.CHARA, p.STORY_ID) &&
               NeedsMet(p) && NoonDone(p);
    };
    for (int r : roster.priorityInfoList) {
        if (!IsEvent(r)) continue;
        const Param& p = Event(r);
        if (p.PLACE == place && InDays(p) && fresh(r)) {
            engine::Debug::Log("アイテムから会話イベントを発生させました。 : " + Num(r));
            return GetStoryParamFromID(r);
        }
    }

    // Has to come before characterIdList is read, since that list holds the candidates for this
    // place.
    roster.GetPlaceCharacter(place, false, true);
    const auto& candidates = roster.characterIdList;
    if (candidates.empty()) return -1;

    RandomEntry& picker = RandomEntry::instance();
    picker.Init();
    const auto& rows = events().list;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Param& p = rows[r];
        if (p.IS_NIGHT || !InDays(p) || p.PLACE != place) continue;
        const int c = SpeakerOf(r);
        if (std::find(candidates.begin(), candidates.end(), c) == candidates.end()) continue;
        // Entries are rows, not characters: someone with three fitting rows enters the draw three
        // times.
        if (fresh(r)) picker.Add(r, 1);
    }
    const int r = picker.Get();
    // The effects of a choice are applied here, after the draw, so rows that merely took part
    // leave no trace.
    return r == -1 ? -1 : GetStoryParamFromID(r);
}

std::vector<int> StoryManager::SearchStoryEvent_night() {
    engine::Debug::Log("夜イベント生成");
    const int loop = DayManager::instance().loopCount;
    std::vector<int> kept;
    const auto& rows = events().list;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Param& p = rows[r];
        const int c = SpeakerOf(r);
        if (!p.IS_NIGHT || c == -1 || !InDays(p)) continue;
        if (p.NEED_PHOTO_POINT != 0 && p.NEED_PHOTO_POINT > PhotoCount()) continue;
        // A seen row returns only in a later loop, when it is marked IS_SECOND and not yet seen in
        // that loop. IsGet being true already proves that c lies within storyInfoList, so the
        // index below needs no check.
        if (IsGet(r)) {
            if (loop == 0) continue;
            const int k = GetStoryIndexFromID(c, p.STORY_ID);
            if (FlagOf(storyInfoList[c].isGetLoop, k) || !p.IS_SECOND) continue;
        }
        if (!NeedsMet(p) || !NoonDone(p)) continue;
        kept.push_back(r);
    }
    // Effects wait for a second pass, once the list is settled. A repeat can still earn the friend
    // point but does not open places or queue characters again.
    for (int r : kept) {
        const Param& p = Event(r);
        AddFriendPointIfLast(SpeakerOf(r), p);
        if (!IsGet(r)) {
            OpenPlaces(p);
            QueueCharacters(p);
        }
    }
    // Stable, so rows with equal ORDER keep their table order.
    std::stable_sort(kept.begin(), kept.end(),
                     [this](int a, int b) { return Event(a).ORDER < Event(b).ORDER; });
    return kept;
}

std::vector<int> StoryManager::SearchStoryEvent_tutorial() {
    std::vector<int> found;
    const auto& rows = events().list;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Param& p = rows[r];
        // Both days must equal kTutorialDay, so a longer event that merely spans it is not taken.
        // There is no seen test: a second call returns the same rows although the first one marked
        // them.
        if (p.DAY_START == kTutorialDay && p.DAY_END == kTutorialDay && NoonDone(p)) {
            found.push_back(r);
            OnIsGet(r);
        }
    }
    return found;
}

int StoryManager::GetStoryParamFromID(int r) {
    // Applies the choice of row r and returns r itself. The speaker is checked first so that a bad
    // row has no effects; the seen flag is not set here.
    const int c = SpeakerOf(r);
    if (c == -1) return -1;
    const Param& p = Event(r);
    // The list is empty until Load sizes it, hence the bound.
    if (c < static_cast<int>(isTodayCharaStoryEvent.size())) isTodayCharaStoryEvent[c] = true;
    AddFriendPointIfLast(c, p);
    OpenPlaces(p);
    QueueCharacters(p);
    return r;
}

void StoryManager::AddFriendPointIfLast(int c, const Param& p) {
    // Only the last conversation of the sheet earns the point: with ids 1, 2, 5 that is 5.
    if (c == -1 || p.STORY_ID != GetStoryMaxID(c)) return;
    CharacterManager& roster = CharacterManager::instance();
    if (c < static_cast<int>(roster.charaInfoList.size()))
        roster.charaInfoList[c].addFriendPoint += 1;
}

void StoryManager::OpenPlaces(const Param& p) {
    if (!outing().addPlaceList) return;
    for (const std::string& name : p.ADD_PLACE) {
        const int id = PlaceId(name);
        // Names that are not in the place table are skipped.
        if (id != -1) outing().addPlaceList(id);
    }
}

void StoryManager::QueueCharacters(const Param& p) {
    CharacterManager& roster = CharacterManager::instance();
    for (const std::string& name : p.ADD_CHARA) {
        const int id = roster.GetCharaId(name);
        // This only queues; the unlock itself happens in CharacterManager::AddCharacter.
        if (id != -1) roster.AddCharacterList(id);
    }
}

void StoryManager::OnDayChange() {
    ResetIsTodayCharaStoryEvent();
    FixStory();
}

void StoryManager::FixStory() {
    // Walks through the seen stories and makes up what they should have left behind: places,
    // characters, collection entries and items. Each is tested before it is given, because this
    // runs at every change of day.
    CharacterManager& roster = CharacterManager::instance();
    const auto& rows = events().list;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Param& p = rows[r];
        if (p.STORY_ID == 0 || !IsGet(r)) continue;
        // Both callbacks are needed: without isVisitable there is no telling which places are
        // already open.
        if (outing().addPlaceList && outing().isVisitable) {
            for (const std::string& name : p.ADD_PLACE) {
                const int id = PlaceId(name);
                if (id != -1 && !outing().isVisitable(id)) outing().addPlaceList(id);
            }
        }
        for (const std::string& name : p.ADD_CHARA) {
            const int id = roster.GetCharaId(name);
            if (id == -1 || id >= static_cast<int>(roster.charaInfoList.size())) continue;
            const auto& record = roster.charaInfoList[id];
            // Someone not yet met stays locked; only a character already met is queued again.
            if (record.isLock && record.isGet) roster.AddCharacterList(id);
        }
        CollectionManager* album = CollectionManager::FindInstance();
        if (album && p.COLLECTION >= 0 &&
            p.COLLECTION < static_cast<int>(album->collectionCount.size()) &&
            album->collectionCount[p.COLLECTION] == 0) {
            // Raised from 0 to 1 only, so a higher count is left as it is.
            album->collectionCount[p.COLLECTION] = 1;
        }
        ItemManager* items = ItemManager::FindInstance();
        if (items && p.ITEM != -1 && items->IsRow(p.ITEM) && !items->IsGetItem(p.ITEM)) {
            items->AddItem(p.ITEM, 1);
        }
    }
}

// ---- data checks ----------------------------------------------------------------------

void StoryManager::CheckData() const {
    const CharacterManager* roster = Roster();
    if (!roster) return;
    const auto& rows = events().list;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Param& p = rows[i];
        // "夜" is accepted as a name although no character bears it. Messages give index + 2, so
        // index 0 is reported as row 2.
        if (roster->GetCharaId(p.CHARA) == -1 && p.CHARA != "夜") {
            engine::Debug::LogWarning("名前警告 : StoryEventParamの" + Num(i + 2) +
                                      "行目の名前が【" + p.CHARA + "】になっています");
        }
        if (PlaceId(p.PLACE) == -1) {
            engine::Debug::LogWarning("場所名警告 : StoryEventParamの" + Num(i + 2) +
                                      "行目の場所が【" + p.PLACE + "】になっています");
        }
        const int c = SpeakerOf(i);
        // Catches rows that name a valid speaker but a story id with no lines in that speaker's
        // sheet.
        if (c != -1 && GetStoryIndexFromID(c, p.STORY_ID) == -1) {
            engine::Debug::LogError("該当する会話イベントが見つかりません キャラID : " + Num(c) +
                                    " ストーリーID : " + Num(p.STORY_ID));
        }
    }
}

// ---- save ----------------------------------------------------------------------------

void StoryManager::Allocate() {
    const CharacterManager* roster = Roster();
    const int rows = roster ? static_cast<int>(roster->table().list.size()) : NamedCount();
    // The flags for today cover each roster row, while the story flags cover only the named
    // characters.
    isTodayCharaStoryEvent.assign(rows, false);
    storyInfoList.clear();
    for (int c = 0; c < NamedCount(); ++c) {
        const size_t count = GetStoryMax(c);
        storyInfoList.push_back({std::vector<bool>(count, false), std::vector<bool>(count, false),
                                 std::vector<bool>(count, false)});
    }
}

void StoryManager::Save() {
    SaveManager& save = SaveManager::instance();
    // Load takes the absence of this key as a first start, so it has to be written even when no
    // story has been seen.
    save.Write(kTodayKey, isTodayCharaStoryEvent);
    for (size_t c = 0; c < storyInfoList.size(); ++c) {
        // The character's number is part of the key, so character 3 reads back its own flags only
        // while it keeps that number.
        save.Write(kIsGetKey + Num(static_cast<int>(c)), storyInfoList[c].isGet);
        save.Write(kIsGetLoopKey + Num(static_cast<int>(c)), storyInfoList[c].isGetLoop);
        save.Write(kIsViewKey + Num(static_cast<int>(c)), storyInfoList[c].isView);
    }
}

void StoryManager::Load() {
    // Comes first because it clears the flags of the game before and gives the reads below their
    // sizes. On a first start the flags simply stay cleared.
    Allocate();
    SaveManager& save = SaveManager::instance();
    firstStart = !save.HasKey(kTodayKey);
    if (firstStart) {
        if (onFirstStart) onFirstStart();
        return;
    }
    std::vector<bool> today;
    try {
        save.Read(kTodayKey, today);
        // Copies the shorter of the two lengths: 30 saved flags in a list of 40 leave the last 10
        // false.
        std::copy_n(today.begin(), std::min(today.size(), isTodayCharaStoryEvent.size()),
                    isTodayCharaStoryEvent.begin());
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(std::string(kTodayKey) +
                                " is damaged; no conversation counts as "
                                "chosen today: " +
                                e.what());
    }
    for (int c = 0; c < static_cast<int>(storyInfoList.size()); ++c) ReadFlags(c);
}

// isGet and isView are always set together, so either one rebuilds the
// other when its stored value is damaged.
void StoryManager::ReadFlags(int c) {
    SaveManager& save = SaveManager::instance();
    StoryInfo& info = storyInfoList[c];
    // True only when a stored value was read. A missing key and a damaged one both give false and
    // leave the flags as Allocate made them.
    auto read = [&](const std::string& key, std::vector<bool>& flags) {
        if (!save.HasKey(key)) return false;
        // Read into a local first, so a failed read cannot leave the real flags half filled.
        std::vector<bool> stored;
        try {
            save.Read(key, stored);
        } catch (const SaveDataError& e) {
            engine::Debug::LogError(key + " is damaged: " + e.what());
            return false;
        }
        // Stored flags are kept as saved; a sheet that grew gets unseen ones.
        if (stored.size() < flags.size()) stored.resize(flags.size(), false);
        flags = std::move(stored);
        return true;
    };
    const bool get = read(kIsGetKey + Num(c), info.isGet);
    // The result is ignored: these flags have no twin to be rebuilt from, and after a failure they
    // stay false.
    read(kIsGetLoopKey + Num(c), info.isGetLoop);
    const bool view = read(kIsViewKey + Num(c), info.isView);
    // When both reads failed there is nothing to copy from, and the conversations count as unseen.
    if (!get && view) {
        info.isGet = info.isView;
        engine::Debug::LogError(kIsGetKey + Num(c) + " is rebuilt from " + kIsViewKey + Num(c));
    } else if (get && !view) {
        info.isView = info.isGet;
        engine::Debug::LogError(kIsViewKey + Num(c) + " is rebuilt from " + kIsGetKey + Num(c));
    }
}

// ---- playback ----------------------------------------------------------------------

void StoryManager::StartStory(int c, int storyId) {
    engine::Debug::Log("ストーリー開始 " + Num(c) + " : " + Num(storyId));
    currentLine = 0;
    storyCharaId = c;
    this->storyId = storyId;
    scenariosList = {};
    CharacterManager* roster = Roster();
    if (c >= 0 && c < static_cast<int>(data().sheets.size())) {
        for (const auto& line : data().sheets[c].list) {
            if (line.STORYID != storyId) continue;
            // The three lists grow together, so the one index currentLine serves text, face and
            // talker alike.
            scenariosList.scenarios.push_back(line.MESSAGE);
            scenariosList.face.push_back(line.FACE);
            scenariosList.talker.push_back(line.TALKER);
            if (roster) {
                const int id = roster->GetCharaId(line.TALKER);
                // Speakers are marked as soon as the conversation starts, even if its lines are
                // not played to the end.
                if (id != -1) roster->OnIsGet(id);
            }
        }
    }
    if (scenariosList.scenarios.empty()) {
        // Only a report: SetNextLine then finds no line and goes to StoryEnd, which still gives
        // the player a close button.
        engine::Debug::LogError("該当する会話イベントが見つかりません キャラID : " + Num(c) +
                                " ストーリーID : " + Num(storyId));
    }
    lastUpdateCharacter = 0;
    SetNextLine();
}

void StoryManager::SetNextLine() {
    if (Screen* scr = screen()) scr->ShowNextArrow(false);
    const int count = static_cast<int>(scenariosList.scenarios.size());
    // A row without text only changes the face, so a series of them is applied at once, without
    // waiting for a tap. The last argument of SetFace is true for the very first row only.
    while (currentLine < count && scenariosList.scenarios[currentLine].empty()) {
        if (Screen* scr = screen()) {
            scr->SetFace(scenariosList.face[currentLine], scenariosList.talker[currentLine],
                         currentLine == 0);
        }
        ++currentLine;
    }
    // A conversation whose last lines have no text ends on its last words.
    if (currentLine >= count) {
        currentText.clear();
        // The ends are byte positions in currentText, so the two have to change together.
        letterEnds.clear();
        StoryEnd();
        return;
    }
    if (Screen* scr = screen()) {
        scr->SetFace(scenariosList.face[currentLine], scenariosList.talker[currentLine],
                     currentLine == 0);
    }
    currentText = scenariosList.scenarios[currentLine];
    letterEnds = LetterEnds(currentText);
    // From here on currentLine is the row after the one on screen; Step relies on that when it
    // looks for lines left.
    ++currentLine;
    lastUpdateCharacter = 0;
    timeCount = 0;
    if (Screen* scr = screen()) {
        scr->BeginLine(currentText);
        scr->SetMessage("");
    }
}

bool StoryManager::IsLineComplete() const {
    return lastUpdateCharacter >= LetterCount();
}

void StoryManager::ShowLetters(int count) {
    // The clamp lets callers ask for one letter more without a check. With ends 1 and 4, a count
    // of 2 shows 4 bytes; 0 is handled apart because no end comes before the first letter.
    lastUpdateCharacter = std::clamp(count, 0, LetterCount());
    const size_t bytes = lastUpdateCharacter == 0 ? 0 : letterEnds[lastUpdateCharacter - 1];
    if (Screen* scr = screen()) scr->SetMessage(currentText.substr(0, bytes));
}

void StoryManager::StoryEnd() {
    if (Screen* scr = screen()) {
        scr->ShowNextArrow(false);
        scr->ShowCloseButton();
    }
    // ShowLetters yields 0 or more, so -1 sets an ended conversation apart from a line that has no
    // letters shown yet.
    lastUpdateCharacter = -1;
    engine::Debug::Log("ストーリー終わり : " + Num(currentLine));
}

bool StoryManager::TapThisFrame() const {
    if (!engine::Input::GetMouseButtonDown(0)) return false;
    // Climbs from the object hit through its parents, so a press on a label inside BUTTON_log
    // counts as a press on that button. A press that hits nothing is a tap.
    for (engine::GameObject* hit =
             engine::EventSystem::RaycastAt(engine::Input::pointerWorldPosition());
         hit;
         hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr) {
        for (const char* name : kOwnButtons) {
            if (hit->name() == name) return false;
        }
    }
    return true;
}

StoryManager::Screen* StoryManager::screen() const {
    // Searched once, and the result is kept even if nothing was found, so a screen created after
    // the first call is not picked up.
    if (!screenSearched) {
        screen_ = engine::GameObject::FindObjectOfType<Screen>(true);
        screenSearched = true;
    }
    return screen_.get();
}

void StoryManager::Update() {
    Step(engine::Time::deltaTime());
}

void StoryManager::Step(float dt) {
    Screen* scr = screen();
    if (!scr || !scr->IsShown()) return;
    // While the log or a capture covers the text, the line is completed at once and taps are not
    // read, so a press there cannot move the conversation on.
    if (isOpenLogWindow || scr->IsCaptureShown()) {
        if (IsRunning()) {
            ShowLetters(LetterCount());
            timeCount = 0;
        }
        return;
    }
    if (!IsRunning()) return;
    const bool tap = TapThisFrame();
    if (IsLineComplete()) {
        scr->ShowNextArrow(true);
        const auto& lines = scenariosList.scenarios;
        // Rows without text do not count: when only such rows remain, the conversation ends
        // without another tap.
        const bool linesLeft =
            std::any_of(lines.begin() + std::min<size_t>(currentLine, lines.size()), lines.end(),
                        [](const std::string& m) { return !m.empty(); });
        if (!linesLeft) {
            StoryEnd();
        } else if (tap) {
            SoundManager::instance().PlaySE(SoundData::SE::TALK);
            SetNextLine();
        }
        return;
    }
    // The first tap completes the line and returns; moving on takes another tap in a later frame.
    if (tap) {
        ShowLetters(LetterCount());
        timeCount = 0;
        return;
    }
    timeCount += dt;
    // At most one letter a frame, and the remainder is dropped: with an interval of 0.05 s and
    // frames of 0.02 s, a letter appears every third frame.
    if (timeCount >= intervalForCharacterDisplay) {
        ShowLetters(lastUpdateCharacter + 1);
        timeCount = 0;
    }
}

void StoryManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject<StoryManager>::ReadFields(reader);
    intervalForCharacterDisplay =
        reader.Float("intervalForCharacterDisplay", intervalForCharacterDisplay);
}
