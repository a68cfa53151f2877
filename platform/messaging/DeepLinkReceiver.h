#pragma once
// DeepLinkReceiver: takes the links the deep-link service receives and passes them on as extra
// information with the source "appsFlyerOneLink". Owned by the deep-link listener once listening
// started.

namespace platform {

class DeepLinkReceiver {
public:
    static constexpr const char* TypeName = "DeepLinkReceiver";
};

} // namespace platform
