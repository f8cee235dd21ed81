#include "core/ExecManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/DataError.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

namespace {

// Whole spans in the seconds, as a count that cannot overflow.
long long Spans(float seconds, float span) {
    const double spans = std::floor(static_cast<double>(seconds) / static_cast<double>(span));
    return static_cast<long long>(std::clamp(spans, -1e15, 1e15));
}

}  // namespace

float ExecManager::TIME::Length() const {
    return Sec + Min * 60.0f + Hour * 60.0f * 60.0f + Day * 60.0f * 60.0f * 24.0f;
}

void ExecManager::InitParam(int size) {
    paramList.assign(static_cast<size_t>(std::max(size, 0)), Param{});
}

void ExecManager::SetParam(int id, TIME duration, TIME activate, bool loop) {
    Param& preset = Preset(id);
    preset.durationTime = duration;
    preset.activateTime = activate;
    preset.isLoop = loop;
}

void ExecManager::Init(int id, bool isActive) {
    isInitialized = true;
    nowParam = Preset(id);
    nowParam.time = 0;
    nowParam.isActive = isActive;
    nowParam.execSpan = nowParam.activateTime.Length();
    nowParam.totalTime = nowParam.duration = nowParam.durationTime.Length();
}

void ExecManager::SetActive(bool isActive) {
    if (isInitialized) nowParam.isActive = isActive;
}

void ExecManager::ChangeExecSpan(float rate) {
    nowParam.execSpan = nowParam.activateTime.Length() * rate;
}

void ExecManager::Finish() {
    if (nowParam.isLoop) {
        nowParam.totalTime = nowParam.durationTime.Length();
        return;
    }
    nowParam.isActive = false;
    execFinish.Invoke();
}

void ExecManager::Update() {
    if (!isInitialized || !nowParam.isActive) return;
    const float dt = engine::Time::deltaTime();
    nowParam.time += dt;
    nowParam.elapsedTime = std::min(nowParam.elapsedTime + dt, nowParam.durationTime.Length());
    Fire(Mode::Live);
}

void ExecManager::Fire(Mode mode) {
    Param& p = nowParam;
    if (mode == Mode::Live && !p.isLoop && p.elapsedTime >= p.duration) {
        Finish();
        return;
    }
    // A span of zero would fire without end; saved data can hold one.
    if (!(p.execSpan > 0.0f) || !std::isfinite(p.time) || !std::isfinite(p.totalTime)) {
        if (!reportedUnusable_) {
            engine::Debug::LogError("ExecManager " + gameObject()->name() +
                                    ": span or times are not usable; nothing fires");
            reportedUnusable_ = true;
        }
        return;
    }
    if (p.time < p.execSpan) return;

    const long long a = Spans(p.time, p.execSpan);
    const long long b = Spans(p.totalTime, p.execSpan);
    const long long n = p.isLoop ? a : std::min(a, b);
    // In double precision: after a long time away the spans' product is far
    // beyond what a float holds exactly, and the rest must stay in 0 .. span.
    const double used = static_cast<double>(p.execSpan) * static_cast<double>(n);
    p.time = static_cast<float>(static_cast<double>(p.time) - used);
    p.totalTime = static_cast<float>(static_cast<double>(p.totalTime) - used);

    if (n > 0) {
        const engine::Event& fired = mode == Mode::Live ? exec : execFromLoad;
        for (long long i = 0, count = Firings(n); i < count; ++i) fired.Invoke();
    } else if (p.totalTime < p.execSpan) {
        // The rest of the period is shorter than a span: it is dropped.
        p.totalTime -= p.execSpan;
    }
    if (p.totalTime <= 0.0f) Finish();
}

// One step fires only as often as can still change anything: a return after
// decades costs what one after a day does, and a damaged span of a hair's
// breadth cannot stall a frame.
long long ExecManager::Firings(long long spans) const {
    long long bound = kMaxFiringsAtOnce;
    if (firingLimit) bound = std::min(bound, std::max(0LL, firingLimit()));
    if (spans > bound && !firingLimit) {
        engine::Debug::LogWarning("ExecManager " + gameObject()->name() + ": " +
                                  std::to_string(spans) + " spans due at once; only " +
                                  std::to_string(bound) + " are fired");
    }
    return std::min(spans, bound);
}

ExecManager::Param& ExecManager::Preset(int id) {
    if (id < 0 || id >= static_cast<int>(paramList.size())) {
        throw DataError("ExecManager " + gameObject()->name() + ": no preset " +
                        std::to_string(id));
    }
    return paramList[static_cast<size_t>(id)];
}

std::string ExecManager::Key(const char* field) const {
    return gameObject()->name() + field;
}

void ExecManager::Save() const {
    using engine::PlayerPrefs;
    const Param& p = nowParam;
    PlayerPrefs::SetFloat(Key("execSpan"), p.execSpan);
    PlayerPrefs::SetString(Key("isActive"), SaveManager::BoolText(p.isActive));
    PlayerPrefs::SetFloat(Key("time"), p.time);
    PlayerPrefs::SetFloat(Key("durationTime.Day"), p.durationTime.Day);
    PlayerPrefs::SetFloat(Key("durationTime.Hour"), p.durationTime.Hour);
    PlayerPrefs::SetFloat(Key("durationTime.Min"), p.durationTime.Min);
    PlayerPrefs::SetFloat(Key("durationTime.Sec"), p.durationTime.Sec);
    PlayerPrefs::SetFloat(Key("activateTime.Day"), p.activateTime.Day);
    PlayerPrefs::SetFloat(Key("activateTime.Hour"), p.activateTime.Hour);
    PlayerPrefs::SetFloat(Key("activateTime.Min"), p.activateTime.Min);
    PlayerPrefs::SetFloat(Key("activateTime.Sec"), p.activateTime.Sec);
    PlayerPrefs::SetFloat(Key("totalTime"), p.totalTime);
    PlayerPrefs::SetFloat(Key("elapsedTime"), p.elapsedTime);
    PlayerPrefs::SetFloat(Key("duration"), p.duration);
    PlayerPrefs::SetString(Key("isLoop"), SaveManager::BoolText(p.isLoop));
}

