#pragma once
// The magical clock's window: on to tonight, or back to yesterday morning.
// Its first opening ever shows the help over it. There is no yesterday on
// day 1, so the morning choice is greyed out there. The clock is never used
// up: the count is only shown.

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class MenuViewUtility;

class ViewObserver_MagicalClockSelect : public engine::Cloneable<ViewObserver_MagicalClockSelect> {
  public:
    enum class MODE { MORNING = 0, NIGHT = 1 };
    static const char* ModeName(MODE mode) { return mode == MODE::MORNING ? "MORNING" : "NIGHT"; }
    static constexpr const char* kHelpShownKey = "isOpenMagicalClockView";

    void OnMorning();
    void OnNight();

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    MODE mode = MODE::NIGHT;
    engine::Ref<engine::GameObject> help;
    engine::Ref<engine::GameObject> clockAttention;
    engine::Ref<engine::Button> morningButton;
    engine::Ref<engine::GameObject> buttonCover;
    engine::Ref<engine::Text> clockNum;

  protected:
    // Runs after the window's MenuViewUtility has counted it open.
    void OnEnable() override;

  private:
    MenuViewUtility& Window();
};
