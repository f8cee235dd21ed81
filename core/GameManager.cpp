/*
 * Holds the currency counts and drives the game scene through start, pause, resume and quit.
 * Loading and saving are phases run over Participants, and a flag written around the save phase
 * tells a finished save from a broken one; Save and Load here handle just the three counts. Adding
 * to a count caps it and raises a GameEvents signal, so the screens redraw without being known
 * here. Leaving the app saves and schedules reminders, and coming back cancels them and credits
 * the time away. AllLoad has to come before the first AllSave.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/ConstantParam.h"
#include "core/DataError.h"
#include "core/DayManager.h"
#include "core/ExecManager.h"
#include "core/GameEvents.h"
#include "core/Hooks.h"
#include "core/LocalizeManager.h"
#include "core/NotificationService.h"
#include "core/Participants.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace {

constexpr const char* kLastSaveKey = "LastSave";
constexpr int kFrameRate = 30;

// count + num, but never above the cap; spending has no lower bound.
int AddCapped(int count, int num, int cap) {
    // The sum is taken in 64 bits because two ints can overflow an int. With a cap of 999, 990 +
    // 20 gives 999, while 5 - 8 gives -3.
    const long long sum = static_cast<long long>(count) + num;
    return static_cast<int>(std::clamp<long long>(sum, INT32_MIN, cap));
}

}  // namespace

// ---- start-up ----------------------------------------------------------------

void GameManager::OnAwake() {
    magicalClockSound.RemoveAllListeners();
    engine::Input::SetMultiTouchEnabled(false);
}

void GameManager::Start() {
    // Vertical sync is switched off so that the target rate sets the pace.
    engine::Time::SetVSyncCount(0);
    engine::Time::SetTargetFrameRate(kFrameRate);
    // The load comes first, so that the refreshes and the Start phase work on the loaded counts
    // and not on the zeros the fields begin with.
    AllLoad();
    RefreshNewMark();
    RefreshTopUI();
    Participants::Run(Participants::Phase::Start);
    cancelLocalNotification();
}

void GameManager::AllLoad() {
    SaveManager& save = SaveManager::instance();
    // The flag serves the log alone: the Load phase runs the same way whatever it says. False
    // means that a save began and did not reach its last write.
    if (save.HasKey(kLastSaveKey)) {
        bool lastSave = false;
        save.Read(kLastSaveKey, lastSave);
        engine::Debug::Log(std::string("<color=yellow>LastSaveフラグ : ") +
                           (lastSave ? "True" : "False") + "</color>");
    } else {
        engine::Debug::Log("<color=yellow>セーブが最後までいってないか初起動です</color>");
    }
    Participants::Run(Participants::Phase::Load);
    // Set only once the phase has returned; AllSave reads it to report a save that comes before
    // the load.
    loaded = true;
}

void GameManager::LoadExecutors() {
    for (const auto& executor : execManagerScript) {
        if (executor) executor->Load();
    }
}

void GameManager::SaveExecutors() {
    for (const auto& executor : execManagerScript) {
        if (executor) executor->Save();
    }
}

// ---- saving ----------------------------------------------------------------

void GameManager::AllSave() {
    // A scene loading beside this one would save half a game.
    if (engine::SceneManager::sceneCount() != 1) return;
    if (!loaded) {
        engine::Debug::LogError(
            "ロード関数より先にセーブ関数が呼ばれてます（ロードの中で初期化してるものがあるので危険"
            "！）");
    }
    // Returning ahead of the BeforeSave phase leaves the participants as well as the store
    // untouched during the tutorial.
    if (isTutorial) return;
    SaveManager& save = SaveManager::instance();
    Participants::Run(Participants::Phase::BeforeSave);
    // Until the last step is written the save counts as broken off.
    save.Write(kLastSaveKey, false);
    Participants::Run(Participants::Phase::Save);
    save.Write(kLastSaveKey, true);
    // The flush follows the true flag, so the store it writes out carries the mark of a finished
    // save.
    save.Flush();
}

void GameManager::Save() {
    // While a result sequence is unfinished and the app is in the foreground,
    // its rewards are taken back here, to be granted again when it replays
    // after the next load.
    if (!isBackGround && !Hooks::resultEnd()) {
        // With 500 coins held and 120 of them granted by the unfinished sequence, 380 is stored.
        nowCoin -= resultCoin;
        nowLotteryTicket -= resultLotteryTicket;
    }
    SaveManager& save = SaveManager::instance();
    save.Write(kCoinKey, nowCoin);
    save.Write(kLotteryTicketKey, nowLotteryTicket);
    save.Write(kMagicalClockKey, nowMagicClock);
}

void GameManager::Load() {
    SaveManager& save = SaveManager::instance();
    // The coin key stands for all three counts: where it exists the other two are read as well,
    // and where it is missing the constants give a new game's starting counts.
    if (save.HasKey(kCoinKey)) {
        save.Read(kCoinKey, nowCoin);
        save.Read(kLotteryTicketKey, nowLotteryTicket);
        save.Read(kMagicalClockKey, nowMagicClock);
        return;
    }
    ConstantParam& constants = ConstantParam::instance();
    nowCoin = constants.GetIntValue("startMoney");
    nowLotteryTicket = constants.GetIntValue("startLotteryTicket");
    nowMagicClock = constants.GetIntValue("startMagicClock");
}

// ---- coins, tickets, clocks ---------------------------------------------

void GameManager::AddCoin(int num) {
    nowCoin = AddCapped(nowCoin, num, ConstantParam::instance().GetIntValue("moneyMax"));
    RefreshTopUI();
}

void GameManager::AddMoneyFromCoin() {
    AddCoin(ConstantParam::instance().GetIntValue("coinValue"));
}

void GameManager::AddLotteryTicket(int num) {
    nowLotteryTicket =
        AddCapped(nowLotteryTicket, num, ConstantParam::instance().GetIntValue("lotteryTicketMax"));
    RefreshTopUI();
    GameEvents::lotteryTicketsChanged.Raise();
    RefreshTopUI();
}

void GameManager::AddMagicalClock(int num) {
    nowMagicClock =
        AddCapped(nowMagicClock, num, ConstantParam::instance().GetIntValue("magicalClockMax"));
    RefreshTopUI();
}

void GameManager::SetMagicalClockSound() {
    SoundManager::instance().PlaySE(SoundData::SE::MAGICAL_CLOCK);
    magicalClockSound.RemoveAllListeners();
}

void GameManager::RefreshTopUI() {
    GameEvents::currencyChanged.Raise();
}

void GameManager::RefreshNewMark() {
    RefreshTopUI();
    GameEvents::newMarkChanged.Raise();
}

void GameManager::TapDownButtonMove(engine::GameObject* object, float startScale) {
    if (!object) throw DataError("TapDownButtonMove: no object to press");
    engine::Transform* transform = object->transform();
    // The base is the caller's startScale, not the object's current scale, so a second tap in
    // mid-bounce does not compound: a startScale of 1 gives 1.1 each time.
    const float pressed = startScale * 1.1f;
    transform->SetLocalScale({pressed, pressed, pressed});
    // The tween starts from the live scale, which is the pressed one just set. Both lambdas hold
    // the bare transform pointer, so the object has to outlive the half second.
    engine::Tweens::To<engine::Vector3>(
        [transform] { return transform->localScale(); },
        [transform](const engine::Vector3& scale) { transform->SetLocalScale(scale); },
        {startScale, startScale, startScale}, 0.5f)
        .SetEase(engine::Ease::OutBounce)
        .SetTarget(transform);
}

// ---- leaving -------------------------------------------------------------

void GameManager::ShowBackTitleWindow() {
    engine::GameObject* window = backTitle.get();
    if (!window) throw DataError("GameManager: the scene gives no backTitle window");
    window->SetActive(true);
}

// The order matters: the flag is written first so that the flush in AllSave includes it, and the
// scene change comes last because AllSave does nothing unless exactly one scene is counted.
void GameManager::BackTitle() {
    SaveManager::instance().Write("backTitle", true);
    AllSave();
    engine::SceneManager::LoadScene("top");
}

void GameManager::Update() {
    // Open menus handle the key themselves, except while the tutorial runs
    // or a result sequence is unfinished. A window that closed on this very
    // release took it, whether it updated before or after this.
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    if (Hooks::windowOpen() && !isTutorial && Hooks::resultEnd()) return;
    if (engine::Input::TakeKeyUp(engine::KeyCode::Escape)) ShowBackTitleWindow();
}

void GameManager::OnApplicationPause(bool paused) {
    if (!paused) {
        OnResume();
        return;
    }
    // Set before AllSave because Save reads it: a pause stores the full counts, whereas a save
    // from the foreground, as in BackTitle, takes back the rewards of an unfinished sequence.
    isBackGround = true;
    AllSave();
    SetLocalNotification();
}

void GameManager::OnResume() {
    cancelLocalNotification();
    // The first resume after start has nothing to credit.
    if (!isBackGround) return;
    // The time away is credited, unless the tutorial runs.
    if (!isTutorial) Participants::Run(Participants::Phase::Resume);
    // Stays set throughout the Resume phase and is cleared before LongAway runs.
    isBackGround = false;
    RefreshTopUI();
    const TimeManager* clock = TimeManager::FindInstance();
    // The limit itself counts: 900 seconds away run the phase, 899 do not. A scene without a
    // TimeManager skips it.
    if (clock && clock->GetSleepSec() >= kLongAwaySec) {
        Participants::Run(Participants::Phase::LongAway);
    }
}

void GameManager::OnApplicationQuit() {
    AllSave();
    SetLocalNotification();
}

// ---- reminders -----------------------------------------------------------

NotificationService& GameManager::Notifications() {
    // Looked up by name on each call, so no pointer is kept across a scene change. A missing
    // object and an object without the service end in the same DataError.
    engine::GameObject* holder = engine::GameObject::Find("LocalNotification");
    NotificationService* service = holder ? holder->GetComponent<NotificationService>() : nullptr;
    if (!service) throw DataError("GameManager: no object LocalNotification with notifications");
    return *service;
}

void GameManager::SetLocalNotification() {
    if (engine::SceneManager::sceneCount() != 1) return;
    SaveManager& save = SaveManager::instance();
    // Without a stored choice the reminders are allowed; only a stored false stops them.
    if (save.HasKey("isPushNotifySend")) {
        bool allowed = true;
        save.Read("isPushNotifySend", allowed);
        if (!allowed) return;
    }
    NotificationService& notifications = Notifications();
    LocalizeManager& texts = LocalizeManager::instance();
    // GetString raises a DataError for a missing key, so a text absent from the table ends the
    // scheduling there, with the earlier tags already set.
    const auto schedule = [&](int tag, const char* key, std::int64_t seconds) {
        notifications.addLocalNotification(texts.GetString(key), tag, seconds);
    };
    // Tag 0 tells of the grandchild's return while he is out; at home it
    // calls the player back in an hour.
    if (const std::optional<double> back = Hooks::outingRemainSec()) {
        // A return already due counts as 0 seconds, and fractions are cut: 90.7 becomes 90.
        schedule(0, "LocalNotificationMessage01", static_cast<std::int64_t>(std::max(*back, 0.0)));
    } else {
        schedule(0, "LocalNotificationMessage07", 3600);
    }
    // Tag 1: the moment the in-game day reaches its end.
    const float dayLeft = DayManager::baseDayTime - DayManager::instance().time;
    schedule(1, "LocalNotificationMessage02", static_cast<std::int64_t>(std::max(dayLeft, 0.0f)));
    // Fixed waits of one, two, three and seven days, counted from this departure, since coming
    // back cancels the earlier ones. Tags 2 and 3 share one text.
    schedule(2, "LocalNotificationMessage03", 86400);
    schedule(3, "LocalNotificationMessage03", 172800);
    schedule(4, "LocalNotificationMessage04", 259200);
    schedule(5, "LocalNotificationMessage05", 604800);
}

void GameManager::cancelLocalNotification() {
    NotificationService& notifications = Notifications();
    // Covers tags 0 to 6, of which SetLocalNotification uses 0 to 5. A new tag has to stay below
    // kNotificationTags, or it would remain pending while the game is open.
    for (int tag = 0; tag < kNotificationTags; ++tag) notifications.CancelLocalNotification(tag);
}

// ---- scene data --------------------------------------------------------------

void GameManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject::ReadFields(reader);
    reader.Object("backTitle", [this](engine::GameObject* window) { backTitle = window; });
    reader.Objects("execManagerScript", [this](std::vector<engine::GameObject*> objects) {
        // Emptied first, so that reading the fields again replaces the list and does not double
        // it.
        execManagerScript.clear();
        for (engine::GameObject* object : objects) {
            ExecManager* executor = object ? object->GetComponent<ExecManager>() : nullptr;
            // A null entry is passed over silently and an object without the component is logged;
            // neither enters the list, which keeps the scene's order.
            if (object && !executor) {
                engine::Debug::LogError("GameManager: " + object->name() + " holds no ExecManager");
            }
            if (executor) execManagerScript.emplace_back(executor);
        }
    });
}
