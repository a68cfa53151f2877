#pragma once
// How the popups below a newly shown popup are hidden.

namespace game {

enum class PrePopHideType { HideAll = 1, HideGrayBg = 2, NotHide = 3 };

} // namespace game
