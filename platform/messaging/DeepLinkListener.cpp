/*
 * Connects the deep-link plug-in to whichever receiver is current. The first StartListen registers
 * the delegate, then the callback; each resolution the callback brings is logged masked, parsed
 * and given to the receiver held at that moment.
 */
#include "platform/messaging/DeepLinkListener.h"

#include "platform/messaging/DDNAPushUtil.h"
#include "platform/messaging/DeepLinkBinding.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/sdk/NativeSdk.h"

HF_REGISTER_COMPONENT(platform::DeepLinkListener)

namespace platform {

using Level = studio::LogUtil::LogLevel;

void DeepLinkListener::Register() {
    if (_isRegistered) {
        return;
    }
    // Set before the calls below, so a second Register does nothing even if the first one failed
    // in the binding.
    _isRegistered = true;
    sdk::NativeSdk::Current().Call("DeepLinkListener", "Register");
    DeepLinkUtil::Log(Level::Verbose, "DeepLinkListener->Register", "register delegate");
    DeepLinkBinding::RegisterDelegate();
}

void DeepLinkListener::StartListen(std::shared_ptr<IDeepLinkReceiver> receiver) {
    // Stored before the listening check and before registration: a later call still swaps the
    // receiver, and a resolution that arrives during registration already finds it.
    _receiver = std::move(receiver);
    sdk::NativeSdk::Current().Call("DeepLinkListener", "StartListen",
                                   _receiver ? _receiver->ReceiverName() : std::string("null"));
    if (_isListening) {
        return;
    }
    _isListening = true;
    Register();
    const std::string name = gameObject()->name();
    DeepLinkUtil::Log(Level::Verbose, "DeepLinkListener->StartListen", "register listener: " + name);
    // The plug-in addresses its answers to the object by name, as an engine message would.
    DeepLinkBinding::RegisterListener(name, [name](const std::string& deepLinkJson) {
        // Looked up again at each answer instead of capturing this, so an answer that comes after
        // the object is gone is dropped.
        engine::GameObject* go = engine::GameObject::Find(name);
        if (DeepLinkListener* listener = go ? go->GetComponent<DeepLinkListener>() : nullptr) {
            listener->OnDeepLinkResolved(deepLinkJson);
        }
    });
}

void DeepLinkListener::OnDeepLinkResolved(const std::string& deepLinkJson) {
    DeepLinkUtil::Log(Level::Info, "DeepLinkListener->OnDeepLinkResolved",
                      "deepLinkJson: " + DDNAPushUtil::PayloadForLog(deepLinkJson));
    const DeepLinkResult result = DeepLinkResult::Parse(deepLinkJson);
    if (_receiver) {
        _receiver->OnDeepLinkReceived(result);
    }
}

} // namespace platform
