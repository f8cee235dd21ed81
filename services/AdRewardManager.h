#pragma once
// The presents of the reward video: once a video has been watched to the
// end and closed, draws what it gives (coins, lottery tickets, or the
// grandchild home at once when the offer promised it) and gives it.

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

class AdMobMediationController;

class AdRewardManager : public engine::Cloneable<AdRewardManager, UniqueObject<AdRewardManager>> {
  public:
    enum class PRESENT { QUICK = 0, COIN = 1, KUJI = 2 };
    static constexpr int kCoinMin = 25, kCoinEnd = 50;
    static constexpr int kKujiMin = 4, kKujiEnd = 8;

    int rewardWeight[3] = {0, 0, 0};
    PRESENT present = PRESENT::COIN;
    int presentNum = 0;
    // The offer window promised the quick return for the video now watched.
    bool isQuickReturn = false;
    // Presents given since the start, for the state dump.
    int givenCount = 0;

    // A video is loaded and can be shown.
    bool isReady() const;
    void Show();
    // Draws present and presentNum.
    void ReadyPresent();
    // Gives the drawn present.
    void GivePresent();

    AdMobMediationController* controller() const;
    static const char* PresentName(PRESENT present);

  protected:
    void OnAwake() override {}
    void Start() override;
    void Update() override;

  private:
    mutable engine::Ref<AdMobMediationController> controller_;
};
