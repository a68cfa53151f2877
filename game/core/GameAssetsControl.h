#pragma once
// GameAssetsControl: the owner of the game's design data. The one component of the process loads
// every registered design table when it starts, keeps the table objects in class-wide fields for
// the whole process (every reader goes through them) and, when downloads are enabled, brings
// tables up to date from a version list on the design-data server, keeping the copies in the
// persistent-data folder. It also holds the cell-value parsers every table uses.

#include <string>

namespace game {

class GameAssetsControl {
public:
    // --- Cell-value parsers (throw base::FormatException for a text that is not a number) ---
    // Every "%" removed, blanks trimmed, then ComParse::FloatParse.
    static float ParseToFloat(const std::string& text);
    // 2147483647 for an open band ("30+"); else the integer after the last "-" (or the whole text).
    static int ParseToMaxInt(const std::string& text);
    // The start of a band: "30+" gives 30, "5-9" gives 5; the text must hold "+" or "-".
    static int ParseToMinInt(const std::string& text);
    // 2147483647 for an open band; else the text as an integer.
    static int ParseToMaxInt2(const std::string& text);
    // "5+" and "5" both give 5.
    static int ParseToMinInt2(const std::string& text);
};

} // namespace game
