#pragma once
// ModuleId: the id of a studio module and the name of its bindings. The studio accepts "any object"
// as an id and compares ids by their text form, so an id is kept as that text: the number 3 and the
// string "3" are the same id, and an empty text is no id at all (none). A plain value.

#include <string>
#include <string_view>

namespace studio {

class ModuleId {
public:
    ModuleId() = default;
    ModuleId(std::string text) : text_(std::move(text)) {}
    ModuleId(std::string_view text) : text_(text) {}
    ModuleId(const char* text) : text_(text ? text : "") {}
    ModuleId(int number) : text_(std::to_string(number)) {}
    ModuleId(long number) : text_(std::to_string(number)) {}
    ModuleId(std::nullptr_t) {}

    // True for no id (none, or an empty text).
    bool IsNone() const { return text_.empty(); }
    // The module key and binding name: empty for none.
    const std::string& Key() const { return text_; }
    // For log lines: "" for none.
    const std::string& ToString() const { return text_; }

    bool operator==(const ModuleId& other) const = default;

private:
    std::string text_;
};

} // namespace studio
