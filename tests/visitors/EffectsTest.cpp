// The small effects of the shop scene: confetti, the bought item's text,
// the restless texture and the water layer.

#include "ShopScene.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "visitors/BuyText.h"
#include "visitors/Confetti.h"
#include "visitors/CreateConfetti.h"
#include "visitors/RandomUV.h"
#include "visitors/UIWater.h"

namespace {

class EffectsTest : public ShopScene {};

TEST_F(EffectsTest, AShowerMakesAHundredPiecesAboveTheCameraAndGoesAway) {
    engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    // The template is held here instead of being created in the scene, so it is not among the 100
    // pieces found below.
    auto piece = std::make_unique<engine::GameObject>("Piece");
    piece->AddComponent<engine::Image>();
    piece->AddComponent<Confetti>()->colorSprite = {"confetti_01", "confetti_02"};
    engine::GameObject* shower = engine::GameObject::Create("Shower");
    // Inactive until the template is set, so the component does not start without it.
    shower->SetActive(false);
    shower->AddComponent<CreateConfetti>()->confettiObj = piece.get();
    engine::Ref<engine::GameObject> alive(shower);
    shower->SetActive(true);
    Frame();
    // The shower removes itself after a frame, and its pieces live on without it.
    EXPECT_FALSE(alive);
    auto pieces = engine::GameObject::FindObjectsOfType<Confetti>();
    ASSERT_EQ(pieces.size(), 100u);
    for (const Confetti* c : pieces) {
        const engine::Vector3 at = c->transform()->position();
        EXPECT_GE(at.x, -160.0f);
        EXPECT_LE(at.x, 160.0f);
        EXPECT_GE(at.y, 490.0f);
        EXPECT_LE(at.y, 960.0f);
        const float s = c->transform()->localScale().x;
        EXPECT_GE(s, 0.5f);
        EXPECT_LE(s, 1.3f);
        const std::string& picture = c->GetComponent<engine::Image>()->sprite();
        EXPECT_TRUE(picture == "confetti_01" || picture == "confetti_02");
    }
    // Falling by a pull of 10 to 20 a frame, every piece leaves the screen.
    Seconds(4.0f);
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<Confetti>().empty());
}

TEST_F(EffectsTest, APieceSwaysOnlyOnceItFalls) {
    engine::GameObject* holder = engine::GameObject::Create("Piece");
    holder->SetActive(false);
    auto* piece = holder->AddComponent<Confetti>();
    holder->SetActive(true);
    piece->velocity = {0.0f, 100.0f, 0.0f};
    piece->gravity = 10.0f;
    Frame();
    EXPECT_FLOAT_EQ(piece->moveTime, 0.0f);
    EXPECT_FLOAT_EQ(piece->velocity.y, 90.0f);
    // With a pull of 10 a frame the speed goes from 90 to -10 in these ten frames. Only with the
    // speed below zero is the piece falling, and only then does moveTime start to count.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(piece->moveTime, 0.0f);
}

TEST_F(EffectsTest, ABoughtItemsNameRisesAndFadesAway) {
    engine::GameObject* holder = engine::GameObject::Create("BuyText");
    auto* label = holder->AddComponent<engine::Text>();
    auto* buy = holder->AddComponent<BuyText>();
    engine::Ref<engine::GameObject> alive(holder);
    buy->SetMove({10.0f, 20.0f, 0.0f}, "ラムネ");
    // Text and place are set by the call itself, before any frame has run.
    EXPECT_EQ(label->text(), "ラムネ");
    EXPECT_EQ(holder->transform()->position(), engine::Vector3(10.0f, 20.0f, 0.0f));
    Seconds(0.5f);
    // After half a second the label has risen by more than 20 but is still opaque; fading and
    // removal both fall within the next 0.3 s.
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);
    EXPECT_GT(holder->transform()->position().y, 40.0f);
    Seconds(0.3f);
    EXPECT_FALSE(alive);
}

TEST_F(EffectsTest, TheRestlessTextureShowsAZoomedWindowAtARandomOffset) {
    engine::GameObject* window = engine::GameObject::Create("Water");
    window->transform()->SetSizeDelta({200.0f, 100.0f});
    window->SetActive(false);
    engine::GameObject* picture = engine::GameObject::Create("Picture", window->transform());
    auto* uv = window->AddComponent<RandomUV>();
    uv->zoom = 0.2f;
    uv->span = 1.0f;
    window->SetActive(true);
    Frame();
    const engine::Vector2 first = uv->mainTextureOffset;
    // A zoom of 0.2 leaves 1 - 0.2 = 0.8 of the texture visible. The offset may be at most 0.2,
    // since 0.2 + 0.8 = 1 is the texture's edge.
    EXPECT_FLOAT_EQ(uv->mainTextureScale.x, 0.8f);
    for (float c : {first.x, first.y}) {
        EXPECT_GE(c, 0.0f);
        EXPECT_LE(c, 0.2f);
    }
    // The window shows texture coordinates u to u + 0.8 of the picture.
    EXPECT_FLOAT_EQ(picture->transform()->sizeDelta().x, 250.0f);
    const engine::Vector3 at = picture->transform()->localPosition();
    // The picture's left edge plus the offset's share of its width must meet the window's left
    // edge at -100. With an offset of 0.1 the centre lies at 0: 0 - 125 + 25 = -100.
    EXPECT_NEAR(at.x - 125.0f + first.x * 250.0f, -100.0f, 0.01f);
    EXPECT_NEAR(at.y - 62.5f + first.y * 125.0f, -50.0f, 0.01f);
    // Just past the span of one second, when a new offset is drawn.
    Seconds(1.1f);
    EXPECT_NE(uv->mainTextureOffset.x, first.x);
}

TEST_F(EffectsTest, TheWaterLayerPicksTheBagsBackgroundWhileTheBagIsOpen) {
    for (bool bagOpen : {false, true}) {
        SCOPED_TRACE(bagOpen);
        // The bag counts as open when an object of this name exists. It has to be there before the
        // window is activated, because the background is picked at that moment.
        engine::GameObject* bag = bagOpen ? engine::GameObject::Create("Canvas-Bag") : nullptr;
        engine::GameObject* holder = engine::GameObject::Create("Window");
        holder->SetActive(false);
        auto* water = holder->AddComponent<UIWater>();
        water->water = engine::GameObject::Create("WaterLayer");
        water->normalBg = engine::GameObject::Create("Normal");
        water->bagBg = engine::GameObject::Create("BagBg");
        water->water->SetActive(false);
        holder->SetActive(true);
        // No frame runs in between, so activating the window is enough to show the water, and
        // deactivating it below hides the water again.
        EXPECT_TRUE(water->water->activeSelf());
        EXPECT_EQ(water->bagBg->activeSelf(), bagOpen);
        EXPECT_EQ(water->normalBg->activeSelf(), !bagOpen);
        holder->SetActive(false);
        EXPECT_FALSE(water->water->activeSelf());
        if (bag) engine::Object::DestroyImmediate(bag);
    }
}

}  // namespace
