#pragma once
// DDNAPushReceiver: takes push payloads from the push adapter and passes them on as extra information
// with the source "pushNotification". Owned by the push adapter.

namespace platform {

class DDNAPushReceiver {
public:
    static constexpr const char* TypeName = "DDNAPushReceiver";
};

} // namespace platform
