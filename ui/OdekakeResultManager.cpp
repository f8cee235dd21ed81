/*
 * Walks the player through the results of an outing or a night, one stop at a time. count is the
 * current stop and indexes OdekakeManager's lists of events, conversations and collection entries
 * side by side. Closing one window opens the next: memory, outing collection, conversation, item,
 * later memory, the conversation's collection; Next then picks the reward window or the night's
 * next conversation. StartDayResults begins a day, while a night goes through BeginNight,
 * PresentNight and FinishNight in that order. isNight and isResultEnd are saved, so LoadInit can
 * take up an unfinished sequence.
 */
#include "ui/OdekakeResultManager.h"

#include <string>

#include "core/ConstantParam.h"
#include "core/DataError.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "outing/OdekakeManager.h"
#include "outing/PlaceManager.h"
#include "ui/NightSequence.h"
#include "ui/ViewObserver_Information.h"
#include "ui/ViewObserver_ItemPopup.h"
#include "ui/ViewObserver_Memory.h"
#include "ui/ViewObserver_PutBackItem.h"
#include "ui/ViewObserver_Reward.h"
#include "ui/ViewObserver_SlideCollection.h"
#include "ui/ViewObserver_Story.h"
#include "ui/ViewObserver_informationMemory.h"
#include "visitors/CharacterManager.h"
#include "visitors/StoryManager.h"

namespace {

std::string N(int n) {
    return std::to_string(n);
}

// Looks at the window's own switch, not at its parents; an unset window counts as not shown.
bool Shown(const engine::Component* window) {
    return window && window->gameObject()->activeSelf();
}

// An unset window is passed over, so callers can hide one without testing for it first.
void Show(engine::Component* window, bool shown) {
    if (window) window->gameObject()->SetActive(shown);
}

void PlayOk() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
}

// Some conversations bring a visitor on or take one off the shop front
// before they play.
struct CastChange {
    const char* chara;
    int storyId;
    const char* who;  // null: the speaker
    bool view;
};
// Matched on speaker and conversation together: そーすけ's 250 takes おばあちゃん off and his 260 brings her
// back, while エマ's 6 takes off エマ herself because who is null.
constexpr CastChange kCastChanges[] = {
    {"そーすけ", 250, "おばあちゃん", false},
    {"そーすけ", 260, "おばあちゃん", true},
    {"エマ", 6, nullptr, false},
    {"おねえちゃん", 272, nullptr, false},
    {"やまわろ", 1, nullptr, true},
    {"海のお姉さん", 1, nullptr, true},
};

}  // namespace

// ---- the plan of the stop being shown -------------------------------------------------

const std::optional<OdekakeResultManager::StoryParam>* OdekakeResultManager::Entry() const {
    // Null means count lies outside the plan. A pointer may still lead to an empty optional, a
    // stop without a conversation, so callers have to test both. With two entries, counts 0 and 1
    // give a pointer and 2 gives null.
    const OdekakeManager& outing = OdekakeManager::instance();
    if (count < 0 || count >= static_cast<int>(outing.storyEventParam.size())) return nullptr;
    return &outing.storyEventParam[static_cast<size_t>(count)];
}

// An entry whose PLACE is empty counts as no conversation, and the memory's close then goes
// straight on to Next.
bool OdekakeResultManager::HasTalk() const {
    const auto* entry = Entry();
    return entry && *entry && !(*entry)->PLACE.empty();
}

// The answer -1 means no entry, whether the list stores it or count is past the list's end.
int OdekakeResultManager::StoryCollection() const {
    const OdekakeManager& outing = OdekakeManager::instance();
    if (count < 0 || count >= static_cast<int>(outing.storyCollectionId.size())) return -1;
    return outing.storyCollectionId[static_cast<size_t>(count)];
}

int OdekakeResultManager::OdekakeCollection() const {
    const OdekakeManager& outing = OdekakeManager::instance();
    if (count < 0 || count >= static_cast<int>(outing.odekakeCollectionId.size())) return -1;
    return outing.odekakeCollectionId[static_cast<size_t>(count)];
}

// Uses FindInstance and a null test because Dump asks too, and must get an answer when there is no
// outing manager.
int OdekakeResultManager::CurrentEvent() const {
    const OdekakeManager* outing = OdekakeManager::FindInstance();
    if (!outing || count < 0 || count >= static_cast<int>(outing->odekakeEventList.size()))
        return -1;
    return outing->odekakeEventList[static_cast<size_t>(count)];
}

