/*
 * Resolves text keys through LocalizeManager and opens the result as a URL; Open returns false for
 * an empty address, otherwise whatever OpenURL reports.
 */
#include "ui/GameLinks.h"

#include "core/LocalizeManager.h"
#include "engine/Application.h"
#include "engine/Debug.h"

std::string GameLinks::Resolve(const std::string& key) {
    return LocalizeManager::instance().GetString(key);
}

bool GameLinks::Open(const std::string& key) {
    const std::string url = Resolve(key);
    if (url.empty()) {
        engine::Debug::Log(key + ": this build has no such page; nothing is opened");
        return false;
    }
    return engine::Application::OpenURL(url);
}
