#include "framework/data/IAPConfigModel.h"

#include "framework/core/extensions/CollectionExtensions.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

std::string StoreTypeName(StoreType type) {
    switch (type) {
    case StoreType::All:
        return "All";
    case StoreType::Amazon:
        return "Amazon";
    case StoreType::Google:
        return "Google";
    case StoreType::iOS:
        return "iOS";
    }
    return std::to_string(static_cast<int>(type));
}

namespace {
const char* Flag(bool value) {
    return value ? "True" : "False";
}
} // namespace

std::string IAPConfigData::ToLogString() const {
    return "IAPConfigData: Id:" + id + ", Name:" + name + ", Description:" + description +
           ", IapData:" + ICollectionExtensions::ArrayString(iapData) + ", Consumable:" + Flag(consumable) +
           ", NoAdsIAP:" + Flag(noAdsIap);
}

IAPConfigData IAPConfigData::Clone() const {
    IAPConfigData copy;
    copy.id = id;
    copy.name = name;
    copy.description = description;
    for (const auto& entry : iapData) {
        copy.iapData.push_back(entry.Clone());
    }
    copy.consumable = consumable;
    copy.noAdsIap = noAdsIap;
    copy.isSubscription = isSubscription;
    return copy;
}

const IAPConfigData* IAPConfigModel::GetOriginalIAP(const std::string& id) const {
    for (const auto& row : _configs) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<IAPConfigData> IAPConfigModel::GetIAP(const std::string& id) const {
    const auto* row = GetOriginalIAP(id);
    return row ? std::optional<IAPConfigData>(row->Clone()) : std::nullopt;
}

std::string IAPConfigModel::GetName(const std::string& id) const {
    const auto* row = GetOriginalIAP(id);
    return row ? row->name : "";
}

std::string IAPConfigModel::GetDescription(const std::string& id) const {
    const auto* row = GetOriginalIAP(id);
    return row ? row->description : "";
}

bool IAPConfigModel::IsSubscription(const std::string& id) const {
    const auto* row = GetOriginalIAP(id);
    return row && row->isSubscription;
}

bool IAPConfigModel::GetConsumable(const std::string& id) const {
    const auto* row = GetOriginalIAP(id);
    return row && row->consumable;
}

bool IAPConfigModel::GetNoAdsIAP(const std::string& id) const {
    const auto* row = GetOriginalIAP(id);
    return row && row->noAdsIap;
}

std::optional<IAPData> IAPConfigModel::GetStoreSpecificIapId(const IAPConfigData& iapConfigData) {
    for (const auto& entry : iapConfigData.iapData) {
        if (entry.store == StoreInfo::CurrentStoreType()) {
            return entry;
        }
    }
    for (const auto& entry : iapConfigData.iapData) {
        if (entry.store == StoreType::All) {
            return entry;
        }
    }
    return std::nullopt;
}

std::string IAPConfigModel::GetIAPId(const IAPConfigData& iapConfigData) {
    if (auto entry = GetStoreSpecificIapId(iapConfigData)) {
        return entry->iapId;
    }
    engine::Debug::LogError("IAPConfigModel - Cannot find current store iap data for iap id: " +
                            iapConfigData.id);
    return "";
}

std::string IAPConfigModel::GetIAPId(const std::string& id) const {
    const auto* row = GetOriginalIAP(id);
    if (!row) {
        engine::Debug::LogError("IAPConfigModel - Cannot find IAP with id: " + id);
        return "";
    }
    return GetIAPId(*row);
}

const IAPConfigData* IAPConfigModel::GetIAPByPurchaseId(const std::string& purchasedId) const {
    for (const auto& row : _configs) {
        auto entry = GetStoreSpecificIapId(row);
        if (entry && entry->iapId == purchasedId) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace fw
