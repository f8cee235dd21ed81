/*
 * Turns typed values into entries of a key-value store and back. A Write checks CanWrite, then
 * stores a single value natively or as text, while arrays and lists go through NrbfWriter and
 * WriteMessage. Reads run the other way: the static functions such as IntAt look at the stored
 * type before converting, and ReadMessageAt decodes a message for one of the NrbfReader functions.
 * A Read assigns its target after the conversion has returned, so an exception leaves the old
 * value there. Reads and writes of an instance pick their store through store() at each call.
 */
#include "core/SaveManager.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "core/Base64.h"
#include "core/NrbfReader.h"
#include "core/NrbfWriter.h"
#include "core/SaveDataError.h"
#include "engine/PlayerPrefs.h"

namespace {

// BoolText and ParseBoolText share these two texts, which keeps the written and the accepted form
// in step. Changing one would make bools already saved under it unreadable.
constexpr const char* kTrueText = "True";
constexpr const char* kFalseText = "False";
constexpr const char* kAbsentBoolLog = "存在しないセーブデータです : ";

std::string Quoted(const std::string& key) {
    return "\"" + key + "\"";
}

std::string_view TrimBlanks(std::string_view text) {
    // std::isspace is undefined for negative values, which the bytes of non-ASCII text become
    // where char is signed; hence the cast.
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    // Besides rejecting early, equal lengths keep word[i] in range in the loop below.
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(word[i]))) {
            return false;
        }
    }
    return true;
}

const char* TypeName(engine::KeyValueStore::Type type) {
    switch (type) {
        case engine::KeyValueStore::Type::Int:
            return "an int";
        case engine::KeyValueStore::Type::Float:
            return "a float";
        case engine::KeyValueStore::Type::String:
            return "text";
    }
    // Reached when the value is none of the three enumerators, so the function still returns a
    // usable text for the error message.
    return "an unknown type";
}

// Being noreturn lets IntAt, FloatAt and TextAt end on this call without a return value, so every
// path through it has to throw.
[[noreturn]] void WrongType(const std::string& key, engine::KeyValueStore::Type stored,
                            const char* wanted) {
    throw SaveDataError("save value " + Quoted(key) + " is stored as " + TypeName(stored) +
                        ", not " + wanted);
}

// A stored float as an integer of type Int, only when it is one exactly.
template <typename Int>
Int WholeNumber(const std::string& key, double value, const char* wanted) {
    // The bounds as doubles: the upper one is exact (a power of two), so the
    // comparison is strict there.
    constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
    // For a 32-bit int this is 2147483648.0, one past the largest int. Converting max() instead
    // would round up for a 64-bit type and hide that the bound is exclusive.
    constexpr double high = -low;
    // The range test is written as a negation so that NaN, which fails both comparisons, is
    // rejected too. It has to come before the cast, since converting an out-of-range double to an
    // integer is undefined. 3.0 passes and gives 3; 3.5 differs from its truncation and throws.
    if (!(value >= low && value < high) || std::trunc(value) != value) {
        char text[40];
        // Nine significant digits are enough to tell any two floats apart, so the message shows
        // exactly which value was stored.
        std::snprintf(text, sizeof text, "%.9g", value);
        throw SaveDataError("save value " + Quoted(key) + " is not " + wanted + ": " + text);
    }
    return static_cast<Int>(value);
}

// The whole text has to be one number. std::from_chars skips no leading blanks, so " 12" fails at
// once; "12x" parses as 12 but stops before the x, and the comparison with end rejects it. A
// number too large for the type comes back as an error code and throws as well.
template <typename Number>
Number ParseNumber(const std::string& key, const std::string& text, const char* kind) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        throw SaveDataError("save value " + Quoted(key) + " is not " + kind + ": " + Quoted(text));
    }
    return value;
}

// Entries of the stored form that cannot be empty in memory.
template <typename T>
std::vector<T> WithoutNulls(const std::string& key, std::vector<std::optional<T>> entries) {
    // The entries were taken by value, so each one can be moved out below without touching the
    // caller's data. The first null ends the whole read: with the second entry missing, the error
    // names entry 1 and no partial list is returned.
    std::vector<T> values;
    values.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) {
            throw SaveDataError("save value " + Quoted(key) + " has an empty entry " +
                                std::to_string(i));
        }
        values.push_back(std::move(*entries[i]));
    }
    return values;
}

