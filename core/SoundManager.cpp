/*
 * Turns the enumerators of the sound table into calls on the engine's audio players. Start takes
 * the saved switches; after that each play request checks its index, then its switch. Music is
 * handed to its player even while switched off, so OnBGM can start it later.
 */
#include "core/SoundManager.h"

#include "core/DataError.h"
#include "core/SaveManager.h"
#include "engine/Audio.h"

void SoundManager::Start() {
    SaveManager& save = SaveManager::instance();
    // Without a saved key the switch keeps its default, on.
    if (save.HasKey("isBGMPlay")) save.Read("isBGMPlay", canPlayBGM);
    if (save.HasKey("isSEPlay")) save.Read("isSEPlay", canPlaySE);
}

void SoundManager::PlaySE(SoundData::SE se) {
    const int index = static_cast<int>(se);
    if (index < 0 || index >= static_cast<int>(soundData.SE_Tbl.size())) {
        throw DataError("SoundManager: no sound effect " + std::to_string(index));
    }
    // Tested after the range check, so a bad value throws even with effects off.
    if (!canPlaySE) return;
    engine::Audio::Current().PlayEffect(nowSE_Index, soundData.SE_Tbl[index]);
    // After player 7 comes (7 + 1) % 8 = 0, so a ninth effect reuses the first player.
    nowSE_Index = (nowSE_Index + 1) % SE_MAX;
}

void SoundManager::PlayBGM(SoundData::BGM bgm, bool isLoop) {
    const int index = static_cast<int>(bgm);
    if (index < 0 || index >= static_cast<int>(soundData.BGM_Tbl.size())) {
        throw DataError("SoundManager: no music " + std::to_string(index));
    }
    nowBGM = index;
    engine::Audio& audio = engine::Audio::Current();
    audio.SetMusic(currentBGMIndex, soundData.BGM_Tbl[index], isLoop);
    if (!canPlayBGM) return;
    audio.SetMusicVolume(currentBGMIndex, 1.0f);
    audio.PlayMusic(currentBGMIndex);
}

void SoundManager::OnBGM() {
    canPlayBGM = true;
    // nowBGM is -1 until the first PlayBGM; before that no clip has been set to play.
    if (nowBGM >= 0) engine::Audio::Current().PlayMusic(currentBGMIndex);
}

void SoundManager::OffBGM() {
    canPlayBGM = false;
    engine::Audio::Current().StopMusic(currentBGMIndex);
}
