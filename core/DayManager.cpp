/*
 * Moves the in-game day along and draws it on the header clock. Update adds frame time until the
 * day is full, then holds the clock there until the hooks allow the night to start. From then on
 * isNightEvent blocks the clock, and SetNextDay or SetDay clears it and starts the time again from
 * 0. Participants are told of a day change in phases. Save stores this state with the current date
 * and time, and Load brings each value into range and adds the time that has passed since.
 */
#include "core/DayManager.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <type_traits>

#include "core/ConstantParam.h"
#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/Hooks.h"
#include "core/Participants.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "engine/Clock.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

// Existing saves are looked up by these strings; a renamed key would leave its stored value
// unread.
constexpr const char* kTimeKey = "dayManager_time";
constexpr const char* kDayKey = "dayManager_day";
constexpr const char* kNightKey = "dayManager_isNightEvent";
constexpr const char* kEndTimeKey = "dayManager_gameEndTime";
constexpr const char* kLoopKey = "dayManager_loopCount";
constexpr const char* kBackDateKey = "dayManager_isBackDate";

// The seconds hand goes round once a minute.
constexpr float kSecondsHandDegreesPerSecond = 6;

}  // namespace

std::string DayManager::DayLabel(int dayNumber) {
    return "8/" + std::to_string(dayNumber);
}

// The device's general date-and-time form, as a Japanese phone writes it:
// "2026/08/01 9:05:07".
std::string DayManager::FormatDateTime(std::int64_t ticks) {
    const engine::LocalDateTime t = engine::Clock::ToDateTime(ticks);
    char text[40];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

// Reads back what FormatDateTime writes and throws DataError for anything else; TimeAway catches
// it.
std::int64_t DayManager::ParseDateTime(const std::string& text) {
    engine::LocalDateTime t;
    char tail = 0;
    // The %c catches trailing text: a sound date fills six fields, while "2026/08/01 9:05:07x"
    // fills seven and is refused. %d reads "08" as decimal 8.
    const int read = std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &t.year, &t.month, &t.day,
                                 &t.hour, &t.minute, &t.second, &tail);
    const bool inRange = t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 &&
                         t.day >= 1 && t.day <= 31 && t.hour >= 0 && t.hour < 24 && t.minute >= 0 &&
                         t.minute < 60 && t.second >= 0 && t.second < 60;
    if (read != 6 || !inRange) {
        throw DataError("saved end time \"" + text + "\" is not a date and time");
    }
    return engine::Clock::ToTicks(t);
}

// Resets time, so Load has to come after this or the loaded time of day is lost.
void DayManager::OnAwake() {
    time = 0;
    ShowDay(day);
    for (engine::GameObject* marker :
         {timeNeedle.get(), nowTimeImage.get(), returnHomeImage.get()}) {
        if (!marker) continue;
        // The same pivot and position for all three, so turning them about z swings them round one
        // common point.
        marker->transform()->SetPivot({0.5f, 0.0f});
        marker->transform()->SetLocalPosition({0.0f, -61.0f, 0.0f});
    }
    Turn(timeNeedle.get(), startNeedlePosition);
    Turn(nowTimeImage.get(), startNeedlePosition);
}

void DayManager::Start() {
    SetNeedleImage();
}

void DayManager::Update() {
    // Comes before the check, so the seconds hand keeps turning while the day clock stands still.
    TurnSecondsHand();
    if (!canAdvanceTime()) return;

    // At the default rate of 10, the 7200 seconds of a day pass in 720 seconds of running play.
    time += engine::Time::deltaTime() * debugSpeedRate;
    DispNeedle();
    if (time < baseDayTime) return;

    // The clock stops at the day's end, the grandchild is called back, and
    // the night waits there for an idle scene.
    time = baseDayTime;
    // Called again on each frame that waits here, because time is back at the limit and passes it
    // anew; whatever is hooked up must bear repeated calls.
    Hooks::dayEnded();
    if (Hooks::nightHeld() || !Hooks::sceneIdle()) return;
    if (IsShown(informationCanvasObj.get()) || !Hooks::resultEnd()) return;
    Hooks::nightStarts();
    // Makes canAdvanceTime refuse from the next frame on, so nightStarts runs once for the day.
    // While that hook runs, the flag is still false.
    isNightEvent = true;
}

