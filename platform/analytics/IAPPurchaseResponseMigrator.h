#pragma once
// IAPPurchaseResponseMigrator: "iapPurchaseResponse" records no event of its own; it keeps the
// store's transaction id of the product bought, so that the store-purchase transaction that
// follows carries it. Owned by the before-geo preprocessor.

#include "platform/analytics/EventPropertiesRecorder.h"
#include "platform/analytics/IDDNAToFirebaseEventMigrator.h"

namespace platform {

class IAPPurchaseResponseMigrator : public EventPropertiesRecorder, public IDDNAToFirebaseEventMigrator {
public:
    std::string TargetEventName() const override { return "iapPurchaseResponse"; }
    void MigrateEvent(const std::map<std::string, std::any>& parameters) override;
};

} // namespace platform
