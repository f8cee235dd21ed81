#pragma once
// The audible back end on SDL_mixer. Every sound is a decoded chunk on its own
// mixer channel: 0-7 the effects, 8-9 the music players, 10 the ambience. Two
// music players could not both be SDL_mixer's single music stream.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/Audio.h"

struct Mix_Chunk;

namespace engine {

class AudioMixer : public Audio {
  public:
    // Opens the audio device; null (and the reason logged) when there is none.
    // Clips are read from <folder>/<name>.ogg or <folder>/<name>.wav.
    static std::unique_ptr<AudioMixer> Open(const std::filesystem::path& folder);
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void PlayEffect(int channel, const std::string& clip) override;
    void SetMusic(int player, const std::string& clip, bool loop) override;
    void PlayMusic(int player) override;
    void StopMusic(int player) override;
    void SetMusicVolume(int player, float volume) override;
    bool IsMusicPlaying(int player) const override;
    void PlayAmbience(const std::string& clip) override;
    void StopAmbience() override;
    void SetGroupVolume(Group group, float volume) override;
    void SetGroupMuted(Group group, bool muted) override;

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;
    struct MusicPlayer {
        Mix_Chunk* chunk = nullptr;
        bool loop = false;
        float volume = 1.0f;
    };
    struct GroupState {
        float volume = 1.0f;
        bool muted = false;
    };

    explicit AudioMixer(std::filesystem::path folder);
    Mix_Chunk* clip(const std::string& name);
    Chunk load(const std::string& name) const;
    void applyVolumes();
    float groupGain(Group group) const;

    std::filesystem::path folder_;
    std::unordered_map<std::string, Chunk> clips_;
    std::unordered_set<std::string> missing_;
    std::array<MusicPlayer, kMusicPlayers> music_;
    std::array<GroupState, 3> groups_;
};

}  // namespace engine
