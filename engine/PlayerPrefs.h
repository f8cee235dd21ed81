#pragma once
// The store the running game keeps its state in, reached from anywhere as
// the phone engine's settings are. The app (window, headless runner or test
// harness) chooses the backend at start-up; the game only reads and writes.

#include <string>

#include "engine/KeyValueStore.h"

namespace engine {

class PlayerPrefs {
  public:
    // The store stays owned by the caller and must outlive its use here.
    static void SetStore(KeyValueStore* store);
    // Throws std::logic_error when no store was set: a fault of the start-up.
    static KeyValueStore& Store();
    static bool HasStore();

    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static int GetInt(const std::string& key, int fallback = 0) {
        return Store().GetInt(key, fallback);
    }
    static float GetFloat(const std::string& key, float fallback = 0.0f) {
        return Store().GetFloat(key, fallback);
    }
    static std::string GetString(const std::string& key, const std::string& fallback = "") {
        return Store().GetString(key, fallback);
    }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) {
        Store().SetString(key, value);
    }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void Save() { Store().Save(); }
};

}  // namespace engine
