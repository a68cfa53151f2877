#pragma once
// Shared helpers of the competition core tests: design-table rows from text and a field of riders.

#include "game/competition/OpponentData.h"
#include "game/core/CsvParser2.h"

#include <string>
#include <vector>

namespace comptest {

inline game::GLDRows Rows(const std::string& text) {
    return game::CsvParser2::Parse(text);
}

// Riders "r1".."rN" with the given trophy counts.
inline std::vector<game::OpponentData> Riders(const std::vector<int>& trophies) {
    std::vector<game::OpponentData> riders;
    for (std::size_t i = 0; i < trophies.size(); ++i) {
        riders.push_back({"r" + std::to_string(i + 1), trophies[i]});
    }
    return riders;
}

inline std::vector<game::OpponentData*> Pointers(std::vector<game::OpponentData>& riders) {
    std::vector<game::OpponentData*> out;
    for (auto& r : riders) {
        out.push_back(&r);
    }
    return out;
}

} // namespace comptest
