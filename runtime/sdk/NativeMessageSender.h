#pragma once
// NativeMessageSender: how the native plug-ins answer the game: a text message (a method name and
// one text argument) sent to the engine object of a given name, as the engine's messaging from the
// native side does. The message is delivered on the main thread at the start of the next frame (at
// once without an engine) to every component on that object that takes native messages. A message
// for an object that is not there is logged and dropped. Stateless.

#include <string>

namespace sdk {

// A component that hears native messages sent to its object.
class NativeMessageReceiver {
public:
    virtual ~NativeMessageReceiver() = default;
    virtual void OnNativeMessage(const std::string& method, const std::string& message) = 0;
};

class NativeMessageSender {
public:
    // Any thread.
    static void Send(const std::string& objectName, const std::string& method,
                     const std::string& message = {});

private:
    static void Deliver(const std::string& objectName, const std::string& method, const std::string& message);
};

} // namespace sdk
