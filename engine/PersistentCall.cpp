/*
 * Runs operations that are stored by name, looking them up in one table shared by the whole
 * program. The table starts with the built-in operations, and Register adds to it. Invoke resolves
 * the target first and the name second, and logs an error instead of throwing when either fails.
 */
#include "engine/PersistentCall.h"

#include <unordered_map>

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

bool ArgumentAsBool(const CallArgument& arg, bool& out) {
    // Only a real bool is accepted; the number 1 or the text "true" is reported as a wrong
    // argument.
    if (auto* b = std::get_if<bool>(&arg)) {
        out = *b;
        return true;
    }
    return false;
}

std::unordered_map<std::string, PersistentCall::Operation>& operations() {
    // Built on first use, so Register can be called from another file's static initialiser and
    // still finds the built-in entries in place.
    static std::unordered_map<std::string, PersistentCall::Operation> ops = {
        {"SetActive",
         [](GameObject& target, const CallArgument& arg) {
             bool on = false;
             if (!ArgumentAsBool(arg, on)) {
                 Debug::LogError("SetActive on " + target.path() + " needs true or false");
                 return;
             }
             target.SetActive(on);
         }},
        {"ToggleActive",
         [](GameObject& target, const CallArgument&) { target.SetActive(!target.activeSelf()); }},
        {"Destroy", [](GameObject& target, const CallArgument&) { Object::Destroy(&target); }},
        {"SetAsLastSibling",
         [](GameObject& target, const CallArgument&) { target.transform()->SetAsLastSibling(); }},
    };
    return ops;
}

}  // namespace

void PersistentCall::Invoke() const {
    GameObject* object = target.get();
    if (!object) {
        Debug::LogError("a stored call \"" + call + "\" has lost its target");
        return;
    }
    auto it = operations().find(call);
    if (it == operations().end()) {
        Debug::LogError("a stored call names an unknown operation \"" + call + "\"");
        return;
    }
    it->second(*object, arg);
}

void PersistentCall::Register(const std::string& name, Operation operation) {
    // A name that is already present is replaced, built-in ones included.
    operations()[name] = std::move(operation);
}

bool PersistentCall::IsKnown(const std::string& name) {
    return operations().count(name) != 0;
}

// Kept out of the template in the header, which therefore needs no logging include.
void PersistentCall::ReportMissingComponent(const GameObject& target, const std::string& what) {
    Debug::LogError("a stored call found no " + what + " on " + target.path());
}

}  // namespace engine
