#pragma once
// After the results: the character items nobody used on the outing are
// handed back, one notice per item, one press each.

#include <string>
#include <vector>

#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ViewObserver_PutBackItem : public engine::Cloneable<ViewObserver_PutBackItem> {
  public:
    void Init(int id);
    // The notice's text for the colour tag's alpha.
    std::string BuildText() const;
    static std::string ColorTag(int alpha);

    bool isTap = false;
    int colorTagNum = 255;
    int itemId = -1;
    std::string itemName;
    std::string itemCategory;

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> balloonImage;
    engine::Ref<engine::Image> sousukeImage;
    engine::Ref<engine::Image> bgImage;
    std::vector<engine::Ref<engine::GameObject>> moveObj;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void StartLoops();
    void Close();
    std::vector<engine::Vector3> initPos_;
    engine::Tween loopTween1_;
    engine::Tween loopTween2_;
};
