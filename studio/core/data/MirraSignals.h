#pragma once
// MirraSignals: six process-wide signals of the store and the currency displays. The store sends
// updatePriceSignal after purchases and restores and refreshButtonRvSignal after a restore; the
// game record sends updateCurrencySignal when a currency changes; currency displays and store items
// listen. Made on first use and kept for the running engine's world. Main thread only.

#include "runtime/inject/Signal.h"

namespace studio {

class MirraSignals {
public:
    static inject::Signal<bool>& sceneLockMaskSignal();
    static inject::Signal<>& refreshButtonRvSignal();
    static inject::Signal<>& updatePriceSignal();
    static inject::Signal<>& StorePopupCloseSignal();
    static inject::Signal<int>& sceneLockAutoToMiniStore();
    static inject::Signal<>& updateCurrencySignal();
};

} // namespace studio
