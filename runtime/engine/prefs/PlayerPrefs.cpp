/*
 * Holds typed preference values in an in-memory map and mirrors them to one JSON file. The first
 * read, change or Save runs Load, which fills the map; after that, calls work on memory until Save
 * or Flush serialises the whole map and replaces the file. Two flags steer writing: dirty means
 * the map changed since it was last loaded or written, and fileCurrent means the file is known to
 * match it. Save skips the write only when the store is clean and the file is current, while Flush
 * looks at dirty alone.
 */
#include "runtime/engine/prefs/PlayerPrefs.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"
#include "runtime/json/FastParse.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"
#include "runtime/engine/prefs/PlayerPrefsWriteGate.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <variant>

namespace engine {

namespace {

constexpr const char* kFileName = "playerprefs.json";

using Value = std::variant<int, float, std::string>;

// ResetForTests assigns a fresh PrefsState, so a new field given a default here is reset without
// further code.
struct PrefsState {
    std::optional<std::string> folder; // empty: the application's persistent folder
    std::map<std::string, Value> values;
    bool loaded = false;
    bool dirty = false;
    // The file holds exactly what `values` serialise to: read whole, or written by this store.
    bool fileCurrent = false;
    // One-shot, and used up only when Save reaches the write: a Save that returns earlier leaves
    // it armed.
    bool failNextWrite = false;
    bool failNextSet = false;
    std::function<bool()> writeGate;
};

PrefsState& State() {
    static PrefsState s;
    return s;
}

// Without a set folder the path is asked from Application on each call, not cached.
std::string Folder() {
    const PrefsState& s = State();
    return s.folder ? *s.folder : Application::persistentDataPath();
}

// JSON has no NaN or infinities; they are kept as the texts the original's float parser reads.
nlohmann::json FloatToJson(float f) {
    if (std::isnan(f)) {
        return "NaN";
    }
    if (std::isinf(f)) {
        return f > 0 ? "Infinity" : "-Infinity";
    }
    // Widening to double is exact, so the cast back in FloatFromJson gives the same float, 1/3
    // included.
    return static_cast<double>(f);
}

// Any JSON number will do, so a whole number such as 2 reads as 2.0f; of the texts, only the three
// that FloatToJson writes are accepted.
std::optional<float> FloatFromJson(const nlohmann::json& v) {
    if (v.is_number()) {
        return static_cast<float>(v.get<double>());
    }
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (s == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (s == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
    }
    return std::nullopt;
}

std::optional<Value> EntryValue(const nlohmann::json& entry) {
    // The contains checks must come before the lookups: operator[] on a const JSON object requires
    // the key to exist.
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
        !entry["type"].is_string()) {
        return std::nullopt;
    }
    const auto& type = entry["type"].get_ref<const std::string&>();
    const auto& v = entry["value"];
    if (type == "int") {
        if (v.is_number_integer()) {
            const auto n = v.get<std::int64_t>();
            // Read as 64 bits first so that the range can be checked before narrowing: 2147483648
            // is refused here, not turned into a negative int.
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
                return Value(static_cast<int>(n));
            }
        }
        return std::nullopt;
    }
    if (type == "float") {
        if (auto f = FloatFromJson(v)) {
            return Value(*f);
        }
        return std::nullopt;
    }
    if (type == "string" && v.is_string()) {
        return Value(v.get<std::string>());
    }
    return std::nullopt;
}

// Each unreadable file met is kept under a name of its own (a few at most), so a second bad file
// does not overwrite the copy of the first.
void SetAsideBadFile(const std::string& path) {
    const std::string aside = File::KeepAside(path, ".bad", File::DefaultKeptAside, /*move=*/false);
    if (!aside.empty()) {
        Debug::LogError("PlayerPrefs: a copy of the unreadable file is kept in '" + aside + "'");
    }
}

void Load() {
    PrefsState& s = State();
    if (s.loaded) {
        return;
    }
    // Set before anything can fail, so a missing or unreadable file is tried once and not again on
    // every getter.
    s.loaded = true;
    s.dirty = false;
    s.fileCurrent = false;
    s.values.clear();
    const std::string path = PlayerPrefs::FilePath();
    // A save that was cut off before its rename left only its temporary file; the stored file is
    // the previous one, whole.
    for (const std::string& stale : Directory::GetFiles(Folder(), "." + std::string(kFileName) + ".tmp-*")) {
        File::Delete(stale);
    }
    if (!File::Exists(path)) {
        // fileCurrent stays false here, so a Save creates the file even when the map is empty.
        return;
    }
    auto text = File::ReadAllText(path);
    if (!text) {
        Debug::LogError("PlayerPrefs: could not read '" + path + "'; starting with no stored preferences");
        return;
    }
    nlohmann::json root;
    // The text counts as bad only after the full parser has refused it too. With exceptions off,
    // that parser reports bad text as a discarded value, tested below.
    if (!json::FastParse(*text, root)) {
        root = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    }
    if (root.is_discarded() || !root.is_object()) {
        Debug::LogError("PlayerPrefs: '" + path +
                        "' is not a JSON object of preferences; starting with no stored preferences, "
                        "and the file stays until the next Save");
        SetAsideBadFile(path);
        return;
    }
    bool whole = true;
    for (const auto& [key, entry] : root.items()) {
        if (auto v = EntryValue(entry)) {
            s.values.emplace(key, std::move(*v));
        } else {
            // One skipped entry keeps fileCurrent false: the next Save rewrites the file without
            // it, but a Flush with no other change leaves it there.
            whole = false;
            Debug::LogError("PlayerPrefs: '" + path + "': the entry \"" + key + "\" is not a valid " +
                            "{type, value} pair; it is skipped");
        }
    }
    s.fileCurrent = whole;
}

std::string Serialise() {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : State().values) {
        nlohmann::json entry;
        if (const int* i = std::get_if<int>(&value)) {
            entry = {{"type", "int"}, {"value", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            entry = {{"type", "float"}, {"value", FloatToJson(*f)}};
        } else {
            entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        root[key] = std::move(entry);
    }
    // Invalid UTF-8 in a key or text must not make the write throw; it is replaced.
    return root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

// Load must run before the map is touched, since it clears the map and would drop the new value.
// The armed failure is raised before the insertion, so the earlier value survives it.
void Store(const std::string& key, Value value) {
    PrefsState& s = State();
    Load();
    if (s.failNextSet) {
        s.failNextSet = false;
        throw PlayerPrefsException("PlayerPrefs: could not store the value of \"" + key + "\"");
    }
    auto [at, added] = s.values.try_emplace(key, value);
    // Variants are equal only when their types match too, so int 1 over float 1.0 is a change. NaN
    // differs from itself, so setting it again marks the store dirty.
    if (!added && at->second == value) {
        return;
    }
    at->second = std::move(value);
    s.dirty = true;
}

// Null means absent or of another type. The pointer reaches into the map, so callers copy the
// value before anything can change the entry.
template <class T> const T* Find(const std::string& key) {
    Load();
    auto& values = State().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

} // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Load();
    return State().values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Load();
    if (State().values.erase(key) != 0) {
        State().dirty = true;
    }
}

// Loading first matters: otherwise the next getter would read the old values back from the file.
// The store turns dirty even if it was empty, so Flush then writes an empty object.
void PlayerPrefs::DeleteAll() {
    Load();
    PrefsState& s = State();
    s.values.clear();
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    if (LocalSaveBlock::Blocked()) {
        Debug::LogError("PlayerPrefs: not saved: " + LocalSaveBlock::Reason());
        return false;
    }
    PrefsState& s = State();
    // Without this, a Save made before any other use would write an empty map over the stored
    // values.
    Load();
    const std::string folder = Folder();
    const std::string path = FilePath();
    if (!Directory::Exists(folder) && !Directory::CreateDirectory(folder)) {
        Debug::LogError("PlayerPrefs: could not save to '" + path + "': the folder can't be created");
        return false;
    }
    if (!s.dirty && s.fileCurrent) {
        return true;
    }
    if (s.writeGate && !s.writeGate()) {
        // Clearing dirty stops Flush from retrying the dropped write; clearing fileCurrent lets a
        // later Save ask the gate again.
        s.dirty = false;
        s.fileCurrent = false;
        return true; // the process stopped before this write: the file keeps what it had
    }
    const bool inject = s.failNextWrite;
    s.failNextWrite = false;
    if (!File::WriteAtomically(path, Serialise(), inject)) {
        Debug::LogError("PlayerPrefs: could not save to '" + path + "'; the stored file is unchanged");
        // dirty keeps its value, so Flush retries if there were unsaved changes.
        s.fileCurrent = false;
        return false;
    }
    s.dirty = false;
    s.fileCurrent = true;
    return true;
}

bool PlayerPrefs::Flush() {
    const PrefsState& s = State();
    if (!s.loaded || !s.dirty) {
        return true;
    }
    return Save();
}

std::string PlayerPrefs::FilePath() {
    return Path::Combine(Folder(), kFileName);
}

// fileCurrent needs no reset here, because Load clears it before Save reads it. Armed failures and
// the write gate carry over to the new folder.
void PlayerPrefs::SetFolder(const std::string& folder) {
    PrefsState& s = State();
    s.folder = folder;
    s.values.clear();
    s.loaded = false;
    s.dirty = false;
}

void PlayerPrefs::FailNextWriteForTests() {
    State().failNextWrite = true;
}
void PlayerPrefs::FailNextSetForTests() {
    State().failNextSet = true;
}
void SetPlayerPrefsWriteGateForTests(std::function<bool()> gate) {
    State().writeGate = std::move(gate);
}

void PlayerPrefs::ResetForTests(const std::string& folder) {
    State() = PrefsState{};
    if (!folder.empty()) {
        State().folder = folder;
    }
}

// Unlike ResetForTests, this keeps the folder, the write gate and any armed failure.
void PlayerPrefs::ReloadFromDiskForTests() {
    PrefsState& s = State();
    s.values.clear();
    s.loaded = false;
    s.dirty = false;
}

} // namespace engine
