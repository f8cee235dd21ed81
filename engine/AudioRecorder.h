#pragma once
// The silent back end: notes every request with the channel it used and the
// time it came, and keeps the players' state, so that tests and the headless
// mode can check what would have been heard.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace engine {

class AudioRecorder : public Audio {
  public:
    enum class Action { Effect, Music, StopMusic, Ambience, StopAmbience };

    struct Entry {
        Action action;
        std::string clip;  // empty for the stops
        int channel;       // effect channel or music player; 0 for the ambience
        double time;       // seconds, from the recorder's clock
        bool operator==(const Entry&) const = default;
    };

    struct Player {
        std::string clip;
        bool loop = false;
        bool playing = false;
        float volume = 1.0f;
    };

    // The clock stamps the entries; by default the frames' unscaled seconds
    // (engine::Time), so that headless runs stamp the same times every run.
    explicit AudioRecorder(std::function<double()> clock = {});

    void PlayEffect(int channel, const std::string& clip) override;
    void SetMusic(int player, const std::string& clip, bool loop) override;
    void PlayMusic(int player) override;
    void StopMusic(int player) override;
    void SetMusicVolume(int player, float volume) override;
    // A recorded player plays until it is stopped: there is no clip length.
    bool IsMusicPlaying(int player) const override;
    void PlayAmbience(const std::string& clip) override;
    void StopAmbience() override;
    void SetGroupVolume(Group group, float volume) override;
    void SetGroupMuted(Group group, bool muted) override;

    const std::vector<Entry>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }
    const Player& player(int index) const;
    const std::string& ambience() const { return ambience_; }
    float groupVolume(Group group) const { return groups_[index(group)].volume; }
    bool groupMuted(Group group) const { return groups_[index(group)].muted; }

  private:
    struct GroupState {
        float volume = 1.0f;
        bool muted = false;
    };
    static std::size_t index(Group group) { return static_cast<std::size_t>(group); }
    void note(Action action, const std::string& clip, int channel);

    std::function<double()> clock_;
    std::vector<Entry> entries_;
    std::array<Player, kMusicPlayers> players_;
    std::string ambience_;
    std::array<GroupState, 3> groups_;
};

}  // namespace engine
