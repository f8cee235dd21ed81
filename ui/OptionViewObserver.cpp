/*
 * Runs the options window: three stored switches for music, sound effects and push reminders, plus
 * help and two document links. Enabling the window binds its close actions, and the first enabling
 * also loads the switches, finds their on and off sections and binds the remaining buttons. A
 * press then goes through one setter, which updates the flag, swaps the visible section, plays the
 * confirmation and saves. The flags start as true, so a switch with no stored value counts as on.
 */
#include "ui/OptionViewObserver.h"

#include "core/DataError.h"
#include "core/LocalizeManager.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/GameLinks.h"
#include "ui/MenuViewUtility.h"

// Looked up on each call instead of being cached. A window object without the component is a setup
// error and throws, so callers can use the reference without a check.
MenuViewUtility& OptionViewObserver::Window() {
    auto* window = gameObject()->GetComponent<MenuViewUtility>();
    if (!window) throw DataError("the window " + gameObject()->path() + " has no MenuViewUtility");
    return *window;
}

// The close bindings are made on every enabling, while the rest of the setup runs once, guarded by
// isInitialized.
void OptionViewObserver::OnEnable() {
    MenuViewUtility& window = Window();
    window.initButton("BUTTON_close", [this] { Close(); });
    window.SetCloseButtonAction([this] { Close(); });
    if (!isInitialized) Initialize();
}

// With no stored key the value keeps what the caller passed in, which is the member's default of
// true on the first run.
void OptionViewObserver::ReadSwitch(const char* key, bool& value) {
    SaveManager& save = SaveManager::instance();
    if (!save.HasKey(key)) return;
    try {
        save.Read(key, value);
    } catch (const SaveDataError& e) {
        // Damage is logged and not passed on, so one unreadable switch does not stop the window
        // from opening. The value is set again because the failed read may have touched it.
        // Exceptions of other types still leave this method.
        engine::Debug::LogError(std::string(key) + " is damaged; the switch stays on: " + e.what());
        value = true;
    }
}

// Index 0 takes SECTION_on and index 1 SECTION_off, the order ShowSection relies on. For
// "SECTION_bgm" the first path is "DocumentRoot/SECTION_bgm/SECTION_on". A missing section throws,
// naming the path.
OptionViewObserver::Sections OptionViewObserver::FindSections(const char* name) {
    Sections sections;
    const std::string base = std::string("DocumentRoot/") + name + "/";
    for (int i = 0; i < 2; ++i) {
        const std::string path = base + (i == 0 ? "SECTION_on" : "SECTION_off");
        engine::Transform* found = transform()->Find(path);
        if (!found) throw DataError("the options window has no " + path);
        sections[i] = found->gameObject();
    }
    return sections;
}

void OptionViewObserver::Initialize() {
    isInitialized = true;
    // The stored values have to be in the flags before the ShowSection calls below, which pick the
    // visible half of each row from them.
    ReadSwitch(kBGMKey, isBGMPlay);
    ReadSwitch(kSEKey, isSEPlay);
    ReadSwitch(kPushKey, isPushNotifySend);
    MenuViewUtility& window = Window();
    // The button inside the on section is the one seen while music plays, so pressing it passes
    // false; the off section's button passes true. The other two pairs work the same way.
    window.initButton("SECTION_bgm/SECTION_on/BUTTON_on", [this] { SetBGM(false); });
    window.initButton("SECTION_bgm/SECTION_off/BUTTON_off", [this] { SetBGM(true); });
    window.initButton("SECTION_se/SECTION_on/BUTTON_on", [this] { SetSE(false); });
    window.initButton("SECTION_se/SECTION_off/BUTTON_off", [this] { SetSE(true); });
    window.initButton("SECTION_push/SECTION_on/BUTTON_on", [this] { SetPushNotify(false); });
    window.initButton("SECTION_push/SECTION_off/BUTTON_off", [this] { SetPushNotify(true); });
    bgmButtons = FindSections("SECTION_bgm");
    seButtons = FindSections("SECTION_se");
    pushButtons = FindSections("SECTION_push");
    ShowSection(bgmButtons, isBGMPlay);
    ShowSection(seButtons, isSEPlay);
    ShowSection(pushButtons, isPushNotifySend);
    window.initButton("SECTION_help/BUTTON_look", [this] { OnClickHelp(); });
    window.initButton("BUTTON_rule", [this] { OnClickRule(); });
    window.initButton("BUTTON_privacy", [this] { OnClickPrivacy(); });
}