// More than a query: while isBackDate is set, a call can start the magical clock. That case
// returns first, so the night and tutorial checks below do not apply to it.
bool DayManager::canAdvanceTime() {
    if (isBackDate) {
        // The clock stands still; once the results are over the night screen
        // plays the way back to yesterday.
        if (!IsShown(nightCanvas.get()) && Hooks::resultEnd()) Hooks::startMagicalClock();
        return false;
    }
    if (IsShown(nightCanvas.get()) || isNightEvent) return false;
    // In the tutorial the clock runs only during the demo.
    if (GameManager::instance().isTutorial && !isTutorialMode) return false;
    return true;
}

// AddDay runs first, so the DayChange phase already sees the new day number, after the NewDay
// phase. In the tutorial the day stays and NewDay is left out, but DayChange still runs.
void DayManager::SetNextDay() {
    isNightEvent = false;
    time = 0;
    AddDay();
    // The characters and places queued by the day's conversations join.
    Participants::Run(Participants::Phase::DayChange);
}

void DayManager::AddDay() {
    if (GameManager::instance().isTutorial) {
        if (tutorialManagerObj) tutorialManagerObj->SetActive(true);
        return;
    }
    day += 1;
    // With dayMax at 31, the day after 31 is 1 and one more pass is counted, up to kLoopCountMax.
    if (day > ConstantParam::instance().GetIntValue("dayMax")) {
        day = 1;
        loopCount = std::min(loopCount + 1, kLoopCountMax);
    }
    ShowDay(day);
    Participants::Run(Participants::Phase::NewDay);
}

// Takes n as it is, so the caller must pass a day of the calendar. The pass count and isBackDate
// stay untouched. The label and needle are drawn last, after the DaySet participants have run.
void DayManager::SetDay(int n) {
    day = n;
    isNightEvent = false;
    time = 0;
    Participants::Run(Participants::Phase::DaySet);
    ShowDay(day);
    DispNeedle();
}

// Changes the label alone; day keeps its value.
void DayManager::DispPrevDay() {
    ShowDay(day - 1);
}

void DayManager::DispNextDay() {
    // Day 30 shows "8/31" and day 31 shows "8/1".
    ShowDay(day > 30 ? 1 : day + 1);
}

void DayManager::ShowDay(int dayNumber) {
    if (dayText) dayText->SetText(DayLabel(dayNumber));
}

void DayManager::DispNeedle() {
    float rate = time / baseDayTime;
    if (isTutorialMode) {
        // The demo drives the needle from its own counter, which grows by 1 a second: one sweep
        // per second. The frame that reaches 1 still draws the end position before the counter
        // starts over.
        tutorialTimeRate += engine::Time::deltaTime();
        rate = tutorialTimeRate;
        if (tutorialTimeRate >= 1) {
            tutorialTimeRate = 0;
            rate = 1;
        }
    }
    const float angle = NeedleAngle(rate);
    Turn(timeNeedle.get(), angle);
    Turn(nowTimeImage.get(), angle);
}

// With the default ends of -15 and -165 a rate of 0.5 gives -90. Clamping holds the needle at its
// end when a frame overshoots the day.
float DayManager::NeedleAngle(float rate) const {
    const float r = std::clamp(rate, 0.0f, 1.0f);
    return startNeedlePosition + (endNeedlePosition - startNeedlePosition) * r;
}

void DayManager::SetNeedleImage() {
    // At home the marker shows its home face and the return marker hides;
    // while the grandchild is out the return marker points at his return.
    const std::optional<double> away = Hooks::outingRemainSec();
    if (nowTimeImage) {
        if (auto* image = nowTimeImage->GetComponent<engine::Image>())
            image->SetSprite(targetImage[away ? 0 : 1]);
    }
    engine::GameObject* returnMark = returnHomeImage.get();
    if (!returnMark) return;
    returnMark->SetActive(away.has_value());
    // Seconds left plus the time now is the moment of return on the day clock: 1800 left at time
    // 1800 gives 3600 / 7200, half way round. A return past the day's end is shown at the end
    // position.
    if (away) Turn(returnMark, NeedleAngle(static_cast<float>((*away + time) / baseDayTime)));
}

