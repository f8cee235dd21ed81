#pragma once
// The title scene: the maker's logo fades out over a white backdrop (a first
// tap skips it), the game scene loads in the background and starts on the
// next tap. Coming back from the game shows the title without the logo; after
// an ending it fades in from white and asks for a review. The back key asks
// whether to quit. The install-attribution calls of the phone build have no
// desktop counterpart.

#include <memory>
#include <string>

#include "core/Hooks.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class AsyncOperation;
class GameObject;
class Image;
}  // namespace engine

class TitleManager : public engine::Cloneable<TitleManager> {
  public:
    static constexpr const char* kGameScene = "main";
    static constexpr const char* kStoreLink = "Android_VAMEL_StoreURL";
    static constexpr const char* kBackTitleKey = "backTitle";
    static constexpr const char* kFromEndingKey = "fromEnding";
    static constexpr float fadeoutDuration = 0.5f;
    static constexpr float kJingleDelay = 1.0f;

    // Offers the review (the review prompt plugs it); without one, the
    // title's review window is shown as it stands.
    static Slot<void()> showReview;

    enum class Stage { Logo, Fading, Prompt, Starting };
    Stage stage() const;
    static const char* StageName(Stage stage);

    void Clicked();
    void BeginDrag();
    void EndDrag();
    void OnClickOption();
    void OnClickRecommend();

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Image> refLogoImage;
    engine::Ref<engine::Image> refWhiteImage;
    engine::Ref<engine::GameObject> refOption;
    engine::Ref<engine::GameObject> refQuitWindow;
    engine::Ref<engine::GameObject> refReview;
    std::string storeUrl;
    bool isFading = true;
    float logoWait = 2;
    bool isTap = false;
    bool isDrag = false;
    bool backTitle = false;
    bool fromEnding = false;
    bool jinglePlayed = false;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void SetPictureAlpha(float alpha);
    void HidePictures();
    static void StartMusic();
    static bool StoredFlag(const char* key);
    // The player's sound switches: on when absent.
    static bool StoredSwitch(const char* key);
    static bool Shown(const engine::GameObject* object);

    std::shared_ptr<engine::AsyncOperation> load_;
    float jingleIn_ = -1;
    float alpha_ = 1;
};