// Wraps each value in a filled optional, so the plain vectors are written by the same overload,
// and in the same stored form, as the vectors that may hold nulls.
template <typename T>
std::vector<std::optional<T>> AllPresent(const std::vector<T>& values) {
    return std::vector<std::optional<T>>(values.begin(), values.end());
}

}  // namespace

const char* SaveManager::BoolText(bool value) {
    return value ? kTrueText : kFalseText;
}

bool SaveManager::ParseBoolText(const std::string& key, const std::string& text) {
    // Blanks are dropped for the comparison only: " true " reads as true, while the error below
    // quotes the text as it was stored. An empty text matches neither word and throws.
    const std::string_view word = TrimBlanks(text);
    if (EqualsIgnoringCase(word, kTrueText)) return true;
    if (EqualsIgnoringCase(word, kFalseText)) return false;
    throw SaveDataError("save value " + Quoted(key) + " is not a bool: " + Quoted(text));
}

int SaveManager::IntAt(const engine::KeyValueStore& store, const std::string& key) {
    const auto type = store.TypeOf(key);
    // An absent key has no type and takes this branch too, so the result is whatever default
    // GetInt gives.
    if (!type || *type == engine::KeyValueStore::Type::Int) return store.GetInt(key);
    if (*type == engine::KeyValueStore::Type::Float) {
        // A float 3.0 reads as 3, while 3.5 or a value outside the int range throws in
        // WholeNumber.
        return WholeNumber<int>(key, store.GetFloat(key), "an int");
    }
    WrongType(key, *type, "an int");
}

float SaveManager::FloatAt(const engine::KeyValueStore& store, const std::string& key) {
    const auto type = store.TypeOf(key);
    if (!type || *type == engine::KeyValueStore::Type::Float) return store.GetFloat(key);
    if (*type == engine::KeyValueStore::Type::Int) return static_cast<float>(store.GetInt(key));
    WrongType(key, *type, "a float");
}

std::string SaveManager::TextAt(const engine::KeyValueStore& store, const std::string& key) {
    const auto type = store.TypeOf(key);
    if (!type || *type == engine::KeyValueStore::Type::String) return store.GetString(key);
    WrongType(key, *type, "text");
}

// Longs and doubles are kept as text; one stored as a number reads by its value.
std::int64_t SaveManager::LongAt(const engine::KeyValueStore& store, const std::string& key) {
    const auto type = store.TypeOf(key);
    // Comparing the optional itself needs no separate test for an empty one, because an empty
    // optional equals no enumerator.
    if (type == engine::KeyValueStore::Type::Int) return store.GetInt(key);
    if (type == engine::KeyValueStore::Type::Float) {
        return WholeNumber<std::int64_t>(key, store.GetFloat(key), "a long");
    }
    return ParseNumber<std::int64_t>(key, store.GetString(key), "a long");
}

double SaveManager::DoubleAt(const engine::KeyValueStore& store, const std::string& key) {
    const auto type = store.TypeOf(key);
    if (type == engine::KeyValueStore::Type::Int) return store.GetInt(key);
    // The float is widened as it is, with no decimal rounding: a stored float 0.1 reads as about
    // 0.100000001490116.
    if (type == engine::KeyValueStore::Type::Float) return store.GetFloat(key);
    return ParseNumber<double>(key, store.GetString(key), "a double");
}

bool SaveManager::BoolAt(const engine::KeyValueStore& store, const std::string& key) {
    const auto type = store.TypeOf(key);
    // A number is refused here even when it is 0 or 1. An absent key passes this test and is left
    // to ParseBoolText.
    if (type && *type != engine::KeyValueStore::Type::String) WrongType(key, *type, "a bool text");
    return ParseBoolText(key, store.GetString(key));
}

// logListenerId_ is left out, so the copy starts at 0. With the id copied, destroying either
// object would remove the listener of the other. The store pointer is shared, not owned.
SaveManager::SaveManager(const SaveManager& other)
    : engine::Cloneable<SaveManager, UniqueObject<SaveManager>>(other),
      hasExceptionError(other.hasExceptionError),
      store_(other.store_) {}

// The listener captures this, so it must be gone before the object is, even when OnDestroy never
// ran.
SaveManager::~SaveManager() {
    StopListening();
}

