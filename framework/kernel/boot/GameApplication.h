#pragma once
// GameApplication: the application kernel, one component on a scene object that survives every
// scene change for the whole process. Framework code reaches the shared services through its
// singleton Instance(): scene and asset managers, the kernel's own task and routine factory and
// dispatcher, dialog, back-button, modality, billing and notification services, application
// events, configuration, service resolver and module container. It runs the staged start-up: an
// eleven-task queue that resolves its services and initialises its modules stage range by stage
// range, then starts the modules and waits for the injection services (StrangeServicesInitDone)
// before raising InitDone. Its static part reads the framework configuration documents and
// framework resources along the folder cascade. Owned by the engine; it owns its resolver, module
// container and default services.
#include "framework/services/PopupCallbacks.h"
#include "framework/core/tasks/AtomicEvent.h"
#include "framework/core/tasks/TaskFactory.h"
#include "framework/data/DataElement.h"
#include "framework/kernel/boot/IConfigurationService.h"
#include "framework/kernel/boot/ModuleContainer.h"
#include "framework/kernel/boot/ServiceResolver.h"
#include "runtime/base/Event.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TextAsset;
}

namespace fw {

class IAssetManager;
class ISceneManager;
class IGeneralDialogService;
class IBackButtonService;
class IModalityManager;
class ILocalNotificationServices;
class IBillingService;
class ITaskQueue;

// Focus, pause, resume, quit and scene-loaded events of the kernel.
class IApplicationEvents {
public:
    virtual ~IApplicationEvents() = default;
    virtual AtomicEvent<>& GainedFocus() = 0;
    virtual AtomicEvent<>& LostFocus() = 0;
    virtual AtomicEvent<>& Paused() = 0;
    virtual AtomicEvent<float>& Resumed() = 0;
    virtual AtomicEvent<>& Quit() = 0;
    virtual AtomicEvent<int>& LevelLoaded() = 0;
};

class GameApplication : public TaskFactory {
    HF_COMPONENT(GameApplication, "fw::GameApplication")
public:
    GameApplication();
    // A copy (the template instantiated) keeps the settings and builds its own services.
    GameApplication(const GameApplication& other);
    ~GameApplication() override;

    // The kernel; logs the early-access warning while start-up has not finished.
    static GameApplication* Instance();
    // The kernel among the loaded scenes' active objects, as FindObjectOfType finds it, without the
    // early-access warning: the live active singleton answers without a walk over every object.
    static GameApplication* Loaded();
    static const std::string& RequestingScene();
    static void set_RequestingScene(std::string scene);
    // Raised when non-blocking start-up has finished. Subscribers remove their handler when they go.
    static AtomicEvent<>& InitDone();
    static GameApplication* CreateOrGet();
    static GameApplication* CreateInstanceSync();

    // The start-up routine (a frame-stepped routine on a host; block runs everything in the call).
    engine::Routine Init(bool block);

    IAssetManager* AssetManager() const { return _assetManager.get(); }
    ILocalNotificationServices* NotificationServices() const { return _notificationServices.get(); }
    ISceneManager* SceneManager() const { return _sceneManager.get(); }
    IGeneralDialogService* GeneralDialog() const { return _generalDialogService.get(); }
    IBackButtonService* BackButtonService() const { return _backButtonService.get(); }
    IModalityManager* ModalityManager() const { return _modalityManager.get(); }
    IBillingService* BillingService() const { return _billingService.get(); }
    IApplicationEvents& ApplicationEvents();
    IConfigurationService* Configuration() const { return _configurationService.get(); }
    fw::ServiceResolver& ServiceResolver() { return *_serviceResolver; }
    fw::ModuleContainer* ModuleContainer() const { return _gameModules.get(); }
    ITaskFactory& TaskFactory() { return *this; }
    ICoroutineFactory& CoroutineFactory() { return *this; }
    IDispatcher& Dispatcher() { return *this; }
    // Shared by value with the injection contexts.
    std::shared_ptr<IAssetManager> SharedAssetManager() const { return _assetManager; }
    std::shared_ptr<ISceneManager> SharedSceneManager() const { return _sceneManager; }
    std::shared_ptr<IModalityManager> SharedModalityManager() const { return _modalityManager; }
    std::shared_ptr<IGeneralDialogService> SharedGeneralDialog() const { return _generalDialogService; }
    // Owns nothing when the service is a component (then hold it by Ref).
    std::shared_ptr<IBackButtonService> SharedBackButtonService() const { return _backButtonService; }
    std::shared_ptr<IBillingService> SharedBillingService() const { return _billingService; }