void ExecManager::Load() {
    using engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(Key("execSpan"))) return;

    Param p;
    try {
        p = ReadSaved();
    } catch (const SaveDataError& e) {
        return KeepPreset(e.what());
    }
    if (const std::string fault = Fault(p); !fault.empty()) return KeepPreset(fault);
    // Only a whole, sound record replaces the running state.
    nowParam = p;
    isInitialized = true;

    const float slept = static_cast<float>(TimeManager::instance().GetSleepSec());
    nowParam.time += slept;
    nowParam.elapsedTime = std::min(nowParam.elapsedTime + slept, nowParam.durationTime.Length());
    if (nowParam.isActive) Fire(Mode::CatchUp);
}

ExecManager::Param ExecManager::ReadSaved() const {
    const engine::KeyValueStore& store = engine::PlayerPrefs::Store();
    const auto number = [&](const char* field) { return SaveManager::FloatAt(store, Key(field)); };
    const auto flag = [&](const char* field) { return SaveManager::BoolAt(store, Key(field)); };
    Param p;
    p.execSpan = number("execSpan");
    p.isActive = flag("isActive");
    p.time = number("time");
    p.durationTime = {number("durationTime.Day"), number("durationTime.Hour"),
                      number("durationTime.Min"), number("durationTime.Sec")};
    p.activateTime = {number("activateTime.Day"), number("activateTime.Hour"),
                      number("activateTime.Min"), number("activateTime.Sec")};
    p.totalTime = number("totalTime");
    p.elapsedTime = number("elapsedTime");
    p.duration = number("duration");
    p.isLoop = flag("isLoop");
    return p;
}

// What makes a saved record unusable, or nothing. A span of zero or below
// would never fire again (or fire without end), and times beyond the period
// or below zero cannot come from play.
std::string ExecManager::Fault(const Param& p) {
    const auto bad = [](float value) { return !std::isfinite(value) || value < 0.0f; };
    for (const TIME& t : {p.durationTime, p.activateTime}) {
        if (bad(t.Day) || bad(t.Hour) || bad(t.Min) || bad(t.Sec) || bad(t.Length())) {
            return "a duration or span part is negative or not a number";
        }
    }
    // A never started executor saves a span of 0 and rests.
    if (p.isActive && !(p.execSpan > 0.0f)) return "the span is not above 0";
    if (!std::isfinite(p.execSpan)) return "the span is not a number";
    const float period = p.durationTime.Length();
    if (bad(p.time)) return "the gathered time is negative or not a number";
    if (bad(p.elapsedTime) || p.elapsedTime > period) return "the run time lies outside its period";
    if (bad(p.duration) || p.duration > period) return "the duration lies outside its period";
    if (!std::isfinite(p.totalTime) || p.totalTime > period) {
        return "the time left lies outside its period";
    }
    return "";
}

// The executor stays as its scene made it: not started, or as its owner
// started it from its preset, and the next save writes a sound record.
void ExecManager::KeepPreset(const std::string& why) {
    engine::Debug::LogError("ExecManager " + gameObject()->name() +
                            ": the saved state is damaged (" + why +
                            "); it runs from its scene preset");
}

namespace {

ExecManager::TIME ReadTime(const nlohmann::json& json) {
    ExecManager::TIME t;
    if (!json.is_object()) return t;
    t.Day = json.value("Day", 0.0f);
    t.Hour = json.value("Hour", 0.0f);
    t.Min = json.value("Min", 0.0f);
    t.Sec = json.value("Sec", 0.0f);
    return t;
}

}  // namespace

void ExecManager::ReadFields(engine::ComponentReader& reader) {
    const nlohmann::json& presets = reader.Raw("paramList");
    if (presets.is_array()) {
        paramList.clear();
        for (const nlohmann::json& entry : presets) {
            Param p;
            try {
                p.durationTime = ReadTime(entry.value("durationTime", nlohmann::json()));
                p.activateTime = ReadTime(entry.value("activateTime", nlohmann::json()));
                p.isLoop = entry.value("isLoop", false);
                p.isActive = entry.value("isActive", false);
                p.elapsedTime = entry.value("elapsedTime", 0.0f);
            } catch (const nlohmann::json::exception& e) {
                reader.Error(std::string("paramList: ") + e.what());
            }
            paramList.push_back(p);
        }
    }
    reader.Calls("exec", exec);
    reader.Calls("execFromLoad", execFromLoad);
    reader.Calls("execFinish", execFinish);
}

void ExecManager::OnCloned(const engine::CloneMap& map) {
    // The bound belongs to the owner of the original.
    firingLimit = nullptr;
    exec.OnCloned(map);
    execFromLoad.OnCloned(map);
    execFinish.OnCloned(map);
}
