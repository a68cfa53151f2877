/*
 * Keeps the app requests between friends: creates them, moves them through their statuses, expires
 * old ones and reports new arrivals after a sync. RequestsManager is the layer in front of it. It
 * filters out friends who already have an open request of the same kind, then has
 * RequestStateModel::CreateAppRequest save one row per receiver and send one notification for all
 * of them. Status changes go through UpdateAppRequestStatus, which saves a changed copy. Both
 * classes work out the player's id in the same way, and the comparisons of sender and receiver
 * depend on that.
 */
#include "framework/net/RequestStateModel.h"

#include "framework/net/OnRequestReceivedCommand.h"
#include "framework/net/RequestsManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Random.h"

#include <algorithm>

namespace fw {

namespace requests {

// These names also become part of new request ids through MakeRequestId, so they are more than log
// text. A value outside the enumeration gives its number, for example "7".
std::string RequestTypeName(RequestType type) {
    switch (type) {
    case RequestType::invite:
        return "invite";
    case RequestType::gift:
        return "gift";
    case RequestType::askFor:
        return "askFor";
    case RequestType::failed:
        return "failed";
    }
    return std::to_string(static_cast<int>(type));
}

std::string RequestStatusName(RequestStatus status) {
    switch (status) {
    case RequestStatus::Sent:
        return "Sent";
    case RequestStatus::Received:
        return "Received";
    case RequestStatus::Claimed:
        return "Claimed";
    case RequestStatus::Expired:
        return "Expired";
    }
    return std::to_string(static_cast<int>(status));
}

} // namespace requests

std::string RequestStateData::ToLogString() const {
    std::string list = "[";
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Only the opening bracket is in the list so far; the closing one is added in the Format
        // call, so empty data gives "[]".
        list += (i ? ", " : "") + data[i].ToString();
    }
    return base::Format(
        "[RequestStateData: id={0}, sender={1}, receiver={2}, requestNetworkId={3}, type={4}, "
        "status={5}, data={6}, createDate={7}]",
        id, sender, receiver, requestNetworkId, requests::RequestTypeName(type),
        requests::RequestStatusName(status), list + "]", createDate);
}

