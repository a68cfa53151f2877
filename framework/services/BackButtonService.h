#pragma once
// BackButtonService: the back-key service component. On a release of the device's back key it asks
// its listeners, newest first, to handle the press; a listener that answers true stops the walk.
// With no listener handling it, the default action quits the application. The start chain adds one
// to the game root's object and binds it for every context. Owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"

#include <vector>

namespace fw {

class BackButtonService : public MainView, public IBackButtonService, public NullService {
    HF_COMPONENT(BackButtonService, "fw::BackButtonService")
    HF_INJECTABLE(BackButtonService, MainView);

public:
    BackButtonService() = default;
    BackButtonService(const BackButtonService& other) : MainView(other) {}

    void AddListener(IBackButtonListener* listener) override;
    void RemoveListener(IBackButtonListener* listener) override;
    void DefaultBackButtonAction() override;
    // Runs the walk as a back-key release does; true when a listener handled it.
    bool HandleBackPress();
    bool backHandlingEnabled = true;
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Update() override;

private:
    std::vector<IBackButtonListener*> _listeners;
};

} // namespace fw
