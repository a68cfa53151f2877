#pragma once
// The transport under the realtime socket: one WebSocket connection at a time, text frames only.
// The default adapter (WebSocketAdapter) runs the connection on a thread of its own; tests may put
// a fake in its place. Every callback runs on the adapter's thread, never on the caller's.
//
// After Connect, exactly one of two things happens first: onConnected (then any number of
// onMessage, then onClosed), or onClosed alone when the connection could not be made (refused,
// timed out, handshake declined). onClosed comes exactly once per Connect. Owned by its Socket.

#include <chrono>
#include <functional>
#include <string>

namespace gameserver {

class ISocketAdapter {
public:
    struct Callbacks {
        std::function<void()> onConnected;
        std::function<void(std::string text)> onMessage;
        // A code of SocketErrorCode (a WebSocket close code, or the client's own for a failed connect).
        std::function<void(int code, std::string reason)> onClosed;
    };

    virtual ~ISocketAdapter() = default;
    // Starts connecting to a "ws://host:port/path?query" address; returns at once. A connection
    // still open is closed first.
    virtual void Connect(const std::string& url, std::chrono::seconds timeout, Callbacks callbacks) = 0;
    // Queues a text frame; false when not connected (nothing is sent). Any thread.
    virtual bool Send(std::string text) = 0;
    // Starts a normal close; onClosed follows. Does nothing without a connection. Any thread.
    virtual void Close() = 0;
};

} // namespace gameserver
