#pragma once
// What an outing brought home, shown stop by stop once he is back and the
// player taps: for each stop a place card, the memory, its collection entry,
// the conversation, the item it gives, a memory after the conversation, the
// conversation's entry and the reward, each only where the stop has it.
// Taps on each window lead to the next. After the last stop the items are
// given, the queued characters and places open, the conversations count as
// seen and the character items nobody used come back. A night's
// conversations run through the same windows.
//
// The windows are scene references; each one is handed the handler that
// follows it.

#include <functional>
#include <optional>
#include <string>

#include "core/Entity_StoryEventParam.h"
#include "core/Hooks.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/StateDump.h"

class ViewObserver_Memory;
class ViewObserver_SlideCollection;
class ViewObserver_Reward;
class ViewObserver_Story;
class ViewObserver_ItemPopup;
class ViewObserver_Information;
class ViewObserver_informationMemory;
class ViewObserver_PutBackItem;

class OdekakeResultManager
    : public engine::Cloneable<OdekakeResultManager, UniqueObject<OdekakeResultManager>> {
  public:
    using Action = std::function<void()>;
    using StoryParam = Entity_StoryEventParam::Param;

    static constexpr const char* kIsNightKey = "odekakeResult_isNight";
    static constexpr const char* kIsResultEndKey = "odekakeResult_isResultEnd";
    // The tutorial's guide line the first memory's close hides.
    static constexpr int kTutorialMemoryGuide = 4;

    // The tutorial lives above this layer; it plugs these. Without it the
    // tutorial is never advanced from here.
    static inline Slot<void()> tutorialAdvance{[] {}};
    static inline Slot<void(int)> hideTutorialGuide{[](int) {}};

    bool isResultEnd = true;
    bool isNight = false;
    int count = 0;
    int odekakePlaceMax = 0;

    // Scene references.
    engine::Ref<ViewObserver_Memory> memoryScript;
    engine::Ref<ViewObserver_SlideCollection> slideCollectionScript;
    engine::Ref<ViewObserver_Reward> rewardScript;
    engine::Ref<ViewObserver_Story> storyScript;
    engine::Ref<ViewObserver_ItemPopup> itemPopupScript;
    engine::Ref<ViewObserver_Information> informationScript;
    engine::Ref<ViewObserver_informationMemory> informationMemoryScript;
    engine::Ref<ViewObserver_PutBackItem> putBackItemScript;

    void InitResult(bool setIsNight);
    void SetMemoryWindow_First();
    void OpenMemoryWindow_First();
    // No action: TapStoryCloseButton.
    void SetStoryWindow(Action closeAction);
    void SetRewardWindow();
    void TapRewardCloseButton();
    void SetOdekakeCount();
    void SetOdekakeCount_night();

    // The window chain's handlers.
    void TapMemoryCloseButton_First();
    void TapMemoryCloseButton_OdekakeCollection();
    void SetMemoryWindow_OdekakeCollection_OmoideEventSkip();
    void TapMemoryCloseButton_OmideEventSkip();
    void TapStoryCloseButton();
    void TapStoryCloseButton_NextWindow();
    void TapMemoryCloseButton_AfterStory();
    void TapMemoryCloseButton_StoryCollection();

    // The night's half: marked running, presented, finished.
    void BeginNight();
    void PresentNight();
    void FinishNight();
    // The came-back notice, then the first stop.
    void StartDayResults();

    // The event of the stop being shown, -1 when none.
    int CurrentEvent() const;
    // The place row of the stop being shown, -1 when none.
    int CurrentPlace() const;
    // The window of the chain now shown ("none" between windows).
    std::string ShownWindow() const;

    void Save();
    void LoadData();
    void LoadInit();

    static void Dump(engine::StateDump::Json& dump);

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void OnAwake() override {}

  private:
    const std::optional<StoryParam>* Entry() const;
    bool HasTalk() const;
    int StoryCollection() const;
    int OdekakeCollection() const;
    // What follows the last window of a stop: the reward by day, the next
    // conversation at night.
    void Next();
    void ShowCollection(int id, Action action);
    void ShowMemory(int event, Action closeAction);
    void HideMemory();
    void HidePlaceCard();
    void EndNight();
    // What the rewards gave counts for the sequence now showing only.
    static void ResetTotals();
    bool InTutorial() const;
    int DayMax() const;

    Action storyCloseAction_;
    Action memoryCloseAction_;
};
