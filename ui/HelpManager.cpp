/*
 * Shows help pages side by side by sliding its own transform to the offset of nowPage, and turns
 * them on taps and swipes. OnEnable sets the page count: kOptionPages when the options window is
 * found, otherwise one. Update moves first and then takes input. The help ends when nowPage
 * reaches zukanPageMax, one past the last page: from the options after the slide, otherwise at
 * once, followed by playTutorialStory.
 */
#include "ui/HelpManager.h"

#include <algorithm>
#include <cmath>

#include "core/DayManager.h"
#include "core/SoundManager.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "outing/OdekakeManager.h"

// Without an OdekakeManager the tutorial event is skipped, but the day still moves on.
Slot<void()> HelpManager::playTutorialStory{[] {
    if (OdekakeManager* outing = OdekakeManager::FindInstance()) outing->CreateEventLog_tutorial();
    DayManager::instance().SetNextDay();
}};

bool HelpManager::FromOptions() {
    return engine::GameObject::Find(kOptionWindow) != nullptr;
}

void HelpManager::Awake() {
    SoundManager::instance().PlaySE(SoundData::SE::PAGE);
}

void HelpManager::OnEnable() {
    if (!FromOptions()) {
        nowPage = 0;
        zukanPageMax = 1;
        if (lasePage) lasePage->SetActive(false);
    } else {
        zukanPageMax = kOptionPages;
        if (lasePage) lasePage->SetActive(true);
    }
}

void HelpManager::Update() {
    engine::Transform* t = transform();
    const engine::Vector3 target(static_cast<float>(nowPage) * -kPageWidth, 0, 0);
    const engine::Vector3 here = t->localPosition();
    const engine::Vector3 way = target - here;
    const float distance = std::sqrt(way.x * way.x + way.y * way.y);
    // The cap keeps one long frame from jumping the slide. Each frame covers step / moveTime of
    // the remaining way: with a moveTime of 0.2, a full step covers a tenth, so the page slows as
    // it nears its target.
    const float step = std::min(0.02f, engine::Time::deltaTime());
    moveSpeed = moveTime > 0 ? distance / moveTime : 0;
    if (distance > 0) {
        const float part = moveTime > 0 ? std::min(1.0f, step / moveTime) : 1.0f;
        t->SetLocalPosition(here + way * part);
    }
    // Releases count again from here, a little before the page has settled.
    if (distance < 50) isStartPosition = true;
    if (distance < 1) {
        t->SetLocalPosition(target);
        moveSpeed = 0;
        if (nowPage == zukanPageMax) {
            Close();
            return;
        }
    }
    if (nowPage < zukanPageMax) TakeInput();
}

void HelpManager::TakeInput() {
    const engine::Vector2 point = engine::Input::pointerWorldPosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        pressed_ = true;
        touchStartPosition = point;
        touchPosition = point;
    } else if (engine::Input::GetMouseButton(0)) {
        touchPosition = point;
        if (std::abs(touchPosition.x - touchStartPosition.x) < swipeRange) {
            // Not a swipe yet: the start follows the finger.
            isSwipe = false;
            touchStartPosition = touchPosition;
        } else {
            isSwipe = true;
        }
    }
    // A release during the slide is dropped, so quick taps can't skip pages.
    if (!engine::Input::GetMouseButtonUp(0) || !pressed_ || !isStartPosition) return;
    pressed_ = false;
    touchPosition = point;
    if (isSwipe) {
        isSwipe = false;
        const float d = touchStartPosition.x - touchPosition.x;
        // With a single page, a swipe either way goes on. Otherwise a drag to the right makes d
        // negative and turns back, except on page 0, where it does nothing.
        if (zukanPageMax == 1) {
            Forward();
        } else if (nowPage > 0 && d < 0) {
            Back();
        } else if (d > 0 && nowPage < zukanPageMax) {
            Forward();
        }
    } else if (nowPage < zukanPageMax) {
        Forward();
    }
}

void HelpManager::Forward() {
    nowPage += 1;
    isStartPosition = false;
    SoundManager::instance().PlaySE(SoundData::SE::PAGE);
    if (nowPage == zukanPageMax && !FromOptions()) {
        // The first start's help leads straight into the tutorial.
        Close();
        playTutorialStory();
    }
}

void HelpManager::Back() {
    nowPage -= 1;
    isStartPosition = false;
    SoundManager::instance().PlaySE(SoundData::SE::PAGE);
}

void HelpManager::Close() {
    // Takes down the whole window when one is set, otherwise only this object.
    engine::GameObject* gone = window ? window.get() : gameObject();
    gone->SetActive(false);
    engine::Object::Destroy(gone);
}

void HelpManager::ReadFields(engine::ComponentReader& reader) {
    moveTime = reader.Float("moveTime", moveTime);
    swipeRange = reader.Float("swipeRange", swipeRange);
    reader.Object("lasePage", engine::Need::Optional,
                  [this](engine::GameObject* o) { lasePage = o; });
    reader.Object("window", engine::Need::Optional, [this](engine::GameObject* o) { window = o; });
}

void HelpManager::OnCloned(const engine::CloneMap& map) {
    lasePage = map.Remap(lasePage);
    window = map.Remap(window);
}
