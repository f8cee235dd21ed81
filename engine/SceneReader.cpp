/*
 * Turns JSON into game object trees with a stack of jobs instead of recursion, so building can
 * pause after a set number of objects and go on later. Open parses the document and fills the
 * stack; Build pops jobs into BuildOne, which makes an object, attaches it, adds its components
 * and pushes its children. Links handed to Defer wait until the stack is empty, when FinishLinks
 * runs them. Jobs hold raw pointers into the JSON, so it must stay alive and unchanged until the
 * last one is built. ReadTree runs the same steps in one call, without a scene.
 */
#include "engine/SceneReader.h"

#include <algorithm>
#include <fstream>

#include "engine/Component.h"
#include "engine/ComponentReader.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Reads [x, y] / [x, y, z] or a single number (all axes, or z for angles).
bool ReadVector(const nlohmann::json& v, Vector3& out, bool numberIsZ) {
    // A lone 2 becomes (0, 0, 2) when numberIsZ is set and (2, 2, 2) otherwise.
    if (v.is_number()) {
        float f = v.get<float>();
        out = numberIsZ ? Vector3{0.0f, 0.0f, f} : Vector3{f, f, f};
        return true;
    }
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    for (const auto& item : v) {
        if (!item.is_number()) return false;
    }
    // Two numbers leave out.z as the caller set it, so callers must fill out with defaults first:
    // scale starts at one, and [2, 3] gives (2, 3, 1).
    out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : out.z};
    return true;
}

bool ReadPair(const nlohmann::json& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

}  // namespace

bool SceneReader::Open(const std::filesystem::path& file, const std::string& sceneName,
                       std::string& error) {
    origin_ = file.string();
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + origin_;
        return false;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    document_ = nlohmann::json::parse(in, nullptr, false);
    if (document_.is_discarded()) {
        error = origin_ + " is not valid JSON";
        return false;
    }
    if (!document_.is_object()) {
        error = origin_ + ": the file must hold one JSON object";
        return false;
    }
    // A missing list is allowed and counts as empty; only a list of the wrong type fails the load.
    for (const char* list : {"objects", "prefabs"}) {
        auto it = document_.find(list);
        if (it != document_.end() && !it->is_array()) {
            error = origin_ + ": \"" + list + "\" must be a list of objects";
            return false;
        }
    }
    scene_ = std::make_unique<Scene>(sceneName);
    // Prefabs first, so the scene's objects can refer to them; jobs are a
    // stack, so what is pushed last is built first.
    static const nlohmann::json empty = nlohmann::json::array();
    // These must refer to the elements inside document_ and not to copies, because the queued jobs
    // keep their addresses.
    const nlohmann::json& objects = document_.contains("objects") ? document_["objects"] : empty;
    const nlohmann::json& prefabs = document_.contains("prefabs") ? document_["prefabs"] : empty;
    QueueChildren(objects, nullptr, false);
    QueueChildren(prefabs, nullptr, true);
    total_ = CountObjects(objects) + CountObjects(prefabs);
    return true;
}

// With no scene and the prefab flag set, BuildOne puts the finished top object into detachedTops_.
// Build(0) has no limit, so the links have run as well before the tree is returned. Input that is
// not a JSON object leaves detachedTops_ empty, and the caller gets a blank object instead of
// null.
std::unique_ptr<GameObject> SceneReader::ReadTree(const nlohmann::json& object,
                                                  const std::string& origin) {
    SceneReader reader;
    reader.origin_ = origin;
    // This list holds its own copy of object and outlives the Build call, which keeps the job
    // pointers valid.
    nlohmann::json list = nlohmann::json::array({object});
    reader.QueueChildren(list, nullptr, true);
    reader.Build(0);
    if (reader.detachedTops_.empty()) return std::make_unique<GameObject>("GameObject");
    return std::move(reader.detachedTops_.front());
}

// Counts entries that are not objects too, because BuildOne raises built_ for them as well;
// otherwise progress could not reach 1.
int SceneReader::CountObjects(const nlohmann::json& nodes) {
    int count = 0;
    for (const auto& node : nodes) {
        ++count;
        if (node.is_object() && node.contains("children") && node["children"].is_array()) {
            count += CountObjects(node["children"]);
        }
    }
    return count;
}

