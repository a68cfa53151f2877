#pragma once
// The in-app purchases by id and by store product id. Lookups of an unknown id answer "", false or
// none; the product-id lookups log what is missing. Bound as a cross-context singleton.

#include "framework/data/ConfigModel.h"
#include "framework/data/IAPConfigData.h"

#include <optional>
#include <string>

namespace fw {

class IAPConfigModel : public ConfigModel<IAPConfigData> {
public:
    // The held record (callers must not keep it across a reload); null when none.
    const IAPConfigData* GetOriginalIAP(const std::string& id) const;
    std::optional<IAPConfigData> GetIAP(const std::string& id) const;
    std::string GetName(const std::string& id) const;
    std::string GetDescription(const std::string& id) const;
    bool IsSubscription(const std::string& id) const;
    bool GetConsumable(const std::string& id) const;
    bool GetNoAdsIAP(const std::string& id) const;

    // The entry for the current store, else the entry for every store; none when neither exists.
    static std::optional<IAPData> GetStoreSpecificIapId(const IAPConfigData& iapConfigData);
    // That entry's product id; "" (logged) when there is none.
    static std::string GetIAPId(const IAPConfigData& iapConfigData);
    std::string GetIAPId(const std::string& id) const;
    // The held record whose current-store product id is the purchased one; null when none.
    const IAPConfigData* GetIAPByPurchaseId(const std::string& purchasedId) const;
};

} // namespace fw
