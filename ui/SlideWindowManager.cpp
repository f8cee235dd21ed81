/*
 * Keeps a first-in, first-out queue of waiting banners and wakes the banner object while the queue
 * is not empty. Showing an entry does not remove it: it stays at the front, readable as the
 * current one, until Delete is called with its type and id.
 */
#include "ui/SlideWindowManager.h"

#include <algorithm>

#include "core/DataError.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"

void SlideWindowManager::Add(TYPE type, int id) {
    // The id is not compared: while character 3 waits, character 5 is dropped, but a place can
    // still join.
    if (hasInfo(type)) return;
    addInfoList.push_back({type, id});
}

bool SlideWindowManager::hasInfo(TYPE type) const {
    return std::any_of(addInfoList.begin(), addInfoList.end(),
                       [type](const ADD_INFO& info) { return info.type == type; });
}

void SlideWindowManager::Delete(TYPE type, int id) {
    std::erase_if(addInfoList,
                  [type, id](const ADD_INFO& info) { return info.type == type && info.id == id; });
}

const SlideWindowManager::ADD_INFO& SlideWindowManager::Current() const {
    if (addInfoList.empty()) throw DataError("SlideWindowManager: no banner is waiting");
    return addInfoList.front();
}

SlideWindowManager::TYPE SlideWindowManager::GetCurrentType() const {
    return Current().type;
}

int SlideWindowManager::GetCurrentID() const {
    return Current().id;
}

void SlideWindowManager::Update() {
    if (addInfoList.empty()) return;
    engine::GameObject* banner = slideWindow.get();
    if (!banner) throw DataError("SlideWindowManager: the scene gives no slideWindow");
    // Activated only when hidden, so a banner already on show is left alone.
    if (!banner->activeSelf()) banner->SetActive(true);
}

void SlideWindowManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject::ReadFields(reader);
    reader.Object("slideWindow", engine::Need::Required,
                  [this](engine::GameObject* banner) { slideWindow = banner; });
}
