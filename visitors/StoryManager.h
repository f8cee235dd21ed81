#pragma once
// The conversations: which ones have been seen (ever, and in this pass
// through the summer), which one happens at a place on an outing, which
// ones make up a night, what a chosen one opens, the repair of missing
// rewards at each day change, and the playback of one conversation line by
// line for the story screen.
//
// Event rows are ids of the conversation-event table; -1 stands for none.
// Rows whose speaker is not a named character (the night's "夜" rows) never
// qualify: their seen flags have nowhere to live.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Entity_StoryData.h"
#include "core/Entity_StoryEventParam.h"
#include "core/Entity_StoryTitleTable.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class Entity_PlaceParam;

class StoryManager : public engine::Cloneable<StoryManager, UniqueObject<StoryManager>> {
  public:
    using Param = Entity_StoryEventParam::Param;

    struct StoryInfo {
        std::vector<bool> isGet;
        std::vector<bool> isGetLoop;
        std::vector<bool> isView;
    };
    struct ScenariosList {
        std::vector<std::string> face;
        std::vector<std::string> talker;
        std::vector<std::string> scenarios;
    };

    // What the outing side knows and does; it plugs in when it exists.
    // Unplugged, no outing event has happened yet and places stay as they are.
    struct OutingLink {
        std::function<bool(int odekakeEventId)> isOdekakeEventDone = nullptr;
        std::function<bool(int nightOmoideEventId)> isNightOmoideDone = nullptr;
        // The conversation list of the outing being planned.
        std::function<std::vector<int>()> stockedStories = nullptr;
        std::function<void(int placeId)> addPlaceList = nullptr;
        std::function<bool(int placeId)> isVisitable = nullptr;
    };

    // The story screen as the line engine drives it.
    class Screen : public engine::Component {
      public:
        virtual bool IsShown() const = 0;
        // A capture layer over the screen holds the text still.
        virtual bool IsCaptureShown() const { return false; }
        virtual void SetFace(const std::string& face, const std::string& talker,
                             bool isFirstLine) = 0;
        // A new line starts; its whole text, before any letter is shown.
        virtual void BeginLine(const std::string& fullText) { (void)fullText; }
        virtual void SetMessage(const std::string& text) = 0;
        virtual void ShowNextArrow(bool shown) = 0;
        virtual void ShowCloseButton() = 0;
    };

    static constexpr const char* kTodayKey = "isTodayCharaStoryEvent";
    static constexpr const char* kIsGetKey = "storyInfoList_isGet";
    static constexpr const char* kIsGetLoopKey = "storyInfoList_isGetLoop";
    static constexpr const char* kIsViewKey = "storyInfoList_isView";
    static constexpr int kTutorialDay = -100;

    // ---- conversations of a sheet ----
    int GetStoryMax(int c) const;
    int GetStoryMaxID(int c) const;
    int GetStoryIndexFromID(int c, int storyId) const;
    int GetStoryEventID(int c, int k) const;
    float GetStoryProgress(int c) const;
    int GetOpenStoryCount(int c) const;
    std::string GetStoryTitle(int c, int storyId) const;

    // ---- seen flags ----
    bool IsGet(int e1, int e2) const;
    bool IsGet(int e) const;
    bool IsGet(const std::string& name, int storyId) const;
    bool IsView(int c, int k) const;
    void OnIsGet(const std::vector<int>& rows);
    void OnIsGet(int e);
    void OnIsGet(int c, int k);
    void ResetIsTodayCharaStoryEvent();
    void ResetIsGetLoop();

    // ---- queries ----
    bool HasStory(const std::string& place, int c, bool isMapMenu) const;
    int GetStoryEventParam(const std::string& name, int storyId) const;
    std::optional<std::string> GetPlaceFromCollectionID(int id) const;
    bool AlreadyStockStory(const std::string& name, int storyId) const;

