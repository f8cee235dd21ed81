/*
 * Turns requests by clip name into SDL_mixer playback on fixed channels. A name goes through
 * clip(), which loads the file on first use and keeps the chunk until the mixer is destroyed, so
 * the raw pointers held by the music players stay valid. The volume setters store clamped values,
 * and applyVolumes then pushes the resulting gains to the channels. An object exists only after
 * Open has the device running, and its destructor closes what Open opened.
 */
#include "engine/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/Debug.h"

namespace engine {
namespace {

constexpr int kFirstMusicChannel = Audio::kEffectChannels;
constexpr int kAmbienceChannel = kFirstMusicChannel + Audio::kMusicPlayers;
constexpr int kChannelCount = kAmbienceChannel + 1;

// Clip names come from the game's tables; one that could leave the sound
// folder is refused rather than opened.
bool isPlainName(const std::string& name) {
    // Refuses "a/b", "a\b", ".." and the empty name; a dot further in, as in "a.b", is accepted.
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name[0] != '.';
}

// Truncates to SDL_mixer's 0-128 scale: a gain of 0.5 gives 64. Gains outside 0 to 1 are clamped
// first.
int mixVolume(float gain) {
    return static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

void AudioMixer::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

namespace {

// Whether a sound device or server may answer. Without any, SDL's probe of
// every driver only delays the start, to fail in the end.
bool soundMayBeThere() {
    // An explicitly chosen driver or server counts as present, since it may leave no trace among
    // the local paths below.
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER")) return true;
    std::error_code error;
    std::vector<std::filesystem::path> places{"/dev/snd", "/dev/dsp", "/run/pulse/native"};
    if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR")) {
        places.emplace_back(std::filesystem::path(runtime) / "pulse" / "native");
        places.emplace_back(std::filesystem::path(runtime) / "pipewire-0");
    }
    // The error_code overload makes a path that cannot be examined count as absent instead of
    // throwing.
    for (const auto& place : places)
        if (std::filesystem::exists(place, error)) return true;
    return false;
}

}  // namespace

std::unique_ptr<AudioMixer> AudioMixer::Open(const std::filesystem::path& folder) {
    if (!soundMayBeThere()) {
        Debug::LogWarning("Audio: no sound device (no sound card and no sound server)");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() + ")");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("Audio: cannot open the sound device (") + Mix_GetError() +
                          ")");
        // No object exists yet whose destructor would clean up, so the failed start is undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // 8 effects, 2 music players and 1 ambience make 11 channels; SDL_mixer starts with 8, which
    // would leave music and ambience without one.
    Mix_AllocateChannels(kChannelCount);
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<AudioMixer>(new AudioMixer(folder));
}

AudioMixer::AudioMixer(std::filesystem::path folder) : folder_(std::move(folder)) {}

AudioMixer::~AudioMixer() {
    // The order matters: playback stops before the chunks are freed, and they are freed while the
    // mixer is still open. Left to member destruction, clips_ would be freed only after
    // Mix_CloseAudio.
    Mix_HaltChannel(-1);
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioMixer::Chunk AudioMixer::load(const std::string& name) const {
    // The .ogg wins when both files exist, and one that cannot be read ends the search without
    // trying the .wav.
    for (const char* extension : {".ogg", ".wav"}) {
        auto path = folder_ / (name + extension);
        if (std::filesystem::exists(path)) {
            Chunk chunk(Mix_LoadWAV(path.c_str()));
            if (!chunk)
                Debug::LogError("Audio: cannot read " + path.string() + ": " + Mix_GetError());
            return chunk;
        }
    }
    Debug::LogError("Audio: no sound \"" + name + "\" in " + folder_.string());
    return nullptr;
}

// A clip that failed once is not looked for again, so its error shows once.
Mix_Chunk* AudioMixer::clip(const std::string& name) {
    if (auto found = clips_.find(name); found != clips_.end()) return found->second.get();
    if (missing_.count(name)) return nullptr;
    if (!isPlainName(name)) {
        Debug::LogError("Audio: refused sound name \"" + name + "\"");
        missing_.insert(name);
        return nullptr;
    }
    Chunk chunk = load(name);
    if (!chunk) {
        missing_.insert(name);
        return nullptr;
    }
    // The map owns the chunk. A rehash moves no chunk, so pointers handed out earlier stay good.
    return clips_.emplace(name, std::move(chunk)).first->second.get();
}

void AudioMixer::PlayEffect(int channel, const std::string& name) {
    if (!IsEffectChannel(channel)) return;
    if (Mix_Chunk* chunk = clip(name)) Mix_PlayChannel(channel, chunk, 0);
}

void AudioMixer::SetMusic(int player, const std::string& name, bool loop) {
    if (!IsMusicPlayer(player)) return;
    // Halted first, so the old clip cannot play on under the new settings. If the new clip fails
    // to load, the player holds null and PlayMusic does nothing; its volume is kept either way.
    Mix_HaltChannel(kFirstMusicChannel + player);
    music_[player].chunk = clip(name);
    music_[player].loop = loop;
}

void AudioMixer::PlayMusic(int player) {
    if (!IsMusicPlayer(player) || !music_[player].chunk) return;
    // A loop count of -1 repeats until halted, 0 plays once.
    Mix_PlayChannel(kFirstMusicChannel + player, music_[player].chunk,
                    music_[player].loop ? -1 : 0);
}

void AudioMixer::StopMusic(int player) {
    if (IsMusicPlayer(player)) Mix_HaltChannel(kFirstMusicChannel + player);
}

void AudioMixer::SetMusicVolume(int player, float volume) {
    if (!IsMusicPlayer(player)) return;
    music_[player].volume = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

bool AudioMixer::IsMusicPlaying(int player) const {
    // Checks the range itself rather than through IsMusicPlayer, so a query with a bad number
    // returns false without logging.
    return player >= 0 && player < kMusicPlayers && Mix_Playing(kFirstMusicChannel + player) != 0;
}

void AudioMixer::PlayAmbience(const std::string& name) {
    // A clip that cannot be loaded leaves the current ambience playing.
    if (Mix_Chunk* chunk = clip(name)) Mix_PlayChannel(kAmbienceChannel, chunk, -1);
}

void AudioMixer::StopAmbience() {
    Mix_HaltChannel(kAmbienceChannel);
}

void AudioMixer::SetGroupVolume(Group group, float volume) {
    groups_[static_cast<std::size_t>(group)].volume = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

void AudioMixer::SetGroupMuted(Group group, bool muted) {
    groups_[static_cast<std::size_t>(group)].muted = muted;
    applyVolumes();
}

float AudioMixer::groupGain(Group group) const {
    const GroupState& state = groups_[static_cast<std::size_t>(group)];
    // Muting leaves the stored volume alone, so unmuting brings back the old level.
    return state.muted ? 0.0f : state.volume;
}

void AudioMixer::applyVolumes() {
    for (int channel = 0; channel < kEffectChannels; ++channel)
        Mix_Volume(channel, mixVolume(groupGain(Group::Effects)));
    // Group and player volumes multiply: 0.5 and 0.5 give 0.25, a mixer volume of 32.
    for (int player = 0; player < kMusicPlayers; ++player)
        Mix_Volume(kFirstMusicChannel + player,
                   mixVolume(groupGain(Group::Music) * music_[player].volume));
    Mix_Volume(kAmbienceChannel, mixVolume(groupGain(Group::Ambience)));
}

}  // namespace engine
