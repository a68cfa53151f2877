#pragma once
// IDDNAPushReceiver: one receiver of push payloads, asked in registration order by the push adapter
// until one takes the payload. IDDNAPushAdapter: what the push manager hands payloads to.

#include "platform/messaging/DDNAPushUtil.h"
#include "runtime/json/JsonMapper.h"

#include <string>

namespace platform {

class IDDNAPushReceiver {
public:
    virtual ~IDDNAPushReceiver() = default;
    virtual std::string ReceiverName() const = 0;
    // True when this receiver took the payload (a JSON object).
    virtual bool ReceivePush(const json::Tree& payload) = 0;
};

class IDDNAPushAdapter {
public:
    virtual ~IDDNAPushAdapter() = default;
    virtual bool ReachedPushRegistrationPoint() const = 0;
    virtual void ReceivePush(const std::string& payloadJson, PushReceiveType receiveType) = 0;
};

} // namespace platform
