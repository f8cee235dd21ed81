/*
 * Decides from one saved flag whether the review window may appear, and turns the window's buttons
 * into answers. ShowReview consults canOneMoreReview first; Yes and No both end in Answered, which
 * stores the flag, while Close goes round it. What happens is also written to ServiceRecord under
 * "review".
 */
#include "services/reviewManager.h"

#include <string>

#include "core/LocalizeManager.h"
#include "core/SaveManager.h"
#include "engine/Application.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "services/ServiceRecord.h"

void reviewManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject::ReadFields(reader);
    // The window arrives with the small windows of the options.
    reader.Object("reviewWindow", engine::Need::Optional,
                  [this](engine::GameObject* window) { reviewWindow = window; });
}

void reviewManager::OnCloned(const engine::CloneMap& map) {
    reviewWindow = map.Remap(reviewWindow);
}

// Only a readable stored false stops the request. After a failed read the result is a plain true,
// whatever the read left in again.
bool reviewManager::canOneMoreReview() {
    SaveManager& save = SaveManager::instance();
    if (!save.HasKey(kKey)) return true;
    bool again = true;
    if (!save.TryRead(kKey, again)) return true;
    return again;
}

// False has two meanings: the player has answered before, or the scene has no window. Only the
// second is logged, and neither raises shownCount.
bool reviewManager::ShowReview() {
    if (!canOneMoreReview()) return false;
    engine::GameObject* window = reviewWindow.get();
    if (!window) {
        engine::Debug::LogError("reviewManager: the scene gives no review window");
        return false;
    }
    ++shownCount;
    ServiceRecord::Write("review", {{"shown", true}});
    window->SetActive(true);
    return true;
}

void reviewManager::Yes() {
    lastAnswer = "yes";
    // A build without a store page still takes the answer.
    const std::string link = LocalizeManager::instance().GetString(kStoreLinkKey);
    if (link.empty()) {
        engine::Debug::Log(std::string(kStoreLinkKey) + ": this build has no store page");
    } else {
        engine::Application::OpenURL(link);
    }
    Answered();
}

void reviewManager::No() {
    lastAnswer = "no";
    Answered();
}

void reviewManager::Close() {
    lastAnswer = "close";
    ServiceRecord::Write("review", {{"answer", lastAnswer}});
    Hide();
}

// Expects lastAnswer to be set already, as it is recorded here. The flush follows the write
// directly, so the answer does not wait for a later save.
void reviewManager::Answered() {
    ServiceRecord::Write("review", {{"answer", lastAnswer}});
    SaveManager::instance().Write(kKey, false);
    SaveManager::instance().Flush();
    Hide();
}

void reviewManager::Hide() {
    if (engine::GameObject* window = reviewWindow.get()) window->SetActive(false);
}
