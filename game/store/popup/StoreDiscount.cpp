/*
 * Computes the discounted gem count in double and clamps it before the cast, since converting an
 * out-of-range double to int is undefined.
 */
#include "game/store/popup/StoreDiscount.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

int DiscountedGems(int gems, double discount) {
    constexpr double kDecimals = 1e6;
    constexpr double kTolerance = 1e-6; // of a gem
    // Negated so that a NaN discount also becomes 0.
    if (!(discount > 0.0)) {
        discount = 0.0;
    }
    discount = std::round(discount * kDecimals) / kDecimals;
    const double shown = std::ceil((1.0 + discount) * static_cast<double>(gems) - kTolerance);
    if (!(shown >= 0.0)) {
        return 0;
    }
    return shown >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                         : static_cast<int>(shown);
}

} // namespace game
