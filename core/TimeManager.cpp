/*
 * Stamps the clock into the player preferences on Save and turns the gap since that stamp into
 * sleepSec on Load. A stamp that cannot be read or lies outside the clock's range goes through
 * RejectStamp, which credits nothing. Separately, development builds set the engine's time scale
 * from gameSpeed at awake, start and every update.
 */
#include "core/TimeManager.h"

#include <initializer_list>

#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "engine/Clock.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

std::int64_t TimeManager::GetNowTime() const {
    return engine::Clock::NowTicks();
}

double TimeManager::GetElapseSec(std::int64_t from) const {
    // Integer division truncates toward zero, as the seconds must.
    double seconds = static_cast<double>((GetNowTime() - from) / engine::Clock::kTicksPerSecond);
    // Scaled after the fraction is cut: 2.5 seconds away count as 2, and with a factor of 60 as
    // 120, not 150.
    if (engine::Debug::isDebugBuild()) seconds *= static_cast<int>(backgroundTime);
    return seconds;
}

std::string TimeManager::StampKey() const {
    // Renaming the object changes the key, so a stamp saved under the old name is no longer found.
    return gameObject()->name() + "time";
}

void TimeManager::Save() {
    engine::PlayerPrefs::SetString(StampKey(), std::to_string(GetNowTime()));
}

void TimeManager::Load() {
    const std::string key = StampKey();
    // Without a stamp, as before the first save, sleepSec keeps its value.
    if (!engine::PlayerPrefs::HasKey(key)) return;

    std::int64_t stamp = 0;
    try {
        stamp = SaveManager::LongAt(engine::PlayerPrefs::Store(), key);
    } catch (const SaveDataError& e) {
        RejectStamp(e.what());
        return;
    }
    // A stamp the clock cannot hold would overflow the difference below.
    if (stamp < 0 || stamp > engine::Clock::kMaxTicks) {
        RejectStamp("saved time stamp \"" + key +
                    "\" lies outside the years 1 to 9999: " + std::to_string(stamp));
        return;
    }
    // Compared in single precision, as the stamp's seconds always were.
    const float elapsed = static_cast<float>(GetElapseSec(stamp));
    // A stamp ahead of the clock, as after the clock is set back, gives a negative gap and counts
    // as 0.
    sleepSec = static_cast<double>(elapsed > 0.0f ? elapsed : 0.0f);
}

// The time away is lost, nothing else: the next save writes a sound stamp.
void TimeManager::RejectStamp(const std::string& why) {
    sleepSec = 0;
    engine::Debug::LogError(why + "; no time away is credited");
}

void TimeManager::OnAwake() {
    ApplyGameSpeed();
}
void TimeManager::Start() {
    ApplyGameSpeed();
}
void TimeManager::Update() {
    // Repeated every frame, so a changed gameSpeed takes effect at the next update, and in
    // development builds a time scale set elsewhere is overwritten.
    ApplyGameSpeed();
}

void TimeManager::ApplyGameSpeed() const {
    // Release builds leave the time scale alone.
    if (engine::Debug::isDebugBuild()) engine::Time::SetTimeScale(static_cast<float>(gameSpeed));
}

std::unique_ptr<engine::Component> TimeManager::Clone() const {
    return std::make_unique<TimeManager>(*this);
}

namespace {

template <class Enum>
Enum ReadSetting(engine::ComponentReader& reader, const char* key,
                 std::initializer_list<int> allowed) {
    // A missing key reads as 1, the unscaled setting, whatever the field held before.
    const int value = reader.Int(key, 1);
    for (int a : allowed) {
        if (a == value) return static_cast<Enum>(value);
    }
    reader.Error(std::string(key) + " " + std::to_string(value) + " is not a setting; using 1");
    return static_cast<Enum>(1);
}

}  // namespace

void TimeManager::ReadFields(engine::ComponentReader& reader) {
    // The lists repeat the values of the enumerations; a new enumerator must be added here too, or
    // it is reported and read as 1.
    backgroundTime = ReadSetting<BackgroundTime>(reader, "backgroundTime", {1, 60, 3600, 86400});
    gameSpeed = ReadSetting<GameSpeed>(reader, "gameSpeed", {1, 5, 10, 30, 60, 90});
}
