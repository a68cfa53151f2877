#pragma once
// The engine's stored preferences: a small persistent store of 32-bit integers, 32-bit floats and
// texts by key. Process-wide static state, like the original's; main thread only.
//
// The store lives in one JSON file, "playerprefs.json" in the persistent folder, of the form
// {key: {"type": "int"|"float"|"string", "value": ...}}. It is read on first use and written on
// Save and when the engine quits (Flush), always through a temporary file renamed over the old one,
// so a crash never leaves a torn file. A file that can't be read is logged, copied aside to
// "playerprefs.json.bad", and the store starts empty; the file itself is left as it is until the
// next successful Save replaces it.

#include <stdexcept>
#include <string>

namespace engine {

// The store's own failure (a store that can't take the value). Setters raise it and leave the
// earlier value in place; callers that must never fail catch it.
class PlayerPrefsException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // The stored value, or defaultValue when the key is absent or holds another type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the whole store to its file. False (and a log line) when the write failed; the file
    // then still holds what the last successful write left. Refused (false, logged) while local
    // saves are blocked (LocalSaveBlock). When the file already holds exactly what is in memory (read
    // whole or written by this store, nothing changed since) there is nothing to write: true. Setting
    // a key to the value it has is no change.
    static bool Save();
    // Saves when something changed since the last write; the engine calls it at quit. A store
    // that was never changed leaves its file alone (a corrupt file included). True when nothing
    // needed writing or the write worked.
    static bool Flush();

    // Where the store lives: playerprefs.json in the configured folder, by default the
    // application's persistent folder as it is when the store is first used.
    static std::string FilePath();
    // Keeps the store in another folder from now on; drops what is in memory unsaved.
    static void SetFolder(const std::string& folder);

    // Test seams. The next write of the file fails as a full disk would (Save reports it).
    static void FailNextWriteForTests();
    // The next Set* call raises PlayerPrefsException and stores nothing.
    static void FailNextSetForTests();
    // Forgets the in-memory store, unsaved changes and armed failures; the next use reads the
    // file again. With a folder, the store moves there; without, the folder setting is cleared.
    static void ResetForTests(const std::string& folder = "");
    // Drops the in-memory store so the next use reads the file again (a process restart).
    static void ReloadFromDiskForTests();
};

} // namespace engine
