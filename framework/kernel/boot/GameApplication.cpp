/*
 * Builds the kernel with working defaults, then replaces most of them in a staged start-up.
 * CreateOrGet finds or makes the kernel object, Awake hooks it to the asset loads and scene
 * events, and Init fills a task queue whose entries resolve a service or initialise a range of
 * modules, either within one call or across frames. Engine notifications go into private events,
 * which an adaptor passes on to subscribers. The static half reads resources and JSON documents
 * through a folder cascade and caches the documents. The statics below are shared by the whole
 * process, so a second Init is refused while one is running.
 */
#include "framework/kernel/boot/GameApplication.h"

#include "framework/core/extensions/KernelAssets.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/core/logging/ServerLoggerProvider.h"
#include "framework/core/tasks/TaskQueue.h"
#include "framework/data/IGameDB.h"
#include "framework/kernel/assets/VexaAssetManager.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/scenes/VexaSceneManager.h"
#include "framework/net/IRealtimeMultiplayerService.h"
#include "framework/net/ModelSyncService.h"
#include "framework/services/NullServices.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>

namespace fw {

namespace {
// True until the last start-up task clears it, so services and modules that call Instance() while
// they are being started log the warning too.
bool s_earlyAccess = true;
// Set by Init once its checks pass and cleared by the queue's last task, not when the Init routine
// returns.
bool s_initInProgress = false;
std::string s_requestingScene;
// Set when CreateOrGet searches the scene and again when Init begins. A kernel that CreateOrGet
// has just made is therefore not yet reachable through Instance(); Init makes it so.
engine::Ref<GameApplication> s_instance;
// Keyed by resource path, for example "Config/logger". It holds merged documents and the null
// element of unreadable ones; a document found in no folder is not stored, so the next request
// searches the folders again.
std::map<std::string, DataElementPtr> s_config;
// The kernel whose asset manager serves the framework's loads by path; it removes its lookup when it
// goes, unless another kernel has taken over since.
const GameApplication* s_assetsOwner = nullptr;

// A function-local static is built on first use, so code that subscribes during static
// initialisation of another source file still finds a constructed event.
AtomicEvent<>& InitDoneEvent() {
    static AtomicEvent<> e;
    return e;
}

// The network log provider's server from the "serverLogger" configuration, converted as the
// configuration's elements convert: an absent "ip" is "", an absent or non-numeric "port" is 0.
std::optional<ServerAddress> ServerLoggerConfiguration() {
    // A missing or unreadable document gives nullopt, which the provider can tell apart from a
    // document that is present but lacks "ip" or "port".
    const DataElementPtr config = GameApplication::GetConfiguration("serverLogger");
    if (!config || config->IsNull()) {
        return std::nullopt;
    }
    ServerAddress address;
    address.ip = DataElement::ToText(config->Get("ip"));
    try {
        address.port = DataElement::ToInt32(config->Get("port"));
    } catch (const std::exception& e) {
        CoreLogger::LogWarning(GameApplicationLog(),
                               std::string("the serverLogger configuration's port is not a number: ") +
                                   e.what());
        address.port = 0;
    }
    return address;
}

// Runs during static initialisation and only hands over a function pointer. The configuration
// itself is read when the provider calls the function, so no resource is loaded before the engine
// is up.
const bool kServerLoggerConfigurationInstalled = [] {
    ServerLoggerProvider::set_ConfigurationReader(&ServerLoggerConfiguration);
    return true;
}();

// The framework's loads by path (KernelAssets) go through this kernel's asset manager from its
// creation to its end; without a kernel the list views and pools do nothing more.
void InstallKernelAssets(GameApplication* kernel) {
    s_assetsOwner = kernel;
    // Through the asset manager the kernel holds at the time of the load: start-up may replace it.
    KernelAssets::Install(
        [self = engine::Ref<GameApplication>(kernel)](const std::string& path) -> engine::GameObject* {
            // The capture is a Ref, not a raw pointer, because the installed function can be
            // called at a time when the kernel is gone; the load then answers null.
            GameApplication* live = self.get();
            IAssetManager* assets = live != nullptr ? live->AssetManager() : nullptr;
            if (assets == nullptr) {
                return nullptr;
            }
            return dynamic_cast<engine::GameObject*>(
                assets->GetResource(path, ResourceType::Of<engine::GameObject>()));
        });
}

} // namespace

// Gives subscribers a second set of events, fed from the kernel's private ones, so outside code
// can listen without reaching the members that the engine notifications raise. The handlers
// capture this and are not unsubscribed. That holds because the kernel keeps the object behind a
// unique_ptr, at a fixed address, and declares its own events after that pointer, so those events
// are destroyed first.
class GameApplication::ApplicaitonEvents : public IApplicationEvents {
public:
    explicit ApplicaitonEvents(GameApplication& app) {
        app._gainedFocus.Subscribe([this] { gainedFocus.Raise(); });
        app._lostFocus.Subscribe([this] { lostFocus.Raise(); });
        app._paused.Subscribe([this] { paused.Raise(); });
        app._resumed.Subscribe([this](float s) { resumed.Raise(s); });
        app._quit.Subscribe([this] { quit.Raise(); });
        app._levelLoaded.Subscribe([this](int i) { levelLoaded.Raise(i); });
    }
    AtomicEvent<>& GainedFocus() override { return gainedFocus; }
    AtomicEvent<>& LostFocus() override { return lostFocus; }
    AtomicEvent<>& Paused() override { return paused; }
    AtomicEvent<float>& Resumed() override { return resumed; }
    AtomicEvent<>& Quit() override { return quit; }
    AtomicEvent<int>& LevelLoaded() override { return levelLoaded; }

private:
    AtomicEvent<> gainedFocus, lostFocus, paused, quit;
    AtomicEvent<float> resumed;
    AtomicEvent<int> levelLoaded;
};

// The default configuration service: forwards to the static reader and its cache, so it has
// nothing to prepare and answers the null task as its initializer.
class GameApplication::ConfigurationServiceAdaptor : public IConfigurationService {
public:
    DataElementPtr GetConfiguration(const std::string& id) override {
        return GameApplication::GetConfiguration(id);
    }
    TaskPtr GetInitializer(IServiceResolver& resolver) override { return resolver.TaskFactory().NullTask(); }
};

// The defaults are built in the body, not in the initialiser list, because the event adaptor
// subscribes to members that must already be constructed.
GameApplication::GameApplication() {
    BuildDefaults();
}

// Only the four settings and the base are copied. Events, flags, module container and scene
// subscription start fresh, and BuildDefaults makes new services bound to this object, so an
// instance shares none of them with its template.
GameApplication::GameApplication(const GameApplication& other)
    : fw::TaskFactory(other), initTimeout(other.initTimeout),
      AllowSynchronousCreation(other.AllowSynchronousCreation),
      synchronousCreationFallbackScene(other.synchronousCreationFallbackScene),
      targetFrameRate(other.targetFrameRate) {
    BuildDefaults();
}

GameApplication::~GameApplication() {
    if (s_assetsOwner == this) {
        KernelAssets::Uninstall();
        s_assetsOwner = nullptr;
    }
}

IApplicationEvents& GameApplication::ApplicationEvents() {
    return *_applicationEvents;
}

// Fills the service fields so the accessors have something to answer before start-up resolves the
// real services. Init does not resolve notifications or billing, so those two keep the objects
// made here. The resolver comes last and stays for the kernel's life.
void GameApplication::BuildDefaults() {
    _notificationServices = std::make_shared<NullNotifications>();
    _sceneManager = std::make_shared<VexaSceneManager>();
    _generalDialogService = std::make_shared<NullGeneralDialogService>();
    _backButtonService = std::make_shared<NullBackButtonService>();
    _modalityManager = std::make_shared<NullModalityManager>();
    _billingService = std::make_shared<NullBillingService>();
    _applicationEvents = std::make_unique<ApplicaitonEvents>(*this);
    _configurationService = std::make_shared<ConfigurationServiceAdaptor>();
    _assetManager = std::make_shared<VexaAssetManager>(this);
    CreateServiceResolver();
}

// Does nothing once a resolver exists, so the queue's first task can call it again without losing
// providers already added. The module container keeps working with this same resolver, so
// replacing it later would split the two.
void GameApplication::CreateServiceResolver() {
    if (_serviceResolver) {
        return;
    }
    _serviceResolver = std::make_unique<fw::ServiceResolver>(*this, GameApplicationLog());
    _serviceResolver->AddServices<ISceneManager, IAssetManager, ILocalNotificationServices,
                                  IGeneralDialogService, IGameDB, IConfigurationService, IModalityManager,
                                  IRealtimeMultiplayerService, IBackButtonService>();
    // These providers create their object on request, apart from the instances BuildDefaults put
    // in the fields. The asset manager's factory captures this, which is sound because the kernel
    // owns the resolver.
    _serviceResolver->AddProvider<VexaSceneManager>([] { return std::make_shared<VexaSceneManager>(); });
    _serviceResolver->AddProvider<VexaAssetManager>(
        [this] { return std::make_shared<VexaAssetManager>(this); });
    _serviceResolver->AddProvider<NullBackButtonService>(
        [] { return std::make_shared<NullBackButtonService>(); });
    _serviceResolver->AddProvider<NullGeneralDialogService>(
        [] { return std::make_shared<NullGeneralDialogService>(); });
    _serviceResolver->AddProvider<NullModalityManager>(
        [] { return std::make_shared<NullModalityManager>(); });
}

// Needs the resolver to exist, since it is dereferenced here. Awake normally makes the container;
// the later call from the start-up queue then finds it and leaves it alone.
void GameApplication::CreateModuleContainer() {
    if (!_gameModules) {
        _gameModules = std::make_unique<fw::ModuleContainer>(*this, *_serviceResolver);
    }
}

// Makes loads by path and scene events work before Init has run. Log modules are registered ahead
// of the kernel's own steps here.
void GameApplication::Awake() {
    MonoDispatcher::Awake();
    LoggerModules::Register();
    InstallKernelAssets(this);
    const bool development = BuildSettings::IsDevelopmentBuild();
    // Written before the filter is changed, because the next statement narrows it to Warning in a
    // build that is not a development build, and this line reports that choice.
    engine::Debug::Log(std::string("Setting LGX logging mode : Is logging enabled - ") +
                       (development ? "True" : "False"));
    engine::Debug::set_filterLogType(development ? engine::LogType::Log : engine::LogType::Warning);
    CreateModuleContainer();
    // The subscription is kept in the last declared member, so it is released before _levelLoaded
    // is destroyed and the handler cannot raise a dead event.
    _engineLevelLoaded = engine::SceneManager::sceneLoaded().SubscribeScoped(
        [this](engine::Scene scene, engine::LoadSceneMode) { _levelLoaded.Raise(scene.buildIndex()); });
}

const PopupResultHandler& GameApplication::SharedPopupResultHandler() {
    static const PopupResultHandler handler = [](IModalHandle*, const PopupResult& result) {
        CoreLogger::LogDebug(GameApplicationLog(), base::Format("received popup result handler: {0}", result.ToString()));
    };
    return handler;
}

const PopupHandleReceiver& GameApplication::SharedPopupHandleReceiver() {
    static const PopupHandleReceiver receiver = [](IModalHandle* handle) {
        CoreLogger::LogDebug(GameApplicationLog(), base::Format("received popup handle: {0}",
                                                 handle != nullptr ? handle->Name() : std::string("null")));
    };
    return receiver;
}

// The warning does not block the call: the result is whatever the static reference holds, which is
// null before a kernel was found or initialised.
GameApplication* GameApplication::Instance() {
    if (s_earlyAccess) {
        CoreLogger::LogWarning(GameApplicationLog(), "early access to application singleton - consider revising!");
    }
    return s_instance.get();
}

// A singleton that is unset, destroyed or inactive falls through to the search, which can answer a
// different kernel or null.
GameApplication* GameApplication::Loaded() {
    if (GameApplication* app = s_instance.get(); app != nullptr && app->gameObject()->activeInHierarchy()) {
        return app;
    }
    return engine::Object::FindObjectOfType<GameApplication>();
}

const std::string& GameApplication::RequestingScene() {
    return s_requestingScene;
}

void GameApplication::set_RequestingScene(std::string scene) {
    s_requestingScene = std::move(scene);
}

AtomicEvent<>& GameApplication::InitDone() {
    return InitDoneEvent();
}

// Looks in the scene first, then instantiates the template resource, and last builds a bare
// object, so a missing template costs the project's settings but not the kernel. It does not
// initialise: the caller runs Init on the result.
GameApplication* GameApplication::CreateOrGet() {
    GameApplication* found = engine::Object::FindObjectOfType<GameApplication>();
    s_instance = engine::Ref<GameApplication>(found);
    if (found != nullptr) {
        CoreLogger::LogDebug(GameApplicationLog(), "an instance of GameApplication has miraculously appeared...");
        return found;
    }
    auto* templ = LoadFrameworkResource<engine::GameObject>(s_applicationResourceName);
    if (templ == nullptr) {
        engine::Debug::LogError(base::Format("Unable to load {0}.prefab - creating object with defaults",
                                             s_applicationResourceName));
        // Without a template the settings are the defaults of the header: 30 frames per second, a
        // 20 second timeout, synchronous creation allowed and no fallback scene.
        auto* go = engine::GameObject::Create(s_applicationResourceName);
        auto* app = go->AddComponent<GameApplication>();
        engine::Object::DontDestroyOnLoad(go);
        return app;
    }
    // Instantiating goes through the copy constructor, which carries the template's settings over
    // and builds new services.
    auto* go = engine::Object::Instantiate(templ);
    go->set_name(s_applicationResourceName);
    auto* app = go->GetComponent<GameApplication>();
    engine::Object::DontDestroyOnLoad(go);
    if (app == nullptr) {
        engine::Debug::LogError(
            base::Format("{0} carries no GameApplication - adding one", s_applicationResourceName));
        app = go->AddComponent<GameApplication>();
    }
    return app;
}

// Obtains a kernel and runs the whole start-up before returning. Null means no usable kernel: none
// could be obtained, or its settings forbid synchronous creation.
GameApplication* GameApplication::CreateInstanceSync() {
    // A live reference means a kernel was already found or has begun Init. It is returned as it
    // stands, possibly half started, and no second start-up is run.
    if (s_instance.get() != nullptr) {
        CoreLogger::LogError(GameApplicationLog(),
                             "calling GameApplication sync init while in async init - this is a serious "
                             "error, unless in a special debug mode!!");
        return s_instance.get();
    }
    CoreLogger::LogDebug(GameApplicationLog(), "creating GameApplication instance synchronously");
    GameApplication* app = CreateOrGet();
    if (app == nullptr) {
        CoreLogger::LogCritical(GameApplicationLog(), "unable to obtain kernel instance!");
        return nullptr;
    }
    if (app->AllowSynchronousCreation) {
        engine::Routine r = app->Init(true);
        // With block set, Init reaches no yield, so the loop ends as soon as the routine has run
        // through.
        while (r.MoveNext()) {
        }
        return app;
    }
    // The settings can be read only after the kernel object exists, so a refusal comes after
    // creation and the object is destroyed again. No scene is loaded here; the name is only
    // logged.
    if (!app->synchronousCreationFallbackScene.empty()) {
        CoreLogger::LogDebug(
            GameApplicationLog(), base::Format("synchronous creation not allowed in this game - reverting to scene {0}",
                                app->synchronousCreationFallbackScene));
        engine::Object::Destroy(app->gameObject());
        return nullptr;
    }
    CoreLogger::LogCritical(GameApplicationLog(), "synchrnous creation not allowed in this Game!!!");
    return nullptr;
}

template <class T>
void GameApplication::EnqueueService(ITaskQueue& queue, bool block, std::shared_ptr<T>& field) {
    const std::string name = inject::ShortTypeName(typeid(T));
    std::shared_ptr<T>* target = &field;
    if (block) {
        queue.Enqueue([this, target] { *target = _serviceResolver->Get<T>(); }, "");
        return;
    }
    // Shared by the lookup callback and the waiting entry, which may both run after this method
    // has returned; a local bool would be gone by then.
    auto found = std::make_shared<bool>(false);
    queue.Enqueue(
        [this, target, found] {
            _serviceResolver->Get<T>([target, found](TaskEnding, std::shared_ptr<T> service) {
                *target = std::move(service);
                *found = true;
            });
        },
        "");
    // The lookup task finishes as soon as it has asked, so this second entry watches for the
    // answer. The flag is set after the field, so whoever sees it true also sees the new service.
    TaskPtr wait = queue.Parallelize([found] { return *found; }, -1.0f, "find service " + name);
    wait->SubscribeDone([target, name](TaskEnding e) {
        // Typeid on the dereferenced pointer names the concrete provider, whereas name holds the
        // interface asked for. A null answer replaces the default as well, hence the test.
        const std::string provider = *target ? inject::ShortTypeName(typeid(**target)) : "null";
        CoreLogger::LogDebug(GameApplicationLog(), base::Format("done preparing service {0}: {1}; provider is: {2}", name,
                                                 fw::ToString(e), provider));
    });
}

// Initialises the modules whose stage lies from from to to, both ends included, as the range 0 to
// 0 shows. The asynchronous form waits on a shared flag in the same way as EnqueueService.
void GameApplication::EnqueueModules(ITaskQueue& queue, bool block, int from, int to) {
    if (block) {
        queue.Enqueue([this, from, to] { _gameModules->Init(from, to); }, "");
        return;
    }
    auto done = std::make_shared<bool>(false);
    queue.Enqueue([this, from, to, done] { _gameModules->Init(from, to, [done] { *done = true; }); }, "");
    queue.Parallelize([done] { return *done; }, -1.0f, "");
}

// Fills the queue first and runs it afterwards. The blocking form drains it in the call, starts
// the modules and returns, without waiting for the injection services or raising InitDone. The
// other form yields once per step until the last task sets _doneMark, starts the modules, waits
// for set_StrangeServicesInitDone and then raises the event.
engine::Routine GameApplication::Init(bool block) {
    if (s_initInProgress) {
        CoreLogger::LogError(GameApplicationLog(), "attempt to initialize kernel while already doing so!");
        co_return;
    }
    engine::Application::set_targetFrameRate(targetFrameRate);
    // Set before any task runs, because services and modules may ask for the kernel while they are
    // being prepared.
    s_instance = engine::Ref<GameApplication>(this);
    s_initInProgress = true;
    _doneMark = false;

    auto* queue = gameObject()->GetComponent<TaskQueue>();
    if (queue == nullptr) {
        queue = gameObject()->AddComponent<TaskQueue>();
    }
    _taskQueue = queue;
    // Held inactive while the entries are added, so nothing runs from a half-filled queue; it is
    // switched on once the order is complete.
    queue->set_Active(false);

    queue
        ->Enqueue(
            [this] {
                // Both calls skip what already exists, so this task matters only for what the
                // constructor or Awake has not made.
                CreateServiceResolver();
                CreateModuleContainer();
            },
            "Create Resolvers")
        ->SubscribeDone([](TaskEnding e) {
            CoreLogger::LogDebug(GameApplicationLog(),
                                 base::Format("done creating module containers: {0}", fw::ToString(e)));
        });
    queue
        ->Enqueue(
            [this] {
                // Must come before the service lookups below, so that components on the kernel
                // object and its active children can answer them.
                std::vector<ServicePtr> providers;
                for (IService* s : gameObject()->GetComponentsInChildren<IService>(false)) {
                    // The aliasing constructor with an empty owner gives a pointer that is usable
                    // but owns nothing: the engine owns the component, and dropping the last copy
                    // must not delete it.
                    providers.push_back(ServicePtr(std::shared_ptr<void>(), s));
                }
                _serviceResolver->AddProviders(providers);
            },
            "Add Service Providers to Service Resolver")
        ->SubscribeDone([](TaskEnding e) {
            CoreLogger::LogDebug(GameApplicationLog(), base::Format("done finding service providers: {0}", fw::ToString(e)));
        });
    EnqueueService(*queue, block, _configurationService);
    EnqueueService(*queue, block, _modalityManager);
    EnqueueService(*queue, block, _backButtonService);
    EnqueueService(*queue, block, _generalDialogService);
    // Applied before the first modules start, so their messages already follow the configured
    // thresholds; the repeat after the last range covers log modules that were added meanwhile.
    queue->Enqueue([this] { LoadLoggerConfig(); }, "");
    // The three ranges meet without gap or overlap, so each stage number falls in exactly one: -5
    // here, 0 in the second, 7 in the third. Negative stages run before the asset and scene
    // managers are resolved and must not count on the final ones; stages from 0 up can.
    EnqueueModules(*queue, block, std::numeric_limits<int>::min(), -1);
    EnqueueService(*queue, block, _assetManager);
    EnqueueService(*queue, block, _sceneManager);
    EnqueueModules(*queue, block, 0, 0);
    EnqueueModules(*queue, block, 1, std::numeric_limits<int>::max());
    queue->Enqueue([this] { LoadLoggerConfig(); }, "");
    queue->Enqueue(
        [this] {
            // Has to stay the last entry: it ends the early-access warnings, permits another Init
            // and releases the waiting loop.
            s_earlyAccess = false;
            s_initInProgress = false;
            _doneMark = true;
        },
        "");

    const float startTime = engine::Time::time();
    queue->set_Active(true);
    if (block) {
        queue->HandleAll();
        _gameModules->Start();
        co_return;
    }
    // The warning repeats once per initTimeout while start-up is late, not on every frame, through
    // both waits: the queue's done mark and then the injection services.
    float nextWarning = startTime + initTimeout;
    // With a start at 3 s and a timeout of 20 s, the first warning comes just after 23 s; if that
    // frame is at 23.1 s, the next is due at 43.1 s. The lower bound of 0.001 keeps the step
    // positive when the timeout is zero or negative. Capturing nextWarning by reference works
    // across yields because the routine's locals live in its frame.
    const auto warnWhenLate = [this, startTime, &nextWarning] {
        if (engine::Time::time() - startTime > initTimeout && engine::Time::time() >= nextWarning) {
            CoreLogger::LogWarning(GameApplicationLog(), "timeout in creating GameApplication object");
            nextWarning = engine::Time::time() + std::max(initTimeout, 0.001f);
        }
    };
    while (!_doneMark) {
        warnWhenLate();
        if (_doneMark) {
            break;
        }
        co_yield nullptr;
    }
    _gameModules->Start();
    // Nothing in this class sets the flag except its public setter, so the wait lasts until
    // outside code calls it. The timeout only logs; it does not end the wait.
    while (!_strangeServicesInitDone) {
        warnWhenLate();
        co_yield nullptr;
    }
    InitDoneEvent().Raise();
    CoreLogger::LogDebug(GameApplicationLog(), "GameApplication succesfully finished Init!");
}

void GameApplication::OnApplicationFocus(bool focus) {
    const float now = engine::Time::realtimeSinceStartup();
    if (focus) {
        CoreLogger::LogInfo(GameApplicationLog(), base::Format("Game gained focus at time: {0}", now));
        _gainedFocus.Raise();
    } else {
        CoreLogger::LogInfo(GameApplicationLog(), base::Format("Game lost focus at time: {0}", now));
        _lostFocus.Raise();
    }
}

// Uses real time, not game time, to measure the break: paused at 12.0 and resumed at 15.5 raises
// the resumed event with 3.5 seconds.
void GameApplication::OnApplicationPause(bool pause) {
    const float now = engine::Time::realtimeSinceStartup();
    if (pause) {
        CoreLogger::LogInfo(GameApplicationLog(), base::Format("Game Paused at time {0}", now));
        _pauseStart = now;
        _paused.Raise();
    } else {
        const float paused = now - _pauseStart;
        CoreLogger::LogInfo(GameApplicationLog(), base::Format("Game Resumed at time {0}, after {1} seconds", now, paused));
        _resumed.Raise(paused);
        _pauseStart = 0;
    }
}

void GameApplication::OnApplicationQuit() {
    CoreLogger::LogInfo(GameApplicationLog(), "application quit!");
    _quit.Raise();
}

// ---- configuration and framework resources ----

std::vector<std::string> GameApplication::FrameworkFolders() {
    const std::string f = s_frameworkResourcePath;
    const std::string p = engine::RuntimePlatformName(engine::Application::platform());
    return {p + "/Local" + f, "Local" + f, p + "/" + f, f};
}

// Stops at the first folder that has the resource, unlike LoadCascadingFrameworkResource, which
// collects the copies from all four.
engine::Object* GameApplication::LoadFrameworkResource(const std::string& name, const std::type_info& type) {
    const auto folders = FrameworkFolders();
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (engine::Object* found = engine::Resources::Load(folders[i] + "/" + name, type)) {
            return found;
        }
        // The message names the next folder, so the last one is left out to keep the index in
        // range.
        if (i + 1 < folders.size()) {
            CoreLogger::LogInfo(GameApplicationLog(), base::Format("resource {0} not found in {1}, looking in {2}...", name,
                                                    folders[i], folders[i + 1]));
        }
    }
    CoreLogger::LogWarning(GameApplicationLog(), base::Format("resource {0} not found in framework paths!", name));
    return nullptr;
}

