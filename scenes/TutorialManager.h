#pragma once
// The first start's guided tour: numbered panels, a highlighted tap target
// moved over what to press, and pulsing guide lines. It drives the real bag
// screens and a real outing, then shows the closing texts; its end clears
// the tutorial flag, so the first save follows at the next pause or quit.

#include <array>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ExecManager;
class GlobalViewObserver;
class ViewObserver_Bag;
class ViewObserver_BagPopup;

class TutorialManager : public engine::Cloneable<TutorialManager, UniqueObject<TutorialManager>> {
  public:
    static constexpr int kPanels = 13;
    static constexpr int kPlacements = 3;
    static constexpr float kGuideLine2Height = 203;

    // Whether a first start runs the help and the tour. The game always
    // does; tests and tools that play a new game past it turn it off.
    static inline bool enabledOnFirstStart = true;
    // The first start: the tutorial flag set, the help shown and its top
    // picture faded out over 1 s.
    static void BeginFirstStart(engine::GameObject* helpWindow);

    // The result sequence's memory window is shown (the results plug it).
    // Without a result sequence in the scene there is none to wait for.
    static inline Slot<bool()> memoryWindowShown{[] { return true; }};

    // The tap target's press, and the result sequence's end (state 11).
    void TapButton();
    // Hides guide line i (the result sequence hides its guide when it moves on).
    void HideGuide(int i);
    bool running() const;
    // The panel shown, -1 for none.
    int shownPanel() const;

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    int state = 0;
    std::vector<engine::Ref<engine::GameObject>> sectionObj;
    engine::Ref<engine::GameObject> tapButton;
    std::array<engine::Vector2, kPlacements> tapImagePos{};
    std::array<float, kPlacements> tapImageScale{1, 1, 1};
    engine::Ref<GlobalViewObserver> globalScript;
    engine::Ref<ViewObserver_Bag> bagScript;
    engine::Ref<ViewObserver_BagPopup> bagPopupScript;
    engine::Ref<ExecManager> odekakeExecManagerScript;
    engine::Ref<engine::GameObject> memoryCanvasObj;
    std::vector<std::string> endText;
    engine::Ref<engine::Text> section13Text;
    std::vector<engine::Ref<engine::GameObject>> lightLineObj;

  protected:
    void OnAwake() override {}
    void Start() override;
    void Update() override;

  private:
    void Show(int panel, bool on);
    void Advance(int from, int to);
    void PlaceTarget(int placement);
    void ShowTarget(bool on);
    // A panel's first child: the full-screen blocker under its message.
    void ShowBlocker(int panel, bool on);
    void ShowEndText(int index);
    void Finish();
    void PulseGuides();
    static bool Pressed();
    static void PlayOK();

    float pulse_ = 0;
};
