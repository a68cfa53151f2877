/*
 * Connects a sibling IBackButtonOwner to the back-button service. Registration, start and the
 * frame after start each call RegisterListener, and the one equal to _listenStartPoint begins
 * listening. _isListening pairs adding with removing, and a press goes through
 * HandleBackButtonPress to whichever owner is found at that moment.
 */
#include "studio/core/scenes/BackButtonListenHelper.h"

#include "runtime/engine/core/GameObject.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/util/WaitUtil.h"

namespace studio {

IBackButtonOwner* BackButtonListenHelper::Owner() {
    // Looked up on each use: the owner is a sibling component, which the engine may free first.
    engine::GameObject* go = gameObject();
    return go ? go->GetComponent<IBackButtonOwner>() : nullptr;
}

void BackButtonListenHelper::StartListening() {
    if (_isListening) {
        return;
    }
    if (auto service = MirraRoot::TryGetInstance<fw::IBackButtonService>()) {
        // Set only once the service is found, so after a failed lookup a later call can try again.
        _isListening = true;
        service->AddListener(this);
    }
}

void BackButtonListenHelper::StopListening() {
    if (!_isListening) {
        return;
    }
    // Cleared before the lookup, so the state is right even when the service is already gone.
    _isListening = false;
    if (auto service = MirraRoot::TryGetInstance<fw::IBackButtonService>()) {
        service->RemoveListener(this);
    }
}

void BackButtonListenHelper::AddListeners() {
    fw::GameView::AddListeners();
    RegisterListener(ListenStartPoint::OnRegister);
}

void BackButtonListenHelper::RemoveListeners() {
    StopListening();
    fw::GameView::RemoveListeners();
}

void BackButtonListenHelper::Start() {
    fw::GameView::Start();
    RegisterListener(ListenStartPoint::OnStart);
    // With AfterStart chosen, the two earlier calls match nothing and this one starts listening.
    StartCoroutine(MirraWait::WaitForFrame(1, [this] { RegisterListener(ListenStartPoint::AfterStart); }),
                   "AfterStart");
}

void BackButtonListenHelper::RegisterListener(ListenStartPoint point) {
    if (!_isListening && point == _listenStartPoint) {
        StartListening();
    }
}

void BackButtonListenHelper::UnRegisterListener() {
    StopListening();
}

bool BackButtonListenHelper::IsBackButtonHeld() {
    IBackButtonOwner* owner = Owner();
    return owner != nullptr && owner->IsBackButtonHeld();
}

void BackButtonListenHelper::TriggerCloseButton() {
    if (IBackButtonOwner* owner = Owner(); owner != nullptr && owner->IsShowed()) {
        owner->TriggerCloseButton();
    }
}

bool BackButtonListenHelper::HandleBackButtonPress() {
    if (!IsBackButtonHeld()) {
        return false;
    }
    // An owner that holds the key but is not shown is not closed, yet the press still counts as
    // handled.
    TriggerCloseButton();
    return true;
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::BackButtonListenHelper)
