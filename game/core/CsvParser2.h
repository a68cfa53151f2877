#pragma once
// CsvParser2: the reader of the design-data tables. Turns a text into ragged rows of text cells by
// a five-state machine (line start, value start, value, quoted value, quote); quoted cells may hold
// commas, doubled quotes and line ends (every line end inside quotes becomes "\r\n"). Nothing is
// trimmed and no row is dropped: an empty line gives a row without cells. Class-level only.

#include <string>
#include <string_view>
#include <vector>

namespace game {

using GLDRow = std::vector<std::string>;
using GLDRows = std::vector<GLDRow>;

class CsvParser2 {
public:
    // The rows of the text, in order.
    static GLDRows Parse(std::string_view text);
};

} // namespace game
