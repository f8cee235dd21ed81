#pragma once
// The help pager: pages side by side, 640 units apart, that slide one page
// per swipe or tap. Opened from the options it has five pages and an end
// piece it slides past to close. At a first start it greets the player
// with a single page in the game scene, and leaving that page starts the
// tutorial's first conversation.

#include "core/Hooks.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {
class GameObject;
}

class HelpManager : public engine::Cloneable<HelpManager> {
  public:
    static constexpr float kPageWidth = 640;
    static constexpr int kOptionPages = 5;
    static constexpr const char* kOptionWindow = "Canvas-option";

    // Plays the tutorial's conversations as a result sequence (planned by
    // the outing, shown by the results). Without a result sequence to show
    // them, the conversations are planned and counted as seen, and the tour
    // starts as it does after their night.
    static Slot<void()> playTutorialStory;

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    // Opened from the options (an options window is shown), not at a first
    // start.
    static bool FromOptions();

    int nowPage = 0;
    int zukanPageMax = kOptionPages;
    engine::Vector2 touchPosition;
    engine::Vector2 touchStartPosition;
    bool isSwipe = false;
    // Sets the slide's pace: each frame covers step / moveTime of the way.
    float moveTime = 0.1f;
    float moveSpeed = 0;
    bool isStartPosition = false;
    engine::Ref<engine::GameObject> lasePage;
    float swipeRange = 50;
    // What goes away with the pager (its window at a first start); the
    // pager itself when unset.
    engine::Ref<engine::GameObject> window;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Forward();
    void Back();
    void Close();
    void TakeInput();

    // A release counts only after a press the pager saw: the tap that
    // opened it is not a page turn.
    bool pressed_ = false;
};
