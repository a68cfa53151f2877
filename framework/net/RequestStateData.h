#pragma once
// One app request between friends (a row of the shared-state table "request_state"): an invitation,
// a gift or a request for help, from a sender to a receiver, moving from Sent through Received to
// Claimed or Expired. The sync loop carries the rows to the server and brings the ones addressed to
// the player. Owned by RequestStateModel, which hands out clones. The kinds live in their own
// namespace: fw::RequestType names the framework server's request kinds.

#include "framework/data/GenericPropertyData.h"
#include "framework/data/ISharedData.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace fw {
namespace requests {

enum class RequestType { invite = 0, gift = 1, askFor = 2, failed = 3 };
enum class RequestStatus { Sent = 0, Received = 1, Claimed = 2, Expired = 3 };

// "invite", "gift", "askFor", "failed"; the number for another value.
std::string RequestTypeName(RequestType type);
// "Sent", "Received", "Claimed", "Expired"; the number for another value.
std::string RequestStatusName(RequestStatus status);

} // namespace requests

struct RequestStateData : ISharedData {
    static constexpr const char* TABLE_NAME = "request_state";

    std::string id;
    std::string sender;
    std::string receiver;
    std::string requestNetworkId;
    requests::RequestType type = requests::RequestType::invite;
    requests::RequestStatus status = requests::RequestStatus::Sent;
    std::vector<GenericPropertyData> data;
    std::string createDate;

    // Sent or Received.
    bool IsOpen() const {
        return status == requests::RequestStatus::Sent || status == requests::RequestStatus::Received;
    }

    std::string GetTableName() const override { return TABLE_NAME; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    RequestStateData Clone() const { return *this; }

    HF_JSON_FIELDS(RequestStateData, id, sender, receiver, requestNetworkId, type, status, data, createDate)
};

} // namespace fw
