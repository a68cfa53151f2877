#pragma once
// IContestAdapter: the game's reading of contest lists and of the last finished contest, and the
// played marks kept on the device.

#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/module/ICompleteContestData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace online {

class IContestAdapter {
public:
    virtual ~IContestAdapter() = default;
    // The contests of the open- or finished-contests function's data; none when it holds no list.
    virtual std::optional<std::vector<FashionContestItemData>> ParseContestList(const std::string& dataJson) = 0;
    // Null when unreadable.
    virtual std::shared_ptr<ICompleteContestData> ParseLastContestData(const std::string& dataJson) = 0;
    // A copy of the marks known on the device (contest id -> entered).
    virtual std::map<std::string, bool> GetContestPlayedStatus() = 0;
    // Merges newly learnt marks into the device's store.
    virtual void AddContestPlayedStatus(const std::map<std::string, bool>& dictionary) = 0;
};

} // namespace online
