#pragma once
// The story screen: the place's background, up to two speakers with their
// name plates, the message box the line engine (StoryManager) fills letter
// by letter, the log of the lines so far, and the close button shown once
// the last line is complete. Callers show the screen, set the close action,
// call Init, then StoryManager::StartStory.

#include <functional>
#include <string>

#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "visitors/StoryManager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class ScrollRect;
class LayoutGroup;
}  // namespace engine

class ViewObserver_Story : public engine::Cloneable<ViewObserver_Story, StoryManager::Screen> {
  public:
    using Action = std::function<void()>;

    static constexpr const char* kHiddenName = "？？？";
    static constexpr const char* kDayText = "story_SECTION_TEXT_day_text_day";

    // Shows the screen and plays the conversation of an event row; onClose
    // is what the close button (and the back key) then does. A row that does
    // not exist is a DataError.
    void Play(int row, bool isReadBackStory, Action onClose);
    // Prepares the screen for the conversation of an event row.
    void Init(int row, bool isReadBackStory);
    void SetCloseButton(Action action);
    void TapLogButton();
    void TapLogCloseButton();
    void OnScreenShotClick();

    // StoryManager::Screen
    bool IsShown() const override;
    void SetFace(const std::string& face, const std::string& talker, bool isFirstLine) override;
    void BeginLine(const std::string& fullText) override;
    void SetMessage(const std::string& text) override;
    void ShowNextArrow(bool shown) override;
    void ShowCloseButton() override;

    // The picture suffix of an expression, empty for none.
    static std::string FaceSuffix(const std::string& face);
    static bool IsHiddenTalker(const std::string& talker);
    // The talker's name with every "？" and "?" taken out.
    static std::string CleanName(const std::string& talker);
    // The prefix of a line in the log: the speaker's name and a break.
    static std::string LogPrefix(const std::string& talker);

    void ReadFields(engine::ComponentReader& reader) override;

    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> leftCharImage;
    engine::Ref<engine::Image> rightCharImage;
    engine::Ref<engine::Text> leftNameText;
    engine::Ref<engine::Text> rightNameText;
    engine::Ref<engine::GameObject> leftNamePlate;
    engine::Ref<engine::GameObject> rightNamePlate;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> placeNameText;
    engine::Ref<engine::Image> placeIcon;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::GameObject> logWindow;
    engine::Ref<engine::GameObject> logNodeTemplate;
    engine::Ref<engine::GameObject> logContent;
    engine::Ref<engine::ScrollRect> logScroll;
    engine::Ref<engine::Button> logButton;
    engine::Ref<engine::Button> logCloseButton;
    engine::Ref<engine::Button> snsButton;
    engine::Ref<engine::GameObject> nextArrow;

    std::string realLeftName;
    std::string realRightName;
    std::string leftChar;
    std::string rightChar;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    enum class Side { Left, Right };
    void ShowSpeaker(Side side, int id, const std::string& cleanName, bool hidden);
    void HideSide(Side side, bool alsoPicture);
    void ChangeExpression(const std::string& face, int id, const std::string& cleanName,
                          bool hidden, bool isFirstLine);
    void SetPicture(Side side, const std::string& name);
    std::string NameLabel(int id, bool hidden) const;
    static int CharaId(const std::string& name);
    static void Show(engine::GameObject* object, bool shown);
    static void Show(engine::Component* component, bool shown);

    Action closeAction;
    int messageFontSize = 28;
    float arrowBaseY = 0;
    bool arrowBobbing = false;
};
