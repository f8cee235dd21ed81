#pragma once
// Measures how long the game was away. Every save stamps the wall clock;
// every load turns the gap since that stamp into whole seconds, which the day
// clock, the executors and the outing then credit.
//
// Two development settings scale time; release builds ignore both.

#include <cstdint>
#include <string>

#include "core/UniqueObject.h"

class TimeManager : public UniqueObject<TimeManager> {
  public:
    // What one second away counts as.
    enum class BackgroundTime {
        通常 = 1,
        バックグラウンドでの１秒を１分 = 60,
        バックグラウンドでの１秒を１時間 = 3600,
        バックグラウンドでの１秒を１日 = 86400,
    };
    // What one second of play counts as (the engine's time scale).
    enum class GameSpeed {
        通常 = 1,
        ゲーム中の１秒を5秒 = 5,
        ゲーム中の１秒を10秒 = 10,
        ゲーム中の１秒を30秒 = 30,
        ゲーム中の１秒を60秒 = 60,
        ゲーム中の１秒を90秒 = 90,
    };

    // Local time now, in ticks (100 ns since 0001-01-01 00:00 local time).
    std::int64_t GetNowTime() const;
    // Whole seconds from the stamp to now, truncated toward zero; negative
    // when the stamp lies ahead. Development builds scale by backgroundTime.
    double GetElapseSec(std::int64_t from) const;
    double GetSleepSec() const { return sleepSec; }

    void Save();
    // A stamp that is not an integer, or lies outside the clock's years,
    // is logged and credits no time away.
    void Load();

    // The store key of the stamp: the object's name + "time".
    std::string StampKey() const;

    double sleepSec = 0;
    BackgroundTime backgroundTime = BackgroundTime::通常;
    GameSpeed gameSpeed = GameSpeed::通常;

    std::unique_ptr<engine::Component> Clone() const override;
    void ReadFields(engine::ComponentReader& reader) override;

  protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;

  private:
    void ApplyGameSpeed() const;
    void RejectStamp(const std::string& why);
};
