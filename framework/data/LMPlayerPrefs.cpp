/*
 * Forwards to the engine's preferences, running Save, SetValue and GetValue inside one of two
 * Guard helpers that turn an exception into a log entry. Reads then answer the caller's default
 * and writes do nothing more. HasKey and the two deletes call the store directly, so an exception
 * from them would reach the caller.
 */
#include "framework/data/LMPlayerPrefs.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

namespace fw {

namespace {

using engine::PlayerPrefs;

void LogFailure(const char* operation, const std::string& key, const std::exception& e) {
    engine::Debug::Log(std::string("LMPlayerPrefs.") + operation + " (" + key + ") failed: " + e.what());
}

// For calls without a result. Only exceptions derived from std::exception are caught.
template <class F> void Guard(const char* operation, const std::string& key, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogFailure(operation, key, e);
    }
}

// For calls with a result: T is deduced from the fallback, so the default's type decides what is
// returned.
template <class T, class F> T Guard(const char* operation, const std::string& key, T fallback, F&& fn) {
    try {
        return fn();
    } catch (const std::exception& e) {
        LogFailure(operation, key, e);
        return fallback;
    }
}

} // namespace

bool LMPlayerPrefs::HasKey(const std::string& key) {
    return PlayerPrefs::HasKey(key);
}

void LMPlayerPrefs::DeleteKey(const std::string& key) {
    PlayerPrefs::DeleteKey(key);
}

void LMPlayerPrefs::DeleteAll() {
    PlayerPrefs::DeleteAll();
}

void LMPlayerPrefs::Save() {
    // Starts as false, so a save that throws counts as not written. It then logs twice: the
    // exception from Guard and the general message below.
    bool saved = false;
    Guard("Save", "", [&] { saved = PlayerPrefs::Save(); });
    if (!saved) {
        engine::Debug::Log("LMPlayerPrefs.Save () failed: the preferences could not be written");
    }
}

void LMPlayerPrefs::SetValue(const std::string& key, int value) {
    Guard("SetValue", key, [&] { PlayerPrefs::SetInt(key, value); });
}

int LMPlayerPrefs::GetValue(const std::string& key, int defaultValue) {
    return Guard("GetValue", key, defaultValue, [&] { return PlayerPrefs::GetInt(key, defaultValue); });
}

void LMPlayerPrefs::SetValue(const std::string& key, bool value) {
    // Shares the integer store, so a flag and an integer under the same key overwrite each other.
    Guard("SetValue", key, [&] { PlayerPrefs::SetInt(key, value ? 1 : 0); });
}

bool LMPlayerPrefs::GetValue(const std::string& key, bool defaultValue) {
    // The default travels through the store as 1 or 0 as well. A stored 2 reads as false, even
    // when the default is true.
    return Guard("GetValue", key, defaultValue,
                 [&] { return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1; });
}

void LMPlayerPrefs::SetValue(const std::string& key, float value) {
    Guard("SetValue", key, [&] { PlayerPrefs::SetFloat(key, value); });
}

float LMPlayerPrefs::GetValue(const std::string& key, float defaultValue) {
    return Guard("GetValue", key, defaultValue, [&] { return PlayerPrefs::GetFloat(key, defaultValue); });
}

void LMPlayerPrefs::SetValue(const std::string& key, const std::string& value) {
    Guard("SetValue", key, [&] { PlayerPrefs::SetString(key, value); });
}

std::string LMPlayerPrefs::GetValue(const std::string& key, const std::string& defaultValue) {
    return Guard("GetValue", key, defaultValue, [&] { return PlayerPrefs::GetString(key, defaultValue); });
}

} // namespace fw
