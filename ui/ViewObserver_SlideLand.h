#pragma once
// The cards that announce, one press at a time, each newly opened place on
// the map screen and each newly met character on the character screen; with
// every place open a map-complete card follows. When the last card is
// pressed away the map plays its appearance animation.

#include <functional>

#include "core/Hooks.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ViewObserver_SlideLand : public engine::Cloneable<ViewObserver_SlideLand> {
  public:
    using Action = std::function<void()>;

    // The map screen plays the new icons' appearance and then runs done. Without
    // a shown map screen there is nothing to animate: done runs at once.
    static void PlayMapAppearance(Action done);
    static inline Slot<void(Action done)> startUnlockeMove{&PlayMapAppearance};

    // The panel of the scene, shown or not; null without one.
    static ViewObserver_SlideLand* Find();
    // Shows the card of a newly met character; false without a panel.
    static bool ShowCharacter(int id);
    // Hides the panel where it is shown.
    static void Hide();

    struct Group {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::Image> effectImage;
        engine::Ref<engine::Image> collectionImage;
        engine::Ref<engine::Image> kirakiraImage;
        engine::Ref<engine::Text> text;
    };

    void StartNewPlace(int id);
    void StartNewCharacter(int id);
    void StartComplatePlace();
    // A new press on the panel.
    void Tap();

    Group normalGrp;
    Group complateGrp;
    bool normalGrpObj_isTap = false;
    bool complateGrpObj_isTap = false;
    engine::Ref<engine::GameObject> tapBlocObj;
    engine::Ref<engine::GameObject> mapCanvas;
    engine::Ref<engine::GameObject> charaCanvas;
    const engine::GameObject* confettiObj = nullptr;

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ShowCard(bool complete);
    void PopIn(Group& group, bool& flag);
    void HandOverToMap();
};
