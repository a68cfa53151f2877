#pragma once
// What the parts of LeadboardPopup (set-up and closing, the ranking animation, the prizes) share; for
// its sources only.

namespace game::leadboard_detail {

// The counter's loop, played while the scores count up and stopped by whatever ends the counting.
inline constexpr const char* kCounterSound = "Coin Counter new";

} // namespace game::leadboard_detail