int OdekakeResultManager::CurrentPlace() const {
    const int event = CurrentEvent();
    const OdekakeManager* outing = OdekakeManager::FindInstance();
    const PlaceManager* places = PlaceManager::FindInstance();
    // The event has to be known before its PLACE is looked up; each missing piece gives -1.
    if (event == -1 || !outing || !places || !outing->IsEvent(event)) return -1;
    return places->GetPlaceID(outing->Event(event).PLACE, false);
}

bool OdekakeResultManager::InTutorial() const {
    const GameManager* game = GameManager::FindInstance();
    return game && game->isTutorial;
}

int OdekakeResultManager::DayMax() const {
    return ConstantParam::instance().GetIntValue("dayMax");
}

// ---- start --------------------------------------------------------------------------

void OdekakeResultManager::InitResult(bool setIsNight) {
    // Either prepares the first stop or ends the sequence at once. Callers have to look at
    // isResultEnd afterwards: it turns true again below when the places, events and conversations
    // are all empty.
    isResultEnd = false;
    OdekakeManager& outing = OdekakeManager::instance();
    // The places are rebuilt from the events: one stop per event.
    odekakePlaceMax = static_cast<int>(outing.odekakeEventList.size());
    count = 0;

    if (engine::Debug::isDebugBuild()) {
        engine::Debug::Log("placeList数 : " + N(static_cast<int>(outing.placeList.size())));
        for (int p : outing.placeList) engine::Debug::Log("placeID : " + N(p));
        engine::Debug::Log("odekakeEventList数 : " + N(odekakePlaceMax));
        for (int e : outing.odekakeEventList) engine::Debug::Log("odekakeID : " + N(e));
        engine::Debug::Log("story数 : " + N(static_cast<int>(outing.storyEventParam.size())));
        for (const auto& entry : outing.storyEventParam) {
            if (!entry) {
                engine::Debug::Log("story == null");
                continue;
            }
            engine::Debug::Log("storyChar : " + entry->CHARA);
            engine::Debug::Log("storyID : " + N(entry->STORY_ID));
        }
    }
    // A difference is reported but does not stop the sequence. Each list is checked against count
    // on its own, so with three events and two conversations the third stop simply has no
    // conversation.
    if (!InTutorial() && !setIsNight &&
        outing.odekakeEventList.size() != outing.storyEventParam.size()) {
        engine::Debug::LogError("お出かけの回数と会話の数があっていません！");
    }

    if (!outing.placeList.empty() || !outing.odekakeEventList.empty() ||
        !outing.storyEventParam.empty()) {
        isNight = setIsNight;
        // Clears what the last sequence left behind: its final close action would otherwise still
        // be set when the first memory opens.
        storyCloseAction_ = nullptr;
        memoryCloseAction_ = [this] { TapMemoryCloseButton_First(); };
        return;
    }
    // Nothing to show: the queued unlocks still open.
    isResultEnd = true;
    HidePlaceCard();
    if (CharacterManager* roster = CharacterManager::FindInstance()) roster->AddCharacter();
    if (PlaceManager* places = PlaceManager::FindInstance()) places->AddPlace();
}

// ---- one stop -----------------------------------------------------------------------

