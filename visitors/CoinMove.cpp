/*
 * Moves one drop by a chain of tweens and turns its landing into a credit. Start looks up the goal
 * and begins the hops, the end of the hops calls FlyToGoal, and the end of the flight calls
 * Arrive. ForceFinish can cut this chain short; both endings go through Credit, whose credited_
 * flag they share.
 */
#include "visitors/CoinMove.h"

#include <cmath>
#include <numbers>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/TweenHelpers.h"
#include "visitors/coinManager.h"

namespace {

// 20 to 50 units to one side or the other.
float SideOffset() {
    // Size and side are separate draws: 30 with a second draw of 40 gives -30, with one of 60 it
    // gives 30.
    const float r = engine::Random::Range(20.0f, 50.0f);
    return engine::Random::Range(0.0f, 100.0f) < 50.0f ? -r : r;
}

engine::Vector3 AtDistance(engine::Vector3 from, float distance) {
    const float angle = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle), from.z};
}

}  // namespace

void CoinMove::Awake() {
    image = GetComponent<engine::Image>();
}

void CoinMove::Start() {
    isInitialized = true;
    coinManager* coins = coinManager::FindInstance();
    goalObject = coins ? coins->Goal(goalObjectName) : engine::GameObject::Find(goalObjectName);
    engine::Vector3 start = transform()->position();
    // Flattened before Hop reads the position, because the hop targets are all computed from it.
    start.z = 0.0f;
    transform()->SetPosition(start);
    Hop();
}

// Each landing is measured from the first position, not from the landing before, so the side
// offsets add up: 30, -25 and 10 land at x +30, +5 and +15.
void CoinMove::Hop() {
    engine::Transform* t = transform();
    const engine::Vector3 start = t->position();
    const float r1 = SideOffset();
    const float duration = engine::Random::Range(0.2f, 0.5f);
    int power = engine::Random::Range(80, 200);

    // One turn takes 0.4 s, so the loops last 40 s, far longer than the hops (at most 0.5 + 0.6 +
    // 0.7 s). The handle is kept so that FlyToGoal can end the spin.
    spin_ = engine::DOLocalRotate(t, {0.0f, 360.0f, 0.0f}, 0.4f, engine::RotateMode::FastBeyond360)
                .SetEase(engine::Ease::Linear)
                .SetLoops(100);

    engine::Sequence hops = engine::Tweens::NewSequence();
    hops.Append(engine::DOJump(t, start + engine::Vector3(r1, -10.0f, 0.0f),
                               static_cast<float>(power), 1, duration)
                    .SetEase(engine::Ease::Linear));
    // Each jump keeps 80 percent of the last height, cut to a whole number: 99, 79, 63.
    power = static_cast<int>(static_cast<float>(power) * 0.8f);
    const float r2 = SideOffset();
    hops.Append(engine::DOJump(t, start + engine::Vector3(r1 + r2, -20.0f, 0.0f),
                               static_cast<float>(power), 1, duration + 0.1f)
                    .SetEase(engine::Ease::Linear));
    power = static_cast<int>(static_cast<float>(power) * 0.8f);
    const float r3 = engine::Random::Range(-50.0f, 50.0f);
    hops.Append(engine::DOJump(t, start + engine::Vector3(r1 + r2 + r3, -20.0f, 0.0f),
                               static_cast<float>(power), 1, duration + 0.2f)
                    .SetEase(engine::Ease::Linear));
    hops.AppendCallback([this] { FlyToGoal(); });
    hops.SetTarget(this);
}

void CoinMove::FlyToGoal() {
    // The spin has to stop before the angles are reset, or it would go on turning the drop in
    // flight.
    spin_.Kill();
    engine::Transform* t = transform();
    t->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    engine::GameObject* goal = goalObject.get();
    if (!goal) {
        // Without its counter the drop cannot fly; it is credited where it lies.
        engine::Debug::LogError("CoinMove: no goal object \"" + goalObjectName + "\" to fly to");
        Arrive();
        return;
    }
    const engine::Vector3 here = t->position();
    const engine::Vector3 target = goal->transform()->position();
    bezierControllPos = {
        here,
        AtDistance(here, bezierControllDistance),
        AtDistance(target, bezierControllDistance),
        target + engine::Vector3(engine::Random::Range(-100.0f, 100.0f),
                                 engine::Random::Range(-100.0f, 100.0f), 0.0f),
        target,
    };
    // Shrinking and flight both take one second, so the drop reaches half size as it lands.
    engine::DOScale(t, 0.5f, 1.0f).SetEase(engine::Ease::InCirc);
    engine::DOPath(t, {bezierControllPos.begin(), bezierControllPos.end()}, 1.0f, 10)
        .SetEase(engine::Ease::InOutCirc)
        .OnComplete([this] { Arrive(); });
}

void CoinMove::Arrive() {
    if (!isForceFinish) Credit();
    if (coinManager* coins = coinManager::FindInstance()) coins->Remove(gameObject());
    engine::Transform* t = transform();
    // The credit is already given; growing and fading are for show, and the object lives until the
    // growth ends.
    engine::DOScale(t, 2.0f, 0.5f).SetEase(engine::Ease::Linear).OnComplete([this] {
        engine::Object::Destroy(gameObject());
    });
    if (engine::Image* picture = image.get()) {
        engine::DOFade(picture, 0.0f, 0.5f).SetEase(engine::Ease::Linear);
    }
}

void CoinMove::ForceFinish() {
    // Set before Credit, because AddCoin and AddKuji read it to stay silent.
    isForceFinish = true;
    Credit();
    engine::Object::Destroy(gameObject());
}

void CoinMove::Credit() {
    if (credited_) return;
    // Set before the event fires, so a handler that leads back here cannot credit twice.
    credited_ = true;
    finish.Invoke();
}

void CoinMove::AddCoin() {
    GameManager::instance().AddMoneyFromCoin();
    if (!isForceFinish) SoundManager::instance().PlaySE(SoundData::SE::MONEY);
}

void CoinMove::AddKuji() {
    GameManager::instance().AddLotteryTicketFromCoin();
    if (!isForceFinish) SoundManager::instance().PlaySE(SoundData::SE::REWARD);
}

void CoinMove::ReadFields(engine::ComponentReader& reader) {
    goalObjectName = reader.String("goalObjectName", goalObjectName);
    reader.Calls("finish", finish);
}

void CoinMove::OnCloned(const engine::CloneMap& map) {
    finish.OnCloned(map);
}
