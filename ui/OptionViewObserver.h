#pragma once
// The options window: music, sound effects and reminders switched on and
// off (each press on disk at once), the help pager, and the terms and
// privacy links. The back key closes it as its close button does.

#include <array>
#include <string>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class MenuViewUtility;

class OptionViewObserver : public engine::Cloneable<OptionViewObserver> {
  public:
    static constexpr const char* kBGMKey = "isBGMPlay";
    static constexpr const char* kSEKey = "isSEPlay";
    static constexpr const char* kPushKey = "isPushNotifySend";
    static constexpr const char* kTermsLink = "TermsOfService";
    static constexpr const char* kPrivacyLink = "PrivacyPolicy";

    // [0] the section shown while the switch is on, [1] while it is off.
    using Sections = std::array<engine::Ref<engine::GameObject>, 2>;

    void SetBGM(bool on);
    void SetSE(bool on);
    void SetPushNotify(bool on);
    // Writes the three switches and flushes the store.
    void Save();
    // Saves, plays the confirmation and hides the window.
    void Close();
    void OnClickHelp();
    void OnClickRule();
    void OnClickPrivacy();

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    bool isBGMPlay = true;
    bool isSEPlay = true;
    bool isPushNotifySend = true;
    Sections bgmButtons;
    Sections seButtons;
    Sections pushButtons;
    // The help pager's template.
    const engine::GameObject* help = nullptr;
    // Shows the terms or the privacy policy inside the game when the
    // settings name no page for them: "DocumentRoot/Title" and
    // "DocumentRoot/Body" labels.
    engine::Ref<engine::GameObject> document;
    bool isInitialized = false;

  protected:
    // Runs after the window's MenuViewUtility has counted it open.
    void OnEnable() override;

  private:
    MenuViewUtility& Window();
    void Initialize();
    Sections FindSections(const char* name);
    static void ShowSection(const Sections& sections, bool on);
    void ReadSwitch(const char* key, bool& value);
    // The page behind the link, or the document of that prefix
    // ("terms" / "privacy") in the game.
    void OpenLink(const char* link, const std::string& prefix);
};