void OdekakeResultManager::SetMemoryWindow_First() {
    // StartDayResults calls this right after InitResult, which may just have found nothing to
    // show.
    if (isResultEnd) return;
    const int event = CurrentEvent();
    OdekakeManager& outing = OdekakeManager::instance();
    if (event == -1 || !outing.IsEvent(event)) {
        // A stop without an event shows its conversation, if any.
        engine::Debug::LogError("リザルト: no outing event at stop " + N(count));
        // A null action stands for TapStoryCloseButton, and SetStoryWindow itself goes on when the
        // stop has no conversation.
        SetStoryWindow(nullptr);
        return;
    }
    const auto& e = outing.Event(event);
    ViewObserver_informationMemory* card = informationMemoryScript.get();
    // An IMAGE_ID of -1 means there is no memory to show. With an image, a day's stop shows the
    // place card first, while a night, or a scene without the card, opens the memory directly.
    if (e.IMAGE_ID != -1) {
        engine::Debug::Log("思い出表示 :" + N(count));
        if (isNight || !card) {
            OpenMemoryWindow_First();
        } else {
            Show(card, true);
            card->Init1(false, nullptr);
        }
        return;
    }
    // No memory window opens for an event without an image, so the event is recorded here.
    outing.RecordEvent(event);
    if (OdekakeCollection() != -1) {
        // The outing's collection normally follows the memory. Without one it has to follow the
        // conversation, so this action takes the place of the usual TapStoryCloseButton.
        Action skip = [this] { SetMemoryWindow_OdekakeCollection_OmoideEventSkip(); };
        if (isNight || !card) {
            SetStoryWindow(std::move(skip));
        } else {
            Show(card, true);
            card->Init1(true, std::move(skip));
        }
        return;
    }
    if (isNight || !card) {
        SetStoryWindow(nullptr);
    } else {
        Show(card, true);
        card->Init1(true, nullptr);
    }
}

// At the start of a stop memoryCloseAction_ is TapMemoryCloseButton_First, set by InitResult or
// SetOdekakeCount.
void OdekakeResultManager::OpenMemoryWindow_First() {
    ShowMemory(CurrentEvent(), memoryCloseAction_);
}

// Takes the action by value on purpose: TapMemoryCloseButton_First assigns a new
// memoryCloseAction_ while it runs, and a reference to the member would have the running function
// replaced under it.
void OdekakeResultManager::ShowMemory(int event, Action closeAction) {
    ViewObserver_Memory* memory = memoryScript.get();
    if (!memory) {
        engine::Debug::LogError("リザルト: no memory window; its stop goes on without it");
        // What the player would have seen is still recorded, and running the close action keeps
        // the sequence from stopping at this stop.
        OdekakeManager::instance().RecordEvent(event);
        if (closeAction) closeAction();
        return;
    }
    Show(memory, true);
    memory->SetObj_Omoide(event, isNight);
    memory->SetCloseButton(std::move(closeAction));
}

void OdekakeResultManager::HideMemory() {
    Show(memoryScript.get(), false);
}

void OdekakeResultManager::HidePlaceCard() {
    Show(informationMemoryScript.get(), false);
}

// The action runs when the entry has been dealt with. Without the slide, the entry is added here
// and the action follows at once, so the chain after it is the same.
void OdekakeResultManager::ShowCollection(int id, Action action) {
    ViewObserver_SlideCollection* slide = slideCollectionScript.get();
    if (!slide) {
        engine::Debug::LogError("リザルト: no collection slide; entry " + N(id) +
                                " is given without");
        if (CollectionManager* entries = CollectionManager::FindInstance())
            entries->AddCollection(id);
        if (action) action();
        return;
    }
    Show(slide, true);
    slide->Init(id, std::move(action));
}

void OdekakeResultManager::SetStoryWindow(Action closeAction) {
    engine::Debug::Log("会話表示 : " + N(count));
    Action close = closeAction ? std::move(closeAction) : Action([this] { TapStoryCloseButton(); });
    const auto* entry = Entry();
    StoryManager* stories = StoryManager::FindInstance();
    ViewObserver_Story* player = storyScript.get();
    // The row stays -1 when the stop has no entry, its conversation is empty or there is no story
    // manager, so past the check below the entry is known to hold a conversation.
    const int row = entry && *entry && stories
                        ? stories->GetStoryEventParam((*entry)->CHARA, (*entry)->STORY_ID)
                        : -1;
    if (row == -1 || !player) {
        engine::Debug::LogError("リザルト: stop " + N(count) + " has no conversation to play");
        // Going on as if the conversation had been closed lets the stop's later windows and the
        // next stops still come.
        close();
        return;
    }
    const StoryParam& p = **entry;
    if (CharacterManager* roster = CharacterManager::FindInstance()) {
        // Runs before Play, so the shop front is already right when the conversation opens. The
        // loop does not stop at a match, so one conversation may have several rows.
        for (const CastChange& change : kCastChanges) {
            if (p.CHARA != change.chara || p.STORY_ID != change.storyId) continue;
            const int id = roster->GetCharaId(change.who ? change.who : change.chara);
            // A visitor the roster does not know is passed over, and the conversation plays
            // without the change.
            if (id == -1) continue;
            if (change.view) {
                roster->View(id);
            } else {
                roster->Hide(id);
            }
        }
    }
    // Copied before the move on the next line, which leaves close without a usable value.
    storyCloseAction_ = close;
    player->Play(row, false, std::move(close));
}

