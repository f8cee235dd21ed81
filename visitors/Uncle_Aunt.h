#pragma once
// The uncle or the aunt behind the counter (drawn anew each time the scene
// is set up). Busy while customers stand at the shop front, idle otherwise;
// a tap makes them tell how many lottery tickets are still missing, and a
// bobbing balloon invites to the lottery once there are enough.

#include <string>

#include "core/Signal.h"
#include "engine/Cloneable.h"
#include "engine/PointerTap.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class Uncle_Aunt : public engine::Cloneable<Uncle_Aunt> {
  public:
    enum class TYPE { UNCLE = 0, AUNT = 1 };

    static constexpr float kBubbleFadeDelay = 1.6f;
    static constexpr float kColorFadeSeconds = 1.0f;
    static constexpr const char* kHighlightColor = "D55F45";

    // The balloon shows exactly while the tickets reach "needLotteryTicketNum".
    void SetCommentButton();
    // Busy and idle animations; neither stops the animation.
    void ResumeAnim();
    void PauseAnim();
    // The line of a tap: "[p1]" is the missing tickets, "[p2]" opens the
    // highlight colour at the alpha colorTagNum.
    std::string CommentText() const;

    void ReadFields(engine::ComponentReader& reader) override;

    TYPE type = TYPE::UNCLE;
    engine::Ref<engine::Button> commentButton;
    const engine::GameObject* commentObj = nullptr;
    std::string commentSprite;
    engine::Ref<engine::GameObject> commentData;
    int colorTagNum = 255;
    engine::Ref<engine::Text> text;
    bool isInitialize = false;
    bool prevIsThere = false;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Bob();
    void FollowShopFront();
    void WatchTap();
    void OnTap();
    // With enough tickets, the tap or the balloon opens the lottery.
    void OpenLottery();
    void ShowBubble();
    void PlayAnimation(const char* name);
    bool EnoughTickets() const;
    int MissingTickets() const;

    engine::Ref<engine::Collider2D> hitArea_;
    // A tap is a press and a release over the figure.
    engine::PointerTap tap_{engine::PointerTap::Rule::PressAndRelease};
    Signal::Subscription ticketWatch_;
};
