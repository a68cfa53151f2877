#pragma once
// Test support of modal popups: an injection context for views (what GameView and the modal views
// are injected with, plus whatever a test adds), a resolver that hands out given services, and a
// kernel-like object holding a modality manager over a modal canvas with its mask.
#include "framework/kernel/boot/IServiceResolver.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/services/modality/ModalSignals.h"
#include "framework/services/modality/ModalityManager.h"
#include "framework/services/modality/ModalsCanvas.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventTrigger.h"
#include "runtime/inject/Context.h"
#include "runtime/inject/ContextView.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

namespace fw::modaltest {

class ViewContext : public inject::Context {
public:
    explicit ViewContext(engine::Object* root, const std::function<void(inject::InjectionBinder&)>& bind)
        : inject::Context(root) {
        injectionBinder().Bind<StartSignal>().ToSingleton();
        injectionBinder().Bind<StartSceneSignal>().ToSingleton();
        injectionBinder().Bind<GameStateModel>().ToSingleton();
        injectionBinder().Bind<ModalOpenedSignal>().ToSingleton();
        injectionBinder().Bind<ModalClosedSignal>().ToSingleton();
        injectionBinder().Bind<InnerPopUpHideHudElementsSignal>().ToSingleton();
        if (bind) {
            bind(injectionBinder());
        }
    }
};

// The context root (views below it or anywhere else register with it, being the first context).
inline inject::ContextView* MakeContext(const std::function<void(inject::InjectionBinder&)>& bind = {}) {
    auto* go = engine::GameObject::Create("Context");
    auto* root = go->AddComponent<inject::ContextView>();
    root->set_context(std::make_shared<ViewContext>(root, bind));
    return root;
}

// Hands out the services it was given; nothing else.
class StubResolver : public IServiceResolver {
public:
    std::map<std::type_index, ServicePtr> services;
    template <class T> void Provide(T* service) {
        services[typeid(T)] = ServicePtr(std::shared_ptr<void>(), static_cast<IService*>(service));
    }
    ServicePtr GetService(const ServiceType& type) override {
        auto it = services.find(type.type);
        return it != services.end() ? it->second : nullptr;
    }
    void GetService(const ServiceType& type, ServiceHandler handler) override {
        handler(TaskEnding::Done, GetService(type));
    }
    std::vector<ServicePtr> ActiveProviders() const override { return {}; }
    std::vector<ServicePtr> Providers() const override { return {}; }
    ITaskFactory& TaskFactory() override { std::abort(); }
};

// A kernel-like object: the manager, and beneath it the modal canvas with its mask (hidden).
struct ModalKernel {
    engine::GameObject* root = nullptr;
    ModalityManager* manager = nullptr;
    ModalsCanvas* canvas = nullptr;
    engine::GameObject* mask = nullptr;
    StubResolver resolver;

    static ModalKernel Make(bool withCanvas = true) {
        ModalKernel k;
        k.root = engine::GameObject::Create("Kernel");
        k.manager = k.root->AddComponent<ModalityManager>();
        if (withCanvas) {
            auto* canvasObject = engine::GameObject::Create("ModalsCanvas", k.root->transform());
            canvasObject->SetActive(false);
            canvasObject->AddComponent<engine::Canvas>();
            k.mask = engine::GameObject::Create("Mask", canvasObject->transform());
            k.mask->SetActive(false);
            k.canvas = canvasObject->AddComponent<ModalsCanvas>();
            k.canvas->mask = k.mask;
            canvasObject->SetActive(true);
        }
        k.manager->StartCoroutine(k.manager->InitService(k.resolver));
        return k;
    }
    bool MaskShown() const { return mask != nullptr && mask->activeSelf(); }
    void TapMask() const {
        engine::PointerEventData click;
        mask->GetComponent<engine::EventTrigger>()->OnPointerClick(click);
    }
};

} // namespace fw::modaltest
