#pragma once
// A quicker reader for the JSON files read at boot. It builds the very tree nlohmann's own parser
// builds, at a fraction of the cost, and leaves every error (and a few rare shapes) to nlohmann.
//
//     nlohmann::ordered_json tree;
//     if (!json::FastParse(text, tree)) {
//         tree = nlohmann::ordered_json::parse(text, nullptr, false); // discarded when not JSON
//     }
//
// Left to nlohmann (FastParse returns false): nesting deeper than 256 levels, numbers a double cannot
// hold (nlohmann refuses 1e400 and reads 1e-400 as 0), and a NUL byte after the value (nlohmann stops
// reading there).

#include <nlohmann/json.hpp>

#include <string_view>

namespace json {

// Parses `text` into `out` as nlohmann's parse(text) would (same values, same number kinds, same
// object key order and duplicate-key result); false, with `out` untouched, when it does not take the
// text (not valid JSON, or a shape it leaves to nlohmann, e.g. nesting deeper than its limit). Callers
// then call nlohmann's own parse, which gives the error (or the result) as before. Never throws.
bool FastParse(std::string_view text, nlohmann::json& out);
bool FastParse(std::string_view text, nlohmann::ordered_json& out);

} // namespace json
