#pragma once
// MirraMiniStoreOpenType: why the mini store opens: on its own (a lock screen's timer) or from a
// tap on a locked item.

namespace game {

enum class MirraMiniStoreOpenType { AutoOpenMiniStore = 0, ItemClickMiniStore = 1 };

} // namespace game
