#pragma once
// The banner of a new character or place: shown by SlideWindowManager, it
// takes the first waiting entry off the queue, stays five seconds and hides.

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ViewObserver_SlideWindow : public engine::Cloneable<ViewObserver_SlideWindow> {
  public:
    static constexpr float MAX_DISP_TIME = 5.0f;
    static constexpr const char* kPlaceText = "informationNewLand_TEXT_info_text_info";
    static constexpr const char* kPlacePicture = "image_NewLand_icon";
    static constexpr const char* kCharaText = "slideWindow_TEXT_title_char";
    static constexpr const char* kCharaPicture = "image_informationNewCharacter_icon";

    void ReadFields(engine::ComponentReader& reader) override;

    engine::Ref<engine::Text> refInfo;
    engine::Ref<engine::Image> refImage;
    float dispTime = 0.0f;

  protected:
    void OnEnable() override;
    void Update() override;
};
