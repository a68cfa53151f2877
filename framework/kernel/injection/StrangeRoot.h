#pragma once
// StrangeRoot: the injection root, a kernel module of stage 1. When the module container starts
// it, it builds MainContext (the first context), then the "GameRoot" object with GameContext under
// its own object, and at the end of that frame dispatches the main context's StartSignal, which
// runs the start chain once. GameRoot is the component that holds the game context. Both are owned
// by the engine and own their contexts; destroying one sends its context's OnDestroySignal and
// detaches the context.
#include "framework/kernel/boot/Module.h"
#include "runtime/inject/IContextView.h"

#include <memory>

namespace fw {

class MainContext;
class GameContext;

class GameRoot : public engine::MonoBehaviour, public inject::IContextView {
    HF_COMPONENT(GameRoot, "fw::GameRoot")
public:
    GameRoot() = default;
    GameRoot(const GameRoot& other) : engine::MonoBehaviour(other) {}
    // Creates the game context, keeps this object across scene loads and hangs it under parent.
    void Init(engine::GameObject* parent);
    inject::Context* context() const override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<GameContext> _context;
};

class StrangeRoot : public Module, public inject::IContextView {
    HF_COMPONENT(StrangeRoot, "fw::StrangeRoot")
public:
    StrangeRoot() { loadingStage = 1; }
    StrangeRoot(const StrangeRoot& other) : Module(other) {}

    TaskPtr GetInitializer(IModuleContainer& container) override;
    void StartModule() override;
    int Stage() const override { return 1; }

    GameRoot* gameRoot() const { return _gameRoot.get(); }
    MainContext* mainContext() const { return _mainContext.get(); }
    inject::Context* context() const override;

protected:
    void OnDestroy() override;

private:
    engine::Routine SendStartAtEndOfFrame();
    engine::Ref<GameRoot> _gameRoot;
    std::shared_ptr<MainContext> _mainContext;
};

} // namespace fw