void OdekakeResultManager::SetRewardWindow() {
    engine::Debug::Log("リワード表示 : " + N(count));
    ViewObserver_Reward* reward = rewardScript.get();
    if (!reward) {
        engine::Debug::LogError("リザルト: no reward window; the stop's reward is skipped");
        // Goes on as TapRewardCloseButton would. This may run into the next stop from inside this
        // call; count grows each time, so it comes to an end.
        SetOdekakeCount();
        return;
    }
    Show(reward, true);
    reward->SetObj(count);
}

void OdekakeResultManager::TapRewardCloseButton() {
    PlayOk();
    Show(rewardScript.get(), false);
    SetOdekakeCount();
}

// The end of a stop's window chain. A night goes on without a reward window, and a day's count
// moves on only after the reward is closed.
void OdekakeResultManager::Next() {
    if (isNight) {
        SetOdekakeCount_night();
    } else {
        SetRewardWindow();
    }
}

// ---- the window chain -----------------------------------------------------------------

void OdekakeResultManager::TapMemoryCloseButton_First() {
    PlayOk();
    HideMemory();
    if (InTutorial()) hideTutorialGuide(kTutorialMemoryGuide);
    // Chooses the first part the stop has: collection, then conversation, then the end of the
    // stop. The collection's close action makes the later two choices again, so a stop with all
    // three shows them in turn.
    const int collection = OdekakeCollection();
    if (collection != -1) {
        memoryCloseAction_ = [this] { TapMemoryCloseButton_OdekakeCollection(); };
        engine::Debug::Log("コレクション表示 : " + N(count));
        ShowCollection(collection, [this] { TapMemoryCloseButton_OdekakeCollection(); });
    } else if (HasTalk()) {
        SetStoryWindow(nullptr);
    } else {
        Next();
    }
}

void OdekakeResultManager::TapMemoryCloseButton_OdekakeCollection() {
    HideMemory();
    if (HasTalk()) {
        SetStoryWindow(nullptr);
    } else {
        Next();
    }
}

// Closes the conversation of a stop that had no memory, in place of TapStoryCloseButton, so this
// path opens neither the item popup nor a later memory.
void OdekakeResultManager::SetMemoryWindow_OdekakeCollection_OmoideEventSkip() {
    PlayOk();
    Show(storyScript.get(), false);
    engine::Debug::Log("思い出イベントスキップしてコレクション表示 : " + N(count));
    memoryCloseAction_ = [this] { TapMemoryCloseButton_OmideEventSkip(); };
    ShowCollection(OdekakeCollection(), [this] { TapMemoryCloseButton_OmideEventSkip(); });
}

// The conversation has already been played on this path, so it goes to the reward instead of
// testing HasTalk, which would play it again.
void OdekakeResultManager::TapMemoryCloseButton_OmideEventSkip() {
    HideMemory();
    SetRewardWindow();
}

// The conversation's usual close. An item is announced first and the rest waits for the popup's
// button; without an item or a popup, the next window opens at once.
void OdekakeResultManager::TapStoryCloseButton() {
    PlayOk();
    engine::Debug::Log("リザルト会話イベント");
    Show(storyScript.get(), false);
    const auto* entry = Entry();
    const int item = entry && *entry ? (*entry)->ITEM : -1;
    ViewObserver_ItemPopup* popup = itemPopupScript.get();
    if (item == -1 || !popup) {
        TapStoryCloseButton_NextWindow();
        return;
    }
    engine::Debug::Log("アイテム入手 : " + N(count));
    Show(popup, true);
    popup->SetObj(item);
    popup->SetCloseButton([this] { TapStoryCloseButton_NextWindow(); });
}

