#pragma once
// Event<Args...>: a multicast event like the original's delegates-as-events. Handlers run in
// subscription order on a snapshot of the list taken when the event is raised, so subscribing or
// unsubscribing during a raise (even the running handler removing itself) changes only the next
// raise. Subscribe returns a token for Unsubscribe; a Subscription object unsubscribes on
// destruction and is safe to outlive the event. Raising with no handler does nothing. An
// exception thrown by a handler propagates to the raiser and skips the later handlers, as the
// original's did. The event's owner holds it by value; it is movable, not copyable. Main-thread use.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace base {

using EventToken = std::uint64_t;

// Unsubscribes on destruction; move-only. Outliving the event is harmless.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (cancel_) {
            auto cancel = std::exchange(cancel_, nullptr);
            cancel();
        }
    }
    // Keeps the handler subscribed for the event's lifetime.
    void Release() { cancel_ = nullptr; }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    // A moved-from event is empty and usable.
    Event(Event&& other) : state_(std::exchange(other.state_, std::make_shared<State>())) {}
    Event& operator=(Event&& other) {
        if (this != &other) {
            state_ = std::exchange(other.state_, std::make_shared<State>());
        }
        return *this;
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A null handler is ignored and gets token 0.
    EventToken Subscribe(Handler handler) {
        if (!handler) {
            return 0;
        }
        EventToken token = ++state_->lastToken;
        auto next = std::make_shared<List>(*state_->handlers);
        next->push_back({token, std::make_shared<Handler>(std::move(handler))});
        state_->handlers = std::move(next);
        return token;
    }

    // Subscribes and returns an object that unsubscribes when it goes away.
    [[nodiscard]] Subscription SubscribeScoped(Handler handler) {
        EventToken token = Subscribe(std::move(handler));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, token] {
            if (auto state = weak.lock()) {
                Remove(*state, token);
            }
        });
    }

    // False when the token is unknown (already removed, or never issued).
    bool Unsubscribe(EventToken token) { return Remove(*state_, token); }

    void Clear() { state_->handlers = std::make_shared<List>(); }
    bool HasListeners() const { return !state_->handlers->empty(); }
    std::size_t ListenerCount() const { return state_->handlers->size(); }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = state_->handlers;
        for (const auto& entry : *snapshot) {
            (*entry.handler)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;
    struct State {
        std::shared_ptr<const List> handlers = std::make_shared<List>();
        EventToken lastToken = 0;
    };

    static bool Remove(State& state, EventToken token) {
        if (token == 0) {
            return false;
        }
        const List& current = *state.handlers;
        for (std::size_t i = 0; i < current.size(); ++i) {
            if (current[i].token == token) {
                auto next = std::make_shared<List>(current);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                state.handlers = std::move(next);
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<State> state_;
};

} // namespace base
