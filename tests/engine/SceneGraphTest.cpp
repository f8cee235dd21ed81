// Objects and transforms: finding, parenting, world placement, sibling
// order and deep copies.

#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/Cloneable.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// A controller that keeps a reference into its own subtree, as screens do.
class Holder : public engine::Cloneable<Holder> {
  public:
    Ref<GameObject> target;
    int value = 0;
    // Copying leaves target pointing into the original, so it is looked up in the map of copied
    // objects; without this the copy would go on steering the original's child.
    void OnCloned(const engine::CloneMap& map) override { target = map.Remap(target); }
};

class SceneGraphTest : public enginetest::EngineFixture {
  protected:
    // Canvas-option/DocumentRoot/BUTTON_close with the window root hidden.
    GameObject* BuildWindow() {
        GameObject* canvas = GameObject::Create("Canvas-option");
        GameObject* root = GameObject::Create("DocumentRoot", canvas->transform());
        GameObject::Create("BUTTON_close", root->transform());
        GameObject::Create("BUTTON_ok", root->transform());
        // Hiding the root hides both buttons through their parent while their own flags stay on,
        // so showing the root again is enough to make them visible to searches.
        root->SetActive(false);
        return canvas;
    }
};

// Turns go through sines and cosines and leave small rounding errors, so places are compared
// within 0.001 and not exactly. A failure is reported at these lines, so look at the test name to
// find the caller.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(SceneGraphTest, PathsBelowAnObjectIncludeHiddenChildren) {
    GameObject* canvas = BuildWindow();
    struct Case {
        const char* path;
        const char* found;  // null: nothing
    };
    // Paths start below the canvas, so its own name does not appear in them. A doubled slash
    // counts as one, and a name is matched against direct children only, not searched for deeper
    // down.
    const Case cases[] = {
        {"DocumentRoot/BUTTON_close", "BUTTON_close"},
        {"DocumentRoot//BUTTON_ok", "BUTTON_ok"},
        {"DocumentRoot", "DocumentRoot"},
        {"DocumentRoot/BUTTON_missing", nullptr},
        {"BUTTON_close", nullptr},  // not a direct child
        {"", nullptr},
    };
    for (const Case& c : cases) {
        Transform* hit = canvas->transform()->Find(c.path);
        if (c.found) {
            // Has to stop the test on null, because the next line reads through the pointer.
            ASSERT_NE(hit, nullptr) << c.path;
            EXPECT_EQ(hit->gameObject()->name(), c.found) << c.path;
        } else {
            EXPECT_EQ(hit, nullptr) << c.path;
        }
    }
}