// Empty references are skipped, so a setter called before Initialize has found the sections still
// changes its flag and saves.
void OptionViewObserver::ShowSection(const Sections& sections, bool on) {
    if (sections[0]) sections[0]->SetActive(on);
    if (sections[1]) sections[1]->SetActive(!on);
}

void OptionViewObserver::SetBGM(bool on) {
    isBGMPlay = on;
    ShowSection(bgmButtons, on);
    SoundManager& sound = SoundManager::instance();
    if (on) {
        // Music is enabled before PlayBGM asks for the track.
        sound.OnBGM();
        sound.PlaySE(SoundData::SE::BUTTON_OK);
        // From its start, not from where it stopped.
        sound.PlayBGM(SoundData::BGM::BGM1, true);
    } else {
        sound.OffBGM();
        sound.PlaySE(SoundData::SE::BUTTON_OK);
    }
    Save();
}

void OptionViewObserver::SetSE(bool on) {
    isSEPlay = on;
    ShowSection(seButtons, on);
    SoundManager& sound = SoundManager::instance();
    if (on) {
        // Effects are enabled before the confirmation below, so that it can be heard as the answer
        // to switching them on.
        sound.OnSE();
    } else {
        sound.OffSE();
    }
    // Silent when just switched off.
    sound.PlaySE(SoundData::SE::BUTTON_OK);
    Save();
}

void OptionViewObserver::SetPushNotify(bool on) {
    isPushNotifySend = on;
    ShowSection(pushButtons, on);
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    Save();
}

// All three flags are written whichever one changed, then flushed once.
void OptionViewObserver::Save() {
    SaveManager& save = SaveManager::instance();
    save.Write(kBGMKey, isBGMPlay);
    save.Write(kSEKey, isSEPlay);
    save.Write(kPushKey, isPushNotifySend);
    save.Flush();
}

// Reached from both the close button and the window's close action, so the two ways out behave
// alike.
void OptionViewObserver::Close() {
    Save();
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    gameObject()->SetActive(false);
}

void OptionViewObserver::OnClickHelp() {
    if (!help) throw DataError("the options window has no help template");
    // Each press creates a new pager from the template, as a child of this window and centred on
    // it by the zero local position.
    engine::GameObject* pager = engine::Object::Instantiate(*help, transform());
    pager->transform()->SetLocalPosition({0, 0, 0});
}

void OptionViewObserver::OnClickRule() {
    OpenLink(kTermsLink, "terms");
}

void OptionViewObserver::OnClickPrivacy() {
    OpenLink(kPrivacyLink, "privacy");
}

// A link that resolves to something is opened and the method ends there. An empty result falls
// back to the document window, whose two labels are filled before it is shown.
void OptionViewObserver::OpenLink(const char* link, const std::string& prefix) {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    if (!GameLinks::Resolve(link).empty()) {
        GameLinks::Open(link);
        return;
    }
    engine::GameObject* window = document.get();
    if (!window) throw DataError("the options window has no document window");
    LocalizeManager& texts = LocalizeManager::instance();
    for (const char* part : {"title", "body"}) {
        const std::string path = std::string("DocumentRoot/") + (part[0] == 't' ? "Title" : "Body");
        engine::Transform* label = window->transform()->Find(path);
        engine::Text* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
        if (!text) throw DataError("the document window has no " + path);
        // With the prefix "terms" the keys are "terms_TEXT_title_text_title" and
        // "terms_TEXT_body_text_body".
        text->SetText(texts.GetString(prefix + "_TEXT_" + part + "_text_" + part));
    }
    window->SetActive(true);
}

void OptionViewObserver::ReadFields(engine::ComponentReader& reader) {
    reader.Prefab("help", engine::Need::Required,
                  [this](const engine::GameObject* o) { help = o; });
    reader.Object("document", engine::Need::Required,
                  [this](engine::GameObject* o) { document = o; });
}

void OptionViewObserver::OnCloned(const engine::CloneMap& map) {
    // Points a cloned window at its own copy of the document window. The help template is left as
    // it is, since it is only instantiated from.
    document = map.Remap(document);
}