// Keeps the folder order, most specific copy first, which GetConfiguration relies on when it
// merges. An absent resource gives an empty list and no log entry.
std::vector<engine::Object*> GameApplication::LoadCascadingFrameworkResource(const std::string& name,
                                                                             const std::type_info& type) {
    std::vector<engine::Object*> out;
    for (const auto& folder : FrameworkFolders()) {
        if (engine::Object* found = engine::Resources::Load(folder + "/" + name, type)) {
            out.push_back(found);
        }
    }
    return out;
}

// Takes the most specific copy as the base and merges the others into it in folder order. An empty
// id means "gameConfig", so both spellings share one cache entry. The pointer handed out is the
// cached one, so a caller that alters the document alters it for later callers.
DataElementPtr GameApplication::GetConfiguration(const std::string& id) {
    const std::string resource = "Config/" + (id.empty() ? std::string(s_defaultConfigName) : id);
    if (auto it = s_config.find(resource); it != s_config.end()) {
        return it->second;
    }
    const auto copies = LoadCascadingFrameworkResource(resource, typeid(engine::TextAsset));
    if (copies.empty()) {
        return DataElement::Null();
    }
    // The one reader of the documents: a copy that is no JSON (or nests too deep) makes the whole
    // document the null element, logged once and kept, so no service meets the parse error itself
    // and none runs on half a cascade.
    DataElementPtr base;
    try {
        // The cast holds because the copies were requested as TextAsset, and front() is valid
        // because an empty list has returned above.
        base = DataElement::Parse(static_cast<engine::TextAsset*>(copies.front())->text());
        for (std::size_t i = 1; i < copies.size(); ++i) {
            base->Merge(DataElement::Parse(static_cast<engine::TextAsset*>(copies[i])->text()));
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError("the " + (id.empty() ? std::string(s_defaultConfigName) : id) +
                                " configuration cannot be read: " + e.what() + "; it is taken as absent");
        // Drops whatever had been merged before the failure: if the third copy is broken, the
        // first two are discarded as well.
        base = DataElement::Null();
    }
    s_config[resource] = base;
    return base;
}

// Compares whole words after lowering the case: "Warning" matches, "warn" gives nullopt. Callers
// choose what an unknown word means.
std::optional<int> GameApplication::ParseSeverityName(const std::string& name) {
    static const std::pair<const char*, int> kNames[] = {
        {"trace", CoreLogger::Severity::Trace},      {"info", CoreLogger::Severity::Info},
        {"debug", CoreLogger::Severity::Debug},      {"notice", CoreLogger::Severity::Notice},
        {"warning", CoreLogger::Severity::Warning},  {"error", CoreLogger::Severity::Error},
        {"critical", CoreLogger::Severity::Critical}};
    std::string lower = name;
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [word, value] : kNames) {
        if (lower == word) {
            return value;
        }
    }
    return std::nullopt;
}