void DayManager::StartTutorialDemo() {
    // The counter is static, so the remainder of an earlier demo would otherwise shift the first
    // sweep.
    tutorialTimeRate = 0;
    endNeedlePosition = -25;
    isTutorialMode = true;
}

void DayManager::EndTutorialDemo() {
    isTutorialMode = false;
    endNeedlePosition = -360;
    // Must follow the new end position, from which the return marker's angle is worked out.
    SetNeedleImage();
}

void DayManager::TurnSecondsHand() {
    if (!secNeedle) return;
    engine::Transform* hand = secNeedle->transform();
    engine::Vector3 euler = hand->localEulerAngles();
    // Clockwise on screen is a negative turn about the screen axis.
    euler.z -= kSecondsHandDegreesPerSecond * engine::Time::deltaTime();
    // Keeps the angle from growing without end: -360.5 becomes -0.5, the same direction.
    if (euler.z <= -360.0f) euler.z += 360.0f;
    hand->SetLocalEulerAngles(euler);
}

// Sets the z angle outright, rather than adding to it, and keeps x and y. Null is accepted, so
// callers can pass optional scene objects straight in.
void DayManager::Turn(engine::GameObject* object, float degrees) {
    if (!object) return;
    engine::Vector3 euler = object->transform()->localEulerAngles();
    euler.z = degrees;
    object->transform()->SetLocalEulerAngles(euler);
}

// An object under an inactive parent counts as hidden, and so does a null one; without a night
// canvas that test never stops the clock.
bool DayManager::IsShown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

void DayManager::Save() {
    SaveManager& save = SaveManager::instance();
    save.Write(kTimeKey, time);
    save.Write(kDayKey, day);
    save.Write(kNightKey, isNightEvent);
    // Belongs with the time written above: Load adds the seconds since this moment to that time,
    // so renewing only one of them would credit too much or too little.
    save.Write(kEndTimeKey, FormatDateTime(engine::Clock::NowTicks()));
    save.Write(kLoopKey, loopCount);
    save.Write(kBackDateKey, isBackDate);
}

// Each value that cannot be read keeps its new-game value, and each one
// outside its range is brought into it, with one log line each: a damaged
// value costs itself and nothing else.
void DayManager::Load() {
    SaveManager& save = SaveManager::instance();
    // The time key stands for the whole group; without it the day, night and back-date values are
    // not read either. The loop count below is read on its own.
    if (save.HasKey(kTimeKey)) {
        float savedTime = 0;
        int savedDay = 1;
        bool savedNight = false;
        bool savedBackDate = false;
        save.TryRead(kTimeKey, savedTime);
        save.TryRead(kDayKey, savedDay);
        save.TryRead(kNightKey, savedNight);
        save.TryRead(kBackDateKey, savedBackDate);

        day = InRange(kDayKey, savedDay, 1, DayMax());
        ShowDay(day);
        isNightEvent = savedNight;
        // A day never passes while the game is closed: the clock stops at the
        // day's end and the night starts at the next idle frame. A clock set
        // back moves the time of day back, but never below the day's start.
        const float start = InRange(kTimeKey, savedTime, 0.0f, baseDayTime);
        const float away = static_cast<float>(TimeAway());
        if (start + away < 0.0f) {
            engine::Debug::LogWarning("the clock went back " + Text(-away) +
                                      " s since the save; the day starts again from its morning");
        }
        // 7000 with 600 s away stops at 7200; 100 with the clock set back 300 s gives 0 and the
        // warning above. A smaller step back just lowers the time, without a log line.
        time = std::clamp(start + away, 0.0f, baseDayTime);
        isBackDate = savedBackDate;
    }
    int savedLoop = 0;
    if (save.TryRead(kLoopKey, savedLoop))
        loopCount = InRange(kLoopKey, savedLoop, 0, kLoopCountMax);
}

