#pragma once
// Music and sound effects by the names of the sound table, with the
// player's two switches. Effects take the eight effect players in turn;
// the music plays on the current one of the two music players.

#include "core/SoundData.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class SoundManager : public engine::Cloneable<SoundManager, UniqueObject<SoundManager>> {
  public:
    static constexpr int SE_MAX = 8;

    // Skipped while the effects are switched off.
    void PlaySE(SoundData::SE se);
    // The music player always takes the clip; it starts only while the
    // music is switched on.
    void PlayBGM(SoundData::BGM bgm, bool isLoop);
    // Switches the music on and starts the held piece, if any.
    void OnBGM();
    void OffBGM();
    void OnSE() { canPlaySE = true; }
    void OffSE() { canPlaySE = false; }

    SoundData soundData;
    bool canPlaySE = true;
    bool canPlayBGM = true;
    int nowSE_Index = 0;
    int currentBGMIndex = 0;
    int nowBGM = -1;

  protected:
    void OnAwake() override {}
    // Takes the player's switches from the save ("isBGMPlay", "isSEPlay").
    void Start() override;
};