// Works in two passes: each registered module first gets the default threshold, then the
// document's entries override it. With a default of "warning" and an entry net: "debug", net ends
// at Debug and the rest at Warning. Without a document the thresholds stay untouched.
void GameApplication::LoadLoggerConfig() {
    const DataElementPtr doc = GetConfiguration("logger");
    if (!doc || doc->IsNull()) {
        return;
    }
    const std::string& defaultName = CoreLogger::DefaultModuleName();
    // Stays 0 when the document has no default entry or names an unknown severity there.
    int defaultThreshold = 0;
    if (doc->ContainsKey(defaultName)) {
        const std::string word = DataElement::ToText((*doc)[defaultName]);
        if (auto s = ParseSeverityName(word)) {
            defaultThreshold = *s;
        }
    }
    CoreLogger::LogDebug(GameApplicationLog(),
                         "/////////////////////////// setting logger thresholds ////////////////////////");
    // Must precede the entries below, since it overwrites the threshold of each module and would
    // undo them.
    for (int i = 0; i < CoreLogger::ModuleCount(); ++i) {
        CoreLogger::SetThreshold(i, defaultThreshold);
    }
    CoreLogger::SetThreshold(defaultThreshold);
    for (const auto& [key, value] : doc->GetDataPairs()) {
        const std::string word = DataElement::ToText(value);
        const auto severity = ParseSeverityName(word);
        if (!severity) {
            CoreLogger::LogError(
                GameApplicationLog(), base::Format("unknown severity \"{0}\" for log module {1} - ignored", word, key));
            // A misspelt severity skips that entry alone; its module keeps the default just
            // applied.
            continue;
        }
        CoreLogger::SetThreshold(key, *severity);
    }
}

// Emptying the cache makes the next GetConfiguration read the documents again, and the
// early-access warning is back on.
void GameApplication::ResetStaticsForTests() {
    s_earlyAccess = true;
    s_initInProgress = false;
    s_requestingScene.clear();
    s_instance = {};
    s_config.clear();
    engine::Debug::set_filterLogType(engine::LogType::Log);
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::GameApplication)
