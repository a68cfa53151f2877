#pragma once
// ExtremeNumbers: a mode of the local servers in which every number of an answer is at one extreme,
// so a run against them shows which of the game's readers of server answers fail on such values.
// Numbers are JSON numbers, 64-bit numbers sent as decimal text, and the numbers inside a text that
// holds JSON (a stored object's value, an RPC's payload). Integers go to the 64-bit ends; fractions
// to the largest double, its negative, or (NaN cannot travel in JSON) the largest double again.
// Stateless; the servers hold the mode.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace gameserver::local {

enum class ExtremeNumbers { Off, Huge, HugeNegative };

// "off", "huge" or "negative"; nullopt for any other text.
std::optional<ExtremeNumbers> ParseExtremeNumbers(const std::string& text);

// The answer with every number set to the mode's extreme (unchanged when Off).
nlohmann::json WithExtremeNumbers(nlohmann::json answer, ExtremeNumbers mode);

} // namespace gameserver::local
