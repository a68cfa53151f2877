#pragma once
// DeepLinkListener: the component the deep-link plug-in reports to. Register sets the plug-in's
// delegate up once per process; StartListen keeps the receiver (a later call replaces it) and, the
// first time, names this listener's object to the plug-in, which then hands each resolution to
// OnDeepLinkResolved on the main thread. IDeepLinkReceiver: what acts on a parsed result. A
// process-wide component singleton; main thread only.

#include "platform/messaging/DeepLinkReceiver.h"
#include "platform/messaging/DeepLinkResult.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <memory>

namespace platform {

// What a DeepLinkListener holds once it runs; a clone of its template starts without it.
struct DeepLinkListenerHeld {
    bool _isRegistered = false;
    bool _isListening = false;
    std::shared_ptr<IDeepLinkReceiver> _receiver;
};

class DeepLinkListener : public studio::MonoDefaultSingleton<DeepLinkListener>,
                         private base::FreshOnCopyFields<DeepLinkListenerHeld> {
    HF_COMPONENT(DeepLinkListener, "platform::DeepLinkListener")
public:
    DeepLinkListener() = default;
    DeepLinkListener(const DeepLinkListener&) = default;

    void Register();
    void StartListen(std::shared_ptr<IDeepLinkReceiver> receiver);
    bool IsListening() const { return _isListening; }
    void OnDeepLinkResolved(const std::string& deepLinkJson);
};

} // namespace platform