// Pushes in reverse so that the list is built in file order: for [A, B], B goes in first and A is
// popped first. A's children then land above B, so A's whole subtree is built before B.
void SceneReader::QueueChildren(const nlohmann::json& nodes, Transform* parent, bool prefab) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        jobs_.push_back({&*it, parent, prefab});
}

bool SceneReader::Build(int budget) {
    int done = 0;
    while (!jobs_.empty() && (budget <= 0 || done < budget)) {
        // Copied before the pop, since BuildOne pushes children onto jobs_ and a reference into
        // the vector would not survive that.
        Job job = jobs_.back();
        jobs_.pop_back();
        BuildOne(job);
        ++done;
    }
    if (!jobs_.empty()) return false;
    // Links wait for the empty stack so that a path can name an object that comes later in the
    // file. They do not count against the budget.
    FinishLinks();
    return true;
}

// An empty document counts as finished, which also avoids dividing by zero; 3 of 12 objects built
// gives 0.25.
float SceneReader::progress() const {
    return total_ == 0 ? 1.0f : static_cast<float>(built_) / static_cast<float>(total_);
}

// Leaves scene_ null. Call it only after Build has returned true, because jobs for top-level
// objects still use scene_.
std::unique_ptr<Scene> SceneReader::TakeScene() {
    return std::move(scene_);
}

// The object is attached to its parent, scene or detached list before its components are added, so
// ReadFields already runs inside the final tree. The prefab flag only decides where an object
// without a parent goes.
void SceneReader::BuildOne(const Job& job) {
    ++built_;
    const nlohmann::json& node = *job.node;
    if (!node.is_object()) {
        Report(job.parent ? job.parent->gameObject()->path() : "top level",
               "an entry of the object list is not an object");
        return;
    }
    std::unique_ptr<GameObject> owned = MakeObject(node);
    // Kept because owned gives up the object in the branches below, while the components and
    // children still need it.
    GameObject* object = owned.get();
    if (job.parent) {
        Lifecycle::Adopt(*job.parent, std::move(owned));
    } else if (job.prefab && scene_) {
        scene_->AddPrefab(std::move(owned));
    } else if (job.prefab) {
        detachedTops_.push_back(std::move(owned));
    } else {
        scene_->AddRoot(std::move(owned));
    }
    AddComponents(*object, node);
    if (auto it = node.find("children"); it != node.end()) {
        if (it->is_array()) {
            // Children go onto the stack instead of being built here, so a deep tree costs no call
            // depth and still obeys the budget.
            QueueChildren(*it, object->transform(), job.prefab);
        } else {
            Report(object->path(), "\"children\" must be a list of objects");
        }
    }
}

// A field of the wrong type is reported and skipped, leaving that property as the new object had
// it, and reading goes on with the next field.
std::unique_ptr<GameObject> SceneReader::MakeObject(const nlohmann::json& node) {
    std::string name = "GameObject";
    if (auto it = node.find("name"); it != node.end() && it->is_string()) {
        name = it->get<std::string>();
    } else {
        Report(origin_, "an object has no \"name\"; called it GameObject");
    }
    auto object = std::make_unique<GameObject>(name);
    Transform& t = *object->transform();
    auto warn = [&](const char* field, const char* expected) {
        Report(name, std::string("\"") + field + "\" should be " + expected);
    };
    if (auto it = node.find("tag"); it != node.end()) {
        if (it->is_string())
            object->SetTag(it->get<std::string>());
        else
            warn("tag", "a string");
    }
    if (auto it = node.find("layer"); it != node.end()) {
        // A number written as 3.0 is refused here, since the JSON library holds it as floating
        // point.
        if (it->is_number_integer())
            object->SetLayer(it->get<int>());
        else
            warn("layer", "a whole number");
    }
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean())
            object->SetActive(it->get<bool>());
        else
            warn("active", "true or false");
    }
    Vector3 v;
    if (auto it = node.find("position"); it != node.end()) {
        v = Vector3::zero();
        // ReadVector also accepts a single number, which has no clear meaning as a position, so
        // that form is turned down here.
        if (ReadVector(*it, v, false) && !it->is_number())
            t.SetLocalPosition(v);
        else
            warn("position", "[x, y] or [x, y, z]");
    }
    if (auto it = node.find("rotation"); it != node.end()) {
        v = Vector3::zero();
        if (ReadVector(*it, v, true))
            t.SetLocalEulerAngles(v);
        else
            warn("rotation", "degrees about z, or [x, y, z]");
    }
    if (auto it = node.find("scale"); it != node.end()) {
        v = Vector3::one();
        if (ReadVector(*it, v, false))
            t.SetLocalScale(v);
        else
            warn("scale", "a number or [x, y] or [x, y, z]");
    }
    Vector2 pair;
    if (auto it = node.find("size"); it != node.end()) {
        if (ReadPair(*it, pair))
            t.SetSizeDelta(pair);
        else
            warn("size", "[width, height]");
    }
    if (auto it = node.find("pivot"); it != node.end()) {
        if (ReadPair(*it, pair))
            t.SetPivot(pair);
        else
            warn("pivot", "[x, y]");
    }
    return object;
}

