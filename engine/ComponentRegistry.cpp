/*
 * Maps component names to factories and C++ types back to names, in one registry that fills itself
 * with the engine's components on first use. Create and IsKnown look up by name; NameOf and
 * NameOfType look up by type and fall back to the readable C++ name. Game registrations go into
 * the same two maps, so a later one can replace a built-in.
 */
#include "engine/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <unordered_map>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CircleCollider2D.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/PolygonCollider2D.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/VerticalLayoutGroup.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string, ComponentRegistry::Factory> factories;
    std::unordered_map<std::type_index, std::string> names;
};

template <class T>
void Add(Registry& r, const std::string& name) {
    r.factories[name] = [] { return std::make_unique<T>(); };
    r.names.emplace(typeid(T), name);
}

// Built on the first call, so a Register call made from another file's static initialiser finds
// the engine's entries already in place.
Registry& registry() {
    static Registry r = [] {
        Registry built;
        Add<Camera>(built, "Camera");
        Add<Canvas>(built, "Canvas");
        Add<CanvasGroup>(built, "CanvasGroup");
        Add<Image>(built, "Image");
        Add<Text>(built, "Text");
        Add<SpriteRenderer>(built, "SpriteRenderer");
        Add<Button>(built, "Button");
        Add<Mask>(built, "Mask");
        Add<ScrollRect>(built, "ScrollRect");
        Add<VerticalLayoutGroup>(built, "VerticalLayoutGroup");
        Add<HorizontalLayoutGroup>(built, "HorizontalLayoutGroup");
        Add<GridLayoutGroup>(built, "GridLayoutGroup");
        Add<BoxCollider2D>(built, "BoxCollider2D");
        Add<PolygonCollider2D>(built, "PolygonCollider2D");
        Add<CircleCollider2D>(built, "CircleCollider2D");
        return built;
    }();
    return r;
}

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it is copied and then freed; on failure
    // the raw name is returned.
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && readable ? readable : name;
    std::free(readable);
    return result;
}

}  // namespace

void ComponentRegistry::Register(const std::string& name, std::type_index type, Factory factory) {
    Registry& r = registry();
    r.factories[name] = std::move(factory);
    // The newest name for a type is the one NameOf reports, while an older name still creates it.
    r.names.insert_or_assign(type, name);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    Registry& r = registry();
    auto it = r.factories.find(name);
    return it == r.factories.end() ? nullptr : it->second();
}

bool ComponentRegistry::IsKnown(const std::string& name) {
    return registry().factories.count(name) != 0;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    // typeid on the reference gives the object's actual class, so an unregistered subclass is not
    // reported under its base's name.
    return NameOfType(typeid(component));
}

std::string ComponentRegistry::NameOfType(std::type_index type) {
    Registry& r = registry();
    auto it = r.names.find(type);
    return it != r.names.end() ? it->second : Demangle(type.name());
}

}  // namespace engine