// The seconds since the saved end time; 0 when it cannot be read.
double DayManager::TimeAway() const {
    std::string endText;
    if (!SaveManager::instance().TryRead(kEndTimeKey, endText)) return 0;
    try {
        return TimeManager::instance().GetElapseSec(ParseDateTime(endText));
    } catch (const DataError& e) {
        engine::Debug::LogError(std::string(e.what()) + "; no time away is credited to the day");
        return 0;
    }
}

// At least 1, because InRange needs low <= high: a dayMax of 0 would otherwise ask for a day from
// 1 to 0.
int DayManager::DayMax() {
    return std::max(1, ConstantParam::instance().GetIntValue("dayMax"));
}

// Clamps a saved value and logs when that changed it: day 40 with a dayMax of 31 becomes 31. low
// must not exceed high.
template <typename T>
T DayManager::InRange(const char* key, T value, T low, T high) {
    // NaN compares false both ways and goes to low.
    const T kept = value >= low ? (value <= high ? value : high) : low;
    // NaN is logged as well, since low never equals it.
    if (kept != value) {
        engine::Debug::LogError("save value \"" + std::string(key) + "\" " + Text(value) +
                                " lies outside " + Text(low) + " to " + Text(high) + "; using " +
                                Text(kept));
    }
    return kept;
}

// %g drops the padding that to_string gives a float: 0.5 instead of 0.500000.
template <typename T>
std::string DayManager::Text(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    } else {
        return std::to_string(value);
    }
}

// The numbers keep their present values as defaults. The scene references are optional, so code
// that uses one has to allow for null.
void DayManager::ReadFields(engine::ComponentReader& reader) {
    debugSpeedRate = reader.Float("debugSpeedRate", debugSpeedRate);
    startNeedlePosition = reader.Float("startNeedlePosition", startNeedlePosition);
    endNeedlePosition = reader.Float("endNeedlePosition", endNeedlePosition);
    reader.Object("timeNeedle", engine::Need::Optional,
                  [this](engine::GameObject* o) { timeNeedle = o; });
    reader.Object("nowTimeImage", engine::Need::Optional,
                  [this](engine::GameObject* o) { nowTimeImage = o; });
    reader.Object("returnHomeImage", engine::Need::Optional,
                  [this](engine::GameObject* o) { returnHomeImage = o; });
    reader.Object("secNeedle", engine::Need::Optional,
                  [this](engine::GameObject* o) { secNeedle = o; });
    reader.Object("nightCanvas", engine::Need::Optional,
                  [this](engine::GameObject* o) { nightCanvas = o; });
    reader.Object("informationCanvasObj", engine::Need::Optional,
                  [this](engine::GameObject* o) { informationCanvasObj = o; });
    reader.Object("tutorialManagerObj", engine::Need::Optional,
                  [this](engine::GameObject* o) { tutorialManagerObj = o; });
    reader.ComponentOf<engine::Text>("dayText", engine::Need::Optional,
                                     [this](engine::Text* label) { dayText = label; });
    const std::vector<std::string> faces = reader.Strings("targetImage");
    // Faces beyond the second are ignored; with fewer, the remaining entries stay as they were.
    for (size_t i = 0; i < 2 && i < faces.size(); ++i) targetImage[i] = faces[i];
}

// Points the copy's references at the objects the clone map gives for them. A new Ref member needs
// a line here as well as in ReadFields.
void DayManager::OnCloned(const engine::CloneMap& map) {
    timeNeedle = map.Remap(timeNeedle);
    nowTimeImage = map.Remap(nowTimeImage);
    returnHomeImage = map.Remap(returnHomeImage);
    secNeedle = map.Remap(secNeedle);
    dayText = map.Remap(dayText);
    nightCanvas = map.Remap(nightCanvas);
    informationCanvasObj = map.Remap(informationCanvasObj);
    tutorialManagerObj = map.Remap(tutorialManagerObj);
}
