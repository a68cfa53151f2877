#pragma once
// An event of the realtime socket: raised on the socket's own thread, subscribed and unsubscribed
// from any thread. Subscribing replaces the handler list in one step under a lock; a raise calls a
// snapshot of the list, so a handler may unsubscribe itself. A handler that throws is reported to
// the error callback given to Raise and the others still run: nothing escapes into the socket's
// thread. Owned by the socket, by value.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace gameserver {

template <class... Args> class SocketEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>(*handlers_);
        next->emplace_back(++lastToken_, std::move(handler));
        handlers_ = std::move(next);
        return lastToken_;
    }

    // False when the token is unknown (or was unsubscribed already).
    bool Unsubscribe(Token token) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>();
        for (const auto& entry : *handlers_) {
            if (entry.first != token) {
                next->push_back(entry);
            }
        }
        const bool found = next->size() != handlers_->size();
        handlers_ = std::move(next);
        return found;
    }

    std::size_t HandlerCount() const {
        std::lock_guard lock(mutex_);
        return handlers_->size();
    }

    template <class... A>
    void Raise(const std::function<void(std::exception_ptr)>& onHandlerError, A&&... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& entry : *snapshot) {
            try {
                entry.second(args...);
            } catch (...) {
                if (onHandlerError) {
                    onHandlerError(std::current_exception());
                }
            }
        }
    }

private:
    using List = std::vector<std::pair<Token, Handler>>;
    mutable std::mutex mutex_; // guards handlers_ (the pointer; lists are never changed once shared)
    std::shared_ptr<const List> handlers_ = std::make_shared<List>();
    Token lastToken_ = 0;
};

} // namespace gameserver
