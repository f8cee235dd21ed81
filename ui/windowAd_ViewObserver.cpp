/*
 * Times the offer with two fields: time counts down in Update, and isAnimate holds that countdown
 * from the start of the icon's slide until the offer is answered. A tap puts the icon back and
 * opens the window; ShowVideo and Close both clear isAnimate, set the long wait and go through
 * HideOffer. Opening raises the MenuStatusManager count and HideOffer lowers it, so the two must
 * stay paired.
 */
#include "ui/windowAd_ViewObserver.h"

#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "outing/OdekakeManager.h"
#include "services/AdRewardManager.h"
#include "ui/MenuStatusManager.h"

void windowAd_ViewObserver::ReadFields(engine::ComponentReader& reader) {
    restSortingOrder = reader.Int("restSortingOrder", restSortingOrder);
    reader.Object("adIcon", engine::Need::Required, [this](engine::GameObject* o) { adIcon = o; });
    reader.Object("rewardWindows", engine::Need::Required,
                  [this](engine::GameObject* o) { rewardWindows = o; });
    reader.ComponentOf<engine::Text>("rewardText", engine::Need::Required,
                                     [this](engine::Text* t) { rewardText = t; });
}

void windowAd_ViewObserver::OnCloned(const engine::CloneMap& map) {
    adIcon = map.Remap(adIcon);
    rewardWindows = map.Remap(rewardWindows);
    rewardText = map.Remap(rewardText);
}

void windowAd_ViewObserver::Awake() {
    engine::GameObject* icon = adIcon.get();
    if (!icon) return;
    engine::Vector3 at = icon->transform()->localPosition();
    at.x = kHiddenX;
    icon->transform()->SetLocalPosition(at);
    // The hidden place keeps the laid-out height and changes x alone; OnClickAdIcon returns the
    // icon here.
    basePos = at;
}

void windowAd_ViewObserver::Start() {
    time = minWait;
    isAnimate = false;
    auto bind = [](engine::GameObject* holder, const char* path, auto action) {
        engine::Transform* found = holder ? holder->transform()->Find(path) : nullptr;
        auto* button = found ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            // Also reached when the window itself is missing: an offer that could not be answered
            // stops at the start. The icon's own button, by contrast, may be absent.
            throw DataError(std::string("windowAd: no button ") + path + " in the offer window");
        }
        // Clears what was attached before, so one press runs one action.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(action);
    };
    if (engine::GameObject* icon = adIcon.get()) {
        if (auto* button = icon->GetComponent<engine::Button>()) {
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([this] { OnClickAdIcon(); });
        }
    }
    bind(rewardWindows.get(), "DocumentRoot/BUTTON_watch", [this] { ShowVideo(); });
    bind(rewardWindows.get(), "DocumentRoot/BUTTON_close", [this] { Close(); });
}

bool windowAd_ViewObserver::offerShown() const {
    const engine::GameObject* window = rewardWindows.get();
    return window && window->activeSelf();
}

void windowAd_ViewObserver::Update() {
    if (offerShown()) {
        // The offer sits above every window: the back key is its own.
        if (engine::Input::GetKeyUp(engine::KeyCode::Escape) &&
            engine::Input::TakeKeyUp(engine::KeyCode::Escape)) {
            Close();
        }
        // The countdown stands still while the offer is open, as it does during the tutorial.
        return;
    }
    const GameManager* game = GameManager::FindInstance();
    if (game && game->isTutorial) return;
    // Stays set after the slide has ended, so an icon left untapped is not sent in again.
    if (isAnimate) return;
    time -= engine::Time::deltaTime();
    if (time > 0) return;
    const AdRewardManager* rewards = AdRewardManager::FindInstance();
    if (!rewards || !rewards->isReady()) {
        // With no video ready, the next try comes after the short wait: a miss at 30 s is tried
        // again at about 60 s.
        time = minWait;
        return;
    }
    time = maxWait;
    isAnimate = true;
    if (engine::GameObject* icon = adIcon.get()) {
        // Slides from x 425 to 232.5 in 1.5 s. The transform is the target, by which OnClickAdIcon
        // can stop the slide.
        engine::DOLocalMoveX(icon->transform(), kShownX, kSlideSeconds)
            .SetTarget(icon->transform());
    }
}

void windowAd_ViewObserver::OnClickAdIcon() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    if (engine::GameObject* icon = adIcon.get()) {
        // A tap may come in mid-slide; a tween still running would move the icon out again after
        // the reset below.
        engine::Tweens::KillTarget(icon->transform());
        icon->transform()->SetLocalPosition(basePos);
    }
    AdRewardManager& rewards = AdRewardManager::instance();
    // Cleared first, so a quick return drawn for an earlier offer does not carry over to one made
    // at home.
    rewards.isQuickReturn = false;
    const char* talk = kTalkHome;
    const OdekakeManager* outing = OdekakeManager::FindInstance();
    if (outing && outing->isOut()) {
        talk = kTalkOut;
        // Only during an outing can the reward be a quick return: a draw of 49 sets it, one of 50
        // does not.
        if (engine::Random::Range(0, 100) < 50) rewards.isQuickReturn = true;
    }
    if (engine::Text* text = rewardText.get()) {
        text->SetText(LocalizeManager::instance().GetString(talk));
    }
    // Checked before the window is activated, so a second call on an open offer does not count it
    // twice.
    if (!offerShown()) MenuStatusManager::instance().AddMenuOpenCount();
    if (engine::GameObject* window = rewardWindows.get()) window->SetActive(true);
    SetSortingOrder(kOpenSortingOrder);
}

void windowAd_ViewObserver::ShowVideo() {
    isAnimate = false;
    time = maxWait;
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    SetSortingOrder(restSortingOrder);
    // The offer is closed and its menu count taken off before the video is asked for.
    HideOffer();
    AdRewardManager::instance().Show();
}

void windowAd_ViewObserver::Close() {
    isAnimate = false;
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    SetSortingOrder(restSortingOrder);
    time = maxWait;
    HideOffer();
}

void windowAd_ViewObserver::HideOffer() {
    // Counted closed only by the step that closes it.
    if (!offerShown()) return;
    MenuStatusManager::instance().DeleteMenuOpenCount();
    // offerShown has already established that the window exists, so it is used here without
    // another check.
    rewardWindows->SetActive(false);
}

void windowAd_ViewObserver::SetSortingOrder(int order) {
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(order);
}
