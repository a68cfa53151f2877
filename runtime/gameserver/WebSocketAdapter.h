#pragma once
// The realtime socket's default transport: a WebSocket client connection on a thread of its own
// (one thread per connection). Its callbacks run on that thread. Destroying the adapter stops the
// connection at once and waits for its thread (unless called on that thread itself).

#include "runtime/gameserver/ISocketAdapter.h"

#include <memory>
#include <mutex>

namespace gameserver {

class WebSocketAdapter : public ISocketAdapter {
public:
    WebSocketAdapter();
    ~WebSocketAdapter() override;
    WebSocketAdapter(const WebSocketAdapter&) = delete;
    WebSocketAdapter& operator=(const WebSocketAdapter&) = delete;

    void Connect(const std::string& url, std::chrono::seconds timeout, Callbacks callbacks) override;
    bool Send(std::string text) override;
    void Close() override;

    class Connection;

private:
    std::mutex mutex_; // guards connection_
    std::shared_ptr<Connection> connection_;
};

} // namespace gameserver
