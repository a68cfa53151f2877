/*
 * Reads typed values out of a loosely typed JSON object and stores new ones. Each getter first
 * sets its out value to a default, finds the entry through Lookup, converts it, and answers true
 * only when the conversion worked. Integers, floats and non-text flags share ToNumber, while dates
 * and time spans go through the text getter and are then parsed.
 */
#include "studio/core/util/JsonUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace studio {

namespace {

// A null dictionary, a tree that is not an object, a missing key and a stored null all give the
// same nullptr, so the getters need one check. The pointer refers into the dictionary and must not
// be kept across changes to it.
const json::Tree* Lookup(const ParamDictionary* dict, const std::string& key) {
    if (dict == nullptr || !dict->is_object() || dict->empty()) {
        return nullptr;
    }
    auto it = dict->find(key);
    if (it == dict->end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

// The platform's general number conversion: numbers of any width, booleans, numeric text.
std::optional<double> ToNumber(const json::Tree& v) {
    if (v.is_boolean()) {
        return v.get<bool>() ? 1.0 : 0.0;
    }
    if (v.is_number()) {
        return v.get<double>();
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        std::size_t b = s.find_first_not_of(" \t");
        std::size_t e = s.find_last_not_of(" \t");
        if (b == std::string::npos) {
            return std::nullopt;
        }
        const std::string t = s.substr(b, e - b + 1);
        char* endp = nullptr;
        const double d = std::strtod(t.c_str(), &endp);
        // The number must use up the whole trimmed text: " 12 " gives 12, while "12px" stops early
        // and gives none. Infinity and NaN are refused as well.
        if (endp != t.c_str() + t.size() || !std::isfinite(d)) {
            return std::nullopt;
        }
        return d;
    }
    return std::nullopt;
}

} // namespace

bool JsonUtil::GetParamValue(const ParamDictionary* dict, const std::string& key, json::Tree& out) {
    const json::Tree* v = Lookup(dict, key);
    out = v ? *v : json::Tree();
    return v != nullptr;
}

bool JsonUtil::GetParamString(const ParamDictionary* dict, const std::string& key, std::string& out) {
    out.clear();
    const json::Tree* v = Lookup(dict, key);
    if (v == nullptr) {
        return false;
    }
    // Text is taken as it is because dump() would wrap it in quotes; a number such as 5 becomes
    // "5", and a map or list becomes its JSON.
    if (v->is_string()) {
        out = v->get<std::string>();
    } else if (v->is_boolean()) {
        out = v->get<bool>() ? "True" : "False";
    } else {
        out = v->dump();
    }
    return true;
}

bool JsonUtil::GetParamInt(const ParamDictionary* dict, const std::string& key, int& out) {
    out = 0;
    const json::Tree* v = Lookup(dict, key);
    if (v == nullptr) {
        return false;
    }
    auto n = ToNumber(*v);
    // The range is tested on the double, before rounding, so the narrowing to int below cannot
    // overflow.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
        return false;
    }
    // Fractions are refused in text but rounded in numbers: "2.5" fails, while the number 2.5
    // gives 3, since lround rounds halves away from zero.
    if (v->is_string() && std::floor(*n) != *n) {
        return false;
    }
    out = static_cast<int>(std::lround(*n));
    return true;
}

bool JsonUtil::GetParamBool(const ParamDictionary* dict, const std::string& key, bool& out) {
    out = false;
    const json::Tree* v = Lookup(dict, key);
    if (v == nullptr) {
        return false;
    }
    // Text must match one of these spellings exactly and never reaches ToNumber, so the text "1"
    // fails although the number 1 gives true.
    if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        if (s == "true" || s == "True" || s == "TRUE") {
            out = true;
            return true;
        }
        if (s == "false" || s == "False" || s == "FALSE") {
            return true;
        }
        return false;
    }
    auto n = ToNumber(*v);
    if (!n) {
        return false;
    }
    out = *n != 0.0;
    return true;
}

bool JsonUtil::GetParamFloat(const ParamDictionary* dict, const std::string& key, float& out) {
    out = 0;
    const json::Tree* v = Lookup(dict, key);
    if (v == nullptr) {
        return false;
    }
    auto n = ToNumber(*v);
    // A finite double such as 1e39 is too large for a float, so it is refused before the cast.
    if (!n || std::fabs(*n) > std::numeric_limits<float>::max()) {
        return false;
    }
    out = static_cast<float>(*n);
    return true;
}

bool JsonUtil::GetParamDateTime(const ParamDictionary* dict, const std::string& key, base::DateTime& out) {
    out = base::DateTime();
    std::string text;
    if (!GetParamString(dict, key, text)) {
        return false;
    }
    base::DateTime parsed;
    if (!base::DateTime::TryParse(text, parsed)) {
        out = base::DateTime();
        return false;
    }
    out = parsed;
    return true;
}

bool JsonUtil::GetParamTimeSpan(const ParamDictionary* dict, const std::string& key, base::TimeSpan& out) {
    out = base::TimeSpan::Zero;
    std::string text;
    if (!GetParamString(dict, key, text)) {
        return false;
    }
    // Parsing into a local keeps the out value at Zero when the text is not a time span.
    base::TimeSpan parsed;
    if (!base::TimeSpan::TryParse(text, parsed)) {
        return false;
    }
    out = parsed;
    return true;
}

void JsonUtil::Put(ParamDictionary& dict, const std::string& key, json::Tree value, bool overwrite) {
    // A tree of another kind, such as null or a list, is replaced by an empty object, and what it
    // held is dropped.
    if (!dict.is_object()) {
        dict = json::Tree::object();
    }
    // A key holding null counts as present here, so without overwrite it stays null, even though
    // the getters treat it as missing.
    if (!overwrite && dict.contains(key)) {
        return;
    }
    dict[key] = std::move(value);
}

} // namespace studio
