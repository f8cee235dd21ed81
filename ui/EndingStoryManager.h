#pragma once
// The ending after the summer's last night: a years-later card, the long
// letter scrolling up, the letter button at its end, the photo montage (good
// ending only), the congratulation card with confetti, and a final tap that
// rolls the game into its next summer and back to the title. The character
// screens replay an ending with PlayReplay, which changes nothing.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

class EndingStoryManager
    : public engine::Cloneable<EndingStoryManager, UniqueObject<EndingStoryManager>> {
  public:
    enum class Stage {
        None,
        YearsLater,
        Letter,   // the letter text scrolls; its button waits at the end
        Opened,   // the letter button was tapped
        Montage,  // the good ending's photos
        Congratulation,
        FinalTap,  // the title card is up: a release goes on
        Leaving,   // to the next summer and the title
        ReplayClosing,
        ReplayMessage,
    };
    static const char* StageName(Stage stage);

    static constexpr int kPhotoCount = 10;
    static constexpr float kScrollSpeed = 33.0f;
    static constexpr const char* kFromEndingKey = "fromEnding";
    static constexpr const char* kAddMagicalClockKey = "AddMagicalClock";

    // 0: the good ending, 1: the normal one.
    void SetEndingStory(int id);
    // The character screens read an ending again: nothing of the game changes.
    void PlayReplay(int id);
    bool isShowEnding() const;
    void TapCloseButton();

    Stage stage() const { return stage_; }
    bool replay() const { return replay_; }

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    int endingId = 0;
    int tapState = -1;
    engine::Vector3 photoImageInitPos{};
    std::array<engine::Vector3, kPhotoCount> photoGrpInitPos{};
    std::vector<std::string> endText_normal;
    std::vector<std::string> endText_good;
    // Montage pictures for the photos the player does not hold.
    std::vector<std::string> photoGrpSprite;

    engine::Ref<engine::GameObject> endingObj;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> countentRectTransform;
    engine::Ref<engine::Button> storyCloseButton;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> photoImage;
    engine::Ref<engine::Image> congratulationsTextImage;
    engine::Ref<engine::Image> endingEffectImage;
    engine::Ref<engine::Image> endingYearsLaterBgImage;
    engine::Ref<engine::Text> endingYearsLaterText;
    engine::Ref<engine::Image> endingFlashCoverImage;
    engine::Ref<engine::Image> goodEndCoverImage;
    engine::Ref<engine::GameObject> photoGrpObj;
    std::array<engine::Ref<engine::Image>, kPhotoCount> photoGrpImage;
    const engine::GameObject* confettiObj = nullptr;
    engine::Ref<engine::GameObject> chracterCanvas;
    engine::Ref<engine::GameObject> textWindowGrpObj;
    engine::Ref<engine::Text> textWindowText;

  protected:
    void OnAwake() override {}
    void Start() override;
    void Update() override;

  private:
    void OpenPanel();
    void SizeText();
    void Scroll(float dt);
    void StartWobble();
    void StopWobble();
    void ShowMontage();
    void MontageStep(size_t step);
    void SetCongratulations();
    void FinalTap();
    void EndSummer();
    void EndReplay();
    void ReplayClosed();
    void CloseMessage();
    void FillPhotos();
    std::string Localized(const std::string& key) const;
    static void SendEnd();
    static void BackTitle();

    Stage stage_ = Stage::None;
    bool replay_ = false;
    bool initPos_ = false;
    engine::Tween wobble_;
    engine::Tween twinkle_;
};
