#pragma once
// The one wrapper over the key-value store: how each kind of value is kept.
// bool as the text "True"/"False"; int, float and string natively; long and
// double as decimal text; arrays and lists as the Base64 of a serialized
// message (see NrbfWriter). Every manager's Save and Load go through here.
//
// Reads that fail (a bad bool text, a damaged or absent array) throw
// SaveDataError and leave the target variable as it was.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/List.h"
#include "core/SaveRecords.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Debug.h"
#include "engine/KeyValueStore.h"

class SaveManager : public engine::Cloneable<SaveManager, UniqueObject<SaveManager>> {
  public:
    using ITEM = SaveRecords::ITEM;
    using BagItem = SaveRecords::BagItem;
    using CharaInfoList = SaveRecords::CharaInfoList;

    SaveManager() = default;
    explicit SaveManager(engine::KeyValueStore& store) : store_(&store) {}
    // A copy has not woken up, so it has no log listener of its own yet.
    SaveManager(const SaveManager& other);
    ~SaveManager() override;

    // Works on this store instead of the platform's (engine::PlayerPrefs).
    void SetStore(engine::KeyValueStore& store) { store_ = &store; }

    // While set, every write and flush is skipped.
    bool hasExceptionError = false;

    bool HasKey(const std::string& name) const;

    // The stored text of a bool ("True" / "False"), and back: read in any
    // letter case, blanks around ignored. A text that is neither throws
    // SaveDataError naming the key. For the few owners that write the store
    // directly with the same encoding.
    static const char* BoolText(bool value);
    static bool ParseBoolText(const std::string& key, const std::string& text);

    // One stored value by the type its reader wants, for the owners that keep
    // their keys directly too. A number stored as the other numeric type
    // reads by its value; text where a number belongs, a number where text
    // belongs, or a number the target cannot hold exactly throws
    // SaveDataError naming the key. Absent keys give 0, 0.0 and "".
    static int IntAt(const engine::KeyValueStore& store, const std::string& key);
    static float FloatAt(const engine::KeyValueStore& store, const std::string& key);
    static std::string TextAt(const engine::KeyValueStore& store, const std::string& key);
    static bool BoolAt(const engine::KeyValueStore& store, const std::string& key);
    // Kept as decimal text.
    static std::int64_t LongAt(const engine::KeyValueStore& store, const std::string& key);
    static double DoubleAt(const engine::KeyValueStore& store, const std::string& key);

    void Write(const std::string& name, bool value);
    void Write(const std::string& name, int value);
    void Write(const std::string& name, float value);
    void Write(const std::string& name, const std::string& value);
    void Write(const std::string& name, const char* value) { Write(name, std::string(value)); }
    void Write(const std::string& name, std::int64_t value);
    void Write(const std::string& name, double value);

    void Write(const std::string& key, const std::vector<bool>& values);
    void Write(const std::string& key, const std::vector<int>& values);
    void Write(const std::string& key, const std::vector<std::string>& values);
    void Write(const std::string& key, const std::vector<std::optional<std::string>>& values);
    void Write(const std::string& key, const std::vector<BagItem>& values);
    void Write(const std::string& key, const std::vector<std::optional<BagItem>>& values);
    void Write(const std::string& key, const std::vector<CharaInfoList>& values);
    void Write(const std::string& key, const std::vector<std::optional<CharaInfoList>>& values);
    void Write(const std::string& key, const List<int>& values);
    void Write(const std::string& key, const List<ITEM>& values);

    // An absent bool is logged and then fails to parse, like any bad text.
    void Read(const std::string& name, bool& value) const;
    // Absent: the store's default (0, 0.0, ""), without a log line.
    void Read(const std::string& name, int& value) const;
    void Read(const std::string& name, float& value) const;
    void Read(const std::string& name, std::string& value) const;
    void Read(const std::string& name, std::int64_t& value) const;
    void Read(const std::string& name, double& value) const;

    // Absent arrays fail: callers test HasKey first.
    void Read(const std::string& key, std::vector<bool>& values) const;
    void Read(const std::string& key, std::vector<int>& values) const;
    // The forms without std::optional fail on a null entry.
    void Read(const std::string& key, std::vector<std::string>& values) const;
    void Read(const std::string& key, std::vector<std::optional<std::string>>& values) const;
    void Read(const std::string& key, std::vector<BagItem>& values) const;
    void Read(const std::string& key, std::vector<std::optional<BagItem>>& values) const;
    void Read(const std::string& key, std::vector<CharaInfoList>& values) const;
    void Read(const std::string& key, std::vector<std::optional<CharaInfoList>>& values) const;
    // Absent lists read as empty lists.
    void Read(const std::string& key, List<int>& values) const;
    void Read(const std::string& key, List<ITEM>& values) const;

    // Reads a present key into value. A damaged value is logged as an error
    // naming the key and value keeps what it held (the caller's new-game
    // value), so one bad value costs only itself. True when it was read.
    template <typename T>
    bool TryRead(const std::string& key, T& value) const {
        if (!HasKey(key)) return false;
        try {
            Read(key, value);
            return true;
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(e.what()) + "; it starts from its new-game value");
            return false;
        }
    }

    // Makes every write so far durable.
    void Flush();

  protected:
    void OnAwake() override;
    void OnDestroy() override;

  private:
    engine::KeyValueStore& store() const;
    bool CanWrite() const { return !hasExceptionError; }
    void WriteMessage(const std::string& key, std::span<const std::uint8_t> buffer);
    // The decoded message stored under key; throws when it is absent or broken.
    template <typename Value, typename ReadMessage>
    Value ReadMessageAt(const std::string& key, ReadMessage readMessage) const;

    // Listens to every engine log line. It deliberately stops nothing: a
    // logged error elsewhere must never cost the player the save.
    void HandleException(engine::LogType type, const std::string& message);
    void StopListening();

    engine::KeyValueStore* store_ = nullptr;
    int logListenerId_ = 0;
};