void SaveManager::OnAwake() {
    // The id is the one handle for removing the listener. A second registration without
    // StopListening in between would overwrite it and leave the first listener in place.
    logListenerId_ =
        engine::Debug::AddListener([this](engine::LogType type, const std::string& message) {
            HandleException(type, message);
        });
}

void SaveManager::OnDestroy() {
    StopListening();
    UniqueObject<SaveManager>::OnDestroy();
}

void SaveManager::HandleException(engine::LogType, const std::string&) {}

void SaveManager::StopListening() {
    // Zero means not listening. Resetting the id below lets OnDestroy and the destructor both call
    // this in turn, and the second call does nothing.
    if (logListenerId_ == 0) return;
    engine::Debug::RemoveListener(logListenerId_);
    logListenerId_ = 0;
}

// Chosen anew at each call, so SetStore takes effect from the next read or write. A store that was
// handed in is not owned and must outlive its use here.
engine::KeyValueStore& SaveManager::store() const {
    return store_ ? *store_ : engine::PlayerPrefs::Store();
}

bool SaveManager::HasKey(const std::string& name) const {
    return store().HasKey(name);
}

void SaveManager::Flush() {
    if (CanWrite()) store().Save();
}

// --- single values ------------------------------------------------------------------------

void SaveManager::Write(const std::string& name, bool value) {
    if (CanWrite()) store().SetString(name, BoolText(value));
}

void SaveManager::Write(const std::string& name, int value) {
    if (CanWrite()) store().SetInt(name, value);
}

void SaveManager::Write(const std::string& name, float value) {
    if (CanWrite()) store().SetFloat(name, value);
}

void SaveManager::Write(const std::string& name, const std::string& value) {
    if (CanWrite()) store().SetString(name, value);
}

void SaveManager::Write(const std::string& name, std::int64_t value) {
    // Plain decimal digits with an optional minus sign, the form that LongAt parses back in full.
    if (CanWrite()) store().SetString(name, std::to_string(value));
}

void SaveManager::Write(const std::string& name, double value) {
    if (!CanWrite()) return;
    char text[32];
    // Keeps 15 significant digits: 0.1 becomes "0.1" and one third becomes "0.333333333333333".
    // The longest result, with sign, point and a three-digit exponent, takes 22 characters and
    // fits the buffer.
    std::snprintf(text, sizeof text, "%.15g", value);
    store().SetString(name, text);
}

void SaveManager::Read(const std::string& name, bool& value) const {
    if (!store().HasKey(name)) engine::Debug::Log(kAbsentBoolLog + name);
    value = BoolAt(store(), name);
}

void SaveManager::Read(const std::string& name, int& value) const {
    value = IntAt(store(), name);
}

void SaveManager::Read(const std::string& name, float& value) const {
    value = FloatAt(store(), name);
}

void SaveManager::Read(const std::string& name, std::string& value) const {
    value = TextAt(store(), name);
}

void SaveManager::Read(const std::string& name, std::int64_t& value) const {
    value = LongAt(store(), name);
}

void SaveManager::Read(const std::string& name, double& value) const {
    value = DoubleAt(store(), name);
}

// --- serialized values --------------------------------------------------------------------

void SaveManager::WriteMessage(const std::string& key, std::span<const std::uint8_t> buffer) {
    // The message is raw bytes and the store keeps text, hence Base64. CanWrite is not tested
    // here, so each caller has to do it first.
    store().SetString(key, Base64::Encode(buffer));
}

template <typename Value, typename ReadMessage>
Value SaveManager::ReadMessageAt(const std::string& key, ReadMessage readMessage) const {
    // Stays outside the try block because an error from TextAt already names the key. An absent
    // key comes back as empty text, which is why the next test covers both cases.
    const std::string text = TextAt(store(), key);
    if (text.empty()) throw SaveDataError("save value " + Quoted(key) + " is absent or empty");
    try {
        // Decoding and reading know nothing of the key, so their SaveDataError is caught and
        // thrown again with the key in front. Exceptions of other types pass through unchanged.
        return readMessage(Base64::Decode(text));
    } catch (const SaveDataError& error) {
        throw SaveDataError("save value " + Quoted(key) + " is damaged: " + error.what());
    }
}

void SaveManager::Write(const std::string& key, const std::vector<bool>& values) {
    // The buffer span stays valid because the writer's temporary result lives until WriteMessage
    // has returned.
    if (CanWrite()) WriteMessage(key, NrbfWriter::WriteBoolArray(values));
}

