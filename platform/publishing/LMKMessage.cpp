/*
 * Parses one JSON object and reads its members without relying on their presence or type. Parse
 * checks the size before parsing, then moves the tree and a label for the log into the message.
 * The typed accessors ask Field for presence, then test the type themselves and call Wrong on a
 * mismatch, so either failure logs the label and field before the fallback is returned.
 */
#include "platform/publishing/LMKMessage.h"

#include "platform/publishing/LMKJson.h"
#include "runtime/engine/core/Debug.h"

namespace platform {

std::optional<LMKMessage> LMKMessage::Parse(const std::string& text, const std::string& where) {
    if (text.size() > LMKJson::kMaxMessageSize) {
        engine::Debug::LogError(where + ": message of " + std::to_string(text.size()) +
                                " bytes is over the size cap; dropped");
        return std::nullopt;
    }
    auto parsed = json::ParseTree(text);
    if (!parsed.ok() || !parsed.value().is_object()) {
        engine::Debug::LogError(where + ": message is not a JSON object; dropped");
        return std::nullopt;
    }
    return LMKMessage(std::move(parsed.value()), where);
}

// A JSON null counts as missing. The returned pointer refers into tree_, so it holds only while
// this message lives unchanged.
const json::Tree* LMKMessage::Field(const std::string& field) const {
    auto it = tree_.find(field);
    if (it == tree_.end() || it->is_null()) {
        engine::Debug::LogWarning(where_ + ": field " + field + " missing; default used");
        return nullptr;
    }
    return &*it;
}

void LMKMessage::Wrong(const std::string& field, const char* expected) const {
    engine::Debug::LogWarning(where_ + ": field " + field + " is not " + expected + "; default used");
}

// Makes the same test as Field but logs nothing, so it suits optional members.
bool LMKMessage::Has(const std::string& field) const {
    auto it = tree_.find(field);
    return it != tree_.end() && !it->is_null();
}

bool LMKMessage::Bool(const std::string& field, bool fallback) const {
    const json::Tree* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Wrong(field, "a flag");
        return fallback;
    }
    return value->get<bool>();
}

long long LMKMessage::Int(const std::string& field, long long fallback) const {
    const json::Tree* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    // Accepts signed and unsigned integers; 3.0 parses as a float, so it gives the fallback here,
    // though Number reads both 3 and 3.0.
    if (!value->is_number_integer()) {
        Wrong(field, "a whole number");
        return fallback;
    }
    return value->get<long long>();
}

double LMKMessage::Number(const std::string& field, double fallback) const {
    const json::Tree* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        Wrong(field, "a number");
        return fallback;
    }
    return value->get<double>();
}

std::string LMKMessage::String(const std::string& field, const std::string& fallback) const {
    const json::Tree* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_string()) {
        Wrong(field, "a text");
        return fallback;
    }
    return value->get<std::string>();
}

std::optional<LMKMessage> LMKMessage::Object(const std::string& field) const {
    const json::Tree* value = Field(field);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_object()) {
        Wrong(field, "an object");
        return std::nullopt;
    }
    // The nested message copies its subtree, so it can outlive this one.
    return LMKMessage(*value, where_ + "." + field);
}

std::optional<std::vector<std::string>> LMKMessage::Strings(const std::string& field) const {
    const json::Tree* value = Field(field);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_array()) {
        Wrong(field, "a list");
        return std::nullopt;
    }
    std::vector<std::string> items;
    for (const auto& item : *value) {
        if (item.is_string()) {
            items.push_back(item.get<std::string>());
        } else {
            // A wrong item is left out without a placeholder, so later items move up: ["a",1,"b"]
            // gives {"a","b"}, and a list with no texts gives an empty vector, not std::nullopt.
            Wrong(field + "[]", "a text");
        }
    }
    return items;
}

} // namespace platform
