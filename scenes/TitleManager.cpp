/*
 * Takes the title from its stored flags to the hand-over to the game scene. Awake reads the two
 * flags and picks the opening, Start wires the buttons and begins loading the game scene with its
 * activation held back, and Update counts down the jingle, the logo wait and the fade. isFading
 * covers both the wait and the fade: a tap while it is set only ends them, and a tap after that
 * sets isTap, on which Update releases the loaded scene. stage() is worked out from isTap,
 * isFading and logoWait, not stored.
 */
#include "scenes/TitleManager.h"

#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "engine/AsyncOperation.h"
#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "scenes/GameSceneManager.h"
#include "services/reviewManager.h"
#include "ui/GameLinks.h"

// The default offer, used until another is plugged in: it looks for a reviewManager at call time
// and logs an error if there is none.
Slot<void()> TitleManager::showReview{[] {
    if (reviewManager* review = reviewManager::FindInstance()) {
        review->ShowReview();
    } else {
        engine::Debug::LogError("TitleManager: the title has no reviewManager");
    }
}};

namespace {

// Gives null both for a path that leads nowhere and for an object without a Button, so one test at
// the caller covers both. The root itself must not be null.
engine::Button* ButtonAt(engine::Transform* root, const char* path) {
    engine::Transform* found = root->Find(path);
    return found ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

// A missing key counts as false, where StoredSwitch takes it as true. The SaveDataError is caught
// so that a damaged flag does not keep the title from opening.
bool TitleManager::StoredFlag(const char* key) {
    SaveManager& save = SaveManager::instance();
    if (!save.HasKey(key)) return false;
    bool value = false;
    try {
        save.Read(key, value);
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(std::string(key) + " is damaged; read as false: " + e.what());
    }
    return value;
}

bool TitleManager::Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

void TitleManager::Awake() {
    engine::Time::SetVSyncCount(0);
    engine::Time::SetTargetFrameRate(30);
    // Comes before the first StoredFlag, which goes through SaveManager::instance().
    for (const char* name : {"SaveManager", "LocalizeManager", "SoundManager"}) {
        GameSceneManager::CreateObject(name);
    }
    backTitle = StoredFlag(kBackTitleKey);
    if (backTitle) {
        if (refLogoImage) refLogoImage->gameObject()->SetActive(false);
        isFading = false;
        logoWait = 0;
    } else {
        if (refLogoImage) refLogoImage->gameObject()->SetActive(true);
        if (refWhiteImage) refWhiteImage->gameObject()->SetActive(true);
    }
    // Handled after backTitle so that it wins where both are set: the logo stays hidden, but the
    // white picture is shown and a 2 s wait and the fade run after all.
    fromEnding = StoredFlag(kFromEndingKey);
    if (fromEnding) {
        if (refWhiteImage) refWhiteImage->gameObject()->SetActive(true);
        isFading = true;
        logoWait = 2;
    }
    // Only a flag that was set is cleared: a first start leaves the store
    // empty until the game itself saves.
    SaveManager& save = SaveManager::instance();
    // Both values are in the members by now, so clearing the store makes a flag count for one
    // visit to the title.
    if (save.HasKey(kBackTitleKey)) save.Write(kBackTitleKey, false);
    if (save.HasKey(kFromEndingKey)) save.Write(kFromEndingKey, false);
}

void TitleManager::Start() {
    // Found once the scene is up.
    if (engine::GameObject* canvas = engine::GameObject::Find("Canvas-title")) {
        engine::Transform* root = canvas->transform();
        if (engine::Button* recommend = ButtonAt(root, "DocumentRoot/BUTTON_recommend")) {
            // Earlier listeners are dropped first so that one press makes one call.
            recommend->onClick().RemoveAllListeners();
            recommend->onClick().AddListener([this] { OnClickRecommend(); });
        }
        if (engine::Button* option = ButtonAt(root, "DocumentRoot/BUTTON_option")) {
            option->onClick().RemoveAllListeners();
            option->onClick().AddListener([this] { OnClickOption(); });
        }
    }
    storeUrl = GameLinks::Resolve(kStoreLink);
    if (storeUrl.empty()) {
        // No page of the maker's other apps in this build.
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas-title")) {
            if (engine::Transform* b = canvas->transform()->Find("DocumentRoot/BUTTON_recommend"))
                b->gameObject()->SetActive(false);
        }
    }
    load_ = engine::SceneManager::LoadSceneAsync(kGameScene);
    // Must follow the load at once; otherwise the game could open as soon as it is loaded, without
    // waiting for the tap.
    load_->SetAllowSceneActivation(false);
    if (!load_->error().empty()) engine::Debug::LogError("the game scene: " + load_->error());
    // Otherwise jingleIn_ stays at -1, which Update takes as no jingle.
    if (!backTitle && !fromEnding && StoredSwitch("isSEPlay")) jingleIn_ = kJingleDelay;
}

void TitleManager::Update() {
    const float dt = engine::Time::deltaTime();
    if (jingleIn_ >= 0) {
        jingleIn_ -= dt;
        if (jingleIn_ < 0) {
            SoundManager::instance().PlaySE(SoundData::SE::VAMEL);
            jinglePlayed = true;
        }
    }
    if (logoWait > 0) logoWait -= dt;
    if (logoWait <= 0 && isFading) {
        // fadeoutDuration works as a rate, the alpha lost per second: at 0.5 the pictures take 1 /
        // 0.5 = 2 s to go from 1 to 0, counted from the end of logoWait.
        alpha_ -= fadeoutDuration * dt;
        SetPictureAlpha(std::max(alpha_, 0.0f));
        if (alpha_ <= 0) {
            HidePictures();
            isFading = false;
            StartMusic();
            if (fromEnding) showReview();
        }
    }
    if (isTap && load_) load_->SetAllowSceneActivation(true);
    // TakeKeyUp stands last so that it is not called while either window is shown.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !Shown(refQuitWindow.get()) &&
        !Shown(refOption.get()) && engine::Input::TakeKeyUp(engine::KeyCode::Escape)) {
        if (engine::GameObject* quit = refQuitWindow.get()) quit->SetActive(true);
    }
}

