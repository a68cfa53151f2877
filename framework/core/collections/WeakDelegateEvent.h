#pragma once
// WeakDelegateEvent<Args...>: an event whose callbacks are held weakly. Add stores a weak entry for
// the callback (shared by its owner, who keeps it alive as long as it wants the calls); Invoke drops
// the entries whose callback is gone, then calls the live ones in order with the arguments and logs
// "calling delegate {0}" at Info on the logger's Default module. Remove drops every entry of that
// very callback; Remove(nullptr) drops the dead entries. Main thread; no locks.

#include "framework/core/collections/WeakReference.h"
#include "framework/core/logging/CoreLogger.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

namespace fw {

template <class... Args> class WeakDelegateEvent {
public:
    using Callback = std::function<void(Args...)>;
    using CallbackPtr = std::shared_ptr<Callback>;

    void Add(const CallbackPtr& callback) {
        if (callback) {
            _callbacks.emplace_back(callback);
        }
    }
    void Remove(const CallbackPtr& callback) {
        for (std::size_t i = _callbacks.size(); i-- > 0;) {
            const bool match = callback ? _callbacks[i].RefersTo(callback) : !_callbacks[i].IsAlive();
            if (match) {
                _callbacks.erase(_callbacks.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    void Invoke(Args... args) {
        Remove(nullptr);
        const auto snapshot = _callbacks;
        for (const auto& entry : snapshot) {
            CallbackPtr callback = entry.Target();
            if (!callback || !*callback) {
                continue;
            }
            std::ostringstream text;
            text << "calling delegate " << static_cast<const void*>(callback.get());
            CoreLogger::LogInfo(text.str());
            (*callback)(args...);
        }
    }
    std::size_t Count() const { return _callbacks.size(); }

private:
    std::vector<WeakReference<Callback>> _callbacks;
};

} // namespace fw
