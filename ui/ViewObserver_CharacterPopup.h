#pragma once
// The character detail: picture, name, description, how many of the
// character's conversations have been seen ("seen/total"), and one entry
// per conversation; a seen one reads again in the story player, an unseen
// one stays covered. The detail of row 0 carries the two buttons that
// replay the endings once an ending has been reached.

#include <functional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

class SpriteAnimation;
class ViewObserver_Story;

class ViewObserver_CharacterPopup : public engine::Cloneable<ViewObserver_CharacterPopup> {
  public:
    static constexpr int kTitleLetters = 9;
    static constexpr float kPictureScale = 1.3f;
    static constexpr float kPlaceIconScale = 0.8f;
    static constexpr int kGoodEndKeyA = 29;
    static constexpr int kGoodEndKeyB = 30;
    static constexpr const char* kLocked = "???";

    // Plays an ending again on the ending screen (0: the good ending, 1: the
    // normal one); a scene without that screen logs that nothing plays.
    static void ReplayOnEndingScreen(int kind);
    // Tests plug it to see which ending a button asks for.
    static inline Slot<void(int kind)> replayEnding{[](int kind) { ReplayOnEndingScreen(kind); }};

    struct StoryEntry {
        engine::Ref<engine::GameObject> root;
        int row = -1;
        bool seen = false;
        std::string title;
    };

    // The first 9 letters and "…" when longer, else the title whole.
    static std::string ShortTitle(const std::string& title);
    static std::string NameKey(int row);
    static std::string InfoKey(int row);

    void OpenDetailWindow(int charaIndex);
    void TapStoryButton(int row);
    void OnClickGoodEnd();
    void OnClickNormalEnd();

    void ReadFields(engine::ComponentReader& reader) override;

    int charaIndex = -1;
    engine::Ref<engine::Image> charaImage;
    engine::Ref<SpriteAnimation> charaAnim;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> charExplain;
    engine::Ref<engine::Text> storyNumText;
    engine::Ref<engine::GameObject> storyTemplate;
    engine::Ref<engine::ScrollRect> storyScroll;
    std::vector<StoryEntry> storyEntries;
    engine::Ref<engine::Button> goodEndButton;
    engine::Ref<engine::Button> normalEndButton;
    std::string goodSprite, normalSprite, hideGoodSprite, hideNormalSprite;
    engine::Ref<ViewObserver_Story> storyScript;
    // What the list does when the detail closes.
    std::function<void()> onClosed;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void SetEndingButtons();

    engine::Vector3 pictureRest_{};
    bool restRecorded_ = false;
};
