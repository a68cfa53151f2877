#pragma once
// The wallet's signals, bound as cross-context singletons: an amount about to be added or taken, the
// wallet after a change (the model's own record, valid during the dispatch only), a price the
// wallet has no entry for, and a change of the inventory's items.

#include "framework/data/CurrencyStateData.h"
#include "runtime/inject/Signal.h"

namespace fw {

class CurrencyIncreasingSignal : public inject::Signal<GameElementData> {};
class CurrencyDecreasingSignal : public inject::Signal<GameElementData> {};
class UpdateCurrencySignal : public inject::Signal<CurrencyStateData> {};
class InsufficientCurrencySignal : public inject::Signal<CurrencyStateData> {};
class UpdateItemsSignal : public inject::Signal<> {};

} // namespace fw
