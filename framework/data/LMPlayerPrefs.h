#pragma once
// Typed access to the engine's stored preferences for the framework: integers, floats, texts and
// flags (stored as the integer 1 or 0, read as true only for exactly 1). Every failure of the store
// in Save, SetValue and GetValue is logged and answered with nothing done or the given default, so
// callers never see the store's exception. Keys are the callers' own; no prefix is added. Static;
// main thread only.

#include <string>

namespace fw {

class LMPlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    static void SetValue(const std::string& key, int value);
    static int GetValue(const std::string& key, int defaultValue);
    static void SetValue(const std::string& key, bool value);
    static bool GetValue(const std::string& key, bool defaultValue);
    static void SetValue(const std::string& key, float value);
    static float GetValue(const std::string& key, float defaultValue);
    static void SetValue(const std::string& key, const std::string& value);
    static std::string GetValue(const std::string& key, const std::string& defaultValue);
    // Text literals are texts, not flags.
    static void SetValue(const std::string& key, const char* value) { SetValue(key, std::string(value)); }
    static std::string GetValue(const std::string& key, const char* defaultValue) {
        return GetValue(key, std::string(defaultValue));
    }
};

} // namespace fw
