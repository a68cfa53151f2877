#pragma once
// What views ask of app requests: send one kind to some friends (skipping those that already have
// an open request of that kind from the player) or to all friends, and the senders of received
// requests. Bound as a cross-context singleton.

#include "framework/data/IGameDB.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/RelationshipStateModel.h"
#include "framework/net/RequestStateModel.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

class RequestsManager {
    HF_INJECTABLE(RequestsManager);

public:
    HF_INJECT(std::shared_ptr<RequestStateModel>, requestStateModel);
    HF_INJECT(std::shared_ptr<IGameDB>, _gameDB);
    HF_INJECT(std::shared_ptr<PlayerInfoService>, playerInfoService);
    HF_INJECT(std::shared_ptr<RelationshipStateModel>, relationshipStateModel);

    // Creates requests for the friends without an open request of this kind from the player (read
    // from the stored rows); the number created.
    int SendRequest(const std::vector<std::string>& friendIds, requests::RequestType type);
    int SendAllFriendsRequest(requests::RequestType type);
    // True when the player has a request of this kind to that friend that is Sent or Received.
    bool HasOpenRequest(const std::string& friendId, requests::RequestType type) const;
    bool UpdateRequestStatus(const std::string& id, requests::RequestStatus status);
    bool CheckStatus(const std::string& id, requests::RequestStatus status) const;
    bool IsPlayerID(const std::string& id) const;
    // Senders of received requests for help / gifts, in table order (duplicates kept).
    std::vector<std::string> RequestsReceivedMessages() const;
    std::vector<std::string> RequestClaimMessages() const;

private:
    std::string PlayerId() const;
    std::vector<std::string> Senders(requests::RequestType type) const;
};

} // namespace fw