void OdekakeResultManager::TapStoryCloseButton_NextWindow() {
    const auto* entry = Entry();
    // A memory that belongs after the conversation comes before the conversation's collection. If
    // the entry has both, TapMemoryCloseButton_AfterStory shows the collection, so the return here
    // does not lose it.
    const int after = entry && *entry ? (*entry)->AFTER_OMOIDE_EVENT_ID : -1;
    if (after != -1) {
        memoryCloseAction_ = [this] { TapMemoryCloseButton_AfterStory(); };
        engine::Debug::Log("会話の後の思い出表示 : " + N(count));
        // Passes the event named by the conversation, not the stop's own, which CurrentEvent would
        // give.
        ShowMemory(after, memoryCloseAction_);
        return;
    }
    if (StoryCollection() != -1) {
        if (isNight) memoryCloseAction_ = [this] { TapMemoryCloseButton_StoryCollection(); };
        engine::Debug::Log("ストーリーで入手したコレクション表示 : " + N(count));
        ShowCollection(StoryCollection(), [this] { TapMemoryCloseButton_StoryCollection(); });
        return;
    }
    Next();
}

// Makes the second half of the choice in TapStoryCloseButton_NextWindow: the collection if there
// is one, otherwise the end of the stop.
void OdekakeResultManager::TapMemoryCloseButton_AfterStory() {
    PlayOk();
    HideMemory();
    if (StoryCollection() != -1) {
        engine::Debug::Log("ストーリーで入手したコレクション表示 : " + N(count));
        ShowCollection(StoryCollection(), [this] { TapMemoryCloseButton_StoryCollection(); });
        return;
    }
    Next();
}

void OdekakeResultManager::TapMemoryCloseButton_StoryCollection() {
    HideMemory();
    Next();
}

// ---- next stop, or the end ------------------------------------------------------------

void OdekakeResultManager::SetOdekakeCount() {
    // With three stops, closing the rewards takes count from 0 to 1 and 2, which show the next
    // stops, and then to 3, which ends the day.
    count += 1;
    if (count < odekakePlaceMax) {
        // The stop just finished left its own close actions; the next one has to start with the
        // first memory's again.
        storyCloseAction_ = nullptr;
        memoryCloseAction_ = [this] { TapMemoryCloseButton_First(); };
        SetMemoryWindow_First();
        return;
    }
    if (InTutorial()) tutorialAdvance();
    // Set before the gifts below, so the sequence already counts as over while they are handed
    // out.
    isResultEnd = true;
    // Kept for good: a later save must not take them back.
    ResetTotals();
    HidePlaceCard();

    OdekakeManager& outing = OdekakeManager::instance();
    ItemManager& items = ItemManager::instance();
    // Items from the conversations of all stops are added together here, ITEM_NUM of each. An
    // unfinished day is replayed from its first stop, so adding them along the way could give them
    // twice.
    for (const auto& entry : outing.storyEventParam) {
        if (entry && entry->ITEM != -1) items.AddItem(entry->ITEM, entry->ITEM_NUM);
    }
    if (CharacterManager* roster = CharacterManager::FindInstance()) roster->AddCharacter();
    if (PlaceManager* places = PlaceManager::FindInstance()) places->AddPlace();
    if (StoryManager* stories = StoryManager::FindInstance()) stories->OnIsGet(outing.StoryRows());

    outing.RefundItem();
    // The notice opens after isResultEnd is set, so it belongs to no stop and its closing does not
    // move count.
    if (outing.hasRefundItem()) {
        if (ViewObserver_PutBackItem* putBack = putBackItemScript.get()) {
            Show(putBack, true);
            putBack->Init(outing.getRefundItem());
        } else {
            // Already back in the bag's owner list; only the notice is missing.
            outing.refundItemList.clear();
        }
    }
    engine::Debug::Log("終了時のお出かけ場所数 : " + N(odekakePlaceMax));
    engine::Debug::Log("おでかけ後のリザルト表示お終い : " + N(count));
}

void OdekakeResultManager::SetOdekakeCount_night() {
    count += 1;
    const OdekakeManager& outing = OdekakeManager::instance();
    // A night is counted by its conversations, not by odekakePlaceMax: with one event and three
    // conversations, counts 1 and 2 play the other two and 3 ends the night.
    if (count < static_cast<int>(outing.storyEventParam.size())) {
        SetStoryWindow(nullptr);
        return;
    }
    EndNight();
}

