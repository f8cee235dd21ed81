// UI events: the topmost raycast target takes the pointer; masks, groups and
// hidden objects change what is hit; clicks, drags and hover follow the
// pointer through the real input path.

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Cloneable.h"
#include "engine/EventHandlers.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Mask.h"
#include "engine/ScrollRect.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;

// Records every pointer event it receives.
class Listener : public engine::Cloneable<Listener>,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    // Events are appended in order of arrival, each with a trailing space, so one comparison
    // checks both which came and in what order.
    std::string events;
    void OnPointerDown(const PointerEventData&) override { events += "down "; }
    void OnPointerUp(const PointerEventData&) override { events += "up "; }
    void OnPointerClick(const PointerEventData&) override { events += "click "; }
    void OnPointerEnter(const PointerEventData&) override { events += "enter "; }
    void OnPointerExit(const PointerEventData&) override { events += "exit "; }
    void OnBeginDrag(const PointerEventData&) override { events += "begin "; }
    void OnDrag(const PointerEventData&) override { events += "drag "; }
    void OnEndDrag(const PointerEventData&) override { events += "end "; }
};

class EventSystemTest : public enginetest::EngineFixture {
  protected:
    // The canvas has no Image and so is never a target itself: a point on it but outside every
    // picture hits nothing.
    GameObject* Canvas(const char* name, int order) {
        GameObject* canvas = GameObject::Create(name);
        canvas->AddComponent<engine::Canvas>()->SetSortingOrder(order);
        canvas->transform()->SetSizeDelta({640, 1136});
        return canvas;
    }

    // The position is relative to the parent, and the size spreads evenly around it.
    GameObject* Picture(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->transform()->SetLocalPosition(position);
        go->transform()->SetSizeDelta(size);
        go->AddComponent<engine::Image>();
        return go;
    }

    // Press and release are both queued before a frame runs, so the input path has to keep them
    // apart and in order. The frames then deliver them before the caller checks.
    void Tap(Vector2 at) {
        engine::Input::InjectPointerDownAt(at);
        engine::Input::InjectPointerUpAt(at);
        Frames(2);
    }
};

TEST_F(EventSystemTest, TheTopmostTargetUnderThePointerTakesTheEvent) {
    GameObject* back = Canvas("Back", 10);
    GameObject* front = Canvas("Front", 0);  // later in the tree, lower order
    GameObject* onBack = Picture("OnBack", back, {0, 0}, {200, 200});
    Picture("OnFront", front, {0, 0}, {200, 200});
    GameObject* upper = Picture("Upper", back, {50, 0}, {100, 100});  // later sibling: above

    struct Case {
        Vector2 at;
        GameObject* expected;
    };
    // OnBack and OnFront both cover -100 to 100 each way, so Back wins by its order of 10 although
    // Front is later in the tree. Upper covers x 0 to 100 and y -50 to 50.
    const Case cases[] = {
        {{0, 0}, upper},         // inside all three: the highest canvas, last child
        {{-90, 90}, onBack},     // outside Upper
        {{150, 0}, nullptr},     // beyond every rectangle
        {{-100, -100}, onBack},  // the edge counts as inside
    };
    for (const Case& c : cases) {
        // No frame has run since the objects were made, so the raycast has to work from the tree
        // as it stands.
        EXPECT_EQ(engine::EventSystem::RaycastAt(c.at), c.expected) << c.at.x << "," << c.at.y;
    }
}

TEST_F(EventSystemTest, MasksHiddenObjectsAndGroupsChangeWhatIsHit) {
    GameObject* canvas = Canvas("Canvas", 0);
    GameObject* floor = Picture("Floor", canvas, {0, 0}, {600, 600});
    GameObject* view = Picture("View", canvas, {0, 0}, {100, 100});
    view->AddComponent<engine::Mask>();
    // Item covers y -50 to 250, but the view lets only -50 to 50 show. At y 40 Item is hit; at y
    // 200 it is clipped and the floor behind takes the hit.
    GameObject* item = Picture("Item", view, {0, 100}, {100, 300});  // reaches out of the view

    EXPECT_EQ(engine::EventSystem::RaycastAt({0, 40}), item);
    EXPECT_EQ(engine::EventSystem::RaycastAt({0, 200}), floor);  // clipped away

    // From here the steps build on each other: each one takes away the current target at (0, 40),
    // and the next one below must answer.
    item->GetComponent<engine::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(engine::EventSystem::RaycastAt({0, 40}), view);
    // The group takes the view and all it holds out of raycasts, though the view's own Image is
    // still a raycast target.
    view->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(engine::EventSystem::RaycastAt({0, 40}), floor);
    floor->SetActive(false);
    EXPECT_EQ(engine::EventSystem::RaycastAt({0, 40}), nullptr);
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    GameObject* canvas = Canvas("Canvas", 0);
    GameObject* ok = Picture("OK", canvas, {-100, 0}, {100, 100});
    GameObject* cancel = Picture("Cancel", canvas, {100, 0}, {100, 100});
    int okClicks = 0, cancelClicks = 0;
    ok->AddComponent<engine::Button>()->onClick().AddListener([&] { ++okClicks; });
    cancel->AddComponent<engine::Button>()->onClick().AddListener([&] { ++cancelClicks; });

    Tap({-100, 0});
    EXPECT_EQ(okClicks, 1);

    // Pressed on OK but released on Cancel: neither button may count it as a click.
    engine::Input::InjectPointerDownAt({-100, 0});
    engine::Input::InjectPointerMoveAt({100, 0});
    engine::Input::InjectPointerUpAt({100, 0});
    Frames(2);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 0);

    ok->GetComponent<engine::Button>()->SetInteractable(false);
    Tap({-100, 0});
    EXPECT_EQ(okClicks, 1);
    // Switched back on so that the next refused tap can only be due to the canvas group.
    ok->GetComponent<engine::Button>()->SetInteractable(true);
    canvas->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
    Tap({-100, 0});
    EXPECT_EQ(okClicks, 1);
}

