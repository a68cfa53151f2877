#pragma once
// AppModalView: the open and close state machine that every modal popup carries. Open moves it
// from Closed to Opening and, once the opening presentation has finished (OnOpenComplete), to Open;
// Close moves it to Closing and, once the closing presentation has finished (OnCloseComplete), back
// to Closed with its object deactivated. Subclasses decide how opening and closing look by
// overriding OnOpen and OnClose; this plain view finishes both at once. The modal handle that shows
// the popup and the popup's own logic subscribe to its three events. Owned by the engine; the
// modal handle destroys or recycles the object once it is closed.
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <cstdint>

namespace fw {

enum class AppModalViewStates : std::int32_t { Closed = 0, Opening = 1, Open = 2, Closing = 3 };

// What a modal view goes through once it runs; a clone of its template starts Closed, in the
// foreground, with no subscribers.
struct AppModalViewHeld {
    base::Event<> _closeCompleteEvent;
    base::Event<> _openCompleteEvent;
    base::Event<> _openEvent;
    AppModalViewStates _state = AppModalViewStates::Closed;
    bool _isInBackground = false;
};

class AppModalView : public engine::MonoBehaviour, private base::FreshOnCopyFields<AppModalViewHeld> {
    HF_COMPONENT(AppModalView, "fw::AppModalView")
public:
    using States = AppModalViewStates;

    AppModalView() = default;
    AppModalView(const AppModalView&) = default;

    base::Event<>& CloseCompleteEvent() { return _closeCompleteEvent; }
    base::Event<>& OpenCompleteEvent() { return _openCompleteEvent; }
    // Raised when opening starts.
    base::Event<>& OpenEvent() { return _openEvent; }

    // Activates the object and starts opening; nothing while Opening or Open.
    void Open();
    // Starts closing; nothing while Closing. A view still Opening closes at once, with no closing
    // presentation; a view in the background too.
    void Close();
    States State() const { return _state; }
    void set_State(States state) { _state = state; }
    // True unless Closed.
    bool IsOpen() const { return _state != States::Closed; }
    bool IsInBackground() const { return _isInBackground; }

    // The modal handle's calls when a modal is pushed over this one or taken away again.
    virtual void RetunToForeground();
    virtual void MoveToBackground();

protected:
    // Presentations: the defaults finish at once.
    virtual void OnOpen();
    virtual void OnClose();
    // Subclasses call these when their presentation has finished.
    virtual void OnOpenComplete();
    virtual void OnCloseComplete();
};

} // namespace fw
