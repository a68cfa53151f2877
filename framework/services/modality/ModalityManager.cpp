/*
 * Keeps one modal current and decides what becomes of the others: covered ones wait in
 * _sustainedModals, last in, first out, and ones not yet shown wait in _queueModals, first in,
 * first out. Add places a handle, Open shows it and subscribes to its close, and OnCloseComplete
 * gives the popup back and promotes the next. InitService supplies the parent and mask canvas, so
 * it has to run before popups are added.
 */
#include "framework/services/modality/ModalityManager.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/services/modality/ModalsCanvas.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Canvas.h"

#include <algorithm>

namespace fw {

namespace {
constexpr const char* kLogModule = "ModalsService";

void Erase(std::vector<std::shared_ptr<IModalHandle>>& list, IModalHandle* handle) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [handle](const auto& h) { return h.get() == handle; }),
        list.end());
}
} // namespace

engine::Routine ModalityManager::InitService(IServiceResolver&) {
    engine::GameObject* root = gameObject();
    if (GameApplication* kernel = GameApplication::Instance()) {
        root = kernel->gameObject();
    }
    auto* canvas = root != nullptr ? root->GetComponentInChildren<engine::Canvas>() : nullptr;
    if (canvas == nullptr) {
        CoreLogger::LogError(kLogModule, "cannot find parent canvas in scene");
        co_return;
    }
    _modalsParent = engine::Ref<engine::GameObject>(canvas->gameObject());
    if (auto* modalsCanvas = canvas->gameObject()->GetComponent<IModalsCanvas>()) {
        _modalsCanvas = modalsCanvas;
        // The interface pointer cannot tell whether the engine has destroyed the component, so the
        // object is also held as a Ref, and ShowMask and HideMask test both.
        _modalsCanvasObject = engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(modalsCanvas));
        _maskClick = modalsCanvas->MaskClickEvent().SubscribeScoped([this] { OnMaskClickEvent(); });
    }
    co_return;
}

void ModalityManager::OnDestroy() {
    _maskClick.Reset();
    // Handles may outlive the manager (their creators hold them): none may call back into it.
    for (const auto& list : {&_sustainedModals, &_queueModals}) {
        for (const auto& handle : *list) {
            Forget(handle.get());
        }
    }
    if (_current) {
        Forget(_current.get());
    }
    MonoService::OnDestroy();
}

std::shared_ptr<IModalHandle> ModalityManager::Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                                   bool isStacking) {
    if (!handle) {
        return handle;
    }
    bool covering = false;
    if (_current) {
        // With a modal showing, neither flag queues the handle, exactly one sends the current
        // modal to the background, and both leave it visible beneath the new one.
        if (!isOverriding && !isStacking) {
            _queueModals.push_back(handle);
            return handle;
        }
        const auto previous = _current;
        if (!(isOverriding && isStacking)) {
            // A modal that was closing finishes its close here, and that close handling may have
            // promoted another modal in its place: whatever is current afterwards goes down too.
            previous->MoveToBackground();
            if (_current && _current != previous) {
                _current->MoveToBackground();
            }
        }
        // Tested again because a close finished above may have left nothing current. The handle
        // then counts as the first modal, and the mask, hidden by that close, is shown again if it
        // wants one.
        if (_current) {
            _sustainedModals.push_back(_current);
            covering = true;
        }
    }
    if (!covering && handle->MaskType() != IModalMaskType::NonMasked) {
        ShowMask();
    }
    Open(handle);
    return handle;
}

void ModalityManager::Open(const std::shared_ptr<IModalHandle>& handle) {
    // Set, like the subscription below, before handle->Open(): a failure there raises
    // CloseCompleteEvent at once, and OnCloseComplete must recognise the handle as current.
    _current = handle;
    handle->set_Parent(_modalsParent.get());
    IModalHandle* raw = handle.get();
    _closeTokens[raw] =
        handle->CloseCompleteEvent().Subscribe([this](IModalHandle* h) { OnCloseComplete(h); });
    handle->Open();
}

// Does nothing for a handle without a token, such as a queued one that has not been opened.
void ModalityManager::Forget(IModalHandle* handle) {
    auto it = _closeTokens.find(handle);
    if (it != _closeTokens.end()) {
        handle->CloseCompleteEvent().Unsubscribe(it->second);
        _closeTokens.erase(it);
    }
}

void ModalityManager::OnCloseComplete(IModalHandle* closedHandle) {
    // Hold the handle until its close handling is over; the lists may hold its last owner.
    std::shared_ptr<IModalHandle> keep;
    if (_current.get() == closedHandle) {
        keep = _current;
    }
    for (const auto& list : {&_sustainedModals, &_queueModals}) {
        for (const auto& h : *list) {
            if (h.get() == closedHandle) {
                keep = h;
            }
        }
    }
    Forget(closedHandle);
    closedHandle->Destroy();
    if (_current.get() == closedHandle) {
        _current.reset();
    } else {
        Erase(_sustainedModals, closedHandle);
        Erase(_queueModals, closedHandle);
    }
    // A modal closed beneath the current one leaves the current one in place.
    if (_current) {
        return;
    }
    // Covered modals come before queued ones. With A covered, B current and C queued, closing B
    // brings A back, closing A opens C, and closing C hides the mask.
    if (!_sustainedModals.empty()) {
        _current = _sustainedModals.back();
        _sustainedModals.pop_back();
        _current->RetunToForeground();
    } else if (!_queueModals.empty()) {
        auto next = _queueModals.front();
        // Removed before Open, because a failing Open leads straight back into OnCloseComplete,
        // which then promotes the one after it.
        _queueModals.erase(_queueModals.begin());
        Open(next);
    } else {
        HideMask();
    }
}

void ModalityManager::OnMaskClickEvent() {
    if (_current && _current->MaskType() == IModalMaskType::CloseOnOutSideTap) {
        // A close that completes at once resets _current, so this copy holds the handle until
        // Close returns.
        const auto keep = _current;
        keep->Close();
    }
}

std::string ModalityManager::ModalName() const {
    return _current ? _current->Name() : std::string();
}

void ModalityManager::CloseAllModals() {
    if (!_current) {
        return;
    }
    // The waiting modals go first, so that closing the current one promotes none of them; each
    // gives its popup instance back instead of leaving it behind.
    auto dropped = std::move(_sustainedModals);
    // A moved-from vector has unspecified contents; clear makes it surely empty.
    _sustainedModals.clear();
    auto queued = std::move(_queueModals);
    _queueModals.clear();
    dropped.insert(dropped.end(), queued.begin(), queued.end());
    for (const auto& handle : dropped) {
        // The subscription ends first, so giving the popup back cannot be taken for a close that
        // promotes another modal.
        Forget(handle.get());
        handle->Destroy();
    }
    const auto keep = _current;
    // The current modal takes the normal path: OnCloseComplete finds both lists empty and hides
    // the mask, unless a modal was added meanwhile.
    keep->Close();
}

void ModalityManager::ShowMask() {
    if (_modalsCanvas != nullptr && _modalsCanvasObject.get() != nullptr) {
        _modalsCanvas->ShowMask();
    }
}

void ModalityManager::HideMask() {
    if (_modalsCanvas != nullptr && _modalsCanvasObject.get() != nullptr) {
        _modalsCanvas->HideMask();
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::ModalityManager)
