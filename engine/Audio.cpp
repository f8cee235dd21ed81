/*
 * Owns the one back end and hands it out by reference, so a reference kept across Install dangles;
 * callers ask Current() afresh.
 */
#include "engine/Audio.h"

#include "engine/AudioRecorder.h"
#include "engine/Debug.h"

namespace engine {
namespace {

// Built on first use, so a request made before the first Install still reaches a recorder.
std::unique_ptr<Audio>& current() {
    static std::unique_ptr<Audio> audio = std::make_unique<AudioRecorder>();
    return audio;
}

}  // namespace

Audio& Audio::Current() {
    return *current();
}

void Audio::Install(std::unique_ptr<Audio> audio) {
    current() = audio ? std::move(audio) : std::make_unique<AudioRecorder>();
}

bool Audio::IsEffectChannel(int channel) {
    if (channel >= 0 && channel < kEffectChannels) return true;
    Debug::LogError("Audio: no effect channel " + std::to_string(channel));
    return false;
}

bool Audio::IsMusicPlayer(int player) {
    if (player >= 0 && player < kMusicPlayers) return true;
    Debug::LogError("Audio: no music player " + std::to_string(player));
    return false;
}

}  // namespace engine
