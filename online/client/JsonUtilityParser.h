#pragma once
// JsonUtilityParser: the default IJsonParser: compact JSON of a record's declared fields in their
// order, read back leniently (missing members keep their defaults). A stateless value.

#include "online/client/IJsonParser.h"

namespace online {

class JsonUtilityParser : public IJsonParser {
protected:
    json::JsonResult<json::Tree> ParseTree(std::string_view text) const override {
        return json::ParseTree(text);
    }
    std::string WriteTree(const json::Tree& tree) const override { return json::Dump(tree); }
};

} // namespace online
