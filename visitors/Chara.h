#pragma once
// One visitor standing at its create point, playing its frame animation
// until the player taps it: then it says a line, drops coins (or, one time
// in ten, lottery tickets), fades out and is gone.

#include <array>
#include <string>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

class Chara : public engine::Cloneable<Chara> {
  public:
    static constexpr int kRowCount = 17;
    // Whatever passer-by row was drawn, men speak the lines of row 15 and
    // women those of row 16.
    static constexpr int kManCommentRow = 15;
    static constexpr int kWomanCommentRow = 16;
    // The lady of the pier flickers while she stands there.
    static constexpr int kFlickerRow = 12;
    static constexpr int kTicketChancePercent = 10;
    static constexpr int kTicketDrops = 5;
    static constexpr int kCoinsPerDropCoin = 10;

    // Called by the roster only, right after the visitor is made.
    void Init(int charaId, int createIndex, bool isLoad);
    void TapCharacter();
    // Gone at once: no sound, no line, no drops.
    void Kill();
    // Holds its create point: initialised and not yet tapped or killed.
    bool IsStanding() const { return myCreateIndex >= 0 && !hasLeft; }
    // The pointer is over the hit area.
    bool IsUnderPointer() const;
    // Drawn over other: a higher drawing order, or later in the tree.
    bool DrawsAbove(const Chara& other) const;

    void ReadFields(engine::ComponentReader& reader) override;

    std::array<std::string, kRowCount> spriteName = {
        "main02Character01", "main01Character02", "main02Character03", "main01Character04",
        "main01Character05", "main02Character06", "main02Character07", "main02Character08",
        "main02Character09", "main01Character10", "main01Character11", "main01Character12",
        "main02Character13", "main01Character14", "main01Character15", "main01Character16",
        "main01Character17",
    };
    int myCreateIndex = -1;
    int myCharaId = -1;
    engine::Ref<engine::SpriteRenderer> spriteRebderer;
    bool isMan = true;
    bool isMob = false;
    const engine::GameObject* commentObj = nullptr;

  protected:
    void Awake() override;
    void Update() override;

  private:
    std::string PasserByAnimation(bool facingBack) const;
    void FadeIn();
    void StartFlicker();
    void Leave();
    void Say();
    void Drop();
    void RemoveHitArea();

    engine::Ref<engine::Collider2D> hitArea;
    bool hasLeft = false;
};