TEST_F(SceneGraphTest, FindingByNameOrPathSeesOnlyActiveObjects) {
    GameObject* canvas = BuildWindow();
    EXPECT_EQ(GameObject::Find("Canvas-option"), canvas);
    // The button's own flag is on, but its parent is hidden, so neither the bare name nor the full
    // path from the top object finds it.
    EXPECT_EQ(GameObject::Find("BUTTON_close"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas-option/DocumentRoot/BUTTON_close"), nullptr);

    // Transform::Find sees hidden children, which makes it the way to reach a hidden object and
    // switch it on.
    canvas->transform()->Find("DocumentRoot")->gameObject()->SetActive(true);
    GameObject* button = GameObject::Find("Canvas-option/DocumentRoot/BUTTON_close");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(GameObject::Find("BUTTON_close"), button);
    EXPECT_EQ(button->path(), "Canvas-option/DocumentRoot/BUTTON_close");
}

TEST_F(SceneGraphTest, FindingByTypeHonoursInactiveObjectsWhenAsked) {
    GameObject* canvas = BuildWindow();
    canvas->transform()->Find("DocumentRoot/BUTTON_close")->gameObject()->AddComponent<Holder>();
    // Without the argument these searches leave out objects that are hidden through a parent;
    // passing true includes them.
    EXPECT_EQ(GameObject::FindObjectOfType<Holder>(), nullptr);
    EXPECT_NE(GameObject::FindObjectOfType<Holder>(true), nullptr);
    EXPECT_EQ(canvas->GetComponentsInChildren<Holder>().size(), 0u);
    EXPECT_EQ(canvas->GetComponentsInChildren<Holder>(true).size(), 1u);
    GameObject* close = canvas->transform()->Find("DocumentRoot/BUTTON_close")->gameObject();
    // The upward search begins at the object itself, so it finds the object's own component, here
    // even while the object is hidden.
    EXPECT_EQ(close->GetComponentInParent<Holder>(), close->GetComponent<Holder>());
}

// Read through const, the tree hands out only const parts, and finds the
// same ones as the mutable lookups.
static_assert(
    std::is_same_v<decltype(std::declval<const Holder&>().gameObject()), const GameObject*>);
// Checked while compiling: std::declval gives a const reference without building an object, so an
// accessor that let a mutable pointer through would stop the build.
static_assert(
    std::is_same_v<decltype(std::declval<const Holder&>().transform()), const Transform*>);
static_assert(std::is_same_v<decltype(std::declval<const GameObject&>().GetComponent<Holder>()),
                             const Holder*>);
static_assert(
    std::is_same_v<decltype(std::declval<const Transform&>().parent()), const Transform*>);

TEST_F(SceneGraphTest, ConstLookupsFindWhatTheMutableOnesFind) {
    GameObject* canvas = BuildWindow();
    GameObject* close = canvas->transform()->Find("DocumentRoot/BUTTON_close")->gameObject();
    Holder* holder = close->AddComponent<Holder>();
    const GameObject& view = *canvas;
    // With false both sides find nothing, since the holder sits on a hidden button, so that round
    // only shows that they agree. The check after the loop makes sure the real component turns up
    // when hidden objects are included.
    for (bool inactive : {false, true}) {
        EXPECT_EQ(view.GetComponentInChildren<Holder>(inactive),
                  canvas->GetComponentInChildren<Holder>(inactive));
        EXPECT_EQ(view.GetComponentsInChildren<Holder>(inactive).size(),
                  canvas->GetComponentsInChildren<Holder>(inactive).size());
    }
    EXPECT_EQ(view.GetComponentInChildren<Holder>(true), holder);
    const GameObject& closeView = *close;
    EXPECT_EQ(closeView.GetComponentInParent<Holder>(), holder);
    EXPECT_EQ(closeView.GetComponents<Holder>().size(), 1u);
    EXPECT_EQ(std::as_const(*holder).gameObject(), close);
    EXPECT_EQ(view.transform()->Find("DocumentRoot/BUTTON_close"), close->transform());
}

TEST_F(SceneGraphTest, WorldPlacementFollowsParentsIncludingTurnsAndSpins) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    parent->transform()->SetLocalPosition({100, 50, 0});
    child->transform()->SetLocalPosition({10, 0, 0});

    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    // A quarter turn counter-clockwise takes the child's offset (10, 0) to (0, 10), which added to
    // (100, 50) gives (100, 60).
    ExpectNear(child->transform()->position(), {100, 60, 0});

    // A spin about the vertical axis narrows: cos 60 = 0.5.
    parent->transform()->SetLocalEulerAngles({0, 60, 0});
    // The offset of 10 shrinks to 5 across the screen. Only x is compared, because the rest of the
    // offset goes into depth.
    EXPECT_NEAR(child->transform()->position().x, 105.0f, 1e-3f);

    parent->transform()->SetLocalEulerAngles({0, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    ExpectNear(child->transform()->position(), {120, 50, 0});
    // The point is (0, 2) away from the child's place at (120, 50), and the parent's scale of 2 is
    // divided out, which leaves (0, 1).
    ExpectNear(child->transform()->InverseTransformPoint({120, 52, 0}), {0, 1, 0});
}

TEST_F(SceneGraphTest, ReparentingKeepsTheWorldPlaceOrTheLocalValues) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetLocalPosition({100, 0, 0});
    b->transform()->SetLocalPosition({0, 200, 0});
    b->transform()->SetLocalScale({2, 2, 1});
    GameObject* item = GameObject::Create("Item", a->transform());
    item->transform()->SetLocalPosition({10, 10, 0});

    item->transform()->SetParent(b->transform());
    // The item stood at 100 + 10 in x and 10 in y, and by default a new parent does not move it.
    // To look the same below a parent scaled by 2, its own scale drops to 0.5.
    ExpectNear(item->transform()->position(), {110, 10, 0});
    ExpectNear(item->transform()->localScale(), {0.5f, 0.5f, 1});

    item->transform()->SetParent(a->transform(), false);
    // Passing false carries the local values over unchanged. Below B they had become (110 - 0) / 2
    // = 55 and (10 - 200) / 2 = -95, and A's offset of 100 then puts the item at 155 in the world.
    ExpectNear(item->transform()->localPosition(), {55, -95, 0});
    EXPECT_EQ(item->transform()->parent(), a->transform());
    ExpectNear(item->transform()->position(), {155, -95, 0});

    // A null parent makes the item a top object, and its world place is kept here too.
    item->transform()->SetParent(nullptr);
    EXPECT_EQ(item->transform()->parent(), nullptr);
    ExpectNear(item->transform()->position(), {155, -95, 0});
}

TEST_F(SceneGraphTest, AnObjectCannotBecomeItsOwnDescendant) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    // The move would close a loop in the tree. It is refused with a logged error, and both parent
    // links stay as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_TRUE(ErrorMentions("cannot go below itself"));
    EXPECT_EQ(b->transform()->parent(), a->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(SceneGraphTest, SiblingOrderCanBeChanged) {
    GameObject* list = GameObject::Create("List");
    for (const char* name : {"0", "1", "2", "3"}) GameObject::Create(name, list->transform());
    auto order = [&] {
        std::string s;
        for (int i = 0; i < list->transform()->childCount(); ++i) {
            s += list->transform()->GetChild(i)->gameObject()->name();
        }
        return s;
    };
    // From 0123, moving the first to the end gives 1230. Then the child at index 3, named 0, goes
    // to index 1 and gives 1023. Last, the child at index 2, named 2, is sent to 99, which is cut
    // to the last place and gives 1032.
    list->transform()->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(order(), "1230");
    list->transform()->GetChild(3)->SetSiblingIndex(1);
    EXPECT_EQ(order(), "1023");
    list->transform()->GetChild(2)->SetSiblingIndex(99);
    EXPECT_EQ(order(), "1032");
    EXPECT_EQ(list->transform()->GetChild(3)->GetSiblingIndex(), 3);
    // An index past the end gives null and not an error, so callers can test the result.
    EXPECT_EQ(list->transform()->GetChild(4), nullptr);
}

TEST_F(SceneGraphTest, InstantiateCopiesTheWholeSubtreeAndRetargetsInnerReferences) {
    GameObject* original = GameObject::Create("Visitor");
    original->SetTag("Chara");
    original->transform()->SetLocalPosition({5, 6, 0});
    original->transform()->SetSizeDelta({30, 40});
    GameObject* face = GameObject::Create("Face", original->transform());
    face->SetActive(false);
    GameObject* outside = GameObject::Create("Outside");
    auto* holder = original->AddComponent<Holder>();
    // This reference and the button's stored call below both point from the root to a child of the
    // same subtree, the two kinds of link that a copy has to turn towards its own child.
    holder->target = face;
    holder->value = 7;
    auto* image = face->AddComponent<engine::Image>();
    image->SetSprite("chara_01");
    auto* button = original->AddComponent<engine::Button>();
    button->onClick().AddPersistentCall({face, "SetActive", true});
    auto* other = outside->AddComponent<Holder>();
    other->target = outside;

    GameObject* copy = Object::Instantiate(*original);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->name(), "Visitor(Clone)");
    EXPECT_EQ(copy->tag(), "Chara");
    EXPECT_EQ(copy->transform()->localPosition(), (Vector3{5, 6, 0}));
    EXPECT_EQ(copy->transform()->sizeDelta(), (engine::Vector2{30, 40}));

    // Only the copied root gets the "(Clone)" ending checked above; the child keeps its name and
    // so is still found by the original path.
    Transform* copiedFace = copy->transform()->Find("Face");
    ASSERT_NE(copiedFace, nullptr);
    EXPECT_FALSE(copiedFace->gameObject()->activeSelf());
    EXPECT_EQ(copiedFace->gameObject()->GetComponent<engine::Image>()->sprite(), "chara_01");

    auto* copiedHolder = copy->GetComponent<Holder>();
    EXPECT_EQ(copiedHolder->gameObject(), copy);
    EXPECT_EQ(copiedHolder->value, 7);
    // This is where Holder::OnCloned shows its effect. The next line makes sure the original's
    // reference was not changed along with it.
    EXPECT_EQ(copiedHolder->target.get(), copiedFace->gameObject());
    EXPECT_EQ(holder->target.get(), face);

    // The copied button's stored call shows the copy's face, not the original's.
    copy->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(copiedFace->gameObject()->activeSelf());
    // Both faces began hidden, so had the stored call kept its old target, the original would be
    // showing now and the copy would not.
    EXPECT_FALSE(face->activeSelf());

    // A reference leaving the copied subtree still points outside.
    GameObject* outsideCopy = Object::Instantiate(*outside);
    // The target is the very object being copied, so it belongs to the copied subtree and is
    // turned to the copy.
    EXPECT_EQ(outsideCopy->GetComponent<Holder>()->target.get(), outsideCopy);
}

TEST_F(SceneGraphTest, RefsReadNullOnceTheirObjectIsGone) {
    GameObject* go = GameObject::Create("Go");
    auto* holder = go->AddComponent<Holder>();
    Ref<GameObject> objectRef(go);
    Ref<Holder> componentRef(holder);
    EXPECT_EQ(objectRef.get(), go);
    // The immediate form takes effect before it returns, so the references can be checked without
    // running a frame. The component goes with its object, which is why both read null.
    Object::DestroyImmediate(go);
    EXPECT_EQ(objectRef.get(), nullptr);
    EXPECT_EQ(componentRef.get(), nullptr);
    Object::Destroy(objectRef.get());  // a null destroy is ignored
}

}  // namespace
