#pragma once
// BackButtonListenHelper: lets any panel with a close button take part in the back-key handling.
// It finds the component on its object that implements IBackButtonOwner and, from the chosen
// moment (when it registers, when it starts, or one frame after its start), listens on the
// back-button service: while the owner holds the back key and is shown, a back press triggers the
// owner's close button. Owned by the engine; it stops listening when it goes.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"

namespace studio {

class IBackButtonOwner {
public:
    virtual ~IBackButtonOwner() = default;
    virtual bool IsShowed() = 0;
    virtual bool IsBackButtonHeld() = 0;
    virtual void TriggerCloseButton() = 0;
};

class BackButtonListenHelper : public fw::GameView, public fw::IBackButtonListener {
    HF_COMPONENT(BackButtonListenHelper, "studio::BackButtonListenHelper")
    HF_INJECTABLE(BackButtonListenHelper, fw::GameView);

public:
    enum class ListenStartPoint { OnRegister = 0, OnStart = 1, AfterStart = 2 };

    BackButtonListenHelper() = default;
    BackButtonListenHelper(const BackButtonListenHelper& other)
        : fw::GameView(other), _listenStartPoint(other._listenStartPoint) {}

    ListenStartPoint listenStartPoint() const { return _listenStartPoint; }
    void set_listenStartPoint(ListenStartPoint point) { _listenStartPoint = point; }
    bool isListening() const { return _isListening; }

    // Starts listening when not listening and the point is the chosen one.
    void RegisterListener(ListenStartPoint point);
    void UnRegisterListener();

    bool IsBackButtonHeld();
    void TriggerCloseButton();

    void SubscribeToBackButtonEvent() override { StartListening(); }
    void UnSubscribeFromBackButtonEvent() override { StopListening(); }
    // Not handled unless the owner holds the key; then its close button is triggered.
    bool HandleBackButtonPress() override;

protected:
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    IBackButtonOwner* Owner();
    void StartListening();
    void StopListening();

    ListenStartPoint _listenStartPoint = ListenStartPoint::OnRegister;
    bool _isListening = false;
};

} // namespace studio
