/*
 * Takes an announcement through two web requests, one after the other. Start asks for the text;
 * TextArrived parses it, looks its name up in PlayerPrefs and asks for the picture; PictureArrived
 * decodes that and registers it under a fixed name, and Show opens the view and wires its buttons.
 * stage records how far this has come, and request_ holds the request in flight so that OnDestroy
 * can cancel it. A failure ends the chain, since nothing here tries again.
 */
#include "services/ShowNewApp.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PictureLibrary.h"
#include "engine/PictureSurface.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/WebRequests.h"
#include "services/ServiceRecord.h"

namespace {

// Counted in bytes, not characters, because it is compared with std::string::size. The name
// becomes part of a PlayerPrefs key.
constexpr std::size_t kNameMax = 200;

// Keeps empty fields: "a,,b" gives "a", "" and "b", and an empty text gives one empty field, so
// the result has at least one entry. There is no quoting, so a comma inside a name would shift the
// fields after it.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : text) {
        if (c == separator) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

// Strips line ends only at the back; at the front only spaces go. A name that starts with a line
// break therefore keeps it and is refused by Parse as holding a control character.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    return text;
}

}  // namespace

void ShowNewApp::ReadFields(engine::ComponentReader& reader) {
    textUrl = reader.String("textUrl", textUrl);
    imageUrl = reader.String("imageUrl", imageUrl);
    reader.ComponentOf<engine::Image>("refRawNewAppImage", engine::Need::Required,
                                      [this](engine::Image* image) { refRawNewAppImage = image; });
    reader.Object("viewObj", engine::Need::Required,
                  [this](engine::GameObject* view) { viewObj = view; });
}

// Both references set in ReadFields have to pass through the map here; a new Ref member needs its
// own line.
void ShowNewApp::OnCloned(const engine::CloneMap& map) {
    refRawNewAppImage = map.Remap(refRawNewAppImage);
    viewObj = map.Remap(viewObj);
}

// Has to exist before Start sends a request: a weak pointer taken from an empty alive_ counts as
// expired, and the replies would be dropped.
void ShowNewApp::Awake() {
    alive_ = std::make_shared<bool>(true);
}

void ShowNewApp::Start() {
    StartFetch();
}

// 0 stands for no request. The reply handlers set it back to 0, so a finished request is not
// cancelled here.
void ShowNewApp::OnDestroy() {
    if (request_) engine::WebRequests::Cancel(request_);
    request_ = 0;
}

// "Foo, a , b\n" gives the name "Foo" and the links "a" and "b". Fields after the third are
// ignored, the links may be empty, and info is written only on success.
bool ShowNewApp::Parse(const std::string& text, AppInfo& info) {
    const std::vector<std::string> fields = Split(Trimmed(text), ',');
    if (fields.size() < 3) return false;
    const std::string name = Trimmed(fields[0]);
    if (name.empty() || name.size() > kNameMax) return false;
    // The bytes are read as unsigned because UTF-8 uses values from 0x80 up; as signed chars these
    // would be negative, fall below 0x20 and get every Japanese name refused.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    info = AppInfo{name, Trimmed(fields[1]), Trimmed(fields[2])};
    return true;
}

std::string ShowNewApp::ShownKey(const std::string& name) {
    return kShownKeyPrefix + name;
}

void ShowNewApp::StartFetch() {
    hasNewApp = false;
    if (textUrl.empty()) {
        stage = "off";
        return;
    }
    stage = "text";
    // The handler captures this, which may be gone when the reply comes. The weak pointer expires
    // together with alive_, so it is checked before any member is touched.
    std::weak_ptr<bool> alive = alive_;
    request_ = engine::WebRequests::Get(
        textUrl, kTextTimeout, [this, alive](const engine::WebResponse& response) {
            if (!alive.lock()) return;
            request_ = 0;
            if (!response.ok) {
                // With no error text the status is reported instead, so a 404 reads "text: HTTP
                // 404".
                Fail("text: " + (response.error.empty() ? "HTTP " + std::to_string(response.status)
                                                        : response.error));
                return;
            }
            TextArrived(response.body);
        });
}

