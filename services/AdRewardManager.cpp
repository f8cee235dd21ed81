/*
 * Waits for a finished reward video and turns it into one present. Update polls the controller's
 * hasReward flag, then ReadyPresent draws the kind and number into present and presentNum, and
 * GivePresent reads them, so the two must run in that order. Show and isReady only pass the
 * question on to the controller and do nothing, or answer false, when the scene has none.
 */
#include "services/AdRewardManager.h"

#include "core/ConstantParam.h"
#include "core/RandomEntry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "outing/OdekakeManager.h"
#include "services/AdMobMediationController.h"
#include "services/ServiceRecord.h"
#include "visitors/BgManager.h"
#include "visitors/coinManager.h"

const char* AdRewardManager::PresentName(PRESENT p) {
    switch (p) {
        case PRESENT::QUICK:
            return "QUICK";
        case PRESENT::COIN:
            return "COIN";
        case PRESENT::KUJI:
            return "KUJI";
    }
    return "COIN";
}

void AdRewardManager::Start() {
    ConstantParam& constants = ConstantParam::instance();
    // The weights are read once, at the start. Each sits at the index of its PRESENT value, which
    // lets ReadyPresent cast the drawn index straight back to a PRESENT.
    rewardWeight[static_cast<int>(PRESENT::QUICK)] = constants.GetIntValue("quickWeightAfterAd");
    rewardWeight[static_cast<int>(PRESENT::COIN)] = constants.GetIntValue("moneyWeightAfterAd");
    rewardWeight[static_cast<int>(PRESENT::KUJI)] = constants.GetIntValue("kujiWeightAfterAd");
}

AdMobMediationController* AdRewardManager::controller() const {
    // Looked up by object name on first use and kept; while nothing is found, the next call
    // searches again, so the controller may appear later than this object.
    if (!controller_) {
        if (engine::GameObject* holder =
                engine::GameObject::Find(AdMobMediationController::kObjectName)) {
            controller_ = holder->GetComponent<AdMobMediationController>();
        }
    }
    return controller_.get();
}

bool AdRewardManager::isReady() const {
    const AdMobMediationController* videos = controller();
    return videos && videos->IsLoaded();
}

void AdRewardManager::Show() {
    if (AdMobMediationController* videos = controller()) videos->Show();
}

void AdRewardManager::Update() {
    AdMobMediationController* videos = controller();
    if (!videos || !videos->hasReward) return;
    // Cleared before giving, so one watched video gives one present and the next frame does not
    // give it again.
    videos->hasReward = false;
    ReadyPresent();
    GivePresent();
}

void AdRewardManager::ReadyPresent() {
    RandomEntry& picker = RandomEntry::instance();
    picker.Init();
    for (int i = 0; i < 3; ++i) picker.Add(i, rewardWeight[i]);
    int drawn = picker.Get();
    // A negative index from the picker stands for no draw and becomes coins; cast as it is, it
    // would match no PRESENT.
    if (drawn < 0) drawn = static_cast<int>(PRESENT::COIN);
    present = static_cast<PRESENT>(drawn);
    const OdekakeManager* outing = OdekakeManager::FindInstance();
    const bool out = outing && outing->isOut();
    // The promise beats the draw, but only while the outing still lasts. If it ended before the
    // video closed, there is nobody to call back and the present is coins or KUJI instead.
    if (out && isQuickReturn) {
        present = PRESENT::QUICK;
    } else if (present == PRESENT::QUICK) {
        // Only a promised quick return is given; its weight goes evenly to
        // the other two.
        present = engine::Random::Range(0, 100) < 50 ? PRESENT::COIN : PRESENT::KUJI;
    }
    // A quick return draws no number, so presentNum keeps the one from an earlier present;
    // GivePresent therefore records 0 for it.
    if (present == PRESENT::COIN) presentNum = engine::Random::Range(kCoinMin, kCoinEnd);
    if (present == PRESENT::KUJI) presentNum = engine::Random::Range(kKujiMin, kKujiEnd);
    // Every draw uses up the promise, kept or not, so it cannot pass to a later video.
    isQuickReturn = false;
}

void AdRewardManager::GivePresent() {
    ++givenCount;
    ServiceRecord::Write("rewardVideo",
                         {{"event", "present"},
                          {"present", PresentName(present)},
                          {"presentNum", present == PRESENT::QUICK ? 0 : presentNum}});
    switch (present) {
        case PRESENT::QUICK:
            OdekakeManager::instance().QuickReturn();
            return;
        case PRESENT::COIN: {
            coinManager& coins = coinManager::instance();
            const engine::Vector3 at = BgManager::instance().GetBasePosition();
            for (int i = 0; i < presentNum; ++i) coins.CreateCoin(at);
            return;
        }
        case PRESENT::KUJI: {
            coinManager& coins = coinManager::instance();
            const engine::Vector3 at = BgManager::instance().GetBasePosition();
            for (int i = 0; i < presentNum; ++i) coins.CreateKuji(at);
            return;
        }
    }
}