    // The tests every chooser shares: today within the row's days, both
    // needed conversations seen, the needed outing and night memories had.
    bool InDays(const Param& p) const;
    bool NeedsMet(const Param& p) const;
    bool NoonDone(const Param& p) const;
    bool NightDone(const Param& p) const;

    // ---- choosers ----
    int SearchStoryEvent(const std::string& place);
    std::vector<int> SearchStoryEvent_night();
    std::vector<int> SearchStoryEvent_tutorial();
    int GetStoryParamFromID(int r);
    void FixStory();
    // The day changed: today's marks go and missing rewards are repaired.
    void OnDayChange();

    void Save();
    void Load();
    // No conversation flags were stored: a new game.
    bool isFirstStart() const { return firstStart; }

    // ---- playback ----
    void StartStory(int c, int storyId);
    void SetNextLine();
    void SetIsOpenLogWindow(bool open) { isOpenLogWindow = open; }
    void StoryEnd();
    bool IsRunning() const { return lastUpdateCharacter != -1; }
    bool IsLineComplete() const;
    // Letters of the line on screen, each a whole UTF-8 character.
    int LetterCount() const { return static_cast<int>(letterEnds.size()); }

    // ---- tables and links ----
    void SetTables(std::shared_ptr<const Entity_StoryData> data,
                   std::shared_ptr<const Entity_StoryEventParam> events,
                   std::shared_ptr<const Entity_StoryTitleTable> titles);
    const Entity_StoryEventParam& events() const;
    const Param& Event(int e) const;
    bool IsEvent(int e) const;
    // The speaker's character row, -1 when it names no named character.
    int SpeakerOf(int e) const;
    // The outing side plugs in when it registers; shared by every scene.
    // Returns the link plugged before.
    static OutingLink SetOutingLink(OutingLink link) {
        return std::exchange(outing(), std::move(link));
    }
    void SetScreen(Screen* screen) {
        screen_ = screen;
        screenSearched = true;
    }
    // The scene's story screen, looked up once.
    Screen* screen() const;
    // Reports the data faults of the tables, as development builds do at start.
    void CheckData() const;

    std::vector<StoryInfo> storyInfoList;
    std::vector<bool> isTodayCharaStoryEvent;
    std::function<void()> onFirstStart;

    ScenariosList scenariosList;
    // The conversation last started.
    int storyCharaId = -1;
    int storyId = -1;
    int currentLine = 0;
    std::string currentText;
    int lastUpdateCharacter = -1;
    float timeCount = 0;
    float intervalForCharacterDisplay = 0.05f;
    bool isOpenLogWindow = false;

    void ReadFields(engine::ComponentReader& reader) override;

  protected:
    void OnAwake() override;
    void Update() override;

  private:
    struct SheetRuns {
        std::vector<int> ids;  // STORYID of each run, in sheet order
    };

    const std::vector<SheetRuns>& runs() const;
    const Entity_StoryData& data() const;
    const Entity_StoryTitleTable& titles() const;
    int NamedCount() const;
    int PlaceId(const std::string& name) const;
    int PhotoCount() const;
    bool FlagOf(const std::vector<bool>& flags, int k) const;
    void Allocate();
    void ReadFlags(int c);
    void OpenPlaces(const Param& p);
    void QueueCharacters(const Param& p);
    void AddFriendPointIfLast(int c, const Param& p);
    bool TapThisFrame() const;
    void ShowLetters(int count);
    void Step(float dt);

    mutable std::shared_ptr<const Entity_StoryData> storyData;
    mutable std::shared_ptr<const Entity_StoryEventParam> storyEvents;
    mutable std::shared_ptr<const Entity_StoryTitleTable> storyTitles;
    mutable std::vector<SheetRuns> sheetRuns;
    mutable bool runsBuilt = false;
    static OutingLink& outing();
    mutable engine::Ref<Screen> screen_;
    mutable bool screenSearched = false;
    bool firstStart = false;
    std::vector<size_t> letterEnds;  // byte end of each letter of currentText
};
