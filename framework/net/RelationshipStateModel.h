#pragma once
// The player's friends (shared-state table "relationship_state") and the questions the game asks
// about them: how many, a friend's name, level, picture and top score, the friend to beat next and
// a friend's social-network id. Announces friends that arrived with a sync through
// RelationshipsUpdateSignal. Bound as a cross-context singleton.

#include "framework/data/ProgressStateModel.h"
#include "framework/data/SharedStateModel.h"
#include "framework/net/RelationshipSignals.h"
#include "framework/net/RelationshipStateData.h"

#include <memory>
#include <optional>
#include <string>

namespace fw {

class RelationshipStateModel : public SharedStateModel<RelationshipStateData> {
    HF_INJECTABLE(RelationshipStateModel, SharedStateModelBase);

public:
    HF_INJECT(std::shared_ptr<ProgressStateModel>, progressStateModel);
    HF_INJECT(std::shared_ptr<RelationshipsUpdateSignal>, relationshipsUpdateSignal);

    int GetFriendCount() const { return static_cast<int>(_sharedStateItems.size()); }
    // The fields of the first friend with that id; empty text or 0 for an id not held.
    std::string GetFriendName(const std::string& id) const;
    int GetFriendMaxLevel(const std::string& id) const;
    int GetFriendTopScore(const std::string& id) const;
    // The picture address; empty when the friend has none (or is not held).
    std::string GetFriendImage(const std::string& id) const;
    // The id of the friend's first social identity, whatever its network; empty without one.
    std::string GetFriendFBNetworkId(const std::string& id) const;
    // The friend with the lowest top score that still reaches the player's, else the best one below
    // it; none without friends.
    std::optional<RelationshipStateData> GetNextFriendByScore() const;

    bool ValidateAfterSync() override;

private:
    const RelationshipStateData* Find(const std::string& id) const;
};

} // namespace fw
