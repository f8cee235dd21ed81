#pragma once
// Reads one component's fields from its entry in a scene file. A field of
// the wrong type is reported (naming the scene, object, component and field)
// and the fallback is used, so a broken field never stops a scene loading.
// References to other objects are paths from the top-level object of the
// tree being read, top-level name included ("Canvas/Panel/Title"); they are
// resolved once the whole tree exists.
//
// Each reference is read as required or optional. A required one that the
// entry leaves out, or whose object lacks the component wanted, is reported
// while the scene loads, so that the fault shows once, there, and not as an
// error at first use; an optional one may be left out.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Color.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Event;
class SceneReader;

enum class Need { Optional, Required };

class ComponentReader {
  public:
    ComponentReader(SceneReader& scene, GameObject& object, const nlohmann::json& fields,
                    std::string componentType);

    bool Has(const std::string& key) const;
    bool Bool(const std::string& key, bool fallback) const;
    int Int(const std::string& key, int fallback) const;
    float Float(const std::string& key, float fallback) const;
    std::string String(const std::string& key, const std::string& fallback) const;
    Vector2 Vec2(const std::string& key, Vector2 fallback) const;
    Vector3 Vec3(const std::string& key, Vector3 fallback) const;
    // [r, g, b] or [r, g, b, a] in 0-1, or "#RRGGBB" / "#RRGGBBAA".
    Color ColorValue(const std::string& key, Color fallback) const;
    // A list of colours, each as ColorValue reads one.
    std::vector<Color> Colors(const std::string& key) const;
    std::vector<int> Ints(const std::string& key) const;
    std::vector<float> Floats(const std::string& key) const;
    std::vector<std::string> Strings(const std::string& key) const;
    std::vector<Vector2> Points(const std::string& key) const;
    // The raw field, for game components with structured scene data; null
    // json when absent.
    const nlohmann::json& Raw(const std::string& key) const;

    // Object references, resolved after the tree is built. link gets the
    // object; a path that names nothing is reported and link is not called.
    void Object(const std::string& key, Need need, std::function<void(GameObject*)> link);
    // A component of type T on the object the field names; an object
    // without one is reported and link is not called.
    template <class T, class Link>
    void ComponentOf(const std::string& key, Need need, Link link) {
        ObjectWith(key, need, ComponentRegistry::NameOfType(typeid(T)),
                   [link = std::move(link)](GameObject* object) {
                       T* found = object->GetComponent<T>();
                       if (found) link(found);
                       return found != nullptr;
                   });
    }
    // The same for a path held somewhere else in the entry; what names it in
    // messages.
    void ObjectAt(const std::string& path, const std::string& what,
                  std::function<void(GameObject*)> link);
    // A list of paths; the list keeps its length, a path naming nothing
    // (reported) gives a null entry. Required: the list may not be empty.
    void Objects(const std::string& key, Need need,
                 std::function<void(std::vector<GameObject*>)> link);
    // A list of persistent calls, [{"target": PATH, "call": NAME, "arg": V}],
    // added to event in file order once their targets exist. Broken entries
    // are reported and skipped.
    void Calls(const std::string& key, Event& event);
    // A template by name: this file's prefabs or a resource.
    void Prefab(const std::string& key, Need need, std::function<void(const GameObject*)> link);

    // Reports a problem with this component's entry.
    void Error(const std::string& message) const;

    GameObject& object() { return object_; }

  private:
    const nlohmann::json* Field(const std::string& key) const;
    // Object, with a link that says whether the object has the component
    // named `wanted` (empty: any object will do).
    void ObjectWith(const std::string& key, Need need, const std::string& wanted,
                    std::function<bool(GameObject*)> link);
    void ReportMissing(const std::string& key, Need need) const;
    void WrongType(const std::string& key, const char* expected) const;

    SceneReader& scene_;
    GameObject& object_;
    const nlohmann::json& fields_;
    std::string type_;
};

}  // namespace engine
