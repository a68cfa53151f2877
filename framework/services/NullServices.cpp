#include "framework/services/NullServices.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

void NullBillingService::InitBilling() {
    engine::Debug::Log("Init Billing");
}

} // namespace fw
