/*
 * Converts SDK text into std::any trees and unwraps the {"Items": [...]} object for JsonToArray.
 * Deserialize checks for empty text, then size, then syntax, and only then hands the parsed tree
 * to ToAny, which copies it recursively; DeserializeObject narrows that result to a dictionary.
 * ReadItems makes the same checks but leaves the records as JSON, for the template in the header
 * to convert.
 */
#include "platform/publishing/LMKJson.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"

namespace platform {

namespace {

// Nesting beyond this is refused (the tree is built recursively).
constexpr int kMaxDepth = 32;

// Integers become long long and floats double, so {"a":[1,2.5]} gives a Dictionary whose "a" is a
// List of long long 1 and double 2.5; std::any_cast must name those exact types. The root is depth
// 0, so a value at depth 33 becomes an empty std::any while the containers around it are kept.
std::any ToAny(const json::Tree& value, int depth) {
    if (depth > kMaxDepth) {
        return {};
    }
    switch (value.type()) {
    case json::Tree::value_t::string:
        return value.get<std::string>();
    case json::Tree::value_t::boolean:
        return value.get<bool>();
    case json::Tree::value_t::number_integer:
    case json::Tree::value_t::number_unsigned:
        return value.get<long long>();
    case json::Tree::value_t::number_float:
        return value.get<double>();
    case json::Tree::value_t::array: {
        LMKJson::List items;
        for (const auto& item : value) {
            items.push_back(ToAny(item, depth + 1));
        }
        return items;
    }
    case json::Tree::value_t::object: {
        LMKJson::Dictionary members;
        for (const auto& [key, member] : value.items()) {
            members[key] = ToAny(member, depth + 1);
        }
        return members;
    }
    default:
        return {};
    }
}

} // namespace

std::any LMKJson::Deserialize(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return {};
    }
    if (text->size() > kMaxMessageSize) {
        engine::Debug::LogError("LMKJson::Deserialize: text of " + std::to_string(text->size()) +
                                " bytes is over the size cap; ignored");
        return {};
    }
    auto parsed = json::ParseTree(*text);
    if (!parsed.ok()) {
        engine::Debug::LogWarning("LMKJson::Deserialize: not JSON; ignored");
        return {};
    }
    return ToAny(parsed.value(), 0);
}

std::optional<LMKJson::Dictionary> LMKJson::DeserializeObject(const std::string& text) {
    std::any tree = Deserialize(text);
    // The pointer form of any_cast yields null for an empty or non-dictionary value instead of
    // throwing.
    if (auto* dictionary = std::any_cast<Dictionary>(&tree)) {
        return std::move(*dictionary);
    }
    return std::nullopt;
}

const json::Settings& LMKJson::UtilitySettings() {
    static const json::Settings settings{json::Style::EngineUtility, nullptr};
    return settings;
}

bool LMKJson::ReadItems(const std::optional<std::string>& text, json::Tree& tree, const json::Tree*& items) {
    items = nullptr;
    if (!text || text->empty()) {
        LogArrayError("no text");
        return false;
    }
    if (text->size() > kMaxMessageSize) {
        LogArrayError("text of " + std::to_string(text->size()) + " bytes is over the size cap");
        return false;
    }
    auto parsed = json::ParseTree(*text);
    if (!parsed.ok() || !parsed.value().is_object()) {
        LogArrayError("not a JSON object");
        return false;
    }
    // Moved before the lookup, because items must point into the caller's tree, not into the local
    // parse result.
    tree = std::move(parsed.value());
    auto it = tree.find("Items");
    if (it == tree.end() || it->is_null()) {
        // Success with items still null tells JsonToArray to return an empty list.
        return true;
    }
    if (!it->is_array()) {
        LogArrayError(std::string("\"Items\" is not a list"));
        return false;
    }
    items = &*it;
    return true;
}

void LMKJson::LogArrayError(const std::string& message) {
    engine::Debug::LogError("LMKJson::JsonToArray: " + message + "; ignored");
}

} // namespace platform
