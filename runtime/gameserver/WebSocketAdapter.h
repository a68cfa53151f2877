#pragma once
// The realtime socket's default transport: a WebSocket client connection on a thread of its own
// (one thread per connection). Its callbacks run on that thread. Destroying the adapter stops the
// connection at once and waits for its thread (unless called on that thread itself).
//
// "wss://" addresses connect over TLS 1.2 or later: the server's certificate must chain to a trusted
// authority and name the host (or address) connected to; otherwise the connect fails
// (ConnectionFailed, "tls handshake: ..."). The trusted authorities are the system's, or the PEM
// certificates given (a test's own authority).

#include "runtime/gameserver/ISocketAdapter.h"

#include <memory>
#include <mutex>
#include <string>

namespace gameserver {

class WebSocketAdapter : public ISocketAdapter {
public:
    WebSocketAdapter();
    // Trusts only the PEM certificates given (one or more); empty: the system's authorities.
    explicit WebSocketAdapter(std::string trustedAuthorityPem);
    ~WebSocketAdapter() override;
    WebSocketAdapter(const WebSocketAdapter&) = delete;
    WebSocketAdapter& operator=(const WebSocketAdapter&) = delete;

    void Connect(const std::string& url, std::chrono::seconds timeout, Callbacks callbacks) override;
    bool Send(std::string text) override;
    void Close() override;

    class Connection;

private:
    const std::string trustedAuthorityPem_;
    std::mutex mutex_; // guards connection_
    std::shared_ptr<Connection> connection_;
};

} // namespace gameserver
