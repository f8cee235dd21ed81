#pragma once
// The development menu: in a --dev start a small corner button and the F1
// key open a panel of buttons over the game for every debug action (the
// day, the time, the counts, unlocks, grants, outings, the night and the
// endings, the time settings, the overlay, a copy of the save), with a line
// that tells what the last one did or why it was refused. A frame-time and
// memory overlay can be shown in the corner. A normal start builds none of
// it: the object hides itself.
//
// The panel counts as an open window while shown, so the scene behind it
// takes no taps and the night waits for it to close.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class DebugMenu : public engine::Cloneable<DebugMenu> {
  public:
    static constexpr const char* kButtonName = "DebugButton";
    static constexpr const char* kPanelName = "Panel";
    static constexpr const char* kOverlayName = "Overlay";

    // The scene's menu, or null.
    static DebugMenu* FindInstance();

    bool isOpen() const;
    void Open();
    void Close();
    void Toggle();
    bool overlayShown() const;
    void ShowOverlay(bool on);
    // Runs an action as a button does: the outcome goes to the status line.
    void Act(const std::vector<std::string>& words);
    // The last action's outcome as shown.
    const std::string& status() const { return status_; }

    void ReadFields(engine::ComponentReader& reader) override;

    // Scene values: where the corner button and the overlay sit.
    engine::Vector2 buttonPosition{-300, 448};
    engine::Vector2 overlayPosition{-170, -395};

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    struct Row {
        std::function<std::string()> title;
        engine::Ref<engine::Text> label;
    };
    using Click = std::function<void()>;

    void Build();
    void BuildRows(engine::Transform* panel);
    void AddRow(engine::Transform* panel, int index, std::function<std::string()> title,
                const std::vector<std::pair<std::string, Click>>& buttons);
    void Refresh();
    void RefreshOverlay();
    void SetCounted(bool counted);
    void StepSelection(int& value, int delta, int count);
    // Words of an action and a number.
    void ActWith(const std::string& action, const std::string& argument);

    engine::Ref<engine::GameObject> button_;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::GameObject> overlay_;
    engine::Ref<engine::Text> overlayText_;
    engine::Ref<engine::Text> statusText_;
    std::vector<Row> rows_;
    std::string status_;
    bool counted_ = false;

    // The selections of the grant rows.
    int itemId_ = 0;
    int collectionId_ = 0;
    int charaId_ = 1;
    int storyIndex_ = 0;

    // Frame times, measured on the wall clock between updates.
    std::chrono::steady_clock::time_point lastFrame_{};
    double frameMs_ = 0;
    double overlayAge_ = 1;
};
