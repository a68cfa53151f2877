#pragma once
// The gems a festival sale gives for a gem row: ceil((1 + discount) x gems). One function for the
// store row that shows the count and the purchase that grants it, so the two never disagree.

namespace game {

// The discount is the fraction the design table writes (0.2 for 20 %), a few decimals at most; it
// is read back to 6 decimals, so a float's binary noise (0.2f is 0.2000000030) cannot lift the
// count by a gem, and ceil allows a millionth of a gem for the same reason. A negative discount
// counts as none; the count never goes below 0 nor beyond the largest int.
int DiscountedGems(int gems, double discount);

} // namespace game
