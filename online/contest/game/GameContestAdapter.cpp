/*
 * Translates contest server replies into the game's contest types and passes played flags to and
 * from the bridge's contest cache. The parsers report bad data through the BaaS logger and signal
 * it by an empty result instead of throwing. The played-status pair needs the multiplayer bridge
 * and does nothing useful without it.
 */
#include "online/contest/game/GameContestAdapter.h"

#include "online/client/BaaSManager.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/MPContestCompleteData.h"
#include "runtime/json/JsonMapper.h"

namespace online {

std::optional<std::vector<FashionContestItemData>> GameContestAdapter::ParseContestList(const std::string& dataJson) {
    auto tree = json::ParseTree(dataJson);
    if (!tree.ok() || !tree.value().is_object()) {
        BaaSManager::Instance()->Logger().LogError("GameContestAdapter->ParseContestList: the data is not an object");
        return std::nullopt;
    }
    const json::Tree& root = tree.value();
    // No "list" member gives none, without a log line, so a caller can tell it from a reply that
    // holds no contests.
    if (!root.contains("list")) {
        return std::nullopt;
    }
    std::vector<FashionContestItemData> contests;
    const json::Tree& list = root["list"];
    // A "list" that is there but is not an array, such as null, counts as an empty list and not as
    // a failure.
    if (!list.is_array()) {
        return contests;
    }
    for (const json::Tree& item : list) {
        auto read = json::FromTree<FashionContestItemData>(item);
        if (!read.ok()) {
            BaaSManager::Instance()->Logger().LogError("GameContestAdapter->ParseContestList: skipped a contest: " +
                                                       read.error().ToString());
            // One broken contest does not cost the others: of three entries with an unreadable
            // second, the first and third are returned in order.
            continue;
        }
        contests.push_back(std::move(read.value()));
    }
    return contests;
}

// Reads all or nothing, unlike the list: one failed read gives null, so callers must test the
// pointer.
std::shared_ptr<ICompleteContestData> GameContestAdapter::ParseLastContestData(const std::string& dataJson) {
    auto read = json::FromJson<MPContestCompleteData>(dataJson);
    if (!read.ok()) {
        BaaSManager::Instance()->Logger().LogError("GameContestAdapter->ParseLastContestData: unreadable data: " +
                                                   read.error().ToString());
        return nullptr;
    }
    return std::make_shared<MPContestCompleteData>(std::move(read.value()));
}

std::map<std::string, bool> GameContestAdapter::GetContestPlayedStatus() {
    BaaSMPBridge* bridge = BaaSMPBridge::Instance();
    // Without a bridge the map is empty, which looks the same as having no status recorded.
    return bridge ? bridge->ContestCache().GetPlayedStatus() : std::map<std::string, bool>();
}

void GameContestAdapter::AddContestPlayedStatus(const std::map<std::string, bool>& dictionary) {
    // Without a bridge the given statuses are dropped; the caller is not told.
    if (BaaSMPBridge* bridge = BaaSMPBridge::Instance()) {
        bridge->ContestCache().AddPlayedStatus(&dictionary);
    }
}

} // namespace online
