/*
 * Gives parameters that arrive as texts their JSON types. ToInDepthJsonObject sends each text
 * value either to ParseJsonString, when it begins like an object or array, or to ParseSimpleString
 * for numbers and booleans. A text that fits neither stays a text, so a bad value does not lose
 * the other keys.
 */
#include "platform/publishing/AdsControlUtil.h"

#include "runtime/base/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

std::string Lower(std::string text) {
    // Takes unsigned char because tolower is undefined for negative values, which bytes above 127
    // can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The deepest nesting of brackets outside strings.
int NestingDepth(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside a string do not nest: {"a":"[["} gives 1, while {"a":[1]} gives 2. The
        // escaped flag keeps a quote after a backslash from ending the string.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

void ParseFailed(const std::string& text, const std::string& reason) {
    // The text is outside input: only its start goes to the log.
    const std::string shown = text.size() > 200 ? text.substr(0, 200) + "..." : text;
    AdsControlUtil::Log(studio::LogUtil::LogLevel::Warning, "AdsControlUtil->ToInDepthJsonObject",
                        "parse failed for json string: " + shown + ", exception: [JsonException]" + reason);
}

} // namespace

void AdsControlUtil::Log(studio::LogUtil::LogLevel level, const std::string& key,
                         const std::string& message) {
    studio::LogUtil::Log(kTag, level, key, message);
}

// Looks only at the first character after trimming, so true is no promise that the text parses.
bool AdsControlUtil::IsJsonString(const std::string& text) {
    const std::string trimmed = base::Trimmed(text);
    return !trimmed.empty() && (trimmed.front() == '{' || trimmed.front() == '[');
}

std::optional<json::Tree> AdsControlUtil::ParseJsonString(const std::string& text) {
    // Size and depth are checked on the raw text, before a tree is built from it.
    if (text.size() > kMaxJsonTextBytes) {
        ParseFailed(text, "the text is longer than " + std::to_string(kMaxJsonTextBytes) + " bytes");
        return std::nullopt;
    }
    if (NestingDepth(text) > kMaxJsonDepth) {
        ParseFailed(text, "the text nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return std::nullopt;
    }
    // With exceptions turned off, bad input gives a discarded value, which the next check turns
    // into nullopt.
    json::Tree tree = json::Tree::parse(text, nullptr, false);
    if (tree.is_discarded()) {
        ParseFailed(text, "the text is not valid JSON");
        return std::nullopt;
    }
    return tree;
}

// Tries whole number, then decimal, then boolean, and falls back to text. The order keeps "12" an
// integer, where the decimal step would make it 12.0.
json::Tree AdsControlUtil::ParseSimpleString(const std::string& text) {
    const std::string trimmed = base::Trimmed(text);
    if (!trimmed.empty()) {
        long long whole = 0;
        const char* first = trimmed.data();
        const char* last = first + trimmed.size();
        // from_chars does not accept a leading plus sign, so it is skipped: "+5" becomes 5.
        const char* start = (*first == '+') ? first + 1 : first;
        auto [end, error] = std::from_chars(start, last, whole);
        // The whole text must be used up, so "12a" is not 12. A number too large for 64 bits fails
        // here and becomes a double in the next step.
        if (error == std::errc() && end == last) {
            return json::Tree(static_cast<std::int64_t>(whole));
        }
        char* parsedEnd = nullptr;
        const double number = std::strtod(trimmed.c_str(), &parsedEnd);
        // "1.5" passes, while "inf" and "nan" are read by strtod but stay texts, since JSON has no
        // such numbers.
        if (parsedEnd == trimmed.c_str() + trimmed.size() && std::isfinite(number)) {
            return json::Tree(number);
        }
        const std::string lower = Lower(trimmed);
        if (lower == "true" || lower == "false") {
            return json::Tree(lower == "true");
        }
    }
    // Returns the text as given, with its outer spaces, not the trimmed copy.
    return json::Tree(text);
}

std::optional<json::Tree> AdsControlUtil::ToInDepthJsonObject(const json::Tree* parameters) {
    if (parameters == nullptr || !parameters->is_object()) {
        return std::nullopt;
    }
    json::Tree result = json::Tree::object();
    for (const auto& [key, value] : parameters->items()) {
        // Values that already have a type are copied as they are. Only this top level is
        // converted: the text "{\"a\":\"1\"}" becomes an object whose a is still the text "1".
        if (!value.is_string()) {
            result[key] = value;
            continue;
        }
        const std::string& text = value.get_ref<const std::string&>();
        if (IsJsonString(text)) {
            std::optional<json::Tree> parsed = ParseJsonString(text);
            // If parsing fails, the key keeps its original text.
            result[key] = parsed ? std::move(*parsed) : value;
        } else {
            result[key] = ParseSimpleString(text);
        }
    }
    return result;
}

} // namespace platform
