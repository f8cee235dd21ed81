#include "ui/ViewObserver_SlideWindow.h"

#include "core/DataError.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "ui/SlideWindowManager.h"

void ViewObserver_SlideWindow::OnEnable() {
    SlideWindowManager& slides = SlideWindowManager::instance();
    // Shown with nothing waiting (by the scene, say): nothing to announce.
    if (slides.addInfoList.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    SoundManager::instance().PlaySE(SoundData::SE::GET_GRATS);
    dispTime = MAX_DISP_TIME;
    const SlideWindowManager::TYPE type = slides.GetCurrentType();
    const int id = slides.GetCurrentID();
    // The entry leaves the queue even when the banner lacks a label or
    // picture, so that one broken banner cannot hold up the others.
    slides.Delete(type, id);
    const bool place = type == SlideWindowManager::TYPE::PLACE;
    engine::Text* info = refInfo.get();
    engine::Image* image = refImage.get();
    if (!info || !image)
        throw DataError("the banner " + gameObject()->path() + " lacks refInfo or refImage");
    info->SetText(LocalizeManager::instance().GetString(place ? kPlaceText : kCharaText));
    image->SetSprite(place ? kPlacePicture : kCharaPicture);
}

void ViewObserver_SlideWindow::Update() {
    dispTime -= engine::Time::deltaTime();
    if (dispTime < 0.0f) gameObject()->SetActive(false);
}

void ViewObserver_SlideWindow::ReadFields(engine::ComponentReader& reader) {
    reader.ComponentOf<engine::Text>("refInfo", engine::Need::Required,
                                     [this](engine::Text* info) { refInfo = info; });
    reader.ComponentOf<engine::Image>("refImage", engine::Need::Required,
                                      [this](engine::Image* image) { refImage = image; });
}
