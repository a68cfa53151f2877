#pragma once
// LevelBandCell: the first level of a band cell ("5" or "5+", GameAssetsControl::ParseToMinInt2) for
// a reader that has a default for a cell that does not read. Free function on plain values.

#include <optional>
#include <string>

namespace game {

// The band's first level, or nullopt for a text the parser refuses (a number past the int's range,
// "Infinity"), logged with the reader's name and that the row is left out.
std::optional<int> TryParseLevelBand(const std::string& text, const std::string& reader);

} // namespace game
