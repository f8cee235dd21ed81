#pragma once
// A key-value store held in memory: the unit tests' store, the cache behind
// the SQLite store, and the store of the test harness. Save() has nothing to
// flush.

#include <map>
#include <string>
#include <variant>

#include "engine/KeyValueStore.h"

namespace engine {

class MemoryStore : public KeyValueStore {
  public:
    bool HasKey(const std::string& key) const override;
    std::optional<Type> TypeOf(const std::string& key) const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}
    // Tests play a save that cannot be written with this.
    WriteProblem writeProblem() const override { return problem_; }
    void SetWriteProblem(WriteProblem problem) { problem_ = std::move(problem); }

  private:
    // The variant's index is the stored type's number (0 int, 1 float, 2 string).
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(const std::string& key) const;

    std::map<std::string, Value, std::less<>> values_;
    WriteProblem problem_;
};

}  // namespace engine
