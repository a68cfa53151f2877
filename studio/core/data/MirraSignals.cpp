/*
 * Keeps the six signals together in one struct that World hands out, so senders and listeners that
 * ask for a signal by its accessor reach the same object. Each accessor returns a reference into
 * that struct.
 */
#include "studio/core/data/MirraSignals.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace studio {

namespace {
// Being local to this file, the struct can be reached from elsewhere only through the accessors.
struct Signals {
    inject::Signal<bool> sceneLockMask;
    inject::Signal<> refreshButtonRv;
    inject::Signal<> updatePrice;
    inject::Signal<> storePopupClose;
    inject::Signal<int> sceneLockAutoToMiniStore;
    inject::Signal<> updateCurrency;
};
Signals& All() {
    return detail::World<Signals>();
}
} // namespace

inject::Signal<bool>& MirraSignals::sceneLockMaskSignal() {
    return All().sceneLockMask;
}
inject::Signal<>& MirraSignals::refreshButtonRvSignal() {
    return All().refreshButtonRv;
}
inject::Signal<>& MirraSignals::updatePriceSignal() {
    return All().updatePrice;
}
inject::Signal<>& MirraSignals::StorePopupCloseSignal() {
    return All().storePopupClose;
}
inject::Signal<int>& MirraSignals::sceneLockAutoToMiniStore() {
    return All().sceneLockAutoToMiniStore;
}
inject::Signal<>& MirraSignals::updateCurrencySignal() {
    return All().updateCurrency;
}

} // namespace studio