// Reached after the last conversation, or straight from PresentNight when there is nothing to
// show.
void OdekakeResultManager::EndNight() {
    Show(storyScript.get(), false);
    // The test is for the exact day: if dayMax were 30, night 29 would turn the clock on and night
    // 30 would start the ending. The ending's path returns before the queued visitors and places
    // are added.
    if (DayManager::instance().day == DayMax()) {
        NightSequence::setEnding();
        return;
    }
    NightSequence::closeBlackOut();
    if (CharacterManager* roster = CharacterManager::FindInstance()) roster->AddCharacter();
    if (PlaceManager* places = PlaceManager::FindInstance()) places->AddPlace();
    OdekakeManager::instance().OnIsNightOmoideEvent();
}

// ---- the night's half -----------------------------------------------------------------

void OdekakeResultManager::ResetTotals() {
    if (GameManager* game = GameManager::FindInstance()) {
        game->resultCoin = 0;
        game->resultLotteryTicket = 0;
    }
}

// Marks the night as running before anything is shown, so a save made during the night's animation
// is taken up as a night by LoadInit.
void OdekakeResultManager::BeginNight() {
    ResetTotals();
    isResultEnd = false;
    isNight = true;
}

void OdekakeResultManager::PresentNight() {
    InitResult(true);
    // InitResult has found an empty plan; the night still has to be ended, or the clock would not
    // turn on.
    if (isResultEnd) {
        EndNight();
        return;
    }
    // A night may have conversations without any event. SetMemoryWindow_First would report such a
    // stop as an error, so the conversation is opened directly.
    if (!OdekakeManager::instance().odekakeEventList.empty()) {
        SetMemoryWindow_First();
    } else {
        SetStoryWindow(nullptr);
    }
}

// After shown conversations EndNight leaves isResultEnd false, so the sequence counts as running
// until this call.
void OdekakeResultManager::FinishNight() {
    isResultEnd = true;
}

void OdekakeResultManager::StartDayResults() {
    // Departures and the night wait from now, while the notice shows. A save
    // takes back only what this sequence has given.
    ResetTotals();
    isResultEnd = false;
    // A day's sequence from the start: a save during the notice must not
    // play last night again at the next launch.
    isNight = false;
    // InitResult waits inside this action, so count and odekakePlaceMax still hold the last
    // sequence's values while the notice shows. Without a notice window it runs at once.
    const auto first = [this] {
        InitResult(false);
        SetMemoryWindow_First();
    };
    if (ViewObserver_Information* notice = informationScript.get()) {
        notice->SetInfomation_ComeBack(first, nullptr);
    } else {
        first();
    }
}

// ---- what is shown --------------------------------------------------------------------

std::string OdekakeResultManager::ShownWindow() const {
    // The first window found shown is the answer, so the order decides when several are. The place
    // card comes after the windows that can open while it is up: with card and memory both active,
    // the answer is "memory".
    if (Shown(putBackItemScript.get())) return "putBack";
    if (Shown(itemPopupScript.get())) return "itemPopup";
    if (Shown(slideCollectionScript.get())) return "collection";
    if (Shown(memoryScript.get())) return "memory";
    if (Shown(rewardScript.get())) return "reward";
    if (Shown(storyScript.get())) return "story";
    if (Shown(informationMemoryScript.get())) return "placeCard";
    if (informationScript && informationScript->IsShown()) return "notice";
    return "none";
}

// Reports a hidden sequence as well, and falls back to 0 or an empty list for a manager that is
// not there.
void OdekakeResultManager::Dump(engine::StateDump::Json& dump) {
    const auto* results = engine::GameObject::FindObjectOfType<OdekakeResultManager>(true);
    if (!results) return;
    const GameManager* game = GameManager::FindInstance();
    const OdekakeManager* outing = OdekakeManager::FindInstance();
    dump["result"] = {{"isResultEnd", results->isResultEnd},
                      {"isNight", results->isNight},
                      {"count", results->count},
                      {"odekakePlaceMax", results->odekakePlaceMax},
                      {"window", results->ShownWindow()},
                      {"event", results->CurrentEvent()},
                      {"place", results->CurrentPlace()},
                      {"resultCoin", game ? game->resultCoin : 0},
                      {"resultLotteryTicket", game ? game->resultLotteryTicket : 0},
                      {"refundItemList", outing ? outing->refundItemList : std::vector<int>{}}};
}

// ---- save and load --------------------------------------------------------------------

