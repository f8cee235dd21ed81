#pragma once
// Sound output as the game sees it: eight effect channels (the game takes them
// in turn), two music players (two, so that one piece can fade into another)
// and one ambience loop. A clip is asked for by name; the back end finds it.
//
// Two back ends: AudioMixer plays through SDL_mixer, AudioRecorder only notes
// what was asked (the headless mode and the tests). The recorder is installed
// until the window back end installs the mixer.

#include <memory>
#include <string>

namespace engine {

class Audio {
  public:
    static constexpr int kEffectChannels = 8;
    static constexpr int kMusicPlayers = 2;

    enum class Group { Effects, Music, Ambience };

    virtual ~Audio() = default;

    // Plays the clip once on an effect channel (0-7), cutting what it played.
    virtual void PlayEffect(int channel, const std::string& clip) = 0;

    // A music player holds a clip and a loop flag; SetMusic stops what it
    // played and loads the new clip without starting it, PlayMusic starts the
    // held clip from its beginning.
    virtual void SetMusic(int player, const std::string& clip, bool loop) = 0;
    virtual void PlayMusic(int player) = 0;
    virtual void StopMusic(int player) = 0;
    // 0 to 1, applied on top of the music group's volume.
    virtual void SetMusicVolume(int player, float volume) = 0;
    virtual bool IsMusicPlaying(int player) const = 0;

    virtual void PlayAmbience(const std::string& clip) = 0;
    virtual void StopAmbience() = 0;

    // Volume (0 to 1) and mute switch of a whole group.
    virtual void SetGroupVolume(Group group, float volume) = 0;
    virtual void SetGroupMuted(Group group, bool muted) = 0;

    // The back end the game plays through.
    static Audio& Current();
    // Replaces the current back end; null puts a fresh recorder back.
    static void Install(std::unique_ptr<Audio> audio);

  protected:
    // A channel or player number out of range is a caller's fault: it is
    // logged and the request dropped.
    static bool IsEffectChannel(int channel);
    static bool IsMusicPlayer(int player);
};

}  // namespace engine
