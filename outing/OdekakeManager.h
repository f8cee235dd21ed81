#pragma once
// The grandchild's outings: when he leaves (a check every so many minutes,
// likelier with a full bag), where he goes and what happens there (planned
// all at once at the departure from the bag he takes along), how long he is
// away, his return, and the same for the time the game was closed. The plan
// is a set of parallel lists the result sequence presents later.
//
// Event ids are rows of the outing event table, places rows of the place
// table; -1 stands for none.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Entity_OdekakeEventParam.h"
#include "core/Entity_StoryEventParam.h"
#include "core/Hooks.h"
#include "core/List.h"
#include "core/SaveRecords.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

class ExecManager;

class OdekakeManager : public engine::Cloneable<OdekakeManager, UniqueObject<OdekakeManager>> {
  public:
    using EventParam = Entity_OdekakeEventParam::Param;
    using StoryParam = Entity_StoryEventParam::Param;
    using BagItem = SaveRecords::BagItem;

    static constexpr int kTutorialEvent = 73;
    static constexpr int kEventCountMax = 10000;
    static constexpr int kNeverDrawn = 99;
    // Its events get a head start while it is in the bag.
    static constexpr int kLuckyItem = 21;

    static constexpr const char* kWentOutKey = "information_TEXT_info_text_info2";
    static constexpr const char* kCameBackKey = "information_TEXT_info_text_info";
    static constexpr const char* kStillOutKey = "information_TEXT_info_text_info3";
    static constexpr const char* kResultEndKey = "odekakeResult_isResultEnd";

    // The information notice lives above this layer; it plugs these.
    static inline Slot<void(const std::string& textKey)> showNotice{[](const std::string&) {}};
    static inline Slot<bool()> noticeShown{[] { return false; }};
    // The result sequence starts (it then counts as unfinished until it ends).
    static inline Slot<void()> startResults{[] {}};
    // The reward video's offer comes out again soon.
    static inline Slot<void()> changeAdTime{[] {}};

    // ---- plan ----
    List<int> placeList;
    List<int> odekakeEventList;
    List<int> odekakeCollectionId;
    std::vector<std::optional<StoryParam>> storyEventParam;
    List<int> storyCollectionId;
    int odekakeCollectionCount = 0;
    int storyCollectionCount = 0;
    std::vector<BagItem> odekakeBagItemList;
    std::vector<int> checkEntryOdekakeEvent;

    // ---- per-event records ----
    std::vector<int> odekakeEventCount;
    std::vector<bool> isView;
    std::vector<bool> isLotteryOdekakeEvent;
    std::vector<int> placeOdekakeEventMax;
    std::vector<bool> isNightOmoideEvent;

    // ---- timing ----
    int nowProb = 20;
    int probCount = 1;
    float probTime = 60;
    float time = 0;
    bool isOutMago = false;
    bool odekakeResultWait = false;
    float nowOdekakeTime = 0;
    float odekakeReturnTime = 0;

    // Scene references.
    engine::Ref<engine::GameObject> execManagerObj;
    engine::Ref<engine::GameObject> canvasList[2];

    // ---- planning ----
    void InitParam();
    // Returns the budget left.
    int OdekakeSearch(int sumTime);
    void EntryOdekakePlace(int sumTime);
    int EntryOdekakeEvent(int placeNum, bool isCheck);
    void SetOdekakeEventWeight(int index);
    void AddOdekakeCollectionCount(int id);
    void AddStoryCollectionCount(int id);
    bool IsContainEvent(int eventID) const;
    void CreateEventLog_Night();
    void CreateEventLog_tutorial();
    bool exsistStory(const std::string& charName, int storyID) const;
    // A memory or result was shown.
    void RecordEvent(int id);
    // Conversation rows of the plan (-1 for none).
    std::vector<int> StoryRows() const;

    // ---- what the results give back ----
    // Character items of the bag taken along whose character did not show
    // up come back to the owned list, each id listed once.
    void RefundItem();
    bool hasRefundItem() const { return !refundItemList.empty(); }
    // The first refunded id, taken off the list; -1 when none is left.
    int getRefundItem();
    // Every night memory flag whose index is an event of the current plan.
    void OnIsNightOmoideEvent();
    // The memory picture of an outing event's place and picture number.
    std::string GetSprite(const std::string& place, int imageID) const;
    std::vector<int> refundItemList;

    // ---- queries ----
    int GetEventMax(const std::string& place) const;
    int GetCompleteCount(const std::string& place) const;
    bool isComplete(const std::string& place) const;
    float GetEventPercentComplete(const std::string& place) const;
    std::vector<int> GetPlaceCollection(const std::string& placeName) const;
    std::optional<std::string> GetPlaceFromCollectionID(int id) const;
    static std::string GetOdekakeNameKey(int id, bool isNight);
    static std::string GetOdekakeInfoKey(int id, bool isNight);

    // ---- run ----
    // The departure check of one frame of dt seconds.
    void Check(float dt);
    void Odekake();
    // False when a guard refused.
    bool CreateEventLog(bool isLoad, float loadRemainTime, float sleepSec);
    bool isOut() const { return isOutMago; }
    float GetRemainTime() const;
    int GetNextPlace() const;
    void QuickReturn();
    void Result();
    void ResetProb();
    void ChangeOdekakeAdTime();
    // The executor finished: he is back.
    void Return();
    void OdekakeLoad();

    void Save();
    void Load();

    // The tables; the data folder's own unless set.
    void SetTable(std::shared_ptr<const Entity_OdekakeEventParam> table);
    void SetNightEventCount(int rows) { nightEventCount = rows; }
    const Entity_OdekakeEventParam& table() const;
    const EventParam& Event(int id) const;
    bool IsEvent(int id) const;
    ExecManager* Executor() const;

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void OnAwake() override;
    void Update() override;

  private:
    void EnsureRecords();
    void ReadCheckSpan();
    bool IsPlace(int row) const;
    bool Refused() const;
    void ClearPlan();
    void ShowWhereHeIs();
    void CreditTimeAway();
    void WriteStories() const;
    void ReadStories(int count);

    // The event rows of each place row, and of the whole home area.
    void IndexPlaces() const;
    const std::vector<int>& EventsAt(int placeRow) const;
    const std::vector<int>& EventsOf(const std::string& place) const;
    int CompleteCountAt(int placeRow) const;
    int CountViewed(const std::vector<int>& events) const;

    mutable std::shared_ptr<const Entity_OdekakeEventParam> eventTable;
    mutable std::vector<std::vector<int>> placeEvents;
    mutable std::vector<int> homeEvents;
    mutable size_t indexedPlaces = 0;
    // Places of the conversations each item category favours, while planning.
    std::unordered_map<std::string, std::vector<std::string>> talkCache;
    bool planning = false;
    int nightEventCount = -1;
    bool recordsReady = false;
};

// The object the outing executor's events call.
class OdekakeExecObj : public engine::Cloneable<OdekakeExecObj, engine::Component> {
  public:
    void Exec();
    void LoadExec();
    void Finish();
};
