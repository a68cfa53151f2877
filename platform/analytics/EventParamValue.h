#pragma once
// EventParamValue: reading the loosely typed values of analytics event parameters (texts, numbers,
// flags, lists and nested maps held in std::any) as the event migrators need them: as text, as a
// whole number, as JSON for the log. Static; no state.

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class EventParamValue {
public:
    using Params = std::map<std::string, std::any>;
    using List = std::vector<std::any>;

    // The text of a text value; none for any other kind.
    static const std::string* AsString(const std::any& value);
    static const Params* AsMap(const std::any& value);
    static const List* AsList(const std::any& value);
    // The same for a value that may be absent.
    static const std::string* AsString(const std::any* value) { return value ? AsString(*value) : nullptr; }
    static const Params* AsMap(const std::any* value) { return value ? AsMap(*value) : nullptr; }
    static const List* AsList(const std::any* value) { return value ? AsList(*value) : nullptr; }
    // The value written as text ("12", "true", "Coin"); "" for no value, lists and maps as JSON.
    static std::string Text(const std::any& value);
    // The value as a whole number: integers, whole-valued or rounded decimals and numeric texts;
    // none when it does not convert.
    static std::optional<std::int64_t> ToInt64(const std::any& value);
    // A short name of the value's kind, for warnings ("string", "int", "map", "null" ...).
    static std::string TypeName(const std::any& value);
    static nlohmann::ordered_json ToJson(const std::any& value);
    static nlohmann::ordered_json ToJson(const Params& params);
};

} // namespace platform
