#pragma once
// IJsonParser: turns records into JSON text and back, for texts that devices exchange (the kick
// info). Implementations supply the text side (ParseTree, WriteTree); the typed side goes through
// the JSON mapper, so a record is written and read by the fields it declares with HF_JSON_FIELDS.

#include "runtime/json/JsonMapper.h"

#include <string>
#include <string_view>

namespace online {

class IJsonParser {
public:
    virtual ~IJsonParser() = default;

    // A read that fails (no JSON, a member of another kind) answers the error, never throws.
    template <class T> json::JsonResult<T> FromJson(std::string_view text) const {
        auto tree = ParseTree(text);
        if (!tree.ok()) {
            return tree.error();
        }
        return json::FromTree<T>(tree.value());
    }
    template <class T> std::string ToJson(const T& value) const { return WriteTree(json::ToTree(value)); }

protected:
    virtual json::JsonResult<json::Tree> ParseTree(std::string_view text) const = 0;
    virtual std::string WriteTree(const json::Tree& tree) const = 0;
};

} // namespace online
