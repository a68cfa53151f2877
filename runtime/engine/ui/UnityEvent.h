#pragma once
// UnityEvent<Args...>: the event a UI control raises (Button::onClick, Slider::onValueChanged,
// InputField::onEndEdit...). Game code adds listeners at run time and removes them by the id
// AddListener returned, or all at once. Built on base::Event: listeners run in the order they were
// added, on a snapshot, so adding or removing during Invoke changes only the next Invoke.
//
// A copy (Instantiate copying a control) starts with no listeners: listeners are bound at run
// time to the objects that added them, never to the copy. Assigning a fresh event replaces the
// listeners (`field->set_onEndEdit(UnityEvent<std::string>{})`). The control holds it by value.

#include "runtime/base/Event.h"

#include <functional>
#include <utility>

namespace engine {

using ListenerId = base::EventToken;

template <class... Args> class UnityEvent {
public:
    using Listener = std::function<void(Args...)>;

    UnityEvent() = default;
    UnityEvent(const UnityEvent&) {}
    UnityEvent& operator=(const UnityEvent& other) {
        if (this != &other) {
            event_.Clear();
        }
        return *this;
    }
    // noexcept so that a vector of controls' events (EventTrigger entries) moves them when it
    // grows instead of copying them, which would drop their listeners.
    UnityEvent(UnityEvent&&) noexcept = default;
    UnityEvent& operator=(UnityEvent&&) noexcept = default;

    // Returns the id for RemoveListener (0 for a null listener, which is ignored).
    ListenerId AddListener(Listener listener) { return event_.Subscribe(std::move(listener)); }
    // False when the id is unknown.
    bool RemoveListener(ListenerId id) { return event_.Unsubscribe(id); }
    void RemoveAllListeners() { event_.Clear(); }
    std::size_t listenerCount() const { return event_.ListenerCount(); }

    // Calls every listener; an exception from one propagates to the caller (the event system
    // catches and logs it).
    void Invoke(Args... args) const { event_.Invoke(args...); }

private:
    base::Event<Args...> event_;
};

} // namespace engine
