#pragma once
// ModalityManager: the one authority over modal popups. It keeps exactly one current modal, a stack
// of sustained modals pushed down by newer ones, and a queue of modals waiting to open; it drives
// the mask of the modal canvas and promotes the next modal when one finishes closing (the stack
// last in first out, then the queue first in first out). A service component on the kernel's
// object, resolved as IModalityManager; its start-up finds the kernel's canvas, under which every
// popup is placed. Owned by the engine; it shares ownership of the handles it shows or waits with.
#include "framework/kernel/boot/Module.h"
#include "framework/services/KernelServices.h"
#include "runtime/engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class IModalsCanvas;

class ModalityManager : public MonoService, public IModalityManager {
    HF_COMPONENT(ModalityManager, "fw::ModalityManager")
public:
    ModalityManager() = default;
    // A copy starts with no modal and finds its canvas at its own start-up.
    ModalityManager(const ModalityManager& other) : MonoService(other) {}

    using MonoService::GetInitializer;
    // One step: finds the canvas beneath the kernel object (logs an error when there is none).
    engine::Routine InitService(IServiceResolver& resolver) override;

    // With no current modal: shows the mask (unless NonMasked) and opens the handle. Otherwise by
    // the flags: neither queues it; one of them moves the current modal to the background and
    // pushes it on the stack; both push it while it stays visible beneath. Then opens the handle.
    std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                      bool isStacking) override;
    bool IsModalPresent() const override { return _current != nullptr; }
    std::string ModalName() const override;
    // Closes the current modal and destroys the sustained and queued ones (without close events).
    // With no current modal, nothing happens.
    void CloseAllModals() override;

    // What the manager holds, for tools and tests.
    const std::shared_ptr<IModalHandle>& Current() const { return _current; }
    std::size_t SustainedCount() const { return _sustainedModals.size(); }
    std::size_t QueuedCount() const { return _queueModals.size(); }
    engine::GameObject* ModalsParent() const { return _modalsParent.get(); }

    void OnDestroy() override;

private:
    void Open(const std::shared_ptr<IModalHandle>& handle);
    void OnCloseComplete(IModalHandle* closedHandle);
    void OnMaskClickEvent();
    void Forget(IModalHandle* handle);
    void ShowMask();
    void HideMask();

    std::vector<std::shared_ptr<IModalHandle>> _queueModals;
    std::vector<std::shared_ptr<IModalHandle>> _sustainedModals;
    std::shared_ptr<IModalHandle> _current;
    engine::Ref<engine::Object> _modalsCanvasObject;
    IModalsCanvas* _modalsCanvas = nullptr;
    engine::Ref<engine::GameObject> _modalsParent;
    // The manager's close subscription on every handle it opened.
    std::map<IModalHandle*, base::EventToken> _closeTokens;
    base::Subscription _maskClick;
};

} // namespace fw
