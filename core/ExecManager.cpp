#include "core/ExecManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/DataError.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

namespace {

// Whole spans in the seconds, as a count that cannot overflow.
long long Spans(float seconds, float span) {
    const double spans = std::floor(static_cast<double>(seconds / span));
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
    p.time -= p.execSpan * static_cast<float>(n);
    p.totalTime -= p.execSpan * static_cast<float>(n);

    if (n > 0) {
        const engine::Event& fired = mode == Mode::Live ? exec : execFromLoad;
        for (long long i = 0; i < n; ++i) fired.Invoke();
    } else if (p.totalTime < p.execSpan) {
        // The rest of the period is shorter than a span: it is dropped.
        p.totalTime -= p.execSpan;
    }
    if (p.totalTime <= 0.0f) Finish();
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
    p.execSpan = PlayerPrefs::GetFloat(Key("execSpan"));
    p.isActive = ReadBool("isActive");
    p.time = PlayerPrefs::GetFloat(Key("time"));
    p.durationTime = {PlayerPrefs::GetFloat(Key("durationTime.Day")),
                      PlayerPrefs::GetFloat(Key("durationTime.Hour")),
                      PlayerPrefs::GetFloat(Key("durationTime.Min")),
                      PlayerPrefs::GetFloat(Key("durationTime.Sec"))};
    p.activateTime = {PlayerPrefs::GetFloat(Key("activateTime.Day")),
                      PlayerPrefs::GetFloat(Key("activateTime.Hour")),
                      PlayerPrefs::GetFloat(Key("activateTime.Min")),
                      PlayerPrefs::GetFloat(Key("activateTime.Sec"))};
    p.totalTime = PlayerPrefs::GetFloat(Key("totalTime"));
    p.elapsedTime = PlayerPrefs::GetFloat(Key("elapsedTime"));
    p.duration = PlayerPrefs::GetFloat(Key("duration"));
    p.isLoop = ReadBool("isLoop");
    // Only a whole, readable record replaces the running state.
    nowParam = p;
    isInitialized = true;

    const float slept = static_cast<float>(TimeManager::instance().GetSleepSec());
    nowParam.time += slept;
    nowParam.elapsedTime = std::min(nowParam.elapsedTime + slept, nowParam.durationTime.Length());
    if (nowParam.isActive) Fire(Mode::CatchUp);
}

bool ExecManager::ReadBool(const char* field) const {
    const std::string key = Key(field);
    return SaveManager::ParseBoolText(key, engine::PlayerPrefs::GetString(key));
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
    exec.OnCloned(map);
    execFromLoad.OnCloned(map);
    execFinish.OnCloned(map);
}
