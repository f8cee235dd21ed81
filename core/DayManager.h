#pragma once
// The summer's calendar: the day number ("8/" + day), the time of day (0 to
// 7200 in-game seconds), the passes through the calendar, the night flags
// and the clock on the header. The day clock runs with real time, also while
// the game is closed (up to the day's end); the night, which waits for an
// idle scene, ends the day.

#include <string>

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class DayManager : public engine::Cloneable<DayManager, UniqueObject<DayManager>> {
  public:
    static constexpr float baseDayTime = 7200;
    static constexpr int kLoopCountMax = 100;

    int day = 1;
    float time = 0;
    int loopCount = 0;
    bool isNightEvent = false;
    bool isBackDate = false;
    float debugSpeedRate = 10;
    float startNeedlePosition = -15;
    float endNeedlePosition = -165;
    bool isTutorialMode = false;
    static inline float tutorialTimeRate = 0;

    // The header's clock and date, scene objects.
    engine::Ref<engine::GameObject> timeNeedle;
    engine::Ref<engine::GameObject> nowTimeImage;
    engine::Ref<engine::GameObject> returnHomeImage;
    engine::Ref<engine::GameObject> secNeedle;
    // The now-time marker's face: [0] while the grandchild is out, [1] at home.
    std::string targetImage[2];
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::GameObject> nightCanvas;
    engine::Ref<engine::GameObject> informationCanvasObj;
    engine::Ref<engine::GameObject> tutorialManagerObj;

    int GetDay() const { return day; }
    bool GetIsNightEvent() const { return isNightEvent; }
    float GetRemainTime() const { return baseDayTime - time; }
    void GotoNight() { time = baseDayTime; }
    void AddTime(float seconds) { time += seconds; }
    void ResetDayTime() { time = 0; }

    // Whether the day clock may run this frame; with a magical clock used
    // for yesterday it also opens the night screen.
    bool canAdvanceTime();
    void SetNextDay();
    void SetDay(int n);
    void DispPrevDay();
    void DispNextDay();
    void SetNeedleImage();
    void StartTutorialDemo();
    void EndTutorialDemo();

    void Save();
    // A value that cannot be read keeps its new-game value and one outside
    // its range is brought into it, each logged.
    void Load();

    // The date label's text for a day number.
    static std::string DayLabel(int dayNumber);
    // The saved end time: local date and time to the second, and back.
    static std::string FormatDateTime(std::int64_t ticks);
    static std::int64_t ParseDateTime(const std::string& text);

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;

  private:
    double TimeAway() const;
    static int DayMax();
    template <typename T>
    static T InRange(const char* key, T value, T low, T high);
    template <typename T>
    static std::string Text(T value);
    void AddDay();
    void ShowDay(int dayNumber);
    void DispNeedle();
    void TurnSecondsHand();
    float NeedleAngle(float rate) const;
    static void Turn(engine::GameObject* object, float degrees);
    static bool IsShown(const engine::GameObject* object);
};
