/*
 * Reads one row of the pack table cell by cell into a record whose fields keep their defaults
 * where a cell is missing.
 */
#include "game/core/SpecialOfferPackData.h"

#include "runtime/base/Number.h"

#include <algorithm>

namespace game {

SpecialOfferPackData::SpecialOfferPackData(const GLDRow& row) {
    auto cell = [&row](std::size_t index) { return index < row.size() ? row[index] : std::string(); };
    specialOfferTag = cell(0);
    if (specialOfferTag.empty()) {
        return;
    }
    base::TryParseFloat(cell(1), timer);
    // The percent sign becomes a space before parsing, so that only the number is left to read.
    std::string discountText = cell(2);
    std::replace(discountText.begin(), discountText.end(), '%', ' ');
    base::TryParseFloat(discountText, discount);
    ddnaName = cell(3);
    base::TryParseInt(cell(4), triggerCategory);
    base::TryParseInt(cell(5), price);
    if (row.size() > 6) {
        base::TryParseInt(cell(6), closetScore);
    }
}

} // namespace game
