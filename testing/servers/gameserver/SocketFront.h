#pragma once
// SocketFront: the local game server's public loopback port. A request to upgrade on "/ws" becomes
// a realtime socket session (Boost.Beast WebSocket) talking to the PresenceHub; every other
// connection is passed through byte for byte to the HTTP API on its private port, so clients reach
// HTTP and the socket at one host and port, as with a real deployment. The HTTP API closes each
// connection after one answer, so the front sees every request and can drop those a test asks it
// to. With a TLS identity it listens on a second port as well, where the same is served over TLS
// (wss and https). One I/O thread runs everything; the public methods are safe from any thread.
// Owned by the LocalGameServer.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "testing/servers/gameserver/FaultInjector.h"
#include "testing/servers/gameserver/SelfSignedCertificate.h"

namespace gameserver::local {

class ChatRooms;
class PresenceHub;

struct SocketUser {
    std::string userId;
    std::string username;
};

struct SocketFrontHooks {
    // Whether to drop this request's connection without an answer (HTTP and socket upgrades alike).
    std::function<bool(const std::string& method, const std::string& path)> dropRequest;
    // Counts a socket upgrade; a status refuses it with that HTTP status.
    std::function<std::optional<int>(const std::string& path)> upgradeFailure;
    // The user a socket token belongs to; nothing refuses the connection with 401.
    std::function<std::optional<SocketUser>(const std::string& token)> authenticate;
    // HTTP status and JSON body answered to a refused upgrade.
    std::function<std::string(int status, const std::string& message)> errorBody;
    // Counts a request on an open socket by its kind and says whether to swallow it or cut the
    // connection instead of handling it.
    std::function<FaultInjector::SocketRequestFault(const std::string& kind)> socketRequestFault;
    // Seconds since the epoch, for the times of chat messages.
    std::function<long long()> nowSeconds;
    // Counts an accepted connection and says whether to fail it as a failing accept does (the
    // process out of descriptors): the connection is closed and accepting pauses briefly.
    std::function<bool()> acceptFault;
    // A connection that has not sent a whole request head (after the TLS handshake) within this
    // time is closed.
    std::chrono::milliseconds headTimeout{5000};
    // A passed-through HTTP request that is not over (its body in, its answer out) within this time
    // is cut: a body trickled a byte at a time must not hold the API's worker for good.
    std::chrono::milliseconds requestDeadline{30000};
    // Passed-through HTTP connections one client address may have open at once; one more is
    // answered 503.
    std::size_t connectionsPerClient = 64;
};

class SocketFront {
public:
    // Binds 127.0.0.1:`port` (0: a free port) and starts the I/O thread. Throws when it can't bind.
    // With `tls`, also listens on a free loopback port for TLS connections (TlsPort).
    SocketFront(int port, int httpPort, PresenceHub& hub, ChatRooms& rooms, SocketFrontHooks hooks,
                std::optional<TlsIdentity> tls = std::nullopt);
    ~SocketFront();
    SocketFront(const SocketFront&) = delete;
    SocketFront& operator=(const SocketFront&) = delete;

    int Port() const;
    // 0 without a TLS identity.
    int TlsPort() const;
    // Closes every socket of the user (all users when empty) without a close frame, as a lost
    // network would, and reports the departures to followers at once. Returns how many it closed.
    int DropSockets(const std::string& userId = "");
    // Closes every socket of the user (all users when empty) with a close frame carrying the code
    // and reason; followers hear the departures once each close completes. Returns how many.
    int CloseSockets(const std::string& userId, int code, const std::string& reason);
    // Open realtime sockets of the user (all users when empty).
    int SocketCount(const std::string& userId = "") const;
    // Sends a message to one socket session; false when it is gone.
    bool Send(const std::string& sessionId, const std::string& text);
    void Stop();

    struct Impl; // the I/O state, shared with the connection types inside SocketFront.cpp

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace gameserver::local
