#pragma once
// IProfileAdapter: which storage objects make up a player's public profile and how their values
// are read.

#include "online/client/IServerStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "online/contest/module/IProfileData.h"

#include <memory>
#include <string>
#include <vector>

namespace online {

class IProfileAdapter {
public:
    virtual ~IProfileAdapter() = default;
    // The profile objects to read for a player.
    virtual std::vector<NakamaStorageId> GetProfileStorageIds(const std::string& userID) = 0;
    virtual NakamaStorageId GetMainStorageId(const std::string& userID) = 0;
    virtual NakamaStorageId GetWorkStorageId(const std::string& userID) = 0;
    virtual NakamaStorageId GetAwesomeStorageId(const std::string& userID) = 0;
    virtual NakamaStorageId GetWardrobeStorageId(const std::string& userID) = 0;
    // The parsers may throw on a value they cannot read; the profile unit turns that into null.
    virtual std::shared_ptr<IPlayerProfileData> ParseProfileData(const ServerStorageDatas& datas) = 0;
    virtual std::shared_ptr<IProfileMainData> ParseMainData(const std::string& value) = 0;
    virtual std::shared_ptr<IProfileWorkData> ParseWorkData(const std::string& value) = 0;
    virtual std::shared_ptr<IProfileAwesomeData> ParseAwesomeData(const std::string& value) = 0;
};

} // namespace online
