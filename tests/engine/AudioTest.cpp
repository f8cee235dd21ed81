/*
 * Checks two implementations of the same audio calls: a recorder that only notes what would be
 * heard, and a mixer that loads real files through SDL. The recorder tests read its entries and
 * set the time by hand, except for one that uses the runtime's frames. The mixer tests write a
 * short silent file and use SDL's dummy driver, so they run without a sound card. ErrorLog gathers
 * error lines so that refused calls can be counted.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Audio.h"
#include "engine/AudioMixer.h"
#include "engine/AudioRecorder.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

using Action = AudioRecorder::Action;
using Entry = AudioRecorder::Entry;

// Gathers error lines for as long as it lives. The listener holds a pointer to this object, so the
// destructor must remove it, and the object must stay where it was created.
struct ErrorLog {
    ErrorLog() {
        id = Debug::AddListener([this](LogType type, const std::string& line) {
            if (type == LogType::Error) lines.push_back(line);
        });
    }
    ~ErrorLog() { Debug::RemoveListener(id); }
    int id;
    std::vector<std::string> lines;
};

class AudioRecorderTest : public ::testing::Test {
  protected:
    double now = 0.0;
    // The recorder asks this function for the time whenever it notes something, so a test moves
    // time by assigning now.
    AudioRecorder audio{[this] { return now; }};
};

TEST_F(AudioRecorderTest, NotesEffectsWithTheirChannelAndTime) {
    audio.PlayEffect(0, "MONEY");
    now = 1.5;
    audio.PlayEffect(7, "BELL");
    // An entry holds the action, the clip, the channel and the time in seconds.
    EXPECT_EQ(audio.entries(), (std::vector<Entry>{{Action::Effect, "MONEY", 0, 0.0},
                                                   {Action::Effect, "BELL", 7, 1.5}}));
}

TEST_F(AudioRecorderTest, SettingMusicHoldsTheClipUntilPlayed) {
    // Choosing a clip is not noted; the entry appears when PlayMusic starts it.
    audio.SetMusic(1, "BGM1", true);
    EXPECT_FALSE(audio.IsMusicPlaying(1));
    EXPECT_TRUE(audio.entries().empty());

    audio.PlayMusic(1);
    EXPECT_TRUE(audio.IsMusicPlaying(1));
    EXPECT_TRUE(audio.player(1).loop);
    audio.StopMusic(1);
    audio.StopMusic(1);  // stopping a stopped player is not noted again
    EXPECT_FALSE(audio.IsMusicPlaying(1));
    // The stop entry carries no clip name, only the player's number.
    EXPECT_EQ(audio.entries(), (std::vector<Entry>{{Action::Music, "BGM1", 1, 0.0},
                                                   {Action::StopMusic, "", 1, 0.0}}));
}

TEST_F(AudioRecorderTest, PlayingAnEmptyPlayerDoesNothing) {
    // No clip has been set on this player, so there is nothing to start or note.
    audio.PlayMusic(0);
    EXPECT_FALSE(audio.IsMusicPlaying(0));
    EXPECT_TRUE(audio.entries().empty());
}

TEST_F(AudioRecorderTest, ChannelsOutOfRangeAreLoggedAndDropped) {
    ErrorLog log;
    // Effect channel 7 is accepted above and 8 is refused here; for music, player 1 exists and 2
    // does not. Four bad calls give four error lines, and asking about a missing player simply
    // returns false.
    audio.PlayEffect(8, "MONEY");
    audio.PlayEffect(-1, "MONEY");
    audio.SetMusic(2, "BGM1", true);
    audio.PlayMusic(2);
    EXPECT_TRUE(audio.entries().empty());
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_FALSE(audio.IsMusicPlaying(2));
}

TEST_F(AudioRecorderTest, VolumesAreClampedAndMuteKeepsTheVolume) {
    // Volumes are kept between 0 and 1, so 1.7 becomes 1 and -0.5 becomes 0. Muting is a separate
    // flag for each group: the music volume still reads 1 and the effects are not muted.
    audio.SetGroupVolume(Audio::Group::Music, 1.7f);
    audio.SetGroupMuted(Audio::Group::Music, true);
    audio.SetMusicVolume(0, -0.5f);
    EXPECT_FLOAT_EQ(audio.groupVolume(Audio::Group::Music), 1.0f);
    EXPECT_TRUE(audio.groupMuted(Audio::Group::Music));
    EXPECT_FALSE(audio.groupMuted(Audio::Group::Effects));
    EXPECT_FLOAT_EQ(audio.player(0).volume, 0.0f);
}

TEST_F(AudioRecorderTest, AmbienceStartsAndStops) {
    audio.PlayAmbience("ENV1");
    EXPECT_EQ(audio.ambience(), "ENV1");
    audio.StopAmbience();
    EXPECT_EQ(audio.ambience(), "");
    EXPECT_EQ(audio.entries(), (std::vector<Entry>{{Action::Ambience, "ENV1", 0, 0.0},
                                                   {Action::StopAmbience, "", 0, 0.0}}));
}

TEST(AudioRecorderClockTest, StampsWithTheFramesSeconds) {
    Runtime runtime;
    // Without a clock of its own the recorder takes the time from the runtime, where steps of 0.5
    // and 0.25 add up to 0.75.
    AudioRecorder audio;
    runtime.Step(0.5f);
    audio.PlayEffect(3, "TALK");
    runtime.Step(0.25f);
    audio.PlayEffect(4, "TALK");
    ASSERT_EQ(audio.entries().size(), 2u);
    EXPECT_DOUBLE_EQ(audio.entries()[0].time, 0.5);
    EXPECT_DOUBLE_EQ(audio.entries()[1].time, 0.75);
}

TEST(AudioCurrentTest, InstallingNothingPutsAFreshRecorderBack) {
    Audio::Install(std::make_unique<AudioRecorder>());
    Audio::Current().PlayEffect(0, "MONEY");
    // Installing null replaces the current recorder with a new one, so the MONEY entry noted
    // before is gone.
    Audio::Install(nullptr);
    auto* recorder = dynamic_cast<AudioRecorder*>(&Audio::Current());
    ASSERT_NE(recorder, nullptr);
    EXPECT_TRUE(recorder->entries().empty());
}

// A short silent 16-bit mono WAV, enough for the mixer to load and loop.
void writeSilentWav(const std::filesystem::path& path) {
    // 2205 samples at 22050 per second last a tenth of a second; at two bytes each they take 4410
    // bytes.
    const std::uint32_t rate = 22050, samples = 2205, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // This size counts everything after itself: 4 bytes for WAVE, 24 for the format block and 8
    // for the data header make 36, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: uncompressed samples, one channel, the sample rate, the
    // bytes per second (44100 here), 2 bytes per sample frame and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::vector<char> silence(bytes, 0);
    out.write(silence.data(), bytes);
}

class AudioMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must be set before Open, because SDL picks its driver when audio is initialised.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = std::filesystem::temp_directory_path() /
                 ("misesaki_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        writeSilentWav(folder / "tone.wav");
        mixer = AudioMixer::Open(folder);
        // Open gives null when no device can be used, and the test is then skipped instead of
        // failed. TearDown still runs and copes with the null mixer.
        if (!mixer) GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    void TearDown() override {
        // The mixer is closed before the folder it loads from is deleted.
        mixer.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<AudioMixer> mixer;
};

TEST_F(AudioMixerTest, MusicLoopsUntilStopped) {
    mixer->SetMusic(0, "tone", true);
    // As with the recorder, setting a clip does not start it, and starting player 0 leaves player
    // 1 silent.
    EXPECT_FALSE(mixer->IsMusicPlaying(0));
    mixer->PlayMusic(0);
    EXPECT_TRUE(mixer->IsMusicPlaying(0));
    EXPECT_FALSE(mixer->IsMusicPlaying(1));
    mixer->StopMusic(0);
    EXPECT_FALSE(mixer->IsMusicPlaying(0));
}

TEST_F(AudioMixerTest, AMissingOrUnsafeClipIsReportedOnceAndPlaysNothing) {
    ErrorLog log;
    // Three tries at the same missing clip give one error line, and the two tries at "../tone"
    // give the second. That name would lead out of the clip folder, so it is refused although
    // tone.wav exists, and player 0 has nothing to play.
    for (int i = 0; i < 3; ++i) mixer->PlayEffect(i, "nosuchsound");
    mixer->SetMusic(0, "../tone", true);
    mixer->PlayMusic(0);
    mixer->SetMusic(1, "../tone", true);
    EXPECT_FALSE(mixer->IsMusicPlaying(0));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("nosuchsound"), std::string::npos);
    EXPECT_NE(log.lines[1].find("../tone"), std::string::npos);
}

// With no sound card and no sound server the start does not wait on SDL
// probing every driver: the mixer is refused at once, with a warning.
TEST(AudioMixerProbeTest, NoCardAndNoServerIsToldWithoutProbing) {
    // With an error code, exists() reports a problem there and does not throw.
    std::error_code error;
    // The test only means something on a machine without any of these, so it is skipped elsewhere.
    for (const char* device : {"/dev/snd", "/dev/dsp", "/run/pulse/native"}) {
        if (std::filesystem::exists(device, error)) GTEST_SKIP() << device << " exists here";
    }
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    // Each of these could lead SDL to a driver or a server. AudioMixerTest sets the first one in
    // the same process, so it has to be removed here.
    for (const char* name : {"SDL_AUDIODRIVER", "PULSE_SERVER", "XDG_RUNTIME_DIR"}) {
        const char* value = SDL_getenv(name);
        // nullopt marks a variable that was not set, so it is left unset later and not restored as
        // an empty text.
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        ::unsetenv(name);
    }
    std::vector<std::string> warnings;
    int listener = Debug::AddListener([&](LogType type, const std::string& line) {
        if (type == LogType::Warning) warnings.push_back(line);
    });
    std::unique_ptr<AudioMixer> mixer = AudioMixer::Open(std::filesystem::temp_directory_path());
    // Listener and environment are put back before the checks, because a failing ASSERT leaves the
    // test at once and would skip the clean-up.
    Debug::RemoveListener(listener);
    for (const Saved& s : saved)
        if (s.value) ::setenv(s.name.c_str(), s.value->c_str(), 1);
    EXPECT_EQ(mixer, nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no sound device"), std::string::npos);
    // SDL's audio part must not be left running after the refusal.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace engine
