#pragma once
// The key-value store of settings the game keeps its state in (the phone
// engine's "player prefs"). Writes are buffered; Save() makes them durable.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

// A store that cannot be opened (unreadable, damaged, in use). Only opening
// throws: a failed write or flush is logged and the game goes on.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class KeyValueStore {
  public:
    enum class Type { Int = 0, Float = 1, String = 2 };

    // Why writes do not reach the disk, when they do not. The store then
    // still reads and keeps every write in memory, so play goes on.
    struct WriteProblem {
        enum class Kind { None, Unwritable, InUse };
        Kind kind = Kind::None;
        // Which save and why, for a log line.
        std::string detail;
    };

    virtual ~KeyValueStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<Type> TypeOf(const std::string& key) const = 0;
    // A read of a missing key, or of a key of another type, gives the fallback.
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& fallback = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Flushes every write since the last Save() durably.
    virtual void Save() = 0;
    virtual WriteProblem writeProblem() const { return {}; }
};

}  // namespace engine
