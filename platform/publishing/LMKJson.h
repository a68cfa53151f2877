#pragma once
// LMKJson: the bridge's small JSON utility. Deserialize turns an SDK text into a tree of
// dictionaries, lists, texts, numbers and flags (std::any), safely: a text over the size cap or
// not JSON gives an empty value and a log line. ArrayToJson/JsonToArray carry a list of records
// (HF_JSON_FIELDS) the way the engine's JSON utility does, wrapped in one object {"Items": [...]}
// because that utility cannot write a bare array. Stateless.

#include "runtime/json/JsonMapper.h"

#include <any>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class LMKJson {
public:
    using Dictionary = std::map<std::string, std::any>;
    using List = std::vector<std::any>;

    // Native messages and SDK texts larger than this are refused unread.
    static constexpr std::size_t kMaxMessageSize = 64 * 1024;

    // The parsed tree; an empty std::any for a null, empty, oversized or broken text.
    static std::any Deserialize(const std::optional<std::string>& text);
    // The parsed text when it is a JSON object; std::nullopt otherwise.
    static std::optional<Dictionary> DeserializeObject(const std::string& text);

    // {"Items":[...]} in the engine utility's style.
    template <class T> static std::string ArrayToJson(const std::vector<T>& items) {
        json::Tree wrapper = json::Tree::object();
        wrapper["Items"] = json::ToTree(items, UtilitySettings());
        return json::Dump(wrapper);
    }
    // The records of {"Items":[...]}; std::nullopt (logged) for a null, oversized or broken text,
    // one without an "Items" list, or a list whose records do not read. A missing "Items" in an
    // otherwise fine object is an empty list, as the engine's utility reads it.
    template <class T> static std::optional<std::vector<T>> JsonToArray(const std::optional<std::string>& text) {
        const json::Tree* items = nullptr;
        json::Tree tree;
        if (!ReadItems(text, tree, items)) {
            return std::nullopt;
        }
        if (items == nullptr) {
            return std::vector<T>{};
        }
        auto read = json::FromTree<std::vector<T>>(*items, UtilitySettings());
        if (!read.ok()) {
            LogArrayError(read.error().ToString());
            return std::nullopt;
        }
        return std::move(read.value());
    }

private:
    static const json::Settings& UtilitySettings();
    // Parses the wrapper; items points into tree at its "Items" list (null when absent). False,
    // logged, when the text is unusable.
    static bool ReadItems(const std::optional<std::string>& text, json::Tree& tree, const json::Tree*& items);
    static void LogArrayError(const std::string& message);
};

} // namespace platform