// Stores alpha_ as well as drawing it, so the next fade step goes on from the value last shown.
void TitleManager::SetPictureAlpha(float alpha) {
    alpha_ = alpha;
    if (engine::Image* logo = refLogoImage.get()) logo->SetAlpha(alpha);
    if (engine::Image* white = refWhiteImage.get()) white->SetAlpha(alpha);
}

void TitleManager::HidePictures() {
    if (refLogoImage) refLogoImage->gameObject()->SetActive(false);
    if (refWhiteImage) refWhiteImage->gameObject()->SetActive(false);
}

bool TitleManager::StoredSwitch(const char* key) {
    SaveManager& save = SaveManager::instance();
    bool on = true;
    if (!save.HasKey(key)) return on;
    try {
        save.Read(key, on);
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(std::string(key) +
                                " is damaged; the switch counts as on: " + e.what());
        on = true;
    }
    return on;
}

// Called where the fade runs out and where a tap cuts it short; both clear isFading, so one
// opening starts the music once.
void TitleManager::StartMusic() {
    if (StoredSwitch("isBGMPlay")) SoundManager::instance().PlayBGM(SoundData::BGM::BGM1, true);
}

void TitleManager::Clicked() {
    engine::Debug::Log("Clicked");
    for (const char* name : {"Canvas-windowQuitGame", "Canvas-option", "Canvas-windowReview"}) {
        if (engine::GameObject::Find(name)) return;
    }
    if (Shown(refQuitWindow.get()) || isDrag || isTap) return;
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    logoWait = 0;
    if (!isFading) {
        isTap = true;
        return;
    }
    // The first tap skips the logo; the next one starts the game.
    SetPictureAlpha(0);
    HidePictures();
    isFading = false;
    StartMusic();
}

void TitleManager::BeginDrag() {
    engine::Debug::Log("BeginDrag");
    isDrag = true;
}

// Clicked ignores taps only while isDrag is set, so the tap of a released drag has to arrive
// before this call.
void TitleManager::EndDrag() {
    engine::Debug::Log("EndDrag");
    isDrag = false;
}

void TitleManager::OnClickOption() {
    // Even a half-faded picture is still active, so the options stay closed until HidePictures has
    // run.
    if ((refLogoImage && refLogoImage->gameObject()->activeSelf()) ||
        (refWhiteImage && refWhiteImage->gameObject()->activeSelf())) {
        return;
    }
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    if (engine::GameObject* option = refOption.get()) option->SetActive(true);
}

void TitleManager::OnClickRecommend() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    GameLinks::Open(kStoreLink);
}

// isTap is tested first because isFading is already false by then, which would give Prompt.
TitleManager::Stage TitleManager::stage() const {
    if (isTap) return Stage::Starting;
    if (!isFading) return Stage::Prompt;
    return logoWait > 0 ? Stage::Logo : Stage::Fading;
}

const char* TitleManager::StageName(Stage stage) {
    switch (stage) {
        case Stage::Logo:
            return "logo";
        case Stage::Fading:
            return "fading";
        case Stage::Prompt:
            return "prompt";
        case Stage::Starting:
            return "starting";
    }
    return "";
}

void TitleManager::ReadFields(engine::ComponentReader& reader) {
    reader.ComponentOf<engine::Image>("refLogoImage", engine::Need::Required,
                                      [this](engine::Image* i) { refLogoImage = i; });
    reader.ComponentOf<engine::Image>("refWhiteImage", engine::Need::Required,
                                      [this](engine::Image* i) { refWhiteImage = i; });
    reader.Object("refOption", engine::Need::Required,
                  [this](engine::GameObject* o) { refOption = o; });
    reader.Object("refQuitWindow", engine::Need::Required,
                  [this](engine::GameObject* o) { refQuitWindow = o; });
    reader.Object("refReview", engine::Need::Optional,
                  [this](engine::GameObject* o) { refReview = o; });
    logoWait = reader.Float("logoWait", logoWait);
}

// Points the copy's references at the copied objects; a new Ref member needs its own line here.
void TitleManager::OnCloned(const engine::CloneMap& map) {
    refLogoImage = map.Remap(refLogoImage);
    refWhiteImage = map.Remap(refWhiteImage);
    refOption = map.Remap(refOption);
    refQuitWindow = map.Remap(refQuitWindow);
    refReview = map.Remap(refReview);
}
