/*
 * Sends a text message to a named object, through the engine's main-thread queue when an engine is
 * current and directly otherwise. Both paths end in Deliver, which finds the object and calls its
 * receivers.
 */
#include "runtime/sdk/NativeMessageSender.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"

namespace sdk {

void NativeMessageSender::Send(const std::string& objectName, const std::string& method,
                               const std::string& message) {
    engine::Engine* e = engine::Engine::Current();
    if (e == nullptr) {
        Deliver(objectName, method, message);
        return;
    }
    // The strings are captured by copy, since the caller's references may be gone when the queued
    // call runs.
    e->MainThread()->Post([objectName, method, message] { Deliver(objectName, method, message); });
}

void NativeMessageSender::Deliver(const std::string& objectName, const std::string& method,
                                  const std::string& message) {
    // The name is looked up at delivery, so an object created after Send can still receive the
    // message.
    engine::GameObject* target = objectName.empty() ? nullptr : engine::GameObject::Find(objectName);
    bool delivered = false;
    if (target != nullptr) {
        for (engine::Component* component : target->GetAllComponents()) {
            if (auto* receiver = dynamic_cast<NativeMessageReceiver*>(component)) {
                receiver->OnNativeMessage(method, message);
                delivered = true;
            }
        }
    }
    if (!delivered) {
        engine::Debug::LogWarning("NativeMessageSender: no receiver on \"" + objectName + "\" for " + method +
                                  "; message dropped");
    }
}

} // namespace sdk
