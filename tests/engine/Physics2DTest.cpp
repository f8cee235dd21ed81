// Point queries against box, circle and polygon colliders, and which one is
// on top when several answer.

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/PolygonCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Physics2D;
using engine::Vector2;

class Physics2DTest : public enginetest::EngineFixture {};

TEST_F(Physics2DTest, ShapesAnswerForPointsInsideTheirPlacedOutline) {
    // A box 100 x 50 turned by 90 degrees, doubled, at (200, 0), offset 10 up.
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetLocalPosition({200, 0, 0});
    box->transform()->SetLocalEulerAngles({0, 0, 90});
    box->transform()->SetLocalScale({2, 2, 1});
    auto* boxCollider = box->AddComponent<engine::BoxCollider2D>();
    boxCollider->SetSize({100, 50});
    boxCollider->SetOffset({10, 0});

    GameObject* circle = GameObject::Create("Circle");
    circle->transform()->SetLocalPosition({-200, 0, 0});
    circle->AddComponent<engine::CircleCollider2D>()->SetRadius(30);

    // An L shape: the notch at the upper right is outside.
    GameObject* ell = GameObject::Create("Ell");
    ell->transform()->SetLocalPosition({0, 300, 0});
    ell->AddComponent<engine::PolygonCollider2D>()->SetPoints(
        {{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}});

    struct Case {
        Vector2 at;
        const char* hit;
    };
    const Case cases[] = {
        {{200, 120}, "Box"},     // local (60, 0) after the turn: inside the shifted box
        {{200, -80}, "Box"},     // local (-40, 0): the offset keeps it inside
        {{200, -105}, nullptr},  // local (-52.5, 0)
        {{250, 0}, "Box"},       // local (0, -25): on the edge
        {{260, 0}, nullptr},    {{-200, 29}, "Circle"}, {{-179, 22}, nullptr},
        {{25, 325}, "Ell"},     {{75, 325}, "Ell"},     {{75, 375}, nullptr},  // the notch
        {{25, 375}, "Ell"},     {{50, 375}, "Ell"},                            // on the inner edge
        {{0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        engine::Collider2D* hit = Physics2D::OverlapPoint(c.at);
        std::string where = std::to_string(c.at.x) + "," + std::to_string(c.at.y);
        if (c.hit) {
            ASSERT_NE(hit, nullptr) << where;
            EXPECT_EQ(hit->gameObject()->name(), c.hit) << where;
        } else {
            EXPECT_EQ(hit, nullptr) << where;
        }
    }
}

TEST_F(Physics2DTest, TheTopmostColliderComesFirst) {
    auto make = [](const char* name, int order, float z) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetLocalPosition({0, 0, z});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
        if (order != 0) go->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(order);
        return go;
    };
    make("Back", 0, 0);
    make("Front", 0, 0);    // same order and depth: later in the tree wins
    make("Near", 0, -5);    // nearer the camera
    make("Raised", 3, 10);  // a higher drawing order beats depth
    GameObject* off = make("Off", 9, 0);
    off->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);

    std::string order;
    for (auto* c : Physics2D::OverlapPointAll({10, 10})) order += c->gameObject()->name() + " ";
    EXPECT_EQ(order, "Raised Near Front Back ");
    EXPECT_EQ(Physics2D::Raycast({10, 10}).collider->gameObject()->name(), "Raised");
    EXPECT_FALSE(Physics2D::Raycast({500, 500}));
}

}  // namespace
