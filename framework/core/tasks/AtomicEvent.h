#pragma once
// The event type of the framework's task classes: an ordered list of handlers that subscribing and
// unsubscribing replace as a whole by an atomic compare-and-exchange retried until it succeeds, so
// a subscription made from another thread is never lost. Raising calls the handlers of the list
// current at that moment, in subscription order; raising an event without handlers does nothing.
// An exception thrown by a handler travels to the raiser and skips the later handlers. Held by
// value by its owner; not copyable.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fw {

using HandlerToken = std::uint64_t;

template <class... Args> class AtomicEvent {
public:
    using Handler = std::function<void(Args...)>;

    AtomicEvent() : handlers_(std::make_shared<const List>()) {}
    AtomicEvent(const AtomicEvent&) = delete;
    AtomicEvent& operator=(const AtomicEvent&) = delete;

    // Appends the handler; returns its token for Unsubscribe (0 for a null handler, which is ignored).
    HandlerToken Subscribe(Handler handler) {
        if (!handler) {
            return 0;
        }
        const HandlerToken token = nextToken_.fetch_add(1) + 1;
        auto entry = std::make_shared<const Handler>(std::move(handler));
        std::shared_ptr<const List> current = handlers_.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            next->push_back({token, entry});
            if (handlers_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) {
                return token;
            }
        }
    }

    // Removes the handler of that token; false when there was none.
    bool Unsubscribe(HandlerToken token) {
        std::shared_ptr<const List> current = handlers_.load();
        for (;;) {
            auto next = std::make_shared<List>();
            for (const auto& e : *current) {
                if (e.token != token) {
                    next->push_back(e);
                }
            }
            if (next->size() == current->size()) {
                return false;
            }
            if (handlers_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) {
                return true;
            }
        }
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers_.load();
        for (const auto& e : *snapshot) {
            (*e.handler)(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    std::size_t Count() const { return handlers_.load()->size(); }

private:
    struct Entry {
        HandlerToken token;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;

    std::atomic<std::shared_ptr<const List>> handlers_;
    std::atomic<HandlerToken> nextToken_{0};
};

} // namespace fw
