#pragma once
// Plays a frame animation of the animation table on its object: on the
// object's SpriteRenderer (a scene sprite) or on its Image (an interface
// picture).

#include <string>

#include "core/SpriteManager.h"
#include "engine/Cloneable.h"

class SpriteAnimation : public engine::Cloneable<SpriteAnimation> {
  public:
    // Looks the animation up, shows its first frame and starts it. An unknown
    // name raises a DataError and leaves the object as it was.
    void InitializeAnim(const std::string& name, bool isSprite);
    // Stops and shows the first frame again.
    void Pause();
    // Goes on from where Pause left it: the first frame.
    void Resume() { isPause = false; }

    void ReadFields(engine::ComponentReader& reader) override;

    SpriteManager::AnimationLocalData animData;
    bool IsSprite = true;
    bool isInitialized = false;
    bool isPause = false;

  protected:
    void Update() override;

  private:
    void Show(const std::string& picture);
};
