/*
 * Checks how sound effects and music reach the audio players, using a recorder that notes what was
 * played. Effects go round a ring of players, while music keeps to player 0 in these tests. Each
 * kind has a switch, and the saved switches are loaded when the manager first runs.
 */
#include "core/SoundManager.h"

#include "CoreScene.h"
#include "core/SaveManager.h"
#include "engine/AudioRecorder.h"

namespace {

using Action = engine::AudioRecorder::Action;

class SoundManagerTest : public CoreScene {
  protected:
    // The save manager is in place before any test adds a SoundManager.
    SoundManagerTest() { Add<SaveManager>("SaveManager"); }
};

TEST_F(SoundManagerTest, EffectsTakeTheEightPlayersInTurn) {
    SoundManager* sound = Add<SoundManager>("SoundManager");
    // Nine plays go once round the eight players, so the ninth lands on channel 0 again.
    for (int i = 0; i < 9; ++i) sound->PlaySE(SoundData::SE::MONEY);
    ASSERT_EQ(audio->entries().size(), 9u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(audio->entries()[i].channel, i);
    EXPECT_EQ(audio->entries()[8].channel, 0);
    EXPECT_EQ(audio->entries()[8].clip, "MONEY");
}

TEST_F(SoundManagerTest, EffectsAreSkippedWhileSwitchedOff) {
    SoundManager* sound = Add<SoundManager>("SoundManager");
    sound->OffSE();
    sound->PlaySE(SoundData::SE::BUTTON_OK);
    EXPECT_TRUE(audio->entries().empty());
    sound->OnSE();
    sound->PlaySE(SoundData::SE::BUTTON_CANSEL);
    ASSERT_EQ(audio->entries().size(), 1u);
    EXPECT_EQ(audio->entries()[0].channel, 0);  // the skipped one took no player
    EXPECT_EQ(audio->entries()[0].clip, "BUTTON_CANSEL");
}

TEST_F(SoundManagerTest, MusicWaitsForItsSwitch) {
    SoundManager* sound = Add<SoundManager>("SoundManager");
    sound->OffBGM();
    // With music off, the clip and loop setting are still taken, so OnBGM can start them later.
    sound->PlayBGM(SoundData::BGM::BGM1, true);
    EXPECT_EQ(sound->nowBGM, 0);
    EXPECT_EQ(audio->player(0).clip, "BGM1");
    EXPECT_TRUE(audio->player(0).loop);
    EXPECT_FALSE(audio->player(0).playing);
    sound->OnBGM();
    EXPECT_TRUE(audio->player(0).playing);
    sound->OffBGM();
    EXPECT_FALSE(audio->player(0).playing);
}

TEST_F(SoundManagerTest, TheSavedSwitchesApplyWhenTheManagerFirstRuns) {
    store.SetString("isBGMPlay", "False");
    store.SetString("isSEPlay", " true ");
    SoundManager* sound = Add<SoundManager>("SoundManager");
    // Set against the saved value, so only loading can turn it true.
    sound->canPlaySE = false;
    Frame();
    EXPECT_FALSE(sound->canPlayBGM);
    EXPECT_TRUE(sound->canPlaySE);
}

TEST_F(SoundManagerTest, AnEffectOutsideTheTableIsADataError) {
    SoundManager* sound = Add<SoundManager>("SoundManager");
    // MAX has no table entry, and the failure must come before a player is used.
    EXPECT_THROW(sound->PlaySE(SoundData::SE::MAX), DataError);
    EXPECT_TRUE(audio->entries().empty());
}

}  // namespace
