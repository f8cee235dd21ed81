/*
 * Plays a sound when the notice is enabled and deactivates its object after `time` seconds;
 * disabling it earlier kills the pending call, so that call cannot cut a later showing short.
 */
#include "ui/ViewObserver_NewLand.h"

#include "core/SoundManager.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"

void ViewObserver_NewLand::OnEnable() {
    SoundManager::instance().PlaySE(SoundData::SE::RAINBOW_GET);
    hide_.Kill();
    hide_ = engine::Tweens::DelayedCall(time, [this] {
                gameObject()->SetActive(false);
            }).SetTarget(this);
}

void ViewObserver_NewLand::OnDisable() {
    hide_.Kill();
}

void ViewObserver_NewLand::ReadFields(engine::ComponentReader& reader) {
    time = reader.Float("time", time);
}
