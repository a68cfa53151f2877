#pragma once
// An in-app purchase the store sells (one row of "iap_config"), with its product id per store, and
// the store kinds. StoreInfo names the store this build sells through. IAPConfigModel owns the
// loaded records.

#include "framework/data/IConfigData.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace fw {

enum class StoreType { All = 0, Amazon = 1, Google = 2, iOS = 3 };

// "All", "Amazon", "Google", "iOS", or the number for any other value.
std::string StoreTypeName(StoreType type);

struct StoreInfo {
    // The store this build sells through.
    static StoreType CurrentStoreType() { return StoreType::Google; }
};

struct IAPData {
    StoreType store = StoreType::All;
    std::string iapId;

    IAPData() = default;
    IAPData(StoreType store_, std::string iapId_) : store(store_), iapId(std::move(iapId_)) {}
    virtual ~IAPData() = default;
    IAPData(const IAPData&) = default;
    IAPData& operator=(const IAPData&) = default;

    // "[IAPData: Store=Google, iapId=pack_a]".
    virtual std::string ToString() const {
        return "[IAPData: Store=" + StoreTypeName(store) + ", iapId=" + iapId + "]";
    }
    virtual IAPData Clone() const { return *this; }

    HF_JSON_FIELDS(IAPData, store, iapId)
};

struct IAPConfigData : IConfigData {
    std::string id;
    std::string name;
    std::string description;
    std::vector<IAPData> iapData;
    bool consumable = false;
    bool noAdsIap = false;
    bool isSubscription = false;
    // Carried in the row; nothing reads them.
    std::string store;
    std::string iapId;

    std::string GetTableName() const override { return "iap_config"; }
    // The table's name in the server's model sync.
    std::string GetServerTableName() const { return "IAP"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    IAPConfigData Clone() const;

    HF_JSON_FIELDS(IAPConfigData, id, name, description, iapData, consumable, noAdsIap, isSubscription, store,
                   iapId)
};

} // namespace fw