    bool StrangeServicesInitDone() const { return _strangeServicesInitDone; }
    void set_StrangeServicesInitDone(bool done) { _strangeServicesInitDone = done; }

    // Shared by the whole process, made on first read; they only log what they receive.
    static const PopupResultHandler& SharedPopupResultHandler();
    static const PopupHandleReceiver& SharedPopupHandleReceiver();

    std::string SceneName() const { return "<Unknown>"; }
    bool ReadyToUnload() const { return true; }
    void PrepareToUnload() {}
    void OnSceneClosing() {}

    // Configuration and framework resources (the four-folder cascade).
    static DataElementPtr GetConfiguration(const std::string& id);
    static engine::Object* LoadFrameworkResource(const std::string& name, const std::type_info& type);
    template <class T> static T* LoadFrameworkResource(const std::string& name) {
        return dynamic_cast<T*>(LoadFrameworkResource(name, typeid(T)));
    }
    static std::vector<engine::Object*> LoadCascadingFrameworkResource(const std::string& name,
                                                                       const std::type_info& type);
    // The four folders, most specific first.
    static std::vector<std::string> FrameworkFolders();
    // Applies the "logger" document's thresholds.
    void LoadLoggerConfig();
    // The severity a logger document names (letter case ignored); none for an unknown name.
    static std::optional<int> ParseSeverityName(const std::string& name);

    // Restores the static state of a fresh process (tests only).
    static void ResetStaticsForTests();

    // Engine notifications.
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    // Settings of the template object.
    float initTimeout = 20.0f;
    bool AllowSynchronousCreation = true;
    std::string synchronousCreationFallbackScene;
    int targetFrameRate = 30;

    static constexpr const char* s_frameworkResourcePath = "Framework";
    static constexpr const char* s_applicationResourceName = "Lumora_Application";
    static constexpr const char* s_defaultConfigName = "gameConfig";

protected:
    void Awake() override;

private:
    class ApplicaitonEvents;
    class ConfigurationServiceAdaptor;
    void BuildDefaults();
    void CreateServiceResolver();
    void CreateModuleContainer();
    template <class T> void EnqueueService(ITaskQueue& queue, bool block, std::shared_ptr<T>& field);
    void EnqueueModules(ITaskQueue& queue, bool block, int from, int to);

    std::shared_ptr<IAssetManager> _assetManager;
    std::shared_ptr<ILocalNotificationServices> _notificationServices;
    std::shared_ptr<ISceneManager> _sceneManager;
    std::shared_ptr<IGeneralDialogService> _generalDialogService;
    std::shared_ptr<IBackButtonService> _backButtonService;
    std::shared_ptr<IModalityManager> _modalityManager;
    std::shared_ptr<IBillingService> _billingService;
    std::unique_ptr<ApplicaitonEvents> _applicationEvents;
    std::shared_ptr<IConfigurationService> _configurationService;
    std::unique_ptr<fw::ServiceResolver> _serviceResolver;
    ITaskQueue* _taskQueue = nullptr;
    AtomicEvent<> _gainedFocus, _lostFocus, _paused, _quit;
    AtomicEvent<float> _resumed;
    AtomicEvent<int> _levelLoaded;
    float _pauseStart = 0;
    std::unique_ptr<fw::ModuleContainer> _gameModules;
    bool _strangeServicesInitDone = false;
    bool _doneMark = false;
    base::Subscription _engineLevelLoaded;
};

} // namespace fw