void SaveManager::Write(const std::string& key, const std::vector<int>& values) {
    if (CanWrite()) WriteMessage(key, NrbfWriter::WriteIntArray(values));
}

void SaveManager::Write(const std::string& key, const std::vector<std::string>& values) {
    // The overload called here tests CanWrite again; testing it first saves copying the values
    // when writing is off.
    if (CanWrite()) Write(key, AllPresent(values));
}

void SaveManager::Write(const std::string& key,
                        const std::vector<std::optional<std::string>>& values) {
    if (CanWrite()) WriteMessage(key, NrbfWriter::WriteStringArray(values));
}

void SaveManager::Write(const std::string& key, const std::vector<BagItem>& values) {
    if (CanWrite()) Write(key, AllPresent(values));
}

void SaveManager::Write(const std::string& key, const std::vector<std::optional<BagItem>>& values) {
    if (CanWrite()) WriteMessage(key, NrbfWriter::WriteBagItemArray(values));
}

void SaveManager::Write(const std::string& key, const std::vector<CharaInfoList>& values) {
    if (CanWrite()) Write(key, AllPresent(values));
}

void SaveManager::Write(const std::string& key,
                        const std::vector<std::optional<CharaInfoList>>& values) {
    if (CanWrite()) WriteMessage(key, NrbfWriter::WriteCharaInfoArray(values));
}

void SaveManager::Write(const std::string& key, const List<int>& values) {
    if (CanWrite()) WriteMessage(key, NrbfWriter::WriteIntList(values));
}

void SaveManager::Write(const std::string& key, const List<ITEM>& values) {
    if (CanWrite()) WriteMessage(key, NrbfWriter::WriteItemList(values));
}

void SaveManager::Read(const std::string& key, std::vector<bool>& values) const {
    values = ReadMessageAt<std::vector<bool>>(key, NrbfReader::ReadBoolArray);
}

void SaveManager::Read(const std::string& key, std::vector<int>& values) const {
    values = ReadMessageAt<std::vector<int>>(key, NrbfReader::ReadIntArray);
}

void SaveManager::Read(const std::string& key, std::vector<std::string>& values) const {
    // Both string forms read the same stored message, so either can load what the other wrote, as
    // long as no entry is null when this one reads it.
    values = WithoutNulls(key, ReadMessageAt<std::vector<std::optional<std::string>>>(
                                   key, NrbfReader::ReadStringArray));
}

void SaveManager::Read(const std::string& key,
                       std::vector<std::optional<std::string>>& values) const {
    values =
        ReadMessageAt<std::vector<std::optional<std::string>>>(key, NrbfReader::ReadStringArray);
}

void SaveManager::Read(const std::string& key, std::vector<BagItem>& values) const {
    values = WithoutNulls(
        key, ReadMessageAt<std::vector<std::optional<BagItem>>>(key, NrbfReader::ReadBagItemArray));
}

void SaveManager::Read(const std::string& key, std::vector<std::optional<BagItem>>& values) const {
    values = ReadMessageAt<std::vector<std::optional<BagItem>>>(key, NrbfReader::ReadBagItemArray);
}

void SaveManager::Read(const std::string& key, std::vector<CharaInfoList>& values) const {
    values = WithoutNulls(key, ReadMessageAt<std::vector<std::optional<CharaInfoList>>>(
                                   key, NrbfReader::ReadCharaInfoArray));
}

void SaveManager::Read(const std::string& key,
                       std::vector<std::optional<CharaInfoList>>& values) const {
    values = ReadMessageAt<std::vector<std::optional<CharaInfoList>>>(
        key, NrbfReader::ReadCharaInfoArray);
}

void SaveManager::Read(const std::string& key, List<int>& values) const {
    // Tells an absent key from a present one with empty text: the first clears the target, the
    // second goes on to ReadMessageAt and throws.
    if (!store().HasKey(key)) {
        values.clear();
        return;
    }
    values = List<int>(ReadMessageAt<std::vector<int>>(key, NrbfReader::ReadIntList));
}

void SaveManager::Read(const std::string& key, List<ITEM>& values) const {
    // An absent key replaces what the list held with nothing, while a damaged message throws
    // before the assignment and leaves the list alone.
    if (!store().HasKey(key)) {
        values.clear();
        return;
    }
    values = List<ITEM>(ReadMessageAt<std::vector<ITEM>>(key, NrbfReader::ReadItemList));
}
