#pragma once
// GameView: the base of the system's injected view components. A view registers itself, when it is
// created, with the game context (MainView: with the main context) through the injection root, gets
// exactly one OnRegister call (AddListeners, then SetTag) and, when a registered view is destroyed,
// one OnUnRegister call (RemoveListeners). GameCommand: the base of commands that log with a tag
// equal to their class name. Views are owned by the engine, commands by their run.
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/View.h"

#include <memory>
#include <string>

namespace fw {

// What a view is given when it registers; a clone of its template starts without it.
struct GameViewInjected {
    std::shared_ptr<StartSignal> startSignal;
    std::shared_ptr<StartSceneSignal> sceneStartSignal;
    std::shared_ptr<GameStateModel> gameStateModel;
};

struct GameViewHeld {
    bool _isRegisterFired = false;
    std::string _tag;
};

class GameView : public inject::View,
                 public base::FreshOnCopyFields<GameViewInjected>,
                 private base::FreshOnCopyFields<GameViewHeld> {
    HF_INJECTABLE(GameView, inject::View);

public:
    enum class ViewType { GameView = 0, MainView = 1 };
    GameView() = default;
    std::string GetTypeName() const override { return "fw::GameView"; }

    HF_INJECT_HELD(std::shared_ptr<StartSignal>, startSignal);
    HF_INJECT_HELD(std::shared_ptr<StartSceneSignal>, sceneStartSignal);
    HF_INJECT_HELD(std::shared_ptr<GameStateModel>, gameStateModel);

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
};

class MainView : public GameView {
    HF_INJECTABLE(MainView, GameView);

public:
    MainView() = default;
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
