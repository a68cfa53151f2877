#pragma once

#include "runtime/json/JsonMapper.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace fw {

// A server's answer as a JSON document, read through the depth-limited reader first: an answer that
// is no JSON, or nests deeper than the reader allows, comes back discarded (is_discarded()), so that
// nothing later recurses through a hostile document.
inline nlohmann::json ReadServerAnswer(std::string_view answer) { return json::ParseDocument(answer); }

// The same read for the code that keeps the answer's key order (the sync's ordered documents): the
// depth-limited reader's own tree, or a discarded one.
inline json::Tree ReadServerTree(std::string_view answer) {
    json::JsonResult<json::Tree> tree = json::ParseTree(answer);
    if (!tree.ok()) {
        return json::Tree(json::Tree::value_t::discarded);
    }
    return std::move(tree).value();
}

} // namespace fw
