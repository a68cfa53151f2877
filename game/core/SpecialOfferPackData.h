#pragma once
// SpecialOfferPackData: one outfit pack of the design table "SpecialOfferPack" (one pack per row
// after the header): the sale window, discount, analytics name, trigger kind, gem price and the
// wardrobe score of each of its clothes. The clothes of a pack are the catalogue items carrying
// its tag. The design-data registry (GameAssetsControl) owns the records and shares them by
// pointer; a record never changes after it was read.

#include "game/core/CsvParser2.h"

#include <memory>
#include <string>

namespace game {

struct SpecialOfferPackData {
    std::string specialOfferTag;
    // Hours of the sale window.
    float timer = 0.0f;
    // Percent off ("30%" reads 30).
    float discount = 0.0f;
    std::string ddnaName;
    // 1: buying one of the clothes opens a timed window; any other value: none.
    int triggerCategory = 0;
    // Price in gems.
    int price = 0;
    int closetScore = 0;

    SpecialOfferPackData() = default;
    // The pack of one table row; a row with an empty cell 0 gives a record with the defaults.
    // Numbers that do not read stay 0.
    explicit SpecialOfferPackData(const GLDRow& row);
};

using SpecialOfferPackDataPtr = std::shared_ptr<const SpecialOfferPackData>;

} // namespace game
