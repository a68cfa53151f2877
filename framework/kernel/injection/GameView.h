#pragma once
// GameView: the base of the system's injected view components. A view registers itself, when it is
// created, with the game context (MainView: with the main context) through the injection root, gets
// exactly one OnRegister call (AddListeners, then SetTag) and, when a registered view is destroyed,
// one OnUnRegister call (RemoveListeners). GameCommand: the base of commands that log with a tag
// equal to their class name. Views are owned by the engine, commands by their run.
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/View.h"

#include <memory>
#include <string>

namespace fw {

class GameView : public inject::View {
    HF_INJECTABLE(GameView, inject::View);

public:
    enum class ViewType { GameView = 0, MainView = 1 };
    GameView() = default;
    GameView(const GameView& other) : inject::View(other) {}
    std::string GetTypeName() const override { return "fw::GameView"; }

    HF_INJECT(std::shared_ptr<StartSignal>, startSignal);
    HF_INJECT(std::shared_ptr<StartSceneSignal>, sceneStartSignal);
    HF_INJECT(std::shared_ptr<GameStateModel>, gameStateModel);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const std::string& Tag() const { return _tag; }

protected:
    virtual void RegisterView();
    virtual void OnStartGame() {}
    virtual void OnStartScene(const std::string&) {}
    virtual void OnRegister();
    virtual void SetTag();
    virtual void OnUnRegister();
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    void RegisterWithContextType(ViewType type);
    void set_Tag(std::string tag) { _tag = std::move(tag); }

private:
    bool _isRegisterFired = false;
    std::string _tag;
};

class MainView : public GameView {
    HF_INJECTABLE(MainView, GameView);

public:
    MainView() = default;
    MainView(const MainView& other) : GameView(other) {}
    std::string GetTypeName() const override { return "fw::MainView"; }

protected:
    void RegisterView() override { RegisterWithContextType(ViewType::MainView); }
};

class GameCommand : public inject::Command {
    HF_INJECTABLE(GameCommand);

public:
    GameCommand() = default;
    // The command's class name, set on the first read (the dynamic type is complete by then).
    const std::string& Tag();
    // Logs through the engine's logger with the command's tag.
    void Log(const std::string& message);

private:
    std::string _tag;
};

} // namespace fw
