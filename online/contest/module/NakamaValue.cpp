/*
 * Parses the stored text afresh on each call, takes its "data" member and converts it to the
 * wanted type. GetInt and GetFloat narrow what GetLong and GetDouble read. A default may also be a
 * stored value: false can mean a stored false or an unreadable text.
 */
#include "online/contest/module/NakamaValue.h"

#include "runtime/json/Value.h"

#include <limits>
#include <optional>

namespace online {

namespace {

std::optional<json::Value> NakamaValueData(const std::string& value) {
    auto parsed = json::Value::Parse(value);
    if (!parsed.ok()) {
        return std::nullopt;
    }
    const json::Value* data = parsed.value().Find("data");
    if (data == nullptr) {
        return std::nullopt;
    }
    // Returned as a copy, because the parsed document that data points into ends with this
    // function.
    return *data;
}

} // namespace

bool NakamaValue::GetBool(const std::string& value) {
    const std::optional<json::Value> data = NakamaValueData(value);
    if (!data) {
        return false;
    }
    auto read = data->AsBool();
    return read.ok() && read.value();
}

std::string NakamaValue::GetString(const std::string& value) {
    const std::optional<json::Value> data = NakamaValueData(value);
    if (!data) {
        return {};
    }
    auto read = data->AsString();
    return read.ok() ? read.value() : std::string();
}

std::int64_t NakamaValue::GetLong(const std::string& value) {
    const std::optional<json::Value> data = NakamaValueData(value);
    if (!data) {
        return 0;
    }
    auto read = data->AsInt64();
    return read.ok() ? read.value() : 0;
}

int NakamaValue::GetInt(const std::string& value) {
    const std::int64_t read = GetLong(value);
    // Out of range gives 0 and not a cut-off number: {"data":3000000000} is above the int maximum
    // of 2147483647, so GetInt returns 0 where GetLong returns 3000000000.
    if (read < std::numeric_limits<int>::min() || read > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(read);
}

double NakamaValue::GetDouble(const std::string& value) {
    const std::optional<json::Value> data = NakamaValueData(value);
    if (!data) {
        return 0.0;
    }
    auto read = data->AsDouble();
    return read.ok() ? read.value() : 0.0;
}

float NakamaValue::GetFloat(const std::string& value) {
    return static_cast<float>(GetDouble(value));
}

} // namespace online