// Linear search for the first row with the id. The pointer leads into the model's own list and
// holds only until that list changes.
const RequestStateData* RequestStateModel::Find(const std::string& id) const {
    for (const RequestStateData& item : _sharedStateItems) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

std::string RequestStateModel::PlayerId() const {
    // The fallback must stay equal to the one in RequestsManager::PlayerId: rows saved here with
    // that sender are looked up there by the same text.
    return playerInfoService ? playerInfoService->PlayerId() : std::string("0");
}

// Guards the lookups by id and logs an error for an unknown one. Callers may dereference Find
// right after it returns true, as nothing changes the list in between.
bool RequestStateModel::RequestExists(const std::string& id) const {
    if (Find(id)) {
        return true;
    }
    engine::Debug::LogError("RequestStateModel: RequestStateData for ID: " + id + " is does not exist!");
    return false;
}

std::optional<RequestStateData> RequestStateModel::GetAppRequestData(const std::string& id) const {
    if (!RequestExists(id)) {
        return std::nullopt;
    }
    return Find(id)->Clone();
}

std::optional<std::string> RequestStateModel::GetSender(const std::string& id) const {
    if (!RequestExists(id)) {
        return std::nullopt;
    }
    return Find(id)->sender;
}

std::optional<std::string> RequestStateModel::GetReceiver(const std::string& id) const {
    if (!RequestExists(id)) {
        return std::nullopt;
    }
    return Find(id)->receiver;
}

std::optional<std::string> RequestStateModel::GetType(const std::string& id) const {
    if (!RequestExists(id)) {
        return std::nullopt;
    }
    return requests::RequestTypeName(Find(id)->type);
}

requests::RequestStatus RequestStateModel::GetStatus(const std::string& id) const {
    // An unknown id reads as Expired, so a caller does not take it for an open request.
    return RequestExists(id) ? Find(id)->status : requests::RequestStatus::Expired;
}

std::optional<std::string> RequestStateModel::GetCreateDate(const std::string& id) const {
    if (!RequestExists(id)) {
        return std::nullopt;
    }
    return Find(id)->createDate;
}

requests::RequestType RequestStateModel::GetRequestType(const std::string& id) const {
    // An unknown id reads as failed, the kind for which SendFBNotification has no text.
    return RequestExists(id) ? Find(id)->type : requests::RequestType::failed;
}

bool RequestStateModel::CheckRequestStatus(const std::string& id, requests::RequestStatus status) const {
    // An unknown id answers true for whichever status is asked about. Use RequestExists where the
    // difference matters.
    return RequestExists(id) ? Find(id)->status == status : true;
}

int RequestStateModel::NewRequestsCount() const {
    const std::string player = PlayerId();
    int count = 0;
    for (const RequestStateData& item : _sharedStateItems) {
        // The same test as in ValidateAfterSync, so the count matches the rows that signal would
        // carry. A request leaves the count once its status moves on from Sent.
        if (item.status == requests::RequestStatus::Sent && item.receiver == player) {
            ++count;
        }
    }
    return count;
}

std::string RequestStateModel::MakeRequestId(const base::DateTime& now, requests::RequestType type) {
    // The time goes down to seconds only, and CreateAppRequest makes several ids of one type in a
    // single loop. The random number at the end is what tells those apart.
    return now.ToString("yyyyMMdd_HHmmss") + "_" + requests::RequestTypeName(type) + "_" +
           std::to_string(engine::Random::Range(10000000, 100000000));
}

// Saves a separate row for each receiver, so each can be claimed or expire by itself. A failed
// save is logged and the loop goes on; the result is true in any case and does not tell whether
// the rows were stored.
bool RequestStateModel::CreateAppRequest(const std::vector<std::string>& receivers, requests::RequestType type) {
    const std::string player = PlayerId();
    std::vector<std::string> recipients;
    for (const std::string& receiver : receivers) {
        RequestStateData request;
        request.id = MakeRequestId(base::DateTime::Now(), type);
        request.sender = player;
        request.receiver = receiver;
        request.requestNetworkId = socialNetworkService ? socialNetworkService->UserId() : std::string();
        request.type = type;
        request.status = requests::RequestStatus::Sent;
        // Taken from the same clock that HasRequestExpired compares with. Using another one here
        // would shift the age of a request by the difference between the two.
        request.createDate = (serverTime ? serverTime->GetLocalTime() : base::DateTime::Now()).ToString();
        if (relationshipStateModel) {
            // The notification needs the friend's social-network id, while the row itself holds
            // the player id.
            recipients.push_back(relationshipStateModel->GetFriendFBNetworkId(receiver));
        }
        engine::Debug::Log("RequestStateModel - AppReques of type " + requests::RequestTypeName(type) +
                           " is sent from: " + request.sender + " to: " + request.receiver);
        if (!Save(request)) {
            engine::Debug::LogError("RequestStateModel - could not save the request " + request.id);
        }
    }
    engine::Debug::Log("RequestStateModel - notifying " + std::to_string(recipients.size()) + " recipients");
    // Sent once after the loop, so all receivers share one notification call.
    SendFBNotification(type, recipients);
    return true;
}

void RequestStateModel::SendFBNotification(requests::RequestType type, const std::vector<std::string>& recipients) {
    std::string title;
    std::string message;
    // Takes the text from the configuration model, or the built-in English one when there is no
    // model.
    const auto read = [this](const char* id, const char* fallback) {
        return generalParameterConfigModel ? generalParameterConfigModel->GetString(id, fallback)
                                           : std::string(fallback);
    };
    switch (type) {
    case requests::RequestType::invite:
        title = read(InviteTitle, "Invite friends");
        message = read(InviteMessage, "Invite friends to play together!");
        break;
    case requests::RequestType::gift:
        title = read(SendGiftTitle, "Send gift");
        message = read(SendGiftMessage, "Send gift to friends!");
        break;
    case requests::RequestType::askFor:
        title = read(AskForHelpTitle, "Ask friends");
        message = read(AskForHelpMessage, "Ask your friends for lives!");
        break;
    default:
        // Other kinds keep an empty title and message, and the request below is still made with
        // them.
        break;
    }
    if (socialNetworkService) {
        socialNetworkService->FacebookNotificationRequest(message, title, std::string(), recipients);
    }
}

bool RequestStateModel::UpdateAppRequestStatus(const std::string& id, requests::RequestStatus status) {
    if (!RequestExists(id)) {
        return false;
    }
    // Works on a clone and hands it to Save, so the held row is not edited in place. Whether the
    // new status may follow the old one is not checked here; that is up to the caller.
    RequestStateData request = Find(id)->Clone();
    request.status = status;
    const bool saved = Save(request);
    engine::Debug::Log("RequestStateModel - AppRequest status update sent to: " + id +
                       ". New status: " + requests::RequestStatusName(status));
    return saved;
}

// Not a plain question: a request past its limit is also saved as Expired. True therefore means it
// was over the limit and the new status was stored; a failed save gives false.
bool RequestStateModel::HasRequestExpired(const std::string& id) {
    if (!RequestExists(id)) {
        return false;
    }
    const int hours =
        generalParameterConfigModel ? generalParameterConfigModel->GetInt(RequestExpirationTime, 0) : 0;
    if (hours <= 0) {
        return false; // no limit configured: requests stay open
    }
    base::DateTime created;
    // A date that cannot be read gives no age, so the request stays as it is and the error is
    // logged.
    if (!base::DateTime::TryParse(Find(id)->createDate, created)) {
        engine::Debug::LogError("RequestStateModel: unreadable createDate of request " + id + ": " +
                                Find(id)->createDate);
        return false;
    }
    const base::DateTime now = serverTime ? serverTime->GetLocalTime() : base::DateTime::Now();
    // The limit itself still counts as open. With 48 hours configured, a request aged exactly 48
    // hours stays, and one aged 48.5 hours expires.
    if ((now - created).TotalHours() <= hours) {
        return false;
    }
    return UpdateAppRequestStatus(id, requests::RequestStatus::Expired);
}

bool RequestStateModel::IsPlayerID(const std::string& id) const {
    const std::string player = PlayerId();
    engine::Debug::Log("RequestStateModel - Comparing friendID: " + id + " to playerID: " + player + "! ");
    return id == player;
}

bool RequestStateModel::ValidateAfterSync() {
    SharedStateModel::ValidateAfterSync();
    engine::Debug::Log("RequestStateModel: Dispatched RequestReceivedSignal");
    const std::string player = PlayerId();
    // Copies are collected first and dispatched after the loop, so a listener that changes
    // requests cannot disturb the iteration. A row that is still Sent at the next sync is reported
    // again.
    std::vector<RequestStateData> arrived;
    for (const RequestStateData& item : _sharedStateItems) {
        if (item.receiver == player && item.status == requests::RequestStatus::Sent) {
            arrived.push_back(item.Clone());
        }
    }
    if (!arrived.empty() && requestReceivedSignal) {
        requestReceivedSignal->Dispatch(arrived);
    }
    return true;
}

std::string RequestsManager::PlayerId() const {
    return playerInfoService ? playerInfoService->PlayerId() : std::string("0");
}

namespace {

// An open request blocks only the same kind to the same friend: after a gift that is Sent or
// Received a second gift is held back, while an askFor may go out. Once the gift is Claimed or
// Expired, another can be sent.
bool HasOpen(const std::vector<RequestStateData>& stored, const std::string& player,
             const std::string& friendId, requests::RequestType type) {
    return std::any_of(stored.begin(), stored.end(), [&](const RequestStateData& request) {
        return request.sender == player && request.type == type && request.receiver == friendId &&
               request.IsOpen();
    });
}

} // namespace

bool RequestsManager::HasOpenRequest(const std::string& friendId, requests::RequestType type) const {
    // Reads the stored rows on each call; without a database the answer is false.
    return _gameDB && HasOpen(_gameDB->LoadSharedState<RequestStateData>(), PlayerId(), friendId, type);
}

// Returns how many friends were selected, not how many rows were saved. For friends A, B and C
// with an open gift to B, a new gift goes to A and C and the result is 2.
int RequestsManager::SendRequest(const std::vector<std::string>& friendIds, requests::RequestType type) {
    if (friendIds.empty() || !requestStateModel) {
        return 0;
    }
    // The stored rows, not the model's copies: a request saved by another path counts too.
    const std::string player = PlayerId();
    // Read once for the whole list, before anything is created. An id that occurs twice in
    // friendIds therefore passes the filter twice, so callers should pass each id once.
    const std::vector<RequestStateData> stored =
        _gameDB ? _gameDB->LoadSharedState<RequestStateData>() : std::vector<RequestStateData>{};
    std::vector<std::string> selected;
    for (const std::string& friendId : friendIds) {
        if (!HasOpen(stored, player, friendId, type)) {
            selected.push_back(friendId);
        }
    }
    if (!selected.empty()) {
        requestStateModel->CreateAppRequest(selected, type);
    }
    return static_cast<int>(selected.size());
}

int RequestsManager::SendAllFriendsRequest(requests::RequestType type) {
    std::vector<std::string> ids;
    if (relationshipStateModel) {
        for (const RelationshipStateData& item : relationshipStateModel->GetAllSharedState()) {
            ids.push_back(item.id);
        }
    }
    // Goes through the same filter, so friends with an open request of this kind are left out and
    // not counted. Without a relationship model the list is empty and the result is 0.
    return SendRequest(ids, type);
}

bool RequestsManager::UpdateRequestStatus(const std::string& id, requests::RequestStatus status) {
    return requestStateModel && requestStateModel->UpdateAppRequestStatus(id, status);
}

bool RequestsManager::CheckStatus(const std::string& id, requests::RequestStatus status) const {
    // Without a model the answer is true, in line with what CheckRequestStatus gives for an
    // unknown id.
    return !requestStateModel || requestStateModel->CheckRequestStatus(id, status);
}

bool RequestsManager::IsPlayerID(const std::string& id) const {
    const bool own = requestStateModel && requestStateModel->IsPlayerID(id);
    engine::Debug::Log(own ? "RequestManagerServiceView: This is player id."
                           : "RequestManagerServiceView: This is NOT player id.");
    return own;
}

// Collects one entry per request in status Received, so a friend with two such requests appears
// twice. Rows still in Sent are not listed; they have to be moved to Received first.
std::vector<std::string> RequestsManager::Senders(requests::RequestType type) const {
    std::vector<std::string> senders;
    if (requestStateModel) {
        for (const RequestStateData& item : requestStateModel->GetAllSharedState()) {
            if (item.status == requests::RequestStatus::Received && item.type == type) {
                senders.push_back(item.sender);
            }
        }
    }
    return senders;
}

std::vector<std::string> RequestsManager::RequestsReceivedMessages() const {
    // Requests for help that wait for the player's answer.
    return Senders(requests::RequestType::askFor);
}

std::vector<std::string> RequestsManager::RequestClaimMessages() const {
    // Gifts that have been received and not yet claimed; claiming one changes its status and takes
    // it off this list.
    return Senders(requests::RequestType::gift);
}

} // namespace fw
