#pragma once
// Promise<T>: a value (or, for Promise<void>, an event) that arrives later, settled once by its
// provider and observed by any number of handlers. Handles are cheap copies of one shared state; the
// provider keeps one to settle, callers keep theirs to chain.
//
// - Resolve/Reject settle the promise once; later calls are ignored (they answer false).
// - Then(f) runs f with the value when the promise resolves, at once when it already has; it answers
//   a new promise of f's result. When f answers a promise, the new promise follows that one.
//   A rejection skips f and passes on down the chain.
// - Catch(f) runs f with the failure; Done ends a chain; Finally runs on either outcome.
// - A handler that throws rejects the promise it answers; nothing ever throws back to the provider.
// - A promise that never settles is normal: its handlers simply never run.
// - A rejection that reaches the end of a chain without a Catch or Done handler is logged once, when
//   its last handle goes.
// Handlers run on the thread that settles the promise (the main thread, in this system).
//
//     sync.TryConnectToServer()
//         .Then([this] { return social.Init(); })          // flattens the promise Init answers
//         .Then([this] { EndInitSequence(); })
//         .Catch([](const std::exception& e) { engine::Debug::LogError(e.what()); });

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace async {

enum class PromiseState { Pending, Resolved, Rejected };

// The failure a promise carries when it was rejected with a message.
class PromiseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T = void> class Promise;

namespace detail {

template <typename T> struct IsPromise : std::false_type {};
template <typename U> struct IsPromise<Promise<U>> : std::true_type {};

template <typename T> using PromiseValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// The text of a failure for logs: what() of a standard exception.
std::string DescribeError(const std::exception_ptr& error);
void LogUnhandledRejection(const std::exception_ptr& error);

template <typename T> struct PromiseCore {
    std::mutex mutex; // guards every member below; values are immutable once settled
    PromiseState state = PromiseState::Pending;
    std::optional<PromiseValue<T>> value;
    std::exception_ptr error;
    bool handled = false;
    std::vector<std::function<void(PromiseCore&)>> handlers; // take the core: no handler owns it

    ~PromiseCore() {
        if (state == PromiseState::Rejected && !handled) {
            LogUnhandledRejection(error);
        }
    }
};

// Calls a failure handler that takes either the exception_ptr or a const std::exception&.
template <typename F> void CallRejectionHandler(F& handler, const std::exception_ptr& error) {
    if constexpr (std::is_invocable_v<F&, const std::exception_ptr&>) {
        handler(error);
    } else {
        static_assert(std::is_invocable_v<F&, const std::exception&>,
                      "a rejection handler takes const std::exception_ptr& or const std::exception&");
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            handler(e);
        } catch (...) {
            PromiseError wrapped("a non-standard exception");
            handler(wrapped);
        }
    }
}

} // namespace detail

