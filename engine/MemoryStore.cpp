/*
 * Keeps every value in one map from key to a variant of int, float and string. The typed getters
 * share Find, so a missing key and a key stored under another type both end in the caller's
 * fallback.
 */
#include "engine/MemoryStore.h"

namespace engine {

template <class T>
const T* MemoryStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    // No conversion takes place: an int 5 read through GetFloat gives the fallback, not 5.0.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

bool MemoryStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

std::optional<KeyValueStore::Type> MemoryStore::TypeOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return static_cast<Type>(it->second.index());
}

int MemoryStore::GetInt(const std::string& key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float MemoryStore::GetFloat(const std::string& key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string MemoryStore::GetString(const std::string& key, const std::string& fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : fallback;
}

void MemoryStore::SetInt(const std::string& key, int value) {
    // Assignment replaces the old value and its type, so a key last set as a string stops
    // answering GetString here.
    values_[key] = value;
}
void MemoryStore::SetFloat(const std::string& key, float value) {
    values_[key] = value;
}
void MemoryStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void MemoryStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}
void MemoryStore::DeleteAll() {
    values_.clear();
}

}  // namespace engine
