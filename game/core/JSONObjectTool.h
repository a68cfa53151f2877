#pragma once
// JSONObjectTool: typed reads along a path of keys in a parsed JSON tree (remote configuration,
// event payloads). Class-level only; no failure escapes: a value of the wrong kind or a failing
// action is logged and reported as false.

#include "runtime/json/JsonMapper.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class JSONObjectTool {
public:
    using Keys = std::vector<std::string>;

    // The value under the key of an object, or null when the object is not one or lacks the key.
    static const json::Tree* GetObject(const json::Tree* object, const std::string& key);
    // The lookups one key after another; null for an empty path.
    static const json::Tree* GetObject(const json::Tree* object, const Keys& keys);

    // A text value (none for a value of another kind).
    static bool TryGetString(const json::Tree* object, const Keys& keys,
                             const std::function<void(std::optional<std::string>)>& action);
    // An integer; a bool reads 1 or 0.
    static bool TryGetLong(const json::Tree* object, const Keys& keys,
                           const std::function<void(std::int64_t)>& action);
    static bool TryGetBool(const json::Tree* object, const Keys& keys,
                           const std::function<void(bool)>& action);
    // The value as compact JSON text.
    static bool TryGetJson(const json::Tree* object, const Keys& keys,
                           const std::function<void(std::string)>& action);

    static bool TryGetString(const json::Tree* object, const std::string& key,
                             const std::function<void(std::optional<std::string>)>& action) {
        return TryGetString(object, Keys{key}, action);
    }
    static bool TryGetLong(const json::Tree* object, const std::string& key,
                           const std::function<void(std::int64_t)>& action) {
        return TryGetLong(object, Keys{key}, action);
    }
    static bool TryGetBool(const json::Tree* object, const std::string& key,
                           const std::function<void(bool)>& action) {
        return TryGetBool(object, Keys{key}, action);
    }
    static bool TryGetJson(const json::Tree* object, const std::string& key,
                           const std::function<void(std::string)>& action) {
        return TryGetJson(object, Keys{key}, action);
    }
};

} // namespace game
