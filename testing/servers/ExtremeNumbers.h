#pragma once
// ExtremeNumbers: a mode of the local servers in which every number of an answer is at one extreme,
// so a run against them shows which of the game's readers of server answers fail on such values.
// Numbers are JSON numbers, 64-bit numbers sent as decimal text, and the numbers inside a text that
// holds JSON (a stored object's value, an RPC's payload) or, where a server sends its data so, base64
// of JSON (the framework's sync rows). Integers go to the 64-bit ends; fractions to the largest
// double, its negative, or (NaN cannot travel in JSON) the largest double again. Stateless; the
// servers hold the mode.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace hftest {

enum class ExtremeNumbers { Off, Huge, HugeNegative };

// "off", "huge" or "negative"; nullopt for any other text.
std::optional<ExtremeNumbers> ParseExtremeNumbers(const std::string& text);

// Whether a text that is base64 of a JSON object or array is decoded, rewritten and encoded again
// (a text that does not decode to one stays as it is).
enum class Base64Json { Kept, Rewritten };

// The answer with every number set to the mode's extreme (unchanged when Off).
nlohmann::json WithExtremeNumbers(nlohmann::json answer, ExtremeNumbers mode,
                                  Base64Json base64 = Base64Json::Kept);

} // namespace hftest
