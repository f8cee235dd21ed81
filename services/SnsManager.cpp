/*
 * Ties the share buttons, the ScreenShot component, the confirmation window and PostSNS together.
 * Start subscribes to the buttons and to the capture event, so a tap runs StartCapture and the
 * file's path comes back through OnTakenScreenShot. filepath carries that path over to DoPost,
 * which needs a capture to have happened first.
 */
#include "services/SnsManager.h"

#include "core/DataError.h"
#include "core/LocalizeManager.h"
#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "services/PostSNS.h"
#include "services/ScreenShot.h"

void SnsManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject::ReadFields(reader);
    reader.Object("refCameraWindow", engine::Need::Required,
                  [this](engine::GameObject* window) { refCameraWindow = window; });
    reader.ComponentOf<Vamel::ScreenShot>("screenShot", engine::Need::Required,
                                          [this](Vamel::ScreenShot* s) { screenShot = s; });
    reader.ComponentOf<Vamel::PostSNS>("postSNS", engine::Need::Required,
                                       [this](Vamel::PostSNS* p) { postSNS = p; });
    reader.Objects(
        "shareButtons", engine::Need::Optional, [this](std::vector<engine::GameObject*> objects) {
            // The list is rebuilt from nothing. Null objects are passed over silently and objects
            // without a Button are logged, so the list ends up with buttons only.
            shareButtons.clear();
            for (engine::GameObject* object : objects) {
                auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
                if (button) {
                    shareButtons.emplace_back(button);
                } else if (object) {
                    engine::Debug::LogError("SnsManager: " + object->path() + " is not a button");
                }
            }
        });
}

void SnsManager::OnCloned(const engine::CloneMap& map) {
    refCameraWindow = map.Remap(refCameraWindow);
    screenShot = map.Remap(screenShot);
    postSNS = map.Remap(postSNS);
    for (auto& button : shareButtons) button = map.Remap(button);
}

// A missing ScreenShot is passed over here and comes out as a DataError from StartCapture, at the
// first tap.
void SnsManager::Start() {
    if (Vamel::ScreenShot* capture = screenShot.get()) {
        capture->takenScreenShotEvent.push_back(
            [this](const std::string& path) { OnTakenScreenShot(path); });
    }
    for (auto& ref : shareButtons) {
        if (engine::Button* button = ref.get()) {
            button->onClick().AddListener([this] { StartCapture(); });
        }
    }
}

void SnsManager::StartCapture() {
    Vamel::ScreenShot* capture = screenShot.get();
    if (!capture) throw DataError("SnsManager: the scene gives no ScreenShot");
    capture->StartCapture();
}

// Each capture replaces the path of the one before, so DoPost shares the latest picture.
void SnsManager::OnTakenScreenShot(const std::string& path) {
    filepath = path;
    ++captureCount;
    if (engine::GameObject* window = refCameraWindow.get()) window->SetActive(true);
}

void SnsManager::DoPost() {
    // The window is hidden before the checks, so it also goes away when there is nothing to share.
    // An empty path is only logged, while a missing PostSNS throws. filepath is kept, so another
    // call without a new capture shares the same picture.
    if (engine::GameObject* window = refCameraWindow.get()) window->SetActive(false);
    if (filepath.empty()) {
        engine::Debug::LogError("SnsManager: nothing was captured to share");
        return;
    }
    Vamel::PostSNS* post = postSNS.get();
    if (!post) throw DataError("SnsManager: the scene gives no PostSNS");
    LocalizeManager& texts = LocalizeManager::instance();
    post->ShareWithImage(texts.GetString(kMessageKey), texts.GetString(kUrlKey), filepath);
}
