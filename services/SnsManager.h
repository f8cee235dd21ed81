#pragma once
// Sharing a picture of the screen: the share buttons start a capture, the
// captured file is remembered and the confirmation window shown; its "yes"
// hands the picture with the game's message and link to the share function.

#include <string>
#include <vector>

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

namespace Vamel {
class ScreenShot;
class PostSNS;
}  // namespace Vamel

class SnsManager : public engine::Cloneable<SnsManager, UniqueObject<SnsManager>> {
  public:
    static constexpr const char* kMessageKey = "SNSPostMessage";
    static constexpr const char* kUrlKey = "AppURL";

    engine::Ref<engine::GameObject> refCameraWindow;
    engine::Ref<Vamel::ScreenShot> screenShot;
    engine::Ref<Vamel::PostSNS> postSNS;
    // The buttons that start a capture (the header's camera, the
    // conversation player's).
    std::vector<engine::Ref<engine::Button>> shareButtons;
    std::string filepath;
    int captureCount = 0;

    void StartCapture();
    void OnTakenScreenShot(const std::string& path);
    void DoPost();

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void OnAwake() override {}
    void Start() override;
};
