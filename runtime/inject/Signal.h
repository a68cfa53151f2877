#pragma once
// Signal<Args...>: a typed event channel with up to three arguments. Every event of the system is a
// class of its own deriving from one of these (`class StartSignal : public inject::Signal<> {};`),
// usually bound as a singleton so that the one instance is the channel; command bindings listen to
// it too. Whoever holds the instance owns it (normally the injection binder's singleton).
//
// Dispatch is synchronous and calls listeners in subscription order over a snapshot: a listener
// added during a dispatch is first called by the next one, a listener removed during a dispatch is
// not called any more, even by the dispatch that is running. A once-listener is removed just before
// it is called. An exception thrown by a listener leaves the dispatch at that listener and reaches
// the caller; the listener list stays as it was.
//
// Lambdas cannot be compared, so AddListener returns an id to remove it with. Member-function
// listeners (`AddListener(this, &View::OnStart)`) can also be removed by the same (object, method)
// pair, and adding the same pair twice keeps one subscription. The signal does not own listener
// objects: a listener object removes itself before it dies (a view does so when it unregisters).

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace inject {

using ListenerId = std::uint64_t; // 0 is never a listener

// The typeless part of every signal, so command binders and diagnostics can hold any signal.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    virtual ~SignalBase() = default;

    virtual std::size_t listenerCount() const = 0;
    virtual bool RemoveListener(ListenerId id) = 0;
    virtual void RemoveAllListeners() = 0;
};

template <class... Args> class Signal : public SignalBase {
    static_assert(sizeof...(Args) <= 3, "a signal carries at most three arguments");

public:
    using Listener = std::function<void(const Args&...)>;

    // Adds a listener called on every dispatch; returns its id.
    ListenerId AddListener(Listener listener) { return Add(std::move(listener), false, {}); }
    // Adds a listener called on the next dispatch only.
    ListenerId AddOnce(Listener listener) { return Add(std::move(listener), true, {}); }

    // Member-function listeners; the same (object, method) pair is subscribed at most once and its id
    // is returned again.
    template <class Obj, class T, class R, class... P>
    ListenerId AddListener(Obj* object, R (T::*method)(P...)) {
        return AddMember(static_cast<T*>(object), method, false);
    }
    template <class Obj, class T, class R, class... P>
    ListenerId AddListener(Obj* object, R (T::*method)(P...) const) {
        return AddMember(static_cast<T*>(object), method, false);
    }
    template <class Obj, class T, class R, class... P> ListenerId AddOnce(Obj* object, R (T::*method)(P...)) {
        return AddMember(static_cast<T*>(object), method, true);
    }
    template <class Obj, class T, class R, class... P>
    ListenerId AddOnce(Obj* object, R (T::*method)(P...) const) {
        return AddMember(static_cast<T*>(object), method, true);
    }

    // Removes by id; false when no such listener is subscribed.
    bool RemoveListener(ListenerId id) override {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    // Removes the subscription of this (object, method) pair; false when it is not subscribed.
    template <class Obj, class M> bool RemoveListener(Obj* object, M method) {
        const Identity wanted = MakeIdentity(object, method);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->identity == wanted) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() override {
        for (auto& e : entries_) {
            e->removed = true;
        }
        entries_.clear();
    }

    std::size_t listenerCount() const override { return entries_.size(); }

    void Dispatch(const Args&... args) {
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->removed) {
                continue;
            }
            if (e->once) {
                RemoveListener(e->id);
            }
            // Keep the callable alive even if the listener removes itself while it runs.
            const std::shared_ptr<Entry> keep = e;
            keep->listener(args...);
        }
    }

private:
    // Who a member-function listener is: object address, method type and method bytes.
    struct Identity {
        const void* object = nullptr;
        const std::type_info* methodType = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        bool operator==(const Identity& o) const {
            return object != nullptr && object == o.object && methodType != nullptr &&
                   o.methodType != nullptr && *methodType == *o.methodType &&
                   std::memcmp(method, o.method, sizeof(method)) == 0;
        }
    };
    struct Entry {
        ListenerId id = 0;
        Listener listener;
        bool once = false;
        bool removed = false;
        Identity identity;
    };

    template <class T, class M> static Identity MakeIdentity(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(Identity::method), "unexpected member-function pointer size");
        Identity id;
        id.object = static_cast<const void*>(object);
        id.methodType = &typeid(M);
        std::memcpy(id.method, &method, sizeof(M));
        return id;
    }

    template <class T, class M> ListenerId AddMember(T* object, M method, bool once) {
        const Identity identity = MakeIdentity(object, method);
        for (const auto& e : entries_) {
            if (e->identity == identity) {
                return e->id;
            }
        }
        return Add([object, method](const Args&... args) { (object->*method)(args...); }, once, identity);
    }

    ListenerId Add(Listener listener, bool once, Identity identity) {
        auto e = std::make_shared<Entry>();
        e->id = ++lastId_;
        e->listener = std::move(listener);
        e->once = once;
        e->identity = identity;
        entries_.push_back(std::move(e));
        return lastId_;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId lastId_ = 0;
};

} // namespace inject