// Each entry stands alone: a bad or unknown one is reported and the rest are still added.
void SceneReader::AddComponents(GameObject& object, const nlohmann::json& node) {
    auto it = node.find("components");
    if (it == node.end()) return;
    if (!it->is_array()) {
        Report(object.path(), "\"components\" must be a list");
        return;
    }
    for (const auto& entry : *it) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Report(object.path(), "a component entry needs a \"type\" name");
            continue;
        }
        std::string type = entry["type"].get<std::string>();
        std::unique_ptr<Component> component = ComponentRegistry::Create(type);
        if (!component) {
            Report(object.path(), "unknown component type \"" + type + "\"");
            continue;
        }
        // Set before AddComponent, so the object receives the component with its enabled state
        // already in place.
        if (entry.contains("enabled") && entry["enabled"].is_boolean()) {
            component->SetEnabled(entry["enabled"].get<bool>());
        }
        Component* raw = object.AddComponent(std::move(component));
        ComponentReader reader(*this, object, entry, type);
        raw->ReadFields(reader);
    }
}

void SceneReader::FinishLinks() {
    // A link may read more templates (resources); run in order until done.
    for (size_t i = 0; i < links_.size(); ++i) {
        // Moved out before the call, because the link may call Defer; growing links_ could then
        // move the function while it runs. The loop reads the size again on each pass, so links
        // added this way are run too.
        auto link = std::move(links_[i]);
        link();
    }
    links_.clear();
}

// The first part of the path names a top-level object and the rest is searched below it:
// "/Canvas/Menu/Play" looks for Canvas, then for "Menu/Play" under it. Leading slashes are
// dropped, and "Canvas/" gives Canvas itself. Returns null when nothing matches.
GameObject* SceneReader::ResolvePath(GameObject& from, const std::string& path) const {
    std::string_view rest = path;
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    size_t slash = rest.find('/');
    std::string_view topName = rest.substr(0, slash);
    std::string_view below =
        slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);

    // The top of from's own tree: a top-level object of the scene or a template.
    GameObject* top = &from;
    while (Transform* p = top->transform()->parent()) top = p->gameObject();

    std::vector<GameObject*> candidates;
    // A path from within the scene may start at any of its roots. From a tree outside it, only
    // that tree's own top is tried, so a template does not link to a scene object by accident.
    if (scene_ && top->scene() == scene_.get()) {
        candidates = scene_->GetRootGameObjects();
    } else {
        candidates.push_back(top);
    }
    for (GameObject* candidate : candidates) {
        if (candidate->name() != topName) continue;
        if (below.empty()) return candidate;
        // When several tops share a name, a failed search under one moves on to the next.
        if (Transform* hit = candidate->transform()->Find(below)) return hit->gameObject();
    }
    return nullptr;
}

// The scene's own prefabs hide resources of the same name. detachedTops_ comes before Resources,
// so a tree being read by ReadTree can refer to itself by name without being loaded again.
const GameObject* SceneReader::FindPrefab(const std::string& name) const {
    if (scene_) {
        if (const GameObject* prefab = scene_->FindPrefab(name)) return prefab;
    }
    for (const auto& top : detachedTops_) {
        if (top->name() == name) return top.get();
    }
    return Resources::Load(name);
}

void SceneReader::Report(const std::string& where, const std::string& message) const {
    Debug::LogError(origin_ + ": " + where + ": " + message);
}

}  // namespace engine
