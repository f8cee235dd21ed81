// The draw list: its order, the colours and alphas it hands to the back end,
// and the clip rectangles of masks.

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::DrawList;
using engine::GameObject;

class DrawListTest : public enginetest::EngineFixture {
  protected:
    DrawListTest() {
        // Only "coin" has a size, 40 by 30, so the sprite rectangles in these tests do not depend
        // on image files.
        engine::SpriteCatalog::SetSizeProvider([](const std::string& name) {
            return name == "coin" ? std::optional<engine::Vector2>({40, 30}) : std::nullopt;
        });
    }
    // The provider is static and would otherwise stay in place for later tests.
    ~DrawListTest() override { engine::SpriteCatalog::SetSizeProvider(nullptr); }

    GameObject* Canvas(const char* name, int order, bool overlay = false) {
        GameObject* go = GameObject::Create(name);
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(order);
        if (overlay) canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        return go;
    }
    GameObject* Picture(const char* name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->AddComponent<engine::Image>();
        return go;
    }
    GameObject* Sprite(const char* name, int order) {
        GameObject* go = GameObject::Create(name);
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("coin");
        sprite->SetSortingOrder(order);
        return go;
    }
    // Rebuilds the list on each call, so it shows changes made since the last one. Every name is
    // followed by a space, which is why the expected strings end in one.
    std::string Order() {
        list.Build();
        std::string names;
        for (const auto& item : list.items()) names += item.object->name() + " ";
        return names;
    }

    DrawList list;
};

// Expected order: Base (0) with its whole tree, parents before children, then Visitor (3), Top
// (5), Drop (7), and last the overlay, whose -10 does not put it below the others. Canvas objects
// add no items of their own.
TEST_F(DrawListTest, OrderFollowsSortingOrderThenTheTree) {
    GameObject* top = Canvas("Top", 5);
    GameObject* base = Canvas("Base", 0);
    GameObject* hud = Canvas("Hud", -10, true);  // overlay: over everything
    Picture("TopPicture", top);
    GameObject* panel = Picture("Panel", base);
    Picture("PanelIcon", panel);
    GameObject* label = GameObject::Create("Label", base->transform());
    label->AddComponent<engine::Text>();
    GameObject* nested = Canvas("Nested", 99);  // joins Base: no override
    nested->transform()->SetParent(base->transform());
    Picture("NestedPicture", nested);
    Picture("HudPicture", hud);
    Sprite("Visitor", 3);
    Sprite("Drop", 7);
    // An inactive object and a disabled component are two separate ways to stay out of the list,
    // so both are tried.
    GameObject* hidden = Picture("Hidden", base);
    hidden->SetActive(false);
    Picture("Disabled", base)->GetComponent<engine::Image>()->SetEnabled(false);

    EXPECT_EQ(Order(), "Panel PanelIcon Label NestedPicture Visitor TopPicture Drop HudPicture ");

    // Now the 99 counts: NestedPicture leaves Base's run and comes after Drop (7), yet still below
    // the overlay.
    nested->GetComponent<engine::Canvas>()->SetOverrideSorting(true);
    EXPECT_EQ(Order(), "Panel PanelIcon Label Visitor TopPicture Drop NestedPicture HudPicture ");
}

TEST_F(DrawListTest, ItemsCarryTheirEffectiveColourPlaceAndKind) {
    GameObject* canvas = Canvas("Canvas", 0);
    canvas->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    GameObject* window = Picture("Window", canvas);
    window->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    // The window is centred on its position, so it covers x from -90 to 110 and y from -30 to 70.
    // The Contains checks below probe just inside and just outside that area.
    window->transform()->SetLocalPosition({10, 20, 0});
    window->transform()->SetSizeDelta({200, 100});
    window->GetComponent<engine::Image>()->SetColor({1, 0, 0, 0.8f});
    auto* button = window->AddComponent<engine::Button>();
    // The disabled tint applies only while the button is not interactable.
    button->SetInteractable(false);
    button->SetDisabledColor({0.5f, 0.5f, 0.5f, 1});
    GameObject* coin = Sprite("Coin", 0);
    coin->GetComponent<engine::SpriteRenderer>()->SetFlipX(true);

    list.Build();
    // Canvas and Coin share sorting order 0, so the tree decides and the window comes first.
    ASSERT_EQ(list.items().size(), 2u);
    const engine::DrawItem& w = list.items()[0];
    EXPECT_EQ(w.kind, engine::DrawKind::Image);
    EXPECT_FLOAT_EQ(w.color.r, 0.5f);
    // The image's own 0.8 is multiplied by both groups, 0.5 on the window and 0.5 on the canvas,
    // giving 0.2.
    EXPECT_FLOAT_EQ(w.color.a, 0.8f * 0.25f);
    // The rectangle is relative to the object and starts at its lowest corner; the position (10,
    // 20) is not part of it.
    EXPECT_EQ(w.localRect, (engine::Rect{-100, -50, 200, 100}));
    EXPECT_TRUE(w.Contains(109, 69));
    EXPECT_FALSE(w.Contains(111, 0));
    EXPECT_TRUE(w.raycastTarget);

    const engine::DrawItem& c = list.items()[1];
    EXPECT_EQ(c.kind, engine::DrawKind::Sprite);
    // Half of 40 by 30 on each side of the centre. Flipping is passed on as a flag and leaves the
    // rectangle alone.
    EXPECT_EQ(c.localRect, (engine::Rect{-20, -15, 40, 30}));
    EXPECT_TRUE(c.flipX);
    EXPECT_FALSE(c.raycastTarget);
}

TEST_F(DrawListTest, MasksClipWhatIsBelowThem) {
    GameObject* canvas = Canvas("Canvas", 0);
    GameObject* outer = Picture("Outer", canvas);
    outer->transform()->SetSizeDelta({200, 200});
    outer->AddComponent<engine::Mask>();
    GameObject* inner = Picture("Inner", outer);
    inner->transform()->SetLocalPosition({100, 0, 0});
    inner->transform()->SetSizeDelta({100, 400});
    // Hides the mask's own picture but must keep its clipping.
    inner->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    Picture("Leaf", inner);

    list.Build();
    ASSERT_EQ(list.items().size(), 2u);  // Inner's own picture is hidden
    // Outer's mask clips what is below Outer, not Outer's own picture.
    EXPECT_FALSE(list.items()[0].clipped);
    const engine::DrawItem& leaf = list.items()[1];
    EXPECT_EQ(leaf.object->name(), "Leaf");
    ASSERT_TRUE(leaf.clipped);
    // Nested masks intersect. Outer covers -100 to 100 both ways; Inner covers x 50 to 150 and y
    // -200 to 200. What they share is x 50 to 100 and y -100 to 100, written as corner and size.
    EXPECT_EQ(leaf.clip, (engine::Rect{50, -100, 50, 200}));
}

}  // namespace
