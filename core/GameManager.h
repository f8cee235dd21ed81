#pragma once
// The spine of the game scene: the player's coins, lottery tickets and
// magical clocks with their caps; the start-up load and the save on pause and
// quit, each over the participants in their fixed order (core/Participants);
// the return to the title; the device back key; the reminders scheduled while
// the app is away.

#include <string>
#include <vector>

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class ExecManager;
class NotificationService;

class GameManager : public engine::Cloneable<GameManager, UniqueObject<GameManager>> {
  public:
    static constexpr const char* kCoinKey = "gameManager_nowCoin";
    static constexpr const char* kLotteryTicketKey = "gameManager_nowLotteryTicket";
    static constexpr const char* kMagicalClockKey = "gameManager_nowMagicalClock";
    // Reminders cancelled whenever the game is open.
    static constexpr int kNotificationTags = 7;
    // A return after this long away restarts the outing's reward-video offer.
    static constexpr double kLongAwaySec = 900;

    // Loads every participant, in the order the game depends on.
    void AllLoad();
    // Saves every participant and flushes the store; nothing at all while the
    // tutorial runs or while another scene is loading.
    void AllSave();
    // This manager's own three keys.
    void Save();
    void Load();

    // The counts are capped by the constants "moneyMax", "lotteryTicketMax"
    // and "magicalClockMax"; a negative amount spends, without a lower bound
    // (callers check first).
    void AddCoin(int num);
    // One collected coin drop: the constant "coinValue".
    void AddMoneyFromCoin();
    void AddLotteryTicket(int num);
    void AddLotteryTicketFromCoin() { AddLotteryTicket(1); }
    void AddMagicalClock(int num);
    // Using a clock does not spend it: only the top screen changes.
    void UseMagicalClock() { RefreshTopUI(); }
    // Plays the magical clock's sound and drops the one-shot listeners.
    void SetMagicalClockSound();

    // The top screen's counters, and the marks of new things on the icon bar
    // (GameEvents).
    void RefreshTopUI();
    void RefreshNewMark();

    void ShowBackTitleWindow();
    // Saves everything and goes back to the title scene "top".
    void BackTitle();

    // Press feedback of the buttons: 1.1 times startScale at once, then back
    // to startScale over 0.5 s with a bounce.
    static void TapDownButtonMove(engine::GameObject* object, float startScale);

    // The executors' step of the load, the save and the resume.
    void LoadExecutors();
    void SaveExecutors();

    // The reminders of the time away, when the player allows them.
    void SetLocalNotification();
    void cancelLocalNotification();

    void ReadFields(engine::ComponentReader& reader) override;

    int nowCoin = 0;
    int nowLotteryTicket = 0;
    // Granted so far by the reward screen of the result sequence now showing.
    int resultCoin = 0;
    int resultLotteryTicket = 0;
    int nowMagicClock = 0;
    // The scene's periodic executors, loaded and saved in this order.
    std::vector<engine::Ref<ExecManager>> execManagerScript;
    engine::Ref<engine::GameObject> backTitle;
    bool isTutorial = false;
    engine::Event magicalClockSound;
    bool isBackGround = false;
    bool loaded = false;

  protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void OnResume();
    static NotificationService& Notifications();
};
