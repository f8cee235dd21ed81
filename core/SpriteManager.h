#pragma once
// Frame animations: the animation table lists, per animation, its frames
// (picture numbers from 1) and how long each is shown; the pictures are the
// animation's name + "_" + the number in two digits, from "ResourceAtlas".
// SpriteAnimation components play them; this manager keeps the table and
// steps a play state.
//
// Table (data/tables/<animFileName>.tsv): a header line, then one line per
// animation: its name, then pairs of cells (frame number, seconds). The
// pairs are the non-empty cells after the name, two by two; an odd last
// cell is dropped.

#include <string>
#include <vector>

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class TsvTable;

class SpriteManager : public engine::Cloneable<SpriteManager, UniqueObject<SpriteManager>> {
  public:
    struct animData {
        std::string fileName;                 // the animation's name
        std::vector<int> indexList;           // picture of each frame, from 0
        std::vector<float> spanList;          // seconds each frame is shown
        std::vector<std::string> spriteList;  // pictures 1 to the largest used
    };
    // The play state of one animated object.
    struct AnimationLocalData {
        int animDataIndex = -1;
        int nowAnimIndex = 0;  // position in indexList
        float nowTime = 0.0f;  // seconds on the current frame
    };

    // The animations of a table, their pictures named by the rule above.
    static std::vector<animData> ParseAnimationTable(const TsvTable& table);

    // Reads the table named animFileName from the data folder and takes the
    // pictures from the atlas (a missing one stays empty). Runs at creation,
    // or at the first lookup if creation was skipped.
    void LoadAnimationTable();

    // -1 when the table has no such animation (logged in development builds).
    int GetAnimDataIndex(const std::string& name);
    // The picture the state shows now; a DataError for a state that names no
    // animation or an animation without frames.
    const std::string& CurrentSprite(const AnimationLocalData& data) const;
    // Adds dt to the frame's time; once the frame's seconds are reached, moves
    // to the next frame (after the last, back to the first).
    void Animate(AnimationLocalData& data, float dt) const;
    // Back to the first frame.
    void Reset(AnimationLocalData& data) const;

    std::string animFileName = "キャラアニメーション設定";
    std::vector<animData> animDataList;

  protected:
    void OnAwake() override;

  private:
    const animData& DataOf(const AnimationLocalData& data) const;

    bool isLoaded_ = false;
};
