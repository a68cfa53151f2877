#pragma once
// SceneController: the scene's side of the framework's scene switching, one component per scene.
// Created, it makes itself the current controller; started, it waits until every scene entry is
// done, gathers the scene's resource libraries, takes the back key and raises SceneStarted. Asked
// to unload, it runs every scene exit side by side (transition copies among them) and reports
// ready to unload when all have finished. When no controller is current, the kernel answers in its
// place (Current()): scene name "<Unknown>", no exits, always ready. Owned by the engine; lives
// for its scene. Entries, exits and libraries are components held by Ref: one destroyed meanwhile
// counts as done (an entry or exit) or as absent (a library).
#include "framework/core/tasks/AtomicEvent.h"
#include "framework/core/tasks/TaskFactory.h"
#include "framework/kernel/scenes/IResourceLibrary.h"
#include "framework/kernel/scenes/ISceneController.h"
#include "framework/kernel/scenes/ISceneEntry.h"
#include "framework/kernel/scenes/ISceneExit.h"
#include "framework/services/KernelServices.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Handle.h"

#include <string>
#include <vector>

namespace fw {

class SceneController : public fw::TaskFactory,
                        public IResourceLibrary,
                        public ISceneController,
                        public IBackButtonListener {
    HF_COMPONENT(SceneController, "fw::SceneController")
public:
    SceneController() = default;
    SceneController(const SceneController& other)
        : fw::TaskFactory(other), handleBackButton(other.handleBackButton), sceneName(other.sceneName),
          sceneType(other.sceneType), forceInitScene(other.forceInitScene) {}

    // The current controller while it exists, else the kernel standing in; null without either.
    static ISceneController* Current();
    // The registered controller only (no kernel); null when it is gone.
    static SceneController* CurrentController();
    // The kernel answering as a controller; null without a kernel.
    static ISceneController* KernelStandIn();
    static std::size_t ActiveControllerCount();
    static bool s_jumpToInitOnTestScenes;
    // Forgets the current and active controllers (tests only).
    static void ResetStaticsForTests();

    engine::Object* FindResource(const std::string& name, TypeTest isType, bool isCascading) override;

    std::string SceneName() const override;
    IDispatcher* Dispatcher() override { return this; }
    bool AddExit(ISceneExit* sceneExit) override;
    // Refused (false) while the entry phase runs.
    bool AddEntry(ISceneEntry* entry);
    void PrepareToUnload() override;
    bool ReadyToUnload() const override { return _readyToUnload; }
    bool ReadyToRun() const { return _readyToRun; }
    void OnSceneClosing() override;
    ITaskFactory* TaskFactory() override { return this; }
    ICoroutineFactory* CoroutineFactory() override { return this; }
    engine::Transform* Transform() const override;

    void SubscribeToBackButtonEvent() override;
    // Removes the controller from the back-key service when the scene has started.
    void UnSubscribeFromBackButtonEvent() override;
    // Quits through the service's default action and reports the press handled.
    bool HandleBackButtonPress() override;

    AtomicEvent<>& SceneStarted() { return _sceneStarted; }

    bool handleBackButton = true;
    std::string sceneName;
    SceneType sceneType = SceneType::Gameplay;
    std::string forceInitScene;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Init();
    engine::Routine Terminate();
    // Removes the controller from the back-key service if it is listed there.
    void LeaveBackButtonService();

    std::vector<engine::Ref<ISceneExit>> _pendingExits;
    std::vector<engine::Ref<ISceneEntry>> _pendingEntries;
    std::vector<engine::Ref<IResourceLibrary>> _resourceLibraries;
    bool _readyToUnload = false;
    bool _readyToRun = false;
    bool _inEntry = false;
    bool _inExit = false;
    bool _exitStarted = false;
    // The service the controller listens to, so that a dying controller leaves exactly that one; a
    // component service is held by Ref and reads as null once it is gone.
    inject::Handle<IBackButtonService> _backButtonService;
    AtomicEvent<> _sceneStarted;
};

} // namespace fw
