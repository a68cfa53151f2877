#pragma once
// DeepLinkListener: the deep-link service. Register sets it up without listening; StartListen
// starts passing received links to the receiver it keeps. The SDK stand-in journals both. One
// instance per engine world; main thread only.

#include "platform/messaging/DeepLinkReceiver.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <memory>

namespace platform {

class DeepLinkListener : public studio::GeneralDefaultSingleton<DeepLinkListener> {
public:
    void Register();
    void StartListen(std::shared_ptr<DeepLinkReceiver> receiver);
    bool IsListening() const { return _receiver != nullptr; }

private:
    std::shared_ptr<DeepLinkReceiver> _receiver;
};

} // namespace platform
