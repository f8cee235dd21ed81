/*
 * Drives the tween helpers through whole frames of a Runtime and compares the values written to
 * transforms, images and sprites. Each test starts with no tweens and a new object, since the
 * tween list is shared by the whole process. The default frame of 1/8 s is exact in binary, so
 * frame sums carry no rounding and many results can be compared with plain equality.
 */
#include "engine/TweenHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"

namespace engine {
namespace {

class TweenHelpersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Tweens::KillAll();
        Debug::SetEcho(false);
        object = GameObject::Create("Visitor");
    }
    void TearDown() override { Tweens::KillAll(); }

    void Frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) runtime.Step(dt);
    }

    Runtime runtime;
    GameObject* object = nullptr;
};

TEST_F(TweenHelpersTest, OneAxisMovesLeaveTheOthersAlone) {
    Transform* t = object->transform();
    t->SetLocalPosition({3.0f, 4.0f, 5.0f});
    // Y goes from 4 to 10 in one second, so four frames give 4 + 6 * 0.5 = 7.
    DOLocalMoveY(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    t->SetLocalPosition({-3.0f, t->localPosition().y, 5.0f});  // x changed meanwhile
    Frames(2);
    EXPECT_EQ(t->localPosition(), (Vector3{-3.0f, 7.0f, 5.0f}));
    DOLocalMoveX(t, 1.0f, 0.5f);
    // Eight more frames finish both moves: x needs four, and y had four left.
    Frames(8);
    EXPECT_EQ(t->localPosition(), (Vector3{1.0f, 10.0f, 5.0f}));
}

TEST_F(TweenHelpersTest, PressFeedbackBouncesTheScaleBack) {
    // The press effect of the buttons: 1.1 at once, back to 1 with a bounce.
    Transform* t = object->transform();
    t->SetLocalScale({1.1f, 1.1f, 1.1f});
    DOScale(t, 1.0f, 0.5f).SetEase(Ease::OutBounce);
    Frames(2);
    // Two frames are half of 0.5 s. The bounce is at 0.765625 there, so the scale is 1.1 -
    // 0.0765625 = 1.0234375.
    const float expected = 1.1f - 0.1f * EaseEvaluate(Ease::OutBounce, 0.5f);
    EXPECT_NEAR(t->localScale().x, expected, 1e-5f);
    Frames(2);
    EXPECT_EQ(t->localScale(), Vector3::one());
}

TEST_F(TweenHelpersTest, FadesAndColoursWriteTheDrawables) {
    auto* image = object->AddComponent<Image>();
    auto* sprite = GameObject::Create("Drop")->AddComponent<SpriteRenderer>();
    image->SetColor({1.0f, 0.5f, 0.0f, 0.0f});
    DOFade(image, 1.0f, 0.5f).SetEase(Ease::Linear);
    DOColor(sprite, Color{0.0f, 0.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    // The fade moves alpha alone, from 0 to 0.5 at half way; the red and green set above stay.
    EXPECT_EQ(image->color(), (Color{1.0f, 0.5f, 0.0f, 0.5f}));
    EXPECT_EQ(sprite->color(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenHelpersTest, DestroyedObjectsAreNeverTouchedAgain) {
    // Tweens on the transform, a component and a part of a sequence that
    // outlives the object. Under the address sanitizer a write after the
    // destruction would stop the test.
    GameObject* child = GameObject::Create("Bubble", object->transform());
    auto* image = child->AddComponent<Image>();
    int writes = 0;
    DOLocalMove(child->transform(), {10.0f, 0.0f, 0.0f}, 2.0f).OnUpdate([&] { ++writes; });
    DOFade(image, 0.0f, 2.0f).OnUpdate([&] { ++writes; });
    std::vector<std::string> log;
    Sequence s = Tweens::NewSequence();
    s.Append(DOScale(child->transform(), 2.0f, 2.0f).OnUpdate([&] {
         ++writes;
     })).AppendCallback([&] { log.push_back("sequence went on"); });
    Frames(2);
    ASSERT_GT(writes, 0);

    Object::Destroy(object);  // the parent: the child goes with it at the end of the frame
    // Destroy takes effect at the end of a frame, so this frame may still write; the count is
    // taken after it.
    Frames(1);
    const int before = writes;
    // 24 frames are 3 s, longer than the 2 s of the tweens, so the sequence has time to pass its
    // dead part and reach the callback.
    Frames(24);
    EXPECT_EQ(writes, before);
    EXPECT_EQ(log, std::vector<std::string>{"sequence went on"});
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenHelpersTest, NullObjectsGiveAnEmptyHandle) {
    std::vector<std::string> errors;
    int listener = Debug::AddListener([&](LogType type, const std::string& message) {
        if (type == LogType::Error) errors.push_back(message);
    });
    const std::vector<std::function<Tween()>> calls = {
        [] { return DOMove(nullptr, {}, 1.0f); },
        [] { return DOLocalMoveY(nullptr, 1.0f, 1.0f); },
        [] { return DOScale(nullptr, 1.0f, 1.0f); },
        [] { return DOLocalRotate(nullptr, {}, 1.0f); },
        [] { return DOPunchRotation(nullptr, {}, 1.0f); },
        [] { return DOLocalJump(nullptr, {}, 1.0f, 1, 1.0f); },
        [] { return DOPath(nullptr, {}, 1.0f); },
        [] { return DOFade(static_cast<Graphic*>(nullptr), 1.0f, 1.0f); },
        [] { return DOColor(static_cast<SpriteRenderer*>(nullptr), Color{}, 1.0f); },
    };
    // SetEase is called on the empty handle too and must not log a second error, since the count
    // below allows one per call.
    for (const auto& call : calls) EXPECT_FALSE(call().SetEase(Ease::Linear).IsActive());
    Debug::RemoveListener(listener);
    EXPECT_EQ(errors.size(), calls.size());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenHelpersTest, WorldMovesFollowTheParent) {
    object->transform()->SetLocalPosition({100.0f, 0.0f, 0.0f});
    GameObject* child = GameObject::Create("Coin", object->transform());
    // The target is in world space: with the parent at x 100, world 50 is local -50.
    DOMove(child->transform(), {50.0f, 20.0f, 0.0f}, 0.5f);
    Frames(4);
    EXPECT_EQ(child->transform()->position(), (Vector3{50.0f, 20.0f, 0.0f}));
    EXPECT_EQ(child->transform()->localPosition(), (Vector3{-50.0f, 20.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
