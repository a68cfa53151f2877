#pragma once
// The storage tests' fixture: the client against the local game server, with players signed in by
// device and made the preferred session, and short ways to build storage objects and ids.

#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "online/client/tests/AuthServerSupport.h"

#include <memory>
#include <string>

namespace storagetest {

inline std::shared_ptr<online::NakamaStorageData> Object(const std::string& collection,
                                                         const std::string& key, const std::string& value,
                                                         int permissionRead = 1) {
    auto data = std::make_shared<online::NakamaStorageData>(collection, key, value);
    data->permissionRead = permissionRead;
    return data;
}

inline std::shared_ptr<online::NakamaStorageId> IdOf(const std::string& collection, const std::string& key,
                                                     const std::string& userId = {}) {
    return std::make_shared<online::NakamaStorageId>(collection, key, userId);
}

// A storage value the server takes (a JSON object) carrying a short tag: {"v":"tag"}.
inline std::string Tagged(const std::string& tag) {
    return "{\"v\":\"" + tag + "\"}";
}
inline std::shared_ptr<online::NakamaStorageData>
TaggedObject(const std::string& collection, const std::string& key, const std::string& tag) {
    return std::make_shared<online::NakamaStorageData>(collection, key, Tagged(tag));
}

// The values of a read or list answer, in order, joined with ","; tagged values by their tags.
template <class Info> std::string ValuesOf(const Info& info) {
    std::string text;
    if (!info || !info->Datas()) {
        return "<unset>";
    }
    const std::string open = "{\"v\":\"";
    for (const auto& data : *info->Datas()) {
        std::string value = data->Value();
        if (value.rfind(open, 0) == 0 && value.size() >= open.size() + 2 &&
            value.substr(value.size() - 2) == "\"}") {
            value = value.substr(open.size(), value.size() - open.size() - 2);
        }
        text += (text.empty() ? "" : ",") + value;
    }
    return text;
}

class StorageServerFixture : public baastest::LocalServerFixture {
protected:
    // A new account for the device, made the preferred session.
    std::shared_ptr<online::IServerAuthInfo> SignIn(const std::string& deviceId) {
        auto info =
            Await(online::BaaSManager::Instance()->AuthenticateAsync(baastest::AnonymousSignInfo(deviceId)));
        EXPECT_EQ(info->Status(), online::ResultStatus::Completed) << info->Message();
        online::BaaSManager::Instance()->set_PreferredAuthInfo(info);
        return info;
    }
};

} // namespace storagetest