TEST_F(EventSystemTest, EventsReachTheNearestHandlerAboveTheTarget) {
    GameObject* canvas = Canvas("Canvas", 0);
    GameObject* card = Picture("Card", canvas, {0, 0}, {200, 200});
    // Icon, as Card's child, lies over it and is hit at the centre; the events have to climb to
    // this listener on the parent.
    auto* listener = card->AddComponent<Listener>();
    Picture("Icon", card, {0, 0}, {50, 50});  // hit first; has no handler

    // The pointer arrives in a frame of its own, so "enter" is recorded before the press. It later
    // leaves to (300, 300), outside the card, which ends at 100.
    engine::Input::InjectPointerMoveAt({0, 0});
    Frames();
    Tap({0, 0});
    engine::Input::InjectPointerMoveAt({300, 300});
    Frames();
    // Up comes before click, and the tap adds no second enter. Without movement between press and
    // release there are no drag events.
    EXPECT_EQ(listener->events, "enter down up click exit ");
}

TEST_F(EventSystemTest, DraggingAListScrollsItAndCancelsTheButtonUnderTheFinger) {
    GameObject* canvas = Canvas("Canvas", 0);
    GameObject* view = Picture("View", canvas, {0, 0}, {300, 300});
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // The content is 900 high in a view of 300, leaving 600 to scroll. With the pivot on its top
    // edge, its y runs from 150 at the top (normalized 1) to 750 at the bottom (normalized 0). It
    // has no Image, so the press lands on the row or the view.
    GameObject* content = GameObject::Create("Content", view->transform());
    content->transform()->SetSizeDelta({300, 900});
    content->transform()->SetPivot({0.5f, 1.0f});
    content->transform()->SetLocalPosition({0, 150});  // top edges aligned
    scroll->SetContent(content->transform());
    GameObject* row = Picture("Row", content, {0, -50}, {300, 100});
    int clicks = 0;
    row->AddComponent<engine::Button>()->onClick().AddListener([&] { ++clicks; });
    Frames();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // Press on the row, then pull the list up by 120 units in small steps.
    engine::Input::InjectPointerDownAt({0, 100});
    // The row covers y 50 to 150, so the press at 100 hits its middle. Twelve steps of 10 move the
    // content from 150 to 270; none of the distance may be lost to recognising the drag.
    for (int y = 110; y <= 220; y += 10) engine::Input::InjectPointerMoveAt({0, float(y)});
    Frames();
    engine::Input::InjectPointerUpAt({0, 220});
    Frames();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(row->GetComponent<engine::Button>()->isPressed());
    EXPECT_NEAR(content->transform()->localPosition().y, 270.0f, 1e-3f);

    // Pulling far beyond the end stops at the bottom of the content.
    engine::Input::InjectPointerDownAt({0, -100});
    // The row has scrolled out of the view by now, so this press lands on the view's own picture,
    // and dragging from there must work too. Unchecked, 1,100 units would take the content to 1370
    // instead of 750. The forty frames let any movement after the release finish.
    engine::Input::InjectPointerMoveAt({0, 1000});
    engine::Input::InjectPointerUpAt({0, 1000});
    Frames(40);
    EXPECT_NEAR(content->transform()->localPosition().y, 750.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    // Halfway is 150 + 0.5 * 600 = 450, and it has to apply at once, as no frame runs in between.
    EXPECT_NEAR(content->transform()->localPosition().y, 450.0f, 1e-3f);
}

TEST_F(EventSystemTest, AFlungListKeepsMovingAndSlowsDown) {
    GameObject* canvas = Canvas("Canvas", 0);
    GameObject* view = Picture("View", canvas, {0, 0}, {300, 300});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // With a centred pivot the content can travel from -1350 to 1350. Starting at -1000, it has
    // plenty of room after the 100 unit drag, so the early slowing is not caused by reaching the
    // end.
    GameObject* content = Picture("Content", view, {0, -1000}, {300, 3000});
    scroll->SetContent(content->transform());

    engine::Input::InjectPointerDownAt({0, 0});
    Frames();
    // One move of 20 units per frame of 1/30 s, about 600 units a second. Spreading the moves over
    // frames gives the drag a speed to carry on with; the release at the last position adds no
    // distance.
    for (int i = 1; i <= 5; ++i) {
        engine::Input::InjectPointerMoveAt({0, 20.0f * i});
        Frames();
    }
    engine::Input::InjectPointerUpAt({0, 100});
    Frames();
    float released = content->transform()->localPosition().y;
    float speed = scroll->velocity().y;
    EXPECT_GT(speed, 0.0f);
    Frames(5);
    EXPECT_GT(content->transform()->localPosition().y, released);
    EXPECT_LT(scroll->velocity().y, speed);
    Frames(300);
    // Exactly zero after ten seconds: the slowing has to end in a full stop, not in an ever
    // smaller remainder.
    EXPECT_EQ(scroll->velocity().y, 0.0f);
}

}  // namespace
