/*
 * Keeps a log of requests in call order beside the current state of players, ambience and groups.
 * Loading a clip and changing volumes or mutes update only the state; starts and effective stops
 * also go through note(), which stamps them with the clock.
 */
#include "engine/AudioRecorder.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

// An empty function would throw when note() calls it, so it is replaced here.
AudioRecorder::AudioRecorder(std::function<double()> clock)
    : clock_(clock ? std::move(clock) : [] { return Time::unscaledTime(); }) {}

void AudioRecorder::note(Action action, const std::string& clip, int channel) {
    entries_.push_back(Entry{action, clip, channel, clock_()});
}

void AudioRecorder::PlayEffect(int channel, const std::string& clip) {
    if (IsEffectChannel(channel)) note(Action::Effect, clip, channel);
}

void AudioRecorder::SetMusic(int player, const std::string& clip, bool loop) {
    if (!IsMusicPlayer(player)) return;
    players_[player].clip = clip;
    players_[player].loop = loop;
    // Loading silences the player without adding a StopMusic entry.
    players_[player].playing = false;
}

void AudioRecorder::PlayMusic(int player) {
    // Starting a player that is already playing is noted again, as a restart.
    if (!IsMusicPlayer(player) || players_[player].clip.empty()) return;
    players_[player].playing = true;
    note(Action::Music, players_[player].clip, player);
}

void AudioRecorder::StopMusic(int player) {
    // Stopping a silent player adds no entry, so each logged stop ended something.
    if (!IsMusicPlayer(player) || !players_[player].playing) return;
    players_[player].playing = false;
    note(Action::StopMusic, "", player);
}

void AudioRecorder::SetMusicVolume(int player, float volume) {
    if (IsMusicPlayer(player)) players_[player].volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioRecorder::IsMusicPlaying(int player) const {
    return player >= 0 && player < kMusicPlayers && players_[player].playing;
}

const AudioRecorder::Player& AudioRecorder::player(int index) const {
    // Static, so the reference returned for a bad index stays valid.
    static const Player none;
    return index >= 0 && index < kMusicPlayers ? players_[index] : none;
}

void AudioRecorder::PlayAmbience(const std::string& clip) {
    ambience_ = clip;
    note(Action::Ambience, clip, 0);
}

void AudioRecorder::StopAmbience() {
    // An empty name means no ambience is playing.
    if (ambience_.empty()) return;
    ambience_.clear();
    note(Action::StopAmbience, "", 0);
}

void AudioRecorder::SetGroupVolume(Group group, float volume) {
    groups_[index(group)].volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioRecorder::SetGroupMuted(Group group, bool muted) {
    groups_[index(group)].muted = muted;
}

}  // namespace engine
