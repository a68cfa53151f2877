#pragma once
// BackButtonService: decides who gets the device's back key (the Escape key, acted on when it is
// released). First the publisher SDK, which may be showing a screen of its own; then, while
// listener delivery is on, the listeners (open popups, panels, scenes), newest first, until one
// consumes it; while delivery is off, the OnBackAction handlers instead. A key nobody consumes is
// dropped: scene code calls DefaultBackButtonAction (quit) when the key reaches the scene itself.
// A view of the main context: the start chain adds it to the game root's object and binds it for
// every context. Owned by the engine; it does not own its listeners.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "framework/services/platform/PlatformServices.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <vector>

namespace fw {

class BackButtonService : public MainView, public IBackButtonService, public NullService {
    HF_COMPONENT(BackButtonService, "fw::BackButtonService")
    HF_INJECTABLE(BackButtonService, MainView);

public:
    BackButtonService() = default;
    BackButtonService(const BackButtonService& other) : MainView(other) {}

    HF_INJECT(std::shared_ptr<fw::ILpxCoreServices>, lpxCoreServices);

    void AddListener(IBackButtonListener* listener) override;
    void RemoveListener(IBackButtonListener* listener) override;
    void DefaultBackButtonAction() override;
    // Quits the application.
    static void Quit();

    // Switches listener delivery on or off.
    void SetEnable(bool enable) { m_BackEnable = enable; }
    bool IsEnabled() const { return m_BackEnable; }
    // Raised instead of listener delivery while delivery is off.
    base::Event<>& OnBackAction() { return _onBackAction; }

    // What a release of the back key does (see the top of this file).
    void OnBackKey();
    // Offers the key to the listeners, newest first; true when one consumed it. Listeners that
    // have gone (destroyed components) are dropped on the way.
    bool NotifyListeners();
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Update() override;

private:
    struct Listener {
        IBackButtonListener* listener = nullptr;
        // For a listener that is an engine object: empty once the engine freed it.
        engine::Ref<engine::Object> object;
        bool isEngineObject = false;
        IBackButtonListener* Live() const {
            return isEngineObject && object.get() == nullptr ? nullptr : listener;
        }
    };

    std::vector<Listener> _listeners;
    bool m_BackEnable = true;
    base::Event<> _onBackAction;
};

} // namespace fw