template <typename T> class Promise {
    using Core = detail::PromiseCore<T>;

    template <typename F, typename U = T> struct HandlerResult {
        using type = std::invoke_result_t<F&, const U&>;
    };
    template <typename F> struct HandlerResult<F, void> { using type = std::invoke_result_t<F&>; };

    template <typename R> struct Chained { using type = Promise<R>; };
    template <typename U> struct Chained<Promise<U>> { using type = Promise<U>; };

public:
    using ValueType = T;

    Promise() : core_(std::make_shared<Core>()) {}

    static Promise Resolved(detail::PromiseValue<T> value) requires(!std::is_void_v<T>) {
        Promise p;
        p.Resolve(std::move(value));
        return p;
    }
    static Promise Resolved() requires std::is_void_v<T> {
        Promise p;
        p.Resolve();
        return p;
    }
    static Promise Rejected(std::exception_ptr error) {
        Promise p;
        p.Reject(std::move(error));
        return p;
    }
    static Promise Rejected(const std::string& message) {
        Promise p;
        p.Reject(message);
        return p;
    }

    PromiseState CurState() const {
        std::lock_guard lock(core_->mutex);
        return core_->state;
    }

    // Settles the promise; false (and no effect) when it was already settled.
    bool Resolve(detail::PromiseValue<T> value) const requires(!std::is_void_v<T>) {
        return Settle(PromiseState::Resolved, std::move(value), nullptr);
    }
    bool Resolve() const requires std::is_void_v<T> {
        return Settle(PromiseState::Resolved, std::monostate{}, nullptr);
    }
    bool Reject(std::exception_ptr error) const {
        if (!error) {
            error = std::make_exception_ptr(PromiseError("rejected without an error"));
        }
        return Settle(PromiseState::Rejected, std::nullopt, std::move(error));
    }
    bool Reject(const std::string& message) const {
        return Reject(std::make_exception_ptr(PromiseError(message)));
    }

    // Runs `onResolved` (with the value, or with nothing for Promise<void>) once resolved. Answers a
    // promise of its result; a handler answering Promise<U> gives Promise<U> that follows it.
    template <typename F>
    auto Then(F onResolved) const -> typename Chained<typename HandlerResult<F>::type>::type {
        using R = typename HandlerResult<F>::type;
        using Next = typename Chained<R>::type;
        Next next;
        AddHandler([next, onResolved = std::move(onResolved)](Core& core) mutable {
            if (core.state == PromiseState::Rejected) {
                next.Reject(core.error);
                return;
            }
            try {
                if constexpr (detail::IsPromise<R>::value) {
                    R inner = Invoke(onResolved, core);
                    inner.Forward(next);
                } else if constexpr (std::is_void_v<R>) {
                    Invoke(onResolved, core);
                    next.Resolve();
                } else {
                    next.Resolve(Invoke(onResolved, core));
                }
            } catch (...) {
                next.Reject(std::current_exception());
            }
        });
        return next;
    }

    // Runs `onRejected` (taking const std::exception_ptr& or const std::exception&) once rejected.
    // The answered promise resolves when this one resolved or the handler returned, and is rejected
    // when the handler throws.
    template <typename F> Promise<void> Catch(F onRejected) const {
        Promise<void> next;
        AddHandler([next, onRejected = std::move(onRejected)](Core& core) mutable {
            if (core.state == PromiseState::Resolved) {
                next.Resolve();
                return;
            }
            try {
                detail::CallRejectionHandler(onRejected, core.error);
                next.Resolve();
            } catch (...) {
                next.Reject(std::current_exception());
            }
        });
        return next;
    }

    // Ends a chain: a rejection without a handler, or an exception from a handler, is logged.
    void Done() const {
        AddHandler([](Core& core) {
            if (core.state == PromiseState::Rejected) {
                detail::LogUnhandledRejection(core.error);
            }
        });
    }
    template <typename F> void Done(F onResolved) const { Then(std::move(onResolved)).Done(); }
    template <typename F, typename G> void Done(F onResolved, G onRejected) const {
        Then(std::move(onResolved)).Catch(std::move(onRejected)).Done();
    }

    // Runs `action` whichever way the promise settles; the answered promise settles the same way
    // (rejected instead when `action` throws).
    template <typename F> Promise Finally(F action) const {
        Promise next;
        AddHandler([next, action = std::move(action)](Core& core) mutable {
            try {
                action();
            } catch (...) {
                next.Reject(std::current_exception());
                return;
            }
            if (core.state == PromiseState::Rejected) {
                next.Reject(core.error);
            } else {
                next.Settle(PromiseState::Resolved, *core.value, nullptr);
            }
        });
        return next;
    }

    // Resolves when all resolve (with their values in order, for a value type), rejected with the
    // first rejection. An empty list resolves at once.
    static auto All(std::vector<Promise> promises) {
        using Out = std::conditional_t<std::is_void_v<T>, Promise<void>, Promise<std::vector<T>>>;
        struct Join {
            std::vector<std::optional<detail::PromiseValue<T>>> values; // filled as each resolves
            std::atomic<std::size_t> remaining{0};
            Out result;
        };
        auto join = std::make_shared<Join>();
        join->values.resize(promises.size());
        join->remaining = promises.size();
        auto finish = [](Join& j) {
            if constexpr (std::is_void_v<T>) {
                j.result.Resolve();
            } else {
                std::vector<T> values;
                values.reserve(j.values.size());
                for (auto& v : j.values) {
                    values.push_back(std::move(*v));
                }
                j.result.Resolve(std::move(values));
            }
        };
        Out result = join->result;
        if (promises.empty()) {
            finish(*join);
            return result;
        }
        for (std::size_t i = 0; i < promises.size(); ++i) {
            promises[i].AddHandler([join, i, finish](Core& core) {
                if (core.state == PromiseState::Rejected) {
                    join->result.Reject(core.error);
                    return;
                }
                join->values[i] = *core.value;
                if (--join->remaining == 0) {
                    finish(*join);
                }
            });
        }
        return result;
    }

    // Settles as the first of the promises that settles. An empty list is a programming error.
    static Promise Race(std::vector<Promise> promises) {
        if (promises.empty()) {
            throw std::invalid_argument("Promise::Race: the list of promises is empty; pass at least one");
        }
        Promise result;
        for (auto& p : promises) {
            p.Forward(result);
        }
        return result;
    }

    // Runs the factories one after another, each once the promise of the previous one resolved;
    // resolves after the last, rejected (and stopping) at the first rejection.
    static Promise<void>
    Sequence(std::vector<std::function<Promise<void>()>> factories) requires std::is_void_v<T> {
        Promise<void> chain = Resolved();
        for (auto& factory : factories) {
            chain = chain.Then([factory] { return factory(); });
        }
        return chain;
    }

private:
    template <typename U> friend class Promise;

    template <typename F> static decltype(auto) Invoke(F& f, Core& core) {
        if constexpr (std::is_void_v<T>) {
            return f();
        } else {
            return f(static_cast<const T&>(*core.value));
        }
    }

    // Settles `target` the way this promise settles.
    void Forward(const Promise& target) const {
        AddHandler([target](Core& core) {
            if (core.state == PromiseState::Rejected) {
                target.Reject(core.error);
            } else {
                target.Settle(PromiseState::Resolved, *core.value, nullptr);
            }
        });
    }

    // Runs `handler` once settled; at once when already settled. Marks the outcome handled.
    void AddHandler(std::function<void(Core&)> handler) const {
        {
            std::lock_guard lock(core_->mutex);
            core_->handled = true;
            if (core_->state == PromiseState::Pending) {
                core_->handlers.push_back(std::move(handler));
                return;
            }
        }
        handler(*core_);
    }

    bool Settle(PromiseState state, std::optional<detail::PromiseValue<T>> value,
                std::exception_ptr error) const {
        std::vector<std::function<void(Core&)>> handlers;
        {
            std::lock_guard lock(core_->mutex);
            if (core_->state != PromiseState::Pending) {
                return false;
            }
            core_->state = state;
            core_->value = std::move(value);
            core_->error = std::move(error);
            handlers.swap(core_->handlers);
        }
        for (auto& handler : handlers) {
            handler(*core_); // handlers catch what their callbacks throw
        }
        return true;
    }

    std::shared_ptr<Core> core_;
};

} // namespace async