void ShowNewApp::TextArrived(const std::string& body) {
    engine::Debug::Log("ShowNewApp text : " + body);
    if (!Parse(body, appInfo)) {
        stage = "failed";
        lastError = "the announcement text has fewer than three fields";
        return;
    }
    // Checked before the picture is requested, so an announcement already shown costs one small
    // request per start.
    if (engine::PlayerPrefs::HasKey(ShownKey(appInfo.name))) {
        stage = "seen before";
        return;
    }
    if (imageUrl.empty()) {
        Fail("picture: no address");
        return;
    }
    stage = "picture";
    std::weak_ptr<bool> alive = alive_;
    request_ = engine::WebRequests::Get(
        imageUrl, kPictureTimeout, [this, alive](const engine::WebResponse& response) {
            if (!alive.lock()) return;
            request_ = 0;
            if (!response.ok) {
                Fail("picture: " + (response.error.empty()
                                        ? "HTTP " + std::to_string(response.status)
                                        : response.error));
                return;
            }
            PictureArrived(response.body);
        });
}

void ShowNewApp::PictureArrived(const std::string& body) {
    // SDL reads straight from body without copying it, so the decoding has to finish before this
    // call returns. The 1 makes IMG_Load_RW close the stream, also when it fails. For an empty
    // body SDL gives no stream and the decoding is skipped.
    SDL_RWops* bytes = SDL_RWFromConstMem(body.data(), static_cast<int>(body.size()));
    engine::PictureSurface raw(bytes ? IMG_Load_RW(bytes, 1) : nullptr);
    engine::PictureSurface picture = engine::ToPictureSurface(raw.get());
    if (!picture) {
        Fail("picture: not a picture (" + std::string(IMG_GetError()) + ")");
        return;
    }
    // The picture is registered first, so that its name already stands for it when the image is
    // given that name.
    engine::PictureLibrary::Shared().Register(kPictureName, std::move(picture));
    if (engine::Image* image = refRawNewAppImage.get()) image->SetSprite(kPictureName);
    hasNewApp = true;
    Show();
}

void ShowNewApp::Show() {
    engine::GameObject* view = viewObj.get();
    // Leaving here keeps the name out of PlayerPrefs, so the next start tries the announcement
    // again.
    if (!view) return;
    view->SetActive(true);
    engine::Transform* root = view->transform();
    // Switches on the direct children only; objects further down keep their own state.
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(true);
    if (engine::Transform* open = view->transform()->Find("DocumentRoot/BUTTON_open")) {
        if (auto* button = open->gameObject()->GetComponent<engine::Button>()) {
            // Old listeners go first, so that a second Show does not make one tap run OnClick
            // twice. Listeners added elsewhere to this button are dropped as well.
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([this] { OnClick(); });
        }
    }
    if (engine::Transform* close = view->transform()->Find("DocumentRoot/BUTTON_close")) {
        if (auto* button = close->gameObject()->GetComponent<engine::Button>()) {
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([this] { OnClose(); });
        }
    }
    stage = "shown";
    const std::string key = ShownKey(appInfo.name);
    if (!engine::PlayerPrefs::HasKey(key)) {
        engine::PlayerPrefs::SetString(key, appInfo.name);
        engine::PlayerPrefs::Save();
    }
    ServiceRecord::Write("announcement", {{"shown", appInfo.name}});
}

void ShowNewApp::Fail(const std::string& what) {
    stage = "failed";
    lastError = what;
    engine::Debug::Log("ShowNewApp " + what);
}

// Opens the announcement's third field and leaves the view and the stage as they are.
void ShowNewApp::OnClick() {
    engine::Debug::Log("OnClick");
    engine::Application::OpenURL(appInfo.GooglePlay);
}

// Destroys the object that carries this component, rather than just hiding viewObj.
void ShowNewApp::OnClose() {
    engine::Debug::Log("OnClose");
    stage = "closed";
    engine::Object::Destroy(gameObject());
}
