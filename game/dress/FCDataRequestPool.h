#pragma once
// FCDataRequestPool: one pool per kind of contest server data a screen loads while the player
// scrolls (ranking pages, rank layers, profiles by user id, entries by work id). It runs at most one
// request per key at a time, caches every result that arrived by key, and hands a result to the
// caller that asked last for it. A request that brings nothing is not cached, so the next ask goes to
// the server again. The screen owns the pool; its request routines run on the owner component and end
// with it. Main thread only.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace game {

template <class TKey, class TData> class FCDataRequestPool {
public:
    using GetAction = std::function<void(std::optional<TData> data)>;
    // Fetches the data of one key; the routine calls its callback at most once, with the data or
    // with nothing.
    using RequestDelegate =
        std::function<engine::Routine(const TKey& key, std::function<void(std::optional<TData>)> done)>;

    struct RequestData {
        TKey key;
        std::optional<TData> data;
        GetAction getAction;
        engine::Coroutine routine;
    };
    using RequestPtr = std::shared_ptr<RequestData>;

    explicit FCDataRequestPool(engine::MonoBehaviour* owner) : _owner(owner) {}
    virtual ~FCDataRequestPool() = default;

    bool InRequest() const { return !_state->requests.empty(); }

    std::optional<TData> GetValue(const TKey& key) const {
        auto it = _state->cache.find(key);
        if (it == _state->cache.end()) {
            return std::nullopt;
        }
        return it->second;
    }

    void Request(const TKey& key, RequestDelegate requestDelegate, GetAction getAction) {
        if (auto it = _state->cache.find(key); it != _state->cache.end()) {
            if (getAction) {
                getAction(it->second);
            }
            return;
        }
        if (auto it = _state->requests.find(key); it != _state->requests.end()) {
            it->second->getAction = std::move(getAction);
            return;
        }
        auto request = std::make_shared<RequestData>(RequestData{key, std::nullopt, std::move(getAction), {}});
        _state->requests[key] = request;
        engine::MonoBehaviour* owner = _owner.get();
        if (owner == nullptr) {
            // Without a host nothing can run the request: it ends at once with nothing.
            _state->requests.erase(key);
            if (request->getAction) {
                request->getAction(std::nullopt);
            }
            return;
        }
        request->routine = owner->StartCoroutine(RequestRoutine(request, std::move(requestDelegate)));
    }

    // Forgets the pending requests; their routines still finish, still call their get actions and
    // still fill the cache. Cached results stay.
    void Clear() { _state->requests.clear(); }

protected:
    struct State {
        std::map<TKey, RequestPtr> requests;
        std::map<TKey, TData> cache;
    };

    // One request. Holds the pool's state, not the pool, so a pool dropped by its screen while a
    // routine is still running leaves nothing dangling.
    virtual engine::Routine RequestRoutine(RequestPtr request, RequestDelegate requestDelegate) {
        return RunRequest(_state, std::move(request), std::move(requestDelegate));
    }

    static engine::Routine RunRequest(std::shared_ptr<State> state, RequestPtr request,
                                      RequestDelegate requestDelegate) {
        if (requestDelegate) {
            std::function<void(std::optional<TData>)> done = [state, request](std::optional<TData> data) {
                if (!data) {
                    return;
                }
                request->data = data;
                state->cache[request->key] = std::move(*data);
            };
            engine::Routine fetch = requestDelegate(request->key, std::move(done));
            co_yield std::move(fetch);
        }
        auto it = state->requests.find(request->key);
        if (it != state->requests.end() && it->second == request) {
            state->requests.erase(it);
        }
        if (request->getAction) {
            GetAction action = request->getAction;
            action(request->data);
        }
    }

    engine::Ref<engine::MonoBehaviour> _owner;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

// The pool with string keys.
template <class TData> using FCStringDataRequestPool = FCDataRequestPool<std::string, TData>;

} // namespace game
