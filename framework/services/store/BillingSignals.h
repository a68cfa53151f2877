#pragma once
// The signals of in-app billing, one shared instance each (bound by the main context): a purchase's
// outcome as the billing service reports it (PurchasedIAPSignal) and once it has been granted or
// refused (IAPPurchaseDoneSignal), the store manager's request to buy an IAP entry, the restore
// request and its outcome, and billing becoming ready.

#include "framework/data/IAPConfigData.h"
#include "framework/services/store/BillingRecords.h"
#include "runtime/inject/Signal.h"

namespace fw {

class PurchasedIAPSignal : public inject::Signal<fw::PurchaseIAPResult> {};
class IAPPurchaseDoneSignal : public inject::Signal<fw::PurchaseIAPResult> {};
// Carries whether the restore succeeded.
class PurchasesRestoredSignal : public inject::Signal<bool> {};
class RequestRestoreSignal : public inject::Signal<> {};
class BillerInitDoneSignal : public inject::Signal<fw::BillerErrors> {};
class RequestPurchaseInAppItemSignal : public inject::Signal<IAPConfigData> {};

} // namespace fw
