/*
 * Plays the night as a chain of timed stages. SetNightEvent darkens the screen, runs the night
 * pictures and presents the results; when those end, CloseBlackOut turns the clock hand and the
 * date, plays the dawn and fades out to wait for a tap, and TapEnd changes the day. On the last
 * day CloseBlackOut leads to the ending instead. StartMagicalClock plays a shorter way back with
 * the same helpers. Delays are tweens targeted at this object, while Update steps the pictures and
 * watches for the tap; stage_ decides whether a call from the results is still welcome.
 */
#include "ui/ViewObserver_NightEvent.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "core/AnalyticsService.h"
#include "core/ConstantParam.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "outing/OdekakeManager.h"
#include "ui/EndingStoryManager.h"
#include "ui/NightSequence.h"

namespace {

// Passes a null object through as an empty reference, so optional fields can be read the same way
// as required ones.
template <class T>
engine::Ref<T> ComponentOf(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// The dawn lifts the hand back to its place over its frames 6 to 12.
constexpr int kDawnLiftFirst = 6;
// Distances below needlePosition_, indexed by animIndex - kDawnLiftFirst: frame 6 puts the hand 46
// below its place, frame 9 puts it 24 below, and frame 12 puts it back exactly.
constexpr float kDawnLift[] = {46, 39, 32, 24, 16, 8, 0};

}  // namespace

// The names go into the warnings of CloseBlackOut and SetEnding. A new stage needs its case here,
// or it is logged as "?".
const char* ViewObserver_NightEvent::StageName(Stage stage) {
    switch (stage) {
        case Stage::Hidden:
            return "hidden";
        case Stage::Darkening:
            return "darkening";
        case Stage::NightAnimation:
            return "nightAnimation";
        case Stage::Results:
            return "results";
        case Stage::ForwardClock:
            return "forwardClock";
        case Stage::Dawn:
            return "dawn";
        case Stage::TapWait:
            return "tapWait";
        case Stage::HandOver:
            return "handOver";
        case Stage::BackClock:
            return "backClock";
    }
    return "?";
}

bool ViewObserver_NightEvent::shown() const {
    return gameObject()->activeInHierarchy();
}

void ViewObserver_NightEvent::Show(bool on) {
    gameObject()->SetActive(on);
}

// Ending 0 needs both entries of kTrueEndingEntries; with one or none of them the result is 1.
// StartEnding picks the story and the analytics event by this number.
int ViewObserver_NightEvent::EndingFor() {
    const CollectionManager& entries = CollectionManager::instance();
    return entries.HasCollection(kTrueEndingEntries[0]) &&
                   entries.HasCollection(kTrueEndingEntries[1])
               ? 0
               : 1;
}

bool ViewObserver_NightEvent::IsLastDay() {
    return DayManager::instance().GetDay() == ConstantParam::instance().GetIntValue("dayMax");
}

// Takes the resting colour and positions from the scene once, before any animation touches them. A
// second reading could pick up a transparent black-out, a risen clock or a lowered hand and make
// that the new resting state, hence the isInitPos guard. The clock's own position serves when
// there is no reference object.
void ViewObserver_NightEvent::InitPos() {
    if (isInitPos) return;
    isInitPos = true;
    if (engine::Image* black = blackOutImage.get()) blackOutColor_ = black->color();
    if (engine::GameObject* reference = clockPositionObj.get()) {
        clockPosition_ = reference->transform()->localPosition();
    } else if (engine::GameObject* clock = clockGrpObj.get()) {
        clockPosition_ = clock->transform()->localPosition();
    }
    if (engine::GameObject* hand = needleObj.get()) {
        needlePosition_ = hand->transform()->localPosition();
    }
    if (engine::Text* label = dayText.get(); label && dayTextPositionObj) {
        label->transform()->SetLocalPosition(dayTextPositionObj->transform()->localPosition());
    }
}

// What the night and the way back share before they darken.
void ViewObserver_NightEvent::Prepare() {
    isTapWait = false;
    isAnim = false;
    isAnim_dawn = false;
    // The delayed calls of a run are targeted at this object, so this cancels whatever an
    // unfinished run still had waiting. Without it an old step could fire in the middle of the new
    // night.
    engine::Tweens::KillTarget(this);
    if (engine::GameObject* clock = clockGrpObj.get()) {
        clock->transform()->SetLocalPosition(clockPosition_);
        clock->SetActive(true);
    }
    if (engine::GameObject* dawn = dawnTextGrpObj.get()) dawn->SetActive(false);
    if (engine::GameObject* hand = needleObj.get()) {
        hand->transform()->SetLocalPosition(needlePosition_);
    }
    CopyDate();
    Show(true);
}

// Fades from transparent black to the colour InitPos stored, so InitPos has to run first. `then`
// follows kAfterDarken seconds after the fade; without a black-out image the same total time
// passes, and the chain goes on.
void ViewObserver_NightEvent::Darken(std::function<void()> then) {
    engine::Image* black = blackOutImage.get();
    if (!black) {
        engine::Tweens::DelayedCall(kDarkenSeconds + kAfterDarken, std::move(then)).SetTarget(this);
        return;
    }
    // This tween is targeted at the image, not at this object, so the kill in Prepare does not
    // reach it. A fade-out still running would otherwise pull the alpha the other way.
    engine::Tweens::KillTarget(black);
    black->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    engine::DOColor(black, blackOutColor_, kDarkenSeconds).OnComplete([this, then] {
        engine::Tweens::DelayedCall(kAfterDarken, then).SetTarget(this);
    });
}

// Starts the night. With isLoad set, the night's event log is left as it stands instead of being
// created anew. The hand stays visible while the screen darkens and is hidden when the night
// pictures start.
void ViewObserver_NightEvent::SetNightEvent(bool isLoad) {
    InitPos();
    backwards_ = false;
    if (!isLoad) OdekakeManager::instance().CreateEventLog_Night();
    NightSequence::resultsBegin();
    Prepare();
    if (engine::GameObject* hand = needleObj.get()) hand->SetActive(true);
    if (engine::Image* picture = animImage.get()) {
        picture->gameObject()->SetActive(true);
        if (!animSprite.empty()) picture->SetSprite(animSprite.front());
    }
    stage_ = Stage::Darkening;
    Darken([this] {
        if (engine::GameObject* hand = needleObj.get()) hand->SetActive(false);
        // Both picture runs share animIndex and animTime, so each start has to reset them before
        // it raises its flag for Update.
        animIndex = 0;
        animTime = 0.0f;
        isAnim = true;
        stage_ = Stage::NightAnimation;
    });
}

void ViewObserver_NightEvent::Update() {
    const float dt = engine::Time::deltaTime();
    if (isAnim) StepNightAnimation(dt);
    if (isAnim_dawn) StepDawnAnimation(dt);
    // isTapWait is raised when the fade-out completes, so presses made during the animation are
    // not kept and do not end the night early.
    if (isTapWait && engine::Input::GetMouseButtonDown(0)) TapEnd();
}

// Shows the current picture until its time is used up, moving on by at most one picture a call.
// Surplus time is dropped: with a picture time of 0.1 and a dt of 0.25 the next picture starts at
// 0, not at 0.15. The shorter of the two lists sets the length, so neither is read past its end,
// and with no pictures the results follow at once.
void ViewObserver_NightEvent::StepNightAnimation(float dt) {
    const int frames = static_cast<int>(std::min(animSprite.size(), animSpriteTime.size()));
    if (animIndex < frames) {
        if (engine::Image* picture = animImage.get()) picture->SetSprite(animSprite[animIndex]);
        animTime += dt;
        if (animTime >= animSpriteTime[animIndex]) {
            animTime = 0.0f;
            ++animIndex;
        }
    }
    if (animIndex < frames) return;
    isAnim = false;
    // The stage is set before the results are presented, because CloseBlackOut refuses to act in
    // any other stage.
    stage_ = Stage::Results;
    engine::Tweens::DelayedCall(kResultsDelay, [] {
        NightSequence::presentResults();
    }).SetTarget(this);
}

// Turns the hand about the z axis. It also activates it, since the night pictures and the way back
// both start with the hand hidden.
void ViewObserver_NightEvent::SetHand(float degrees) {
    engine::GameObject* hand = needleObj.get();
    if (!hand) return;
    hand->SetActive(true);
    hand->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

// Copies the label DayManager shows, if it has one, and otherwise builds the text from the day
// number. After the hand has turned, callers run DispNextDay or DispPrevDay first, so that a label
// changed there is the one copied.
void ViewObserver_NightEvent::CopyDate() {
    engine::Text* label = dayText.get();
    const DayManager& days = DayManager::instance();
    if (!label) return;
    label->SetText(days.dayText ? days.dayText->text() : DayManager::DayLabel(days.GetDay()));
}

// The hand shows at the first angle and takes the others one step apart; at
// the last (0 degrees) the date turns.
void ViewObserver_NightEvent::TurnHand(std::vector<float> steps, std::function<void()> atZero) {
    // At least two angles are needed: an empty list has no front, and with a single angle the loop
    // never runs, so atZero would not be called.
    SetHand(steps.front());
    for (size_t i = 1; i < steps.size(); ++i) {
        const float degrees = steps[i];
        const bool last = i + 1 == steps.size();
        // The steps are all scheduled now, each with its own delay, rather than chained. With five
        // angles the last one falls at 4 * kHandStep, and atZero runs in that same call.
        engine::Tweens::DelayedCall(kHandStep * static_cast<float>(i), [this, degrees, last,
                                                                        atZero] {
            SetHand(degrees);
            if (last) atZero();
        }).SetTarget(this);
    }
}

// Called when the results are done. The tutorial skips the clock, the dawn and the tap: it
// finishes the results and sets the next day straight away, before the stage is looked at.
void ViewObserver_NightEvent::CloseBlackOut() {
    if (GameManager::instance().isTutorial) {
        if (engine::GameObject* story = storyCanvas.get()) story->SetActive(false);
        NightSequence::resultsFinish();
        DayManager::instance().SetNextDay();
        return;
    }
    // Only the night's results end the night, and only once.
    if (stage_ != Stage::Results) {
        engine::Debug::LogWarning(std::string("the night's results ended while the night was ") +
                                  StageName(stage_) + "; nothing turns");
        return;
    }
    // The last night never turns to a next date, whoever ends its results.
    if (IsLastDay()) {
        SetEnding();
        return;
    }
    // Leaving Results here is what makes a second call end in the warning above instead of turning
    // the date twice.
    stage_ = Stage::ForwardClock;
    if (engine::GameObject* clock = clockGrpObj.get()) clock->SetActive(true);
    GameManager::instance().magicalClockSound.Invoke();
    TurnHand({90.0f, 67.5f, 45.0f, 22.5f, 0.0f}, [this] {
        DayManager::instance().DispNextDay();
        CopyDate();
        engine::Tweens::DelayedCall(kAfterHand, [this] {
            // The hand drops by kHandDrop before the dawn pictures start and stays there until
            // StepDawnAnimation reaches frame 6 and begins to lift it.
            if (engine::GameObject* hand = needleObj.get()) {
                hand->transform()->SetLocalPosition(needlePosition_ -
                                                    engine::Vector3{0, kHandDrop, 0});
            }
            animIndex = 0;
            animTime = 0.0f;
            isAnim_dawn = true;
            stage_ = Stage::Dawn;
        }).SetTarget(this);
    });
}

// Keeps time as StepNightAnimation does and also moves the hand. Each lift is set from
// needlePosition_, not added to the last position, so repeated calls on one frame do not drift.
// The hand reaches its place on frame 12, which takes at least 13 pictures.
void ViewObserver_NightEvent::StepDawnAnimation(float dt) {
    const int frames =
        static_cast<int>(std::min(animSprite_dawn.size(), animSpriteTime_dawn.size()));
    if (animIndex < frames) {
        if (engine::Image* picture = animImage.get())
            picture->SetSprite(animSprite_dawn[animIndex]);
        const int lift = animIndex - kDawnLiftFirst;
        if (engine::GameObject* hand = needleObj.get();
            hand && lift >= 0 && lift < static_cast<int>(std::size(kDawnLift))) {
            hand->transform()->SetLocalPosition(needlePosition_ -
                                                engine::Vector3{0, kDawnLift[lift], 0});
        }
        animTime += dt;
        if (animTime >= animSpriteTime_dawn[animIndex]) {
            animTime = 0.0f;
            ++animIndex;
        }
    }
    if (animIndex < frames) return;
    isAnim_dawn = false;
    DawnEnded();
}

void ViewObserver_NightEvent::DawnEnded() {
    const bool last = IsLastDay();
    if (!last) {
        if (engine::GameObject* dawn = dawnTextGrpObj.get()) dawn->SetActive(true);
    }
    FadeOut(!last);
}

// Lowers the alpha of the black-out to 0, then hides the clock. The tap is accepted from that
// moment if waitForTap is set; otherwise the stage is left as it was. A missing image costs the
// same time but no fade.
void ViewObserver_NightEvent::FadeOut(bool waitForTap) {
    auto done = [this, waitForTap] {
        if (engine::GameObject* clock = clockGrpObj.get()) clock->SetActive(false);
        if (!waitForTap) return;
        isTapWait = true;
        stage_ = Stage::TapWait;
    };
    engine::Image* black = blackOutImage.get();
    if (!black) {
        engine::Tweens::DelayedCall(kDawnFadeSeconds, done).SetTarget(this);
        return;
    }
    engine::DOFade(black, 0.0f, kDawnFadeSeconds).OnComplete(done);
}

// CloseBlackOut gets here with the stage still at Results, because it tests for the last day
// before changing the stage. Moving to HandOver then turns away a second call.
void ViewObserver_NightEvent::SetEnding() {
    if (stage_ != Stage::Results) {
        engine::Debug::LogWarning(
            std::string("the last night's results ended while the night was ") + StageName(stage_) +
            "; no second ending");
        return;
    }
    stage_ = Stage::HandOver;
    engine::Tweens::DelayedCall(kHandOverWait, [this] {
        engine::GameObject* clock = clockGrpObj.get();
        if (!clock) {
            // Without a clock to raise, the two remaining waits are added up, so the ending starts
            // at the same moment either way.
            engine::Tweens::DelayedCall(kHandOverRise + kHandOverLast, [this] {
                StartEnding();
            }).SetTarget(this);
            return;
        }
        // The target height is counted from the stored clockPosition_, and Prepare puts the clock
        // back there at the next start.
        engine::DOLocalMoveY(clock->transform(), clockPosition_.y + kHandOverRiseBy, kHandOverRise)
            .OnComplete([this] {
                engine::Tweens::DelayedCall(kHandOverLast, [this] {
                    StartEnding();
                }).SetTarget(this);
            });
    }).SetTarget(this);
}

// Hides the layer before the story takes over. Both analytics events go out before the manager is
// looked up, so they are sent even in a scene without one. The day reported is dayMax.
void ViewObserver_NightEvent::StartEnding() {
    Show(false);
    stage_ = Stage::Hidden;
    SendEnd(ConstantParam::instance().GetIntValue("dayMax"));
    const int id = EndingFor();
    AnalyticsService::Send(id == 0 ? "true_ending_end" : "fake_ending_end");
    EndingStoryManager* ending = EndingStoryManager::FindInstance();
    if (!ending) {
        engine::Debug::LogError("the last night ends, but the scene has no EndingStoryManager");
        return;
    }
    ending->SetEndingStory(id);
}

void ViewObserver_NightEvent::StartMagicalClock() {
    // Asked every frame until the layer shows; once is enough.
    if (shown()) return;
    SoundManager::instance().PlaySE(SoundData::SE::MAGICAL_CLOCK);
    InitPos();
    // Makes TapEnd skip the night's items. SetNightEvent clears it again for the next night.
    backwards_ = true;
    Prepare();
    if (engine::GameObject* hand = needleObj.get()) hand->SetActive(false);
    // The way back has no night pictures: the shop shows through at its end.
    if (engine::Image* picture = animImage.get()) picture->gameObject()->SetActive(false);
    stage_ = Stage::BackClock;
    Darken([this] {
        if (engine::GameObject* clock = clockGrpObj.get()) clock->SetActive(true);
        // The hand comes from the negative side, opposite to the forward night, and the date goes
        // back when it reaches 0. No dawn pictures follow: the dawn text and the fade-out come
        // directly after kAfterHand.
        TurnHand({-90.0f, -67.5f, -45.0f, -22.5f, 0.0f}, [this] {
            DayManager::instance().DispPrevDay();
            CopyDate();
            engine::Tweens::DelayedCall(kAfterHand, [this] {
                if (engine::GameObject* dawn = dawnTextGrpObj.get()) dawn->SetActive(true);
                FadeOut(true);
            }).SetTarget(this);
        });
    });
}

// Clears the wait first so that the next Update cannot end the same night again. backwards_
// decides about the items, while DayManager's isBackDate decides which way the day moves. The
// items are handed out before OdekakeManager's InitParam runs.
void ViewObserver_NightEvent::TapEnd() {
    isTapWait = false;
    Show(false);
    stage_ = Stage::Hidden;
    if (!backwards_) GiveNightItems();
    if (engine::GameObject* story = storyCanvas.get()) story->SetActive(false);
    NightSequence::resultsFinish();
    DayManager& days = DayManager::instance();
    // Kept before the day changes, since SendEnd reports the day that ended: going back from day 5
    // sets day 4 but sends 5.
    const int ended = days.GetDay();
    if (days.isBackDate) {
        // A damaged save may ask for the day before day 1: day 1 it is.
        days.SetDay(std::max(1, ended - 1));
        // The request is used up here, so the next tap that ends a night moves forward again.
        days.isBackDate = false;
    } else {
        days.SetNextDay();
    }
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    OdekakeManager::instance().InitParam();
    SendEnd(ended);
    // The review prompt is offered on reviewDayList's days once it exists.
}

// Empty entries are skipped, and so are events whose ITEM is -1, which marks an event without an
// item.
void ViewObserver_NightEvent::GiveNightItems() {
    ItemManager& items = ItemManager::instance();
    for (const auto& entry : OdekakeManager::instance().storyEventParam) {
        if (entry && entry->ITEM != -1) items.AddItem(entry->ITEM, entry->ITEM_NUM);
    }
}

// The first number is 1 while loopCount is 0 and 2 for any later loop; the day is padded to two
// digits after a fixed 8. Day 7 of the first loop gives "end_1_807", day 12 of a later one
// "end_2_812".
void ViewObserver_NightEvent::SendEnd(int day) {
    char name[32];
    const int pass = DayManager::instance().loopCount == 0 ? 1 : 2;
    std::snprintf(name, sizeof name, "end_%d_8%02d", pass, day);
    AnalyticsService::Send(name);
}

void ViewObserver_NightEvent::ReadFields(engine::ComponentReader& reader) {
    using engine::Need;
    reader.Object("blackOutImage", Need::Required,
                  [this](engine::GameObject* o) { blackOutImage = ComponentOf<engine::Image>(o); });
    reader.Object("clockGrpObj", Need::Required,
                  [this](engine::GameObject* o) { clockGrpObj = o; });
    reader.Object("clockPositionObj", Need::Optional,
                  [this](engine::GameObject* o) { clockPositionObj = o; });
    reader.Object("needleObj", Need::Required, [this](engine::GameObject* o) { needleObj = o; });
    reader.Object("animImage", Need::Required,
                  [this](engine::GameObject* o) { animImage = ComponentOf<engine::Image>(o); });
    reader.Object("dayText", Need::Required,
                  [this](engine::GameObject* o) { dayText = ComponentOf<engine::Text>(o); });
    reader.Object("dayTextPositionObj", Need::Optional,
                  [this](engine::GameObject* o) { dayTextPositionObj = o; });
    reader.Object("dawnTextGrpObj", Need::Required,
                  [this](engine::GameObject* o) { dawnTextGrpObj = o; });
    reader.Object("storyCanvas", Need::Optional,
                  [this](engine::GameObject* o) { storyCanvas = o; });
    animSprite = reader.Strings("animSprite");
    animSpriteTime = reader.Floats("animSpriteTime");
    animSprite_dawn = reader.Strings("animSprite_dawn");
    animSpriteTime_dawn = reader.Floats("animSpriteTime_dawn");
    reviewDayList = reader.Ints("reviewDayList");
    // Lists of unequal length are reported but kept; the step methods then play as many pictures
    // as the shorter list covers.
    if (animSprite.size() != animSpriteTime.size() ||
        animSprite_dawn.size() != animSpriteTime_dawn.size()) {
        reader.Error("each picture of the night and the dawn needs its time");
    }
}

// Redirects the references to scene objects into the clone. The picture names and times are plain
// values and need no remapping, but a new Ref field needs a line here.
void ViewObserver_NightEvent::OnCloned(const engine::CloneMap& map) {
    blackOutImage = map.Remap(blackOutImage);
    clockGrpObj = map.Remap(clockGrpObj);
    clockPositionObj = map.Remap(clockPositionObj);
    needleObj = map.Remap(needleObj);
    animImage = map.Remap(animImage);
    dayText = map.Remap(dayText);
    dayTextPositionObj = map.Remap(dayTextPositionObj);
    dawnTextGrpObj = map.Remap(dawnTextGrpObj);
    storyCanvas = map.Remap(storyCanvas);
}