void OdekakeResultManager::Save() {
    // Writes the two flags but not count, so a sequence that is taken up again starts from its
    // first stop.
    SaveManager& save = SaveManager::instance();
    save.Write(kIsNightKey, isNight);
    save.Write(kIsResultEndKey, isResultEnd);
}

void OdekakeResultManager::LoadData() {
    SaveManager& save = SaveManager::instance();
    // Without the key the save holds no sequence, and both flags keep the values they have.
    if (!save.HasKey(kIsNightKey)) return;
    // A flag that cannot be read keeps its start value: no sequence resumes.
    for (auto [key, into] :
         {std::pair{kIsNightKey, &isNight}, std::pair{kIsResultEndKey, &isResultEnd}}) {
        // Reads into a copy, so a read that throws halfway cannot leave a changed flag. Each flag
        // has its own try, and a failure on the first does not keep the second from being read.
        bool read = *into;
        try {
            save.Read(key, read);
            *into = read;
        } catch (const SaveDataError& e) {
            engine::Debug::LogError(std::string(key) +
                                    " cannot be read; it keeps its value: " + e.what());
        }
    }
}

// Has to come after LoadData, since the restored flags decide between nothing, the night and the
// day's results.
void OdekakeResultManager::LoadInit() {
    if (!SaveManager::instance().HasKey(kIsNightKey) || isResultEnd) return;
    if (isNight) {
        if (!Hooks::nightStarts.plugged()) {
            // Nobody can play the night again: it must not hold the game.
            engine::Debug::LogError("リザルト: no night screen to start the night again");
            isResultEnd = true;
            return;
        }
        Hooks::nightStarts();
        return;
    }
    OdekakeManager& outing = OdekakeManager::instance();
    if (!outing.odekakeEventList.empty()) {
        // Replayed from the first stop; what it granted was taken back at the save.
        StartDayResults();
        return;
    }
    // An unfinished day without events has no stop to replay; left unfinished, it would keep
    // departures and the night waiting.
    isResultEnd = true;
    outing.InitParam();
}

// ---- scene data -----------------------------------------------------------------------

void OdekakeResultManager::ReadFields(engine::ComponentReader& reader) {
    // The base class reads its own fields from the same reader first.
    UniqueObject::ReadFields(reader);
    using engine::Need;
    reader.ComponentOf<ViewObserver_Memory>("memoryScript", Need::Required,
                                            [this](ViewObserver_Memory* c) { memoryScript = c; });
    reader.ComponentOf<ViewObserver_SlideCollection>(
        "slideCollectionScript", Need::Required,
        [this](ViewObserver_SlideCollection* c) { slideCollectionScript = c; });
    reader.ComponentOf<ViewObserver_Reward>("rewardScript", Need::Required,
                                            [this](ViewObserver_Reward* c) { rewardScript = c; });
    reader.ComponentOf<ViewObserver_Story>("storyScript", Need::Required,
                                           [this](ViewObserver_Story* c) { storyScript = c; });
    reader.ComponentOf<ViewObserver_ItemPopup>(
        "itemPopupScript", Need::Required,
        [this](ViewObserver_ItemPopup* c) { itemPopupScript = c; });
    reader.ComponentOf<ViewObserver_Information>(
        "informationScript", Need::Required,
        [this](ViewObserver_Information* c) { informationScript = c; });
    reader.ComponentOf<ViewObserver_informationMemory>(
        "informationMemoryScript", Need::Required,
        [this](ViewObserver_informationMemory* c) { informationMemoryScript = c; });
    reader.ComponentOf<ViewObserver_PutBackItem>(
        "putBackItemScript", Need::Required,
        [this](ViewObserver_PutBackItem* c) { putBackItemScript = c; });
}

// Points a copy's window references at the copied windows where the map has them. A window field
// added to ReadFields needs a line here too, or the copy would go on driving the original's
// window.
void OdekakeResultManager::OnCloned(const engine::CloneMap& map) {
    memoryScript = map.Remap(memoryScript);
    slideCollectionScript = map.Remap(slideCollectionScript);
    rewardScript = map.Remap(rewardScript);
    storyScript = map.Remap(storyScript);
    itemPopupScript = map.Remap(itemPopupScript);
    informationScript = map.Remap(informationScript);
    informationMemoryScript = map.Remap(informationMemoryScript);
    putBackItemScript = map.Remap(putBackItemScript);
}
