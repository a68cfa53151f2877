#pragma once
// LMKMessage: one JSON object that crossed the bridge from outside (a native SDK message, an SDK
// text, a settings asset), read defensively. Parse refuses texts over LMKJson's size cap and texts
// that are not one JSON object; each accessor answers its fallback, with a log line naming the
// message and the field, when the field is missing or of another type. A value type; the receivers
// and the core make one per message.

#include "runtime/json/JsonMapper.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class LMKMessage {
public:
    // The parsed object; std::nullopt (logged with where) for an oversized, broken or non-object text.
    static std::optional<LMKMessage> Parse(const std::string& text, const std::string& where);

    bool Has(const std::string& field) const;
    bool Bool(const std::string& field, bool fallback) const;
    long long Int(const std::string& field, long long fallback) const;
    double Number(const std::string& field, double fallback) const;
    std::string String(const std::string& field, const std::string& fallback = {}) const;
    // The member when it is an object (a nested record); std::nullopt, logged, otherwise.
    std::optional<LMKMessage> Object(const std::string& field) const;
    // The member when it is an array of texts (other items are skipped, logged).
    std::optional<std::vector<std::string>> Strings(const std::string& field) const;
    const json::Tree& Tree() const { return tree_; }

private:
    LMKMessage(json::Tree tree, std::string where) : tree_(std::move(tree)), where_(std::move(where)) {}
    const json::Tree* Field(const std::string& field) const;
    void Wrong(const std::string& field, const char* expected) const;

    json::Tree tree_;
    std::string where_;
};

} // namespace platform
