#pragma once
// JsonUtil: typed reading and writing of parameter dictionaries, the string-keyed maps of loosely
// typed values (text, numbers, flags, nested maps and lists) that carry plug-in messages, deep
// links and notification parameters; here a JSON object tree. Every getter has a form with an out
// value answering whether the key held a convertible value, and a form answering the value (the
// default when not). Converters never throw. Static; any thread.

#include "runtime/base/DateTime.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/util/EnumUtil.h"

#include <optional>
#include <string>
#include <type_traits>

namespace studio {

using ParamDictionary = json::Tree;

class JsonUtil {
public:
    // The stored value; a key holding null answers false.
    static bool GetParamValue(const ParamDictionary* dict, const std::string& key, json::Tree& out);
    static bool GetParamString(const ParamDictionary* dict, const std::string& key, std::string& out);
    static bool GetParamInt(const ParamDictionary* dict, const std::string& key, int& out);
    static bool GetParamBool(const ParamDictionary* dict, const std::string& key, bool& out);
    static bool GetParamFloat(const ParamDictionary* dict, const std::string& key, float& out);
    static bool GetParamDateTime(const ParamDictionary* dict, const std::string& key, base::DateTime& out);
    static bool GetParamTimeSpan(const ParamDictionary* dict, const std::string& key, base::TimeSpan& out);
    template <class E> static bool GetParamEnum(const ParamDictionary* dict, const std::string& key, E& out) {
        out = E{};
        std::string text;
        if (!GetParamString(dict, key, text)) {
            return false;
        }
        return EnumUtil::ToEnum(text, out);
    }

    static std::string GetParamString(const ParamDictionary* dict, const std::string& key) {
        std::string v;
        GetParamString(dict, key, v);
        return v;
    }
    static int GetParamInt(const ParamDictionary* dict, const std::string& key) {
        int v = 0;
        GetParamInt(dict, key, v);
        return v;
    }
    static bool GetParamBool(const ParamDictionary* dict, const std::string& key) {
        bool v = false;
        GetParamBool(dict, key, v);
        return v;
    }
    static float GetParamFloat(const ParamDictionary* dict, const std::string& key) {
        float v = 0;
        GetParamFloat(dict, key, v);
        return v;
    }

    // Bools are stored as 1 or 0, enums as their number; an empty string is not stored. Without
    // overwrite an existing key keeps its value.
    template <class T>
    static void AddParam(ParamDictionary& dict, const std::string& key, const T& value,
                         bool overwrite = true) {
        json::Tree v;
        if constexpr (std::is_same_v<T, bool>) {
            v = value ? 1 : 0;
        } else if constexpr (std::is_enum_v<T>) {
            v = static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string>) {
            std::string s(value);
            if (s.empty()) {
                return;
            }
            v = s;
        } else {
            v = value;
        }
        Put(dict, key, std::move(v), overwrite);
    }
    static void AddParam(ParamDictionary& dict, const std::string& key, std::nullptr_t, bool = true) {
        (void)dict;
        (void)key;
    }

    // True when the data is an object holding the key.
    static bool ContainsKey(const json::Tree* data, const std::string& key) {
        return data != nullptr && data->is_object() && data->contains(key);
    }

private:
    static void Put(ParamDictionary& dict, const std::string& key, json::Tree value, bool overwrite);
};

class GameUtil {
public:
    static std::string PlatformForAnalytics() { return "ANDROID"; }
};

} // namespace studio
