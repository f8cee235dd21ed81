#pragma once
// The announcement of a new app: at the start, fetches a one-line text
// ("name,link,store link,...") from the address in the scene's settings,
// then its picture, and shows the announcement view once per installation
// (the name is remembered in the store only once it was shown). No address
// set: nothing is fetched. Any failed request gives up with one log line.

#include <string>
#include <vector>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class GameObject;
}  // namespace engine

class ShowNewApp : public engine::Cloneable<ShowNewApp> {
  public:
    static constexpr double kTextTimeout = 5.0;
    static constexpr double kPictureTimeout = 30.0;
    static constexpr const char* kPictureName = "newApp_picture";
    // The remembered names live under this prefix, apart from the save's keys.
    static constexpr const char* kShownKeyPrefix = "ShowNewApp_";

    struct AppInfo {
        std::string name;
        std::string iOS;
        std::string GooglePlay;
    };

    // Settings.
    std::string textUrl;
    std::string imageUrl;

    engine::Ref<engine::Image> refRawNewAppImage;
    engine::Ref<engine::GameObject> viewObj;
    AppInfo appInfo;
    bool hasNewApp = false;
    // Where the routine stands: "off", "text", "picture", "shown", "seen
    // before", "failed", "closed".
    std::string stage = "off";
    std::string lastError;

    void StartFetch();
    void OnClick();
    void OnClose();
    // The text's fields; false when it has fewer than three or a bad name.
    static bool Parse(const std::string& text, AppInfo& info);
    static std::string ShownKey(const std::string& name);

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void TextArrived(const std::string& body);
    void PictureArrived(const std::string& body);
    void Fail(const std::string& what);
    void Show();

    int request_ = 0;
    std::shared_ptr<bool> alive_;
};
