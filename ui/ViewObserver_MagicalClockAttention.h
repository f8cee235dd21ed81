#pragma once
// Asks before the magical clock is used: the day the choice leads to, what
// happens, and its picture. "Yes" uses it (the grandchild comes home at
// once); "no" goes back to the choice.

#include <array>
#include <string>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MenuViewUtility;
class ViewObserver_MagicalClockSelect;

class ViewObserver_MagicalClockAttention
    : public engine::Cloneable<ViewObserver_MagicalClockAttention> {
  public:
    static constexpr const char* kNightText =
        "magicalClockAttention_TEXT_infoMorningNight_text_infoMorningNight";
    static constexpr const char* kMorningText =
        "magicalClockAttention_TEXT_infoMorningNight_text_infoMorningNight2";

    void OnUse();
    void OnClose();

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> timeImage;
    // [0] the morning, [1] the night.
    std::array<std::string, 2> timeImageList;
    engine::Ref<ViewObserver_MagicalClockSelect> magicalClockSelect;

  protected:
    void OnEnable() override;

  private:
    MenuViewUtility& Window();
};
