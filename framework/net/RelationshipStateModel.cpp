/*
 * Answers questions about the player's friends and their level scores from the rows a sync
 * brought, writes those rows as log text, and warms the picture cache. The questions about a
 * single friend go through one linear search, Find, and fall back to empty text or 0 for an id not
 * held. ValidateAfterSync dispatches the update signal after a sync, and
 * HandleRelationshipsUpdateCommand::Execute asks the image service for the friends' pictures. The
 * public lookups give out copies, so a caller cannot change a held row through them.
 */
#include "framework/net/RelationshipStateModel.h"

#include "framework/net/HandleRelationshipsUpdateCommand.h"
#include "framework/net/RelationshipScoreStateModel.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"

#include <algorithm>

namespace fw {

namespace {

// A friend's ids on the social networks are as secret as the friend's own: only their ends.
std::string NetworksText(const std::vector<SocialNetworkData>& networks) {
    std::string text = "[";
    for (std::size_t i = 0; i < networks.size(); ++i) {
        // The network is written as its enum number, and the separator goes before every entry but
        // the first, so no networks give "[]".
        text += (i ? ", " : "") + std::to_string(static_cast<int>(networks[i].type)) + ":" +
                engine::SystemInfo::MaskSecret(networks[i].id);
    }
    return text + "]";
}

} // namespace

std::string RelationshipStateData::ToLogString() const {
    // Placeholders are matched to arguments by position: a new field needs its text, its number
    // and its argument in the same place.
    return base::Format(
        "[RelationshipStateData: id={0}, socialNetworks={1}, name={2}, progress={3}, image={4}, "
        "requestCount={5}, timeFromLastRequest={6}]",
        engine::SystemInfo::MaskSecret(id), NetworksText(socialNetworks), name, progress.ToLogString(), image.ToString(), requestCount,
        timeFromLastRequest);
}

std::string ScoreData::ToString() const {
    // Gives the player id in full. RelationshipScoreStateData::ToLogString therefore formats its
    // entries itself, with the id masked, instead of calling this.
    return base::Format("[ScoreData: playerId={0}, score={1}]", playerId, score);
}

std::string RelationshipScoreStateData::ToLogString() const {
    std::string list = "[";
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // A friend's id is shown by its ends only, as in the friends' own lines.
        list += (i ? ", " : "") + base::Format("[ScoreData: playerId={0}, score={1}]",
                                               engine::SystemInfo::MaskSecret(scores[i].playerId), scores[i].score);
    }
    return base::Format("[RelationshipScoreStateData: id={0}, scores={1}]", id, list + "]");
}

// Returns a pointer into the model's own list, or null for an id not held. Use it at once and
// don't keep it: a change of the list can leave it dangling.
const RelationshipStateData* RelationshipStateModel::Find(const std::string& id) const {
    for (const RelationshipStateData& item : _sharedStateItems) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

std::string RelationshipStateModel::GetFriendName(const std::string& id) const {
    const RelationshipStateData* found = Find(id);
    return found ? found->name : std::string();
}

int RelationshipStateModel::GetFriendMaxLevel(const std::string& id) const {
    const RelationshipStateData* found = Find(id);
    return found ? found->progress.maxLevel : 0;
}

int RelationshipStateModel::GetFriendTopScore(const std::string& id) const {
    const RelationshipStateData* found = Find(id);
    return found ? found->progress.topScore : 0;
}

std::string RelationshipStateModel::GetFriendImage(const std::string& id) const {
    const RelationshipStateData* found = Find(id);
    return found ? found->image.value : std::string();
}

std::string RelationshipStateModel::GetFriendFBNetworkId(const std::string& id) const {
    const RelationshipStateData* found = Find(id);
    // The empty check has to come before front(), which is undefined on an empty vector.
    const std::string networkId =
        found && !found->socialNetworks.empty() ? found->socialNetworks.front().id : "";
    engine::Debug::Log("Friend State " + networkId);
    return networkId;
}

// Splits the friends at the player's own top score and picks the nearest one above, or failing
// that the best one below. With friends at 900, 600 and 300, a player at 500 gets the 600 friend,
// a player at 600 gets the same one because an equal score counts as reaching, and a player at
// 1000 gets the 900 friend.
std::optional<RelationshipStateData> RelationshipStateModel::GetNextFriendByScore() const {
    if (_sharedStateItems.empty()) {
        engine::Debug::Log("RelationshipStateModel.GetNextFriendByScore - Could not find any friends");
        return std::nullopt;
    }
    const int own = progressStateModel ? progressStateModel->GetTopScore() : 0;
    // Pointers keep the sorting cheap; only the chosen friend is cloned.
    std::vector<const RelationshipStateData*> reaching;
    std::vector<const RelationshipStateData*> below;
    for (const RelationshipStateData& item : _sharedStateItems) {
        (item.progress.topScore >= own ? reaching : below).push_back(&item);
    }
    const auto highFirst = [](const RelationshipStateData* a, const RelationshipStateData* b) {
        return a->progress.topScore > b->progress.topScore;
    };
    if (!reaching.empty()) {
        std::stable_sort(reaching.begin(), reaching.end(), highFirst);
        // Sorted high to low, the last entry is the lowest score that still reaches. Among equal
        // scores the stable sort makes it the one stored last, while front() below gives the one
        // stored first.
        return reaching.back()->Clone();
    }
    std::stable_sort(below.begin(), below.end(), highFirst);
    return below.front()->Clone();
}

// Runs the base class's step before the signal, so listeners that read the model come after it.
// The signal goes out on every call, whether or not a friend changed, and the base result is not
// passed on.
bool RelationshipStateModel::ValidateAfterSync() {
    SharedStateModel::ValidateAfterSync();
    engine::Debug::Log("Received new relationship data");
    if (relationshipsUpdateSignal) {
        relationshipsUpdateSignal->Dispatch();
    }
    return true;
}

std::optional<std::vector<ScoreData>>
RelationshipScoreStateModel::GetScores(const std::string& levelConfigId) const {
    for (const RelationshipScoreStateData& item : _sharedStateItems) {
        if (item.id == levelConfigId) {
            return item.Clone().scores;
        }
    }
    return std::nullopt;
}

void HandleRelationshipsUpdateCommand::Execute() {
    engine::Debug::Log("HandleRelationshipsUpdageCommand.Execute - Updating all images");
    if (!relationshipStateModel || !remoteImageService) {
        return;
    }
    for (const RelationshipStateData& item : relationshipStateModel->GetAllSharedState()) {
        const std::string url = relationshipStateModel->GetFriendImage(item.id);
        if (url.empty()) {
            continue;
        }
        engine::Debug::Log("HandleRelationshipsUpdateCommand - Adding image to cache...");
        // The returned request is dropped on purpose: the service's completion handler fills the
        // cache without it.
        remoteImageService->getCachedWWW(url);
    }
}

} // namespace fw
