// Text forms of the API records: their compact JSON, device ids masked.
#include "runtime/gameserver/ApiAccount.h"
#include "runtime/gameserver/ApiChannel.h"
#include "runtime/gameserver/ApiLeaderboard.h"
#include "runtime/gameserver/ApiRpc.h"
#include "runtime/gameserver/ApiStatus.h"
#include "runtime/gameserver/ApiStorage.h"
#include "runtime/json/JsonMapper.h"

namespace gameserver {

// Text of 8 characters would be shown whole by two runs of 4, so it is hidden completely; 9
// characters such as "abcdefghi" give "abcd...fghi", which leaves out just the "e".
std::string MaskSecret(const std::string& secret) {
    if (secret.size() <= 8) {
        return "***";
    }
    return secret.substr(0, 4) + "..." + secret.substr(secret.size() - 4);
}

std::string ApiUser::ToString() const {
    return json::ToJson(*this);
}

std::string ApiAccount::ToString() const {
    // The masking works on a copy: the method is const, and the record must keep its full ids for
    // the caller who goes on using them.
    ApiAccount masked = *this;
    for (auto& device : masked.devices) {
        device.id = MaskSecret(device.id);
    }
    // An empty custom id stays empty. MaskSecret would turn it into "***", and the text would then
    // read as if a custom id were linked to the account.
    if (!masked.custom_id.empty()) {
        masked.custom_id = MaskSecret(masked.custom_id);
    }
    return json::ToJson(masked);
}

std::string ApiStorageObject::ToString() const {
    return json::ToJson(*this);
}

std::string ApiStorageObjectAck::ToString() const {
    return json::ToJson(*this);
}

std::string ApiRpc::ToString() const {
    return json::ToJson(*this);
}

std::string ApiLeaderboardRecord::ToString() const {
    return json::ToJson(*this);
}

std::string ApiLeaderboardRecordList::ToString() const {
    return json::ToJson(*this);
}

std::string UserPresence::ToString() const {
    return json::ToJson(*this);
}

std::string ApiStatus::ToString() const {
    return json::ToJson(*this);
}

std::string StatusPresenceEvent::ToString() const {
    return json::ToJson(*this);
}

std::string ApiChannel::ToString() const {
    return json::ToJson(*this);
}

std::string ApiChannelMessage::ToString() const {
    return json::ToJson(*this);
}

std::string ApiChannelMessageAck::ToString() const {
    return json::ToJson(*this);
}

} // namespace gameserver
