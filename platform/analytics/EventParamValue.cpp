/*
 * Unpacks std::any values by trying one stored type after another, since any_cast matches the
 * exact type and never converts. ToJson recurses through lists and maps, and Text falls back on it
 * for whatever is neither text nor empty. ToInt64 sends decimals through FromDouble and texts
 * through FromText, which give none rather than an out-of-range or partly read number. Nothing is
 * kept between calls.
 */
#include "platform/analytics/EventParamValue.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace platform {

// The pointer form of any_cast gives null on a type mismatch instead of throwing. The result
// points into the caller's value, so it must not outlive it. A value held as const char* does not
// match here.
const std::string* EventParamValue::AsString(const std::any& value) {
    return std::any_cast<std::string>(&value);
}

const EventParamValue::Params* EventParamValue::AsMap(const std::any& value) {
    return std::any_cast<Params>(&value);
}

const EventParamValue::List* EventParamValue::AsList(const std::any& value) {
    return std::any_cast<List>(&value);
}

nlohmann::ordered_json EventParamValue::ToJson(const std::any& value) {
    if (const auto* s = std::any_cast<std::string>(&value)) {
        return *s;
    }
    if (const auto* c = std::any_cast<const char*>(&value)) {
        // A null C string is written as "", because building a std::string from a null pointer is
        // undefined.
        return std::string(*c ? *c : "");
    }
    if (const auto* b = std::any_cast<bool>(&value)) {
        return *b;
    }
    if (const auto* i = std::any_cast<int>(&value)) {
        return *i;
    }
    if (const auto* l = std::any_cast<long>(&value)) {
        return *l;
    }
    if (const auto* ll = std::any_cast<long long>(&value)) {
        return *ll;
    }
    if (const auto* u = std::any_cast<unsigned>(&value)) {
        return *u;
    }
    if (const auto* f = std::any_cast<float>(&value)) {
        return *f;
    }
    if (const auto* d = std::any_cast<double>(&value)) {
        return *d;
    }
    if (const auto* list = AsList(value)) {
        // Made an array explicitly, so that an empty list gives [] and not null.
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& entry : *list) {
            out.push_back(ToJson(entry));
        }
        return out;
    }
    if (const auto* members = AsMap(value)) {
        return ToJson(*members);
    }
    if (!value.has_value()) {
        return nullptr;
    }
    // A type not tried above, such as unsigned long, is written as its type name in angle
    // brackets, so the rest of a list or map still gets written.
    return "<" + TypeName(value) + ">";
}

nlohmann::ordered_json EventParamValue::ToJson(const Params& params) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, member] : params) {
        out[key] = ToJson(member);
    }
    return out;
}

std::string EventParamValue::Text(const std::any& value) {
    // Texts return before the dump below, which would put quotes round them: Coin must not come
    // out as "Coin" with its quotes.
    if (const auto* s = AsString(value)) {
        return *s;
    }
    if (const auto* c = std::any_cast<const char*>(&value)) {
        return *c ? *c : "";
    }
    if (!value.has_value()) {
        return {};
    }
    return ToJson(value).dump();
}

namespace {

std::optional<std::int64_t> FromDouble(double d) {
    // The bounds lie just inside the 64-bit range of about 9.22e18 either way, so llround cannot
    // overflow. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::llround(d));
}

std::optional<std::int64_t> FromText(const std::string& text) {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes neither leading spaces nor a plus sign, so both are stepped over first: "
    // +12" gives 12.
    while (first < last && *first == ' ') {
        ++first;
    }
    if (first < last && *first == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, value);
    // The number has to fill the rest of the text, so "12abc", "12.5" and "12 " give none, as do
    // an empty text and a number too large for 64 bits.
    if (first == last || error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int64_t> EventParamValue::ToInt64(const std::any& value) {
    if (const auto* i = std::any_cast<int>(&value)) {
        return *i;
    }
    if (const auto* l = std::any_cast<long>(&value)) {
        return *l;
    }
    if (const auto* ll = std::any_cast<long long>(&value)) {
        return *ll;
    }
    if (const auto* u = std::any_cast<unsigned>(&value)) {
        return *u;
    }
    if (const auto* b = std::any_cast<bool>(&value)) {
        return *b ? 1 : 0;
    }
    if (const auto* f = std::any_cast<float>(&value)) {
        return FromDouble(*f);
    }
    if (const auto* d = std::any_cast<double>(&value)) {
        return FromDouble(*d);
    }
    if (const auto* s = AsString(value)) {
        return FromText(*s);
    }
    if (const auto* c = std::any_cast<const char*>(&value)) {
        return FromText(*c ? *c : "");
    }
    return std::nullopt;
}

std::string EventParamValue::TypeName(const std::any& value) {
    if (!value.has_value()) {
        return "null";
    }
    if (AsString(value) || value.type() == typeid(const char*)) {
        return "string";
    }
    if (AsMap(value)) {
        return "map";
    }
    if (AsList(value)) {
        return "list";
    }
    if (value.type() == typeid(bool)) {
        return "bool";
    }
    if (value.type() == typeid(int) || value.type() == typeid(long) || value.type() == typeid(long long) ||
        value.type() == typeid(unsigned)) {
        return "int";
    }
    if (value.type() == typeid(float) || value.type() == typeid(double)) {
        return "double";
    }
    return value.type().name();
}

} // namespace platform
