#pragma once
// One timer for everything that happens every so many minutes and must also
// happen, the right number of times, for the minutes the game was closed: a
// new visitor, the grandchild's return, the clock button's wait.
//
// An executor fires every execSpan seconds within a period of durationTime.
// A looping executor starts a new period when one ends; a non-looping one
// stops and fires execFinish. Its progress is saved under keys formed from
// its object's name, and a load catches up on the spans that passed away.
// What it fires is bound in the scene: exec (live), execFromLoad (caught up
// at a load) and execFinish.

#include <functional>
#include <string>
#include <vector>

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Event.h"

class ExecManager : public engine::Cloneable<ExecManager, engine::Component> {
  public:
    struct TIME {
        float Day = 0;
        float Hour = 0;
        float Min = 0;
        float Sec = 0;
        // In single precision, summed as the stored parts always were.
        float Length() const;
    };

    struct Param {
        float execSpan = 0;
        bool isActive = false;
        float time = 0;
        TIME durationTime;
        TIME activateTime;
        float totalTime = 0;
        float elapsedTime = 0;
        float duration = 0;
        bool isLoop = false;
    };

    engine::Event exec;
    engine::Event execFromLoad;
    engine::Event execFinish;
    std::vector<Param> paramList{Param{}};
    Param nowParam;
    bool isInitialized = false;

    void InitParam(int size);
    void SetParam(int id, TIME duration, TIME activate, bool loop);
    void Init(int id, bool isActive);
    void SetActive(bool isActive);
    float GetNowTime() const { return nowParam.time; }
    float GetStartDuration() const { return nowParam.durationTime.Length(); }
    // The span becomes the preset span times rate; calls never compound.
    void ChangeExecSpan(float rate);
    void Finish();

    void Save() const;
    // A saved record that cannot be read or could not come from play (a
    // span of 0 or below, times outside the period) is logged and left
    // out: the executor runs from its scene preset.
    void Load();

    // The most firings one step (a frame or a catch-up) can make that still
    // change anything: the visitor spawner cannot place more visitors than
    // there are points. Unset, a step fires at most kMaxFiringsAtOnce times.
    std::function<long long()> firingLimit;
    static constexpr long long kMaxFiringsAtOnce = 100'000;

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void Update() override;

  private:
    enum class Mode { Live, CatchUp };

    void Fire(Mode mode);
    long long Firings(long long spans) const;
    Param ReadSaved() const;
    static std::string Fault(const Param& p);
    void KeepPreset(const std::string& why);
    Param& Preset(int id);
    std::string Key(const char* field) const;

    bool reportedUnusable_ = false;
};
