// The three ways a figure takes a tap, on the same gestures.

#include <array>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PointerTap.h"
#include "engine/SpriteRenderer.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::Input;
using engine::PointerTap;
using engine::Vector2;
using Rule = PointerTap::Rule;

class PointerTapTest : public enginetest::EngineFixture {
  protected:
    enum class Step { Down, Move, Up };
    struct Event {
        Step step;
        Vector2 at;
    };

    // How many frames of the gesture tap the figure by each rule.
    std::array<int, 3> Taps(const std::vector<Event>& gesture) {
        // One instance per rule lasts the whole gesture, since a press and its release arrive in
        // different frames. New ones for each gesture keep an earlier press from counting in the
        // next.
        PointerTap taps[] = {PointerTap(Rule::PressOrHold), PointerTap(Rule::Press),
                             PointerTap(Rule::PressAndRelease)};
        std::array<int, 3> counts{};
        for (const Event& e : gesture) {
            if (e.step == Step::Down) Input::InjectPointerDownAt(e.at);
            if (e.step == Step::Move) Input::InjectPointerMoveAt(e.at);
            if (e.step == Step::Up) Input::InjectPointerUpAt(e.at);
            // The injected event takes effect in this frame, so the polling must come after it.
            // Each rule can add at most one tap per event.
            Frames();
            for (int i = 0; i < 3; ++i) counts[i] += taps[i].Poll(figure) ? 1 : 0;
        }
        return counts;
    }

    void SetUp() override {
        engine::GameObject* body = engine::GameObject::Create("Figure");
        figure = body->AddComponent<engine::BoxCollider2D>();
        figure->SetSize({100, 100});
        // A raised sign covers the figure's right edge.
        engine::GameObject* sign = engine::GameObject::Create("Sign");
        // The sign spans x 30 to 70 and the figure -50 to 50, so a point at x 45 lies on both,
        // with the sign on top.
        sign->transform()->SetLocalPosition({50, 0, 0});
        sign->AddComponent<engine::BoxCollider2D>()->SetSize({40, 40});
        sign->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(5);
    }

    engine::BoxCollider2D* figure = nullptr;
};

TEST_F(PointerTapTest, EachRuleCountsTheGesturesItShould) {
    const Vector2 on{0, 0}, off{300, 0}, covered{45, 0};
    struct Case {
        const char* gesture;
        std::vector<Event> events;
        std::array<int, 3> taps;  // PressOrHold, Press, PressAndRelease
    };
    // In the held gesture PressOrHold counts the two moves on the figure, but neither the press
    // outside nor the release, which gives 2. Under the sign only Press finds nothing; the other
    // two rules still take the tap.
    const Case cases[] = {
        {"press and release on it", {{Step::Down, on}, {Step::Up, on}}, {1, 1, 1}},
        {"held across it from outside",
         {{Step::Down, off}, {Step::Move, on}, {Step::Move, on}, {Step::Up, on}},
         {2, 0, 0}},
        {"pressed on it, released outside",
         {{Step::Down, on}, {Step::Move, off}, {Step::Up, off}},
         {1, 1, 0}},
        {"pressed where the sign covers it",
         {{Step::Down, covered}, {Step::Up, covered}},
         {1, 0, 1}},
        {"nowhere near", {{Step::Down, off}, {Step::Up, off}}, {0, 0, 0}},
    };
    // Input carries over from one gesture to the next, so each must end with an Up.
    for (const Case& c : cases) {
        EXPECT_EQ(Taps(c.events), c.taps) << c.gesture;
    }
}

}  // namespace
