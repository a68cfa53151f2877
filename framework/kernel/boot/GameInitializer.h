#pragma once
// GameInitializer: the component of the first scene that starts the system. When the engine
// creates it, it finds or creates the kernel, lets the pre-initialisation components on its object
// finish, then starts the kernel's non-blocking initialisation and, once the kernel raises InitDone,
// switches to the opening scene through the kernel's scene manager. A failed pre-initialisation
// logs "failed to start the application" and quits. Its InitDone subscription is removed when the
// component goes, so a later first scene never reaches a stale handler. Owned by the engine.
//
// IApplicationPreInit is the contract of those pre-initialisation components; ServiceInitializer
// combines their results and reports once.
#include "framework/core/tasks/AtomicEvent.h"
#include "framework/kernel/boot/IService.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Coroutine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class SplashScreen;

class IApplicationPreInit : public virtual IService {
public:
    // Raised with the result when the work is over; may be raised during Init itself.
    virtual AtomicEvent<bool>& Done() = 0;
    virtual void Init() = 0;
};

class ServiceInitializer : public std::enable_shared_from_this<ServiceInitializer> {
public:
    // Subscribes the handler, then runs the components; Done is raised exactly once.
    std::shared_ptr<ServiceInitializer> Run(std::vector<IApplicationPreInit*> services,
                                            std::function<void(bool)> handler);
    AtomicEvent<bool> Done;

private:
    bool _currentResult = true;
    int _numServices = 0;
    int _servicesDone = 0;
};

class GameInitializer : public engine::MonoBehaviour {
    HF_COMPONENT(GameInitializer, "fw::GameInitializer")
public:
    GameInitializer() = default;
    GameInitializer(const GameInitializer& other)
        : engine::MonoBehaviour(other), openingScene(other.openingScene) {}

    // The scene switched to once the kernel is ready.
    std::string openingScene = "MainMenu";
    bool openingSceneIsRequesting = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDone(bool ok);
    void SwitchToOpeningScene();

    SplashScreen* _splash = nullptr;
    HandlerToken _initDoneToken = 0;
    HandlerToken _splashDoneToken = 0;
    std::shared_ptr<ServiceInitializer> _initializer;
};

} // namespace fw
