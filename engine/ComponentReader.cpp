/*
 * Reads the fields of one component from its JSON entry and reports bad ones to the scene reader
 * under the object's path and component type. Plain values are returned at once: a missing field
 * silently gives the fallback or an empty list, and a wrong type gives the same with a report.
 * References to objects and templates are resolved later, in closures handed to
 * SceneReader::Defer. Those closures copy the paths and names but point at the scene reader and
 * the object, so both must live until they have run, as must whatever the link callbacks refer to.
 */
#include "engine/ComponentReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/SceneReader.h"

namespace engine {
namespace {

// Every JSON number becomes a double, so 3 arrives as 3.0. Arrays and objects are refused and
// leave out untouched.
bool ReadArgument(const nlohmann::json& value, CallArgument& out) {
    if (value.is_null())
        out = std::monostate{};
    else if (value.is_boolean())
        out = value.get<bool>();
    else if (value.is_number())
        out = value.get<double>();
    else if (value.is_string())
        out = value.get<std::string>();
    else
        return false;
    return true;
}

// Raw returns a reference, so its null value has to outlive the call; a local one would dangle.
const nlohmann::json& NullJson() {
    static const nlohmann::json null;
    return null;
}

// One item that is not a number rejects the list, but out then still holds the items before it, so
// callers must check the result first.
bool ReadFloats(const nlohmann::json& value, std::vector<float>& out) {
    if (!value.is_array()) return false;
    out.clear();
    for (const auto& item : value) {
        if (!item.is_number()) return false;
        out.push_back(item.get<float>());
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes #RRGGBB or #RRGGBBAA and writes out only after every digit has proved valid.
bool ParseHexColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Each pair of digits fills one channel: "#FF8000" gives 255, 128 and 0, that is 1.0, about
    // 0.502 and 0.0, while alpha keeps its starting 1.0.
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

ComponentReader::ComponentReader(SceneReader& scene, GameObject& object,
                                 const nlohmann::json& fields, std::string componentType)
    : scene_(scene), object_(object), fields_(fields), type_(std::move(componentType)) {}

// A null pointer means the key is absent. A key that holds JSON null is found, so the plain
// readers treat it as a value of the wrong type.
const nlohmann::json* ComponentReader::Field(const std::string& key) const {
    auto it = fields_.find(key);
    return it == fields_.end() ? nullptr : &*it;
}

bool ComponentReader::Has(const std::string& key) const {
    return Field(key) != nullptr;
}

void ComponentReader::Error(const std::string& message) const {
    scene_.Report(object_.path() + " [" + type_ + "]", message);
}

void ComponentReader::WrongType(const std::string& key, const char* expected) const {
    Error("field \"" + key + "\" should be " + expected);
}

// Only a JSON boolean counts; 0, 1 or "true" is reported and gives the fallback.
bool ComponentReader::Bool(const std::string& key, bool fallback) const {
    const nlohmann::json* v = Field(key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    WrongType(key, "true or false");
    return fallback;
}

int ComponentReader::Int(const std::string& key, int fallback) const {
    const nlohmann::json* v = Field(key);
    if (!v) return fallback;
    if (v->is_number_integer()) return v->get<int>();
    if (v->is_number_float()) {
        double d = v->get<double>();
        // A number written with a decimal point still passes if it has no fraction: 3.0 gives 3,
        // while 3.5 is reported below.
        if (std::floor(d) == d) return static_cast<int>(d);
    }
    WrongType(key, "a whole number");
    return fallback;
}

float ComponentReader::Float(const std::string& key, float fallback) const {
    const nlohmann::json* v = Field(key);
    if (!v) return fallback;
    if (v->is_number()) return v->get<float>();
    WrongType(key, "a number");
    return fallback;
}

std::string ComponentReader::String(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* v = Field(key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    WrongType(key, "a string");
    return fallback;
}

Vector2 ComponentReader::Vec2(const std::string& key, Vector2 fallback) const {
    const nlohmann::json* v = Field(key);
    if (!v) return fallback;
    std::vector<float> f;
    if (ReadFloats(*v, f) && f.size() == 2) return {f[0], f[1]};
    WrongType(key, "[x, y]");
    return fallback;
}

Vector3 ComponentReader::Vec3(const std::string& key, Vector3 fallback) const {
    const nlohmann::json* v = Field(key);
    if (!v) return fallback;
    std::vector<float> f;
    // Two numbers are enough for a flat position: [4, 5] gives (4, 5, 0).
    if (ReadFloats(*v, f) && (f.size() == 2 || f.size() == 3)) {
        return {f[0], f[1], f.size() == 3 ? f[2] : 0.0f};
    }
    WrongType(key, "[x, y] or [x, y, z]");
    return fallback;
}

Color ComponentReader::ColorValue(const std::string& key, Color fallback) const {
    const nlohmann::json* v = Field(key);
    if (!v) return fallback;
    std::vector<float> f;
    // List channels are taken as written, with no scaling or clamping, whereas hex digits are
    // divided by 255. A missing alpha means opaque.
    if (ReadFloats(*v, f) && (f.size() == 3 || f.size() == 4)) {
        return {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
    }
    Color parsed;
    if (v->is_string() && ParseHexColor(v->get<std::string>(), parsed)) return parsed;
    WrongType(key, "[r, g, b, a] or \"#RRGGBB[AA]\"");
    return fallback;
}

std::vector<Color> ComponentReader::Colors(const std::string& key) const {
    const nlohmann::json* v = Field(key);
    std::vector<Color> out;
    if (!v) return out;
    if (!v->is_array()) {
        WrongType(key, "a list of colours");
        return out;
    }
    for (const auto& item : *v) {
        std::vector<float> f;
        Color parsed;
        if (ReadFloats(item, f) && (f.size() == 3 || f.size() == 4)) {
            out.push_back({f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f});
        } else if (item.is_string() && ParseHexColor(item.get<std::string>(), parsed)) {
            out.push_back(parsed);
        } else {
            WrongType(key, "a list of [r, g, b, a] or \"#RRGGBB[AA]\"");
            // One bad entry drops the entire list, so a caller does not get colours that have
            // moved up to another index.
            return {};
        }
    }
    return out;
}

std::vector<int> ComponentReader::Ints(const std::string& key) const {
    const nlohmann::json* v = Field(key);
    std::vector<int> out;
    if (!v) return out;
    if (v->is_array()) {
        for (const auto& item : *v) {
            // Stricter than Int: 3.0 is refused in a list, although Int accepts it.
            if (!item.is_number_integer()) {
                WrongType(key, "a list of whole numbers");
                return {};
            }
            out.push_back(item.get<int>());
        }
        return out;
    }
    WrongType(key, "a list of whole numbers");
    return out;
}

std::vector<float> ComponentReader::Floats(const std::string& key) const {
    const nlohmann::json* v = Field(key);
    std::vector<float> out;
    if (!v) return out;
    if (!ReadFloats(*v, out)) {
        WrongType(key, "a list of numbers");
        // ReadFloats may have stored the numbers before the bad one; clearing them keeps half a
        // list from reaching the caller.
        out.clear();
    }
    return out;
}

// An empty result can mean a missing field, an empty list or an error already reported; Objects
// looks at the field again to tell some of these apart.
std::vector<std::string> ComponentReader::Strings(const std::string& key) const {
    const nlohmann::json* v = Field(key);
    std::vector<std::string> out;
    if (!v) return out;
    if (v->is_array()) {
        for (const auto& item : *v) {
            if (!item.is_string()) {
                WrongType(key, "a list of strings");
                return {};
            }
            out.push_back(item.get<std::string>());
        }
        return out;
    }
    WrongType(key, "a list of strings");
    return out;
}

std::vector<Vector2> ComponentReader::Points(const std::string& key) const {
    const nlohmann::json* v = Field(key);
    std::vector<Vector2> out;
    if (!v) return out;
    if (v->is_array()) {
        std::vector<float> f;
        for (const auto& item : *v) {
            // ReadFloats empties f before filling it, so one buffer serves all the points.
            if (!ReadFloats(item, f) || f.size() != 2) {
                WrongType(key, "a list of [x, y] points");
                return {};
            }
            out.push_back({f[0], f[1]});
        }
        return out;
    }
    WrongType(key, "a list of [x, y] points");
    return out;
}

// Nothing is checked or reported here. The caller must test the type itself, and cannot tell a
// missing field from an explicit null.
const nlohmann::json& ComponentReader::Raw(const std::string& key) const {
    const nlohmann::json* v = Field(key);
    return v ? *v : NullJson();
}

void ComponentReader::ReportMissing(const std::string& key, Need need) const {
    if (need == Need::Required) Error("field \"" + key + "\" is required");
}

// The wrapped link returns true in every case, so the "has no" report in ObjectWith cannot occur
// and needs no wanted text.
void ComponentReader::Object(const std::string& key, Need need,
                             std::function<void(GameObject*)> link) {
    ObjectWith(key, need, "", [link = std::move(link)](GameObject* object) {
        link(object);
        return true;
    });
}

void ComponentReader::ObjectWith(const std::string& key, Need need, const std::string& wanted,
                                 std::function<bool(GameObject*)> link) {
    const nlohmann::json* v = Field(key);
    // Missing, null and empty all mean that no object was named: an error only when the field is
    // required, and link is not called.
    if (!v || v->is_null() || (v->is_string() && v->get<std::string>().empty())) {
        ReportMissing(key, need);
        return;
    }
    if (!v->is_string()) {
        WrongType(key, "an object path");
        return;
    }
    const std::string path = v->get<std::string>();
    const std::string where = object_.path() + " [" + type_ + "]";
    // Two failures are kept apart: ObjectAt reports a path that leads nowhere without calling
    // link, while a link that returns false means the object was found but lacks what was wanted.
    ObjectAt(path, "field \"" + key + "\"",
             [this_scene = &scene_, path, key, wanted, where,
              link = std::move(link)](GameObject* target) {
                 if (!link(target)) {
                     this_scene->Report(where,
                                        "field \"" + key + "\": \"" + path + "\" has no " + wanted);
                 }
             });
}

void ComponentReader::ObjectAt(const std::string& path, const std::string& what,
                               std::function<void(GameObject*)> link) {
    // The closure captures what it needs instead of this, so the reader itself may be gone when it
    // runs. The report text is built now for the same reason.
    GameObject* from = &object_;
    std::string where = object_.path() + " [" + type_ + "]";
    scene_.Defer([this_scene = &scene_, from, path, what, where, link = std::move(link)] {
        if (GameObject* target = this_scene->ResolvePath(*from, path)) {
            link(target);
        } else {
            this_scene->Report(where, what + ": no object at \"" + path + "\"");
        }
    });
}

void ComponentReader::Objects(const std::string& key, Need need,
                              std::function<void(std::vector<GameObject*>)> link) {
    std::vector<std::string> paths = Strings(key);
    if (paths.empty()) {
        // A list of the wrong type is reported already.
        const nlohmann::json* v = Field(key);
        if (!v || v->is_null() || v->is_array()) ReportMissing(key, need);
        return;
    }
    GameObject* from = &object_;
    std::string where = object_.path() + " [" + type_ + "]";
    // One closure handles the whole list, so link runs once with all targets and not once per
    // path.
    scene_.Defer([this_scene = &scene_, from, paths, key, where, link = std::move(link)] {
        std::vector<GameObject*> targets;
        for (const std::string& path : paths) {
            GameObject* target = this_scene->ResolvePath(*from, path);
            if (!target) {
                this_scene->Report(where, "field \"" + key + "\": no object at \"" + path + "\"");
            }
            // A target that was not found is stored as null after its report. This keeps targets
            // in step with the paths, the third path at index 2, and link must be ready for nulls.
            targets.push_back(target);
        }
        link(std::move(targets));
    });
}

void ComponentReader::Prefab(const std::string& key, Need need,
                             std::function<void(const GameObject*)> link) {
    std::string name = String(key, "");
    if (name.empty()) {
        // String also returns an empty name after reporting a wrong type, so the field is looked
        // at again to keep a number, say, from being reported as missing too.
        const nlohmann::json* v = Field(key);
        if (!v || v->is_null() || v->is_string()) ReportMissing(key, need);
        return;
    }
    std::string where = object_.path() + " [" + type_ + "]";
    scene_.Defer([this_scene = &scene_, name, key, where, link = std::move(link)] {
        // Looking the name up only in the deferred step lets a template that is added after this
        // entry was read still be found.
        if (const GameObject* prefab = this_scene->FindPrefab(name)) {
            link(prefab);
        } else {
            this_scene->Report(where, "field \"" + key + "\": no template named \"" + name + "\"");
        }
    });
}

void ComponentReader::Calls(const std::string& key, Event& event) {
    const nlohmann::json& calls = Raw(key);
    // Having no calls is normal, so a missing or null field is not an error.
    if (calls.is_null()) return;
    if (!calls.is_array()) {
        Error(key + " must be a list of calls");
        return;
    }
    // Calls are added in file order once their targets exist, so the order
    // of the list is the order they run in.
    for (const auto& entry : calls) {
        // The contains tests must come first, because operator[] on a const JSON object requires
        // the key to exist. A bad entry is skipped on its own and the rest of the list is still
        // read, unlike in the value lists above.
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("call") ||
            !entry["target"].is_string() || !entry["call"].is_string()) {
            Error("a call of " + key + " needs a \"target\" path and a \"call\" name");
            continue;
        }
        PersistentCall call;
        call.call = entry["call"].get<std::string>();
        // Checking the name while reading reports a misspelt call even if its target would not be
        // found later.
        if (!PersistentCall::IsKnown(call.call)) {
            Error(key + ": unknown call \"" + call.call + "\"");
            continue;
        }
        // Without an "arg" the call keeps the argument it was constructed with.
        if (entry.contains("arg") && !ReadArgument(entry["arg"], call.arg)) {
            Error(key + ": \"arg\" must be a boolean, number or string");
            continue;
        }
        // The event is captured by reference and must stay at its address until the deferred step
        // has run. A call whose target is not found is reported and not added.
        ObjectAt(entry["target"].get<std::string>(), key,
                 [&event, call = std::move(call)](GameObject* target) mutable {
                     call.target = target;
                     // The call is moved out of the closure, which is why the lambda is mutable
                     // and can deliver it only once.
                     event.AddPersistentCall(std::move(call));
                 });
    }
}

}  // namespace engine
