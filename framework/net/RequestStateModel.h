#pragma once
// The app requests between the player and friends (shared-state table "request_state"): creates
// them (one per receiver, with a social-network notification), answers questions about them, moves
// them through their statuses, expires old ones and, after a sync, announces the new requests
// addressed to the player with RequestReceivedSignal. Bound as a cross-context singleton.

#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/SharedStateModel.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/RelationshipStateModel.h"
#include "framework/net/RequestReceivedSignal.h"
#include "framework/net/RequestStateData.h"
#include "framework/services/IServerTime.h"
#include "framework/services/KernelServices.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class ModelSyncService;

class RequestStateModel : public SharedStateModel<RequestStateData> {
    HF_INJECTABLE(RequestStateModel, SharedStateModelBase);

public:
    static constexpr const char* InviteTitle = "InviteTitle";
    static constexpr const char* InviteMessage = "InviteMessage";
    static constexpr const char* SendGiftTitle = "SendGiftTitle";
    static constexpr const char* SendGiftMessage = "SendGiftMessage";
    static constexpr const char* AskForHelpTitle = "AskForHelpTitle";
    static constexpr const char* AskForHelpMessage = "AskForHelpMessage";
    static constexpr const char* RequestExpirationTime = "RequestExpirationTime";

    HF_INJECT(std::shared_ptr<IServerTime>, serverTime);
    HF_INJECT(std::shared_ptr<RequestReceivedSignal>, requestReceivedSignal);
    HF_INJECT(std::shared_ptr<ISocialNetworkService>, socialNetworkService);
    HF_INJECT(std::shared_ptr<RelationshipStateModel>, relationshipStateModel);
    HF_INJECT(std::shared_ptr<GeneralParameterConfigModel>, generalParameterConfigModel);
    HF_INJECT(std::shared_ptr<PlayerInfoService>, playerInfoService);

    // Queries by request id; an id not held logs an error and gives the fallback.
    bool RequestExists(const std::string& id) const;
    std::optional<RequestStateData> GetAppRequestData(const std::string& id) const;
    std::optional<std::string> GetSender(const std::string& id) const;
    std::optional<std::string> GetReceiver(const std::string& id) const;
    std::optional<std::string> GetType(const std::string& id) const;
    // Expired for an id not held.
    requests::RequestStatus GetStatus(const std::string& id) const;
    std::optional<std::string> GetCreateDate(const std::string& id) const;
    // failed for an id not held.
    requests::RequestType GetRequestType(const std::string& id) const;
    // True when the request has that status, and for an id not held.
    bool CheckRequestStatus(const std::string& id, requests::RequestStatus status) const;

    // Requests with status Sent addressed to the player.
    int NewRequestsCount() const;
    bool HasNewRequests() const { return NewRequestsCount() > 0; }
    // One request per receiver, saved at once, then one notification to their social-network ids.
    bool CreateAppRequest(const std::vector<std::string>& receivers, requests::RequestType type);
    void SendFBNotification(requests::RequestType type, const std::vector<std::string>& recipients);
    // Sets and saves the status; false (nothing changed) for an id not held or a failed save.
    bool UpdateAppRequestStatus(const std::string& id, requests::RequestStatus status);
    bool MarkReceivedRequest(const std::string& id) {
        return UpdateAppRequestStatus(id, requests::RequestStatus::Received);
    }
    bool ClaimReceivedRequest(const std::string& id) {
        return UpdateAppRequestStatus(id, requests::RequestStatus::Claimed);
    }
    // Expires (and saves) a request older than "RequestExpirationTime" hours; 0 hours means requests
    // never expire. False for an id not held and for an unreadable creation date.
    bool HasRequestExpired(const std::string& id);
    bool IsPlayerID(const std::string& id) const;

    bool ValidateAfterSync() override;

    // The id of a request made now: local date and time on the 24-hour clock, the type and a random
    // part of eight digits ("20260101_184501_gift_12345678").
    static std::string MakeRequestId(const base::DateTime& now, requests::RequestType type);

private:
    const RequestStateData* Find(const std::string& id) const;
    std::string PlayerId() const;
};

} // namespace fw
