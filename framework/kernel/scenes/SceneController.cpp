/*
 * Tracks which scene controller is current and drives a scene through two coroutines: Init, which
 * opens it, and Terminate, which closes it. Awake registers the controller in two function-local
 * statics, the active list and the current reference, and Start launches Init. PrepareToUnload
 * launches Terminate, and the caller learns the outcome from ReadyToUnload. The phase flags tie
 * the two together: AddEntry and AddExit consult them before accepting work, and an exit begun
 * early stops Init from taking the back key.
 */
#include "framework/kernel/scenes/SceneController.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/EnumerableAction.h"
#include "framework/kernel/boot/GameApplication.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>

namespace fw {

namespace {


std::vector<engine::Ref<SceneController>>& ActiveControllers() {
    static std::vector<engine::Ref<SceneController>> list;
    return list;
}

// OnDestroy leaves this reference alone; CurrentController filters out a controller that is
// destroyed or about to be.
engine::Ref<SceneController>& CurrentRef() {
    static engine::Ref<SceneController> current;
    return current;
}

// The kernel answering as the current controller when no scene controller is registered.
class KernelSceneController : public ISceneController {
public:
    engine::Transform* Transform() const override {
        GameApplication* app = GameApplication::Instance();
        return app != nullptr ? app->transform() : nullptr;
    }
    std::string SceneName() const override {
        GameApplication* app = GameApplication::Instance();
        return app != nullptr ? app->SceneName() : "<Unknown>";
    }
    IDispatcher* Dispatcher() override { return GameApplication::Instance(); }
    // The kernel keeps no exits, so the caller is told that its exit was not taken.
    bool AddExit(ISceneExit*) override { return false; }
    void PrepareToUnload() override {}
    bool ReadyToUnload() const override { return true; }
    void OnSceneClosing() override {}
    ITaskFactory* TaskFactory() override { return GameApplication::Instance(); }
    ICoroutineFactory* CoroutineFactory() override { return GameApplication::Instance(); }
};

} // namespace

bool SceneController::s_jumpToInitOnTestScenes = true;

SceneController* SceneController::CurrentController() {
    SceneController* current = CurrentRef().get();
    // A controller whose destruction is pending still exists but already counts as gone, so
    // Current() moves on to the kernel.
    if (current == nullptr || current->IsDestroyPending()) {
        return nullptr;
    }
    return current;
}

ISceneController* SceneController::Current() {
    if (SceneController* current = CurrentController()) {
        return current;
    }
    return KernelStandIn();
}

ISceneController* SceneController::KernelStandIn() {
    if (GameApplication::Instance() == nullptr) {
        return nullptr;
    }
    // One stateless instance serves every call. Its methods look up the application each time, so
    // the pointer stays usable if the application goes away, though the factories and the
    // dispatcher then come back null.
    static KernelSceneController kernel;
    return &kernel;
}

std::size_t SceneController::ActiveControllerCount() {
    auto& list = ActiveControllers();
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](const auto& ref) { return ref.get() != nullptr; }));
}

void SceneController::ResetStaticsForTests() {
    ActiveControllers().clear();
    CurrentRef() = {};
    s_jumpToInitOnTestScenes = true;
}

// A configured name wins. Otherwise the active scene is asked anew on each call, so the answer can
// change when another scene becomes active.
std::string SceneController::SceneName() const {
    if (!sceneName.empty()) {
        return sceneName;
    }
    return engine::SceneManager::GetActiveScene().name();
}

engine::Transform* SceneController::Transform() const {
    return transform();
}

void SceneController::Awake() {
    MonoDispatcher::Awake();
    auto& list = ActiveControllers();
    // Dead references must go first, because the name comparison below dereferences each remaining
    // one without a null check.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& ref) { return ref.get() == nullptr; }),
               list.end());
    const std::string name = SceneName();
    // Other live controllers cause only a warning; the newcomer registers and becomes current in
    // either case.
    if (!list.empty()) {
        const bool sameName = std::any_of(list.begin(), list.end(),
                                          [&](const auto& ref) { return ref.get()->SceneName() == name; });
        if (sameName) {
            CoreLogger::LogWarning(SceneManagerLog(),
                                   base::Format("scene controller with name {0} already active!", name));
        } else {
            CoreLogger::LogWarning(
                SceneManagerLog(), base::Format(
                           "scene controller {0} awakening while there are other active controllers!", name));
        }
    }
    // Added after the comparison, otherwise the controller would find its own name and warn about
    // itself.
    list.emplace_back(this);
    // Read before the reference is overwritten, so that the log can name the controller being
    // replaced.
    SceneController* previous = CurrentController();
    CoreLogger::LogDebug(
        SceneManagerLog(),
        base::Format("scene controller for scene {0} awakening and setting itself current instead of {1}",
                     name, previous != nullptr ? previous->SceneName() : std::string("null")));
    CurrentRef() = engine::Ref<SceneController>(this);
}

void SceneController::Start() {
    StartCoroutine(Init(), "Init");
}

void SceneController::OnDestroy() {
    CoreLogger::LogDebug(SceneManagerLog(), base::Format("scene controller {0} going down!", SceneName()));
    // A controller that goes must never stay behind in the back-key service's listener list.
    LeaveBackButtonService();
    auto& list = ActiveControllers();
    // Drops this controller together with references that have died in the meantime.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const auto& ref) { return ref.get() == nullptr || ref.get() == this; }),
               list.end());
    MonoDispatcher::OnDestroy();
}

engine::Routine SceneController::Init() {
    const float startReal = engine::Time::realtimeSinceStartup();
    const int startFrame = engine::Time::frameCount();
    // Held by Ref because the wait below spans frames, during which an entry may be destroyed.
    std::vector<engine::Ref<ISceneEntry>> entries;
    for (ISceneEntry* entry : GetComponentsInChildren<ISceneEntry>(false)) {
        entries.emplace_back(entry);
    }
    CoreLogger::LogDebug(SceneManagerLog(), base::Format("scene {0} Starting Init with {1} scene entries", SceneName(),
                                             entries.size() + _pendingEntries.size()));
    // From here AddEntry refuses, so the pending list does not change while the loop scans it.
    // Entries added earlier, for instance between Awake and Start, are waited for along with those
    // found among the children.
    _inEntry = true;
    for (;;) {
        // An entry destroyed before it reported has nothing left to wait for.
        const auto done = [](const engine::Ref<ISceneEntry>& e) {
            const ISceneEntry* entry = e.get();
            return entry == nullptr || entry->Done();
        };
        // The flag is cleared before the yield and tested after it, so at least one frame passes.
        // With no entries, all_of is true at once and Init goes on at the next resume. If the last
        // entry finishes just before the third pass, that pass clears the flag and the loop ends
        // on the following resume.
        if (std::all_of(entries.begin(), entries.end(), done) &&
            std::all_of(_pendingEntries.begin(), _pendingEntries.end(), done)) {
            _inEntry = false;
        }
        co_yield nullptr;
        if (!_inEntry) {
            break;
        }
    }
    // Set before the back key is taken, because UnSubscribeFromBackButtonEvent does nothing until
    // this is true.
    _readyToRun = true;
    // Gathered only after the entries are done, so libraries that entries create beneath the
    // controller are found too.
    _resourceLibraries.clear();
    for (IResourceLibrary* library : GetComponentsInChildren<IResourceLibrary>(false)) {
        // The controller is itself a library and may turn up in its own search. Keeping it would
        // make FindResource call itself without end.
        if (library != static_cast<IResourceLibrary*>(this)) {
            _resourceLibraries.emplace_back(library);
        }
    }
    _inEntry = false;
    _pendingEntries.clear();
    // A scene already closing does not take the back key: its controller is about to go.
    if (handleBackButton && !_exitStarted && GameApplication::Instance() != nullptr) {
        SubscribeToBackButtonEvent();
    }
    // Raised last, so listeners find the libraries gathered and ReadyToRun true.
    _sceneStarted.Raise();
    CoreLogger::LogDebug(SceneManagerLog(), base::Format("Init Done - took {0} seconds, {1} frames",
                                             engine::Time::realtimeSinceStartup() - startReal,
                                             engine::Time::frameCount() - startFrame));
}

bool SceneController::AddEntry(ISceneEntry* entry) {
    if (_inEntry) {
        return false;
    }
    _pendingEntries.emplace_back(entry);
    return true;
}

// Refused while Terminate waits for its exits, since the set it runs is already fixed by then.
// Exits on active children need no adding, as Terminate collects those itself.
bool SceneController::AddExit(ISceneExit* sceneExit) {
    if (_inExit) {
        return false;
    }
    _pendingExits.emplace_back(sceneExit);
    return true;
}

// Returns without waiting for the exits; ReadyToUnload turns true once Terminate has run through.
void SceneController::PrepareToUnload() {
    CoreLogger::LogDebug(SceneManagerLog(),
                         base::Format("scene {0} received PrepareToUnload - calling Terminate", SceneName()));
    StartCoroutine(Terminate(), "Terminate");
}

engine::Routine SceneController::Terminate() {
    const float startReal = engine::Time::realtimeSinceStartup();
    const int startFrame = engine::Time::frameCount();
    // Raw pointers suffice here because they are used up, turned into sequences, before the first
    // yield.
    std::vector<ISceneExit*> exits = GetComponentsInChildren<ISceneExit>(false);
    for (const auto& pending : _pendingExits) {
        // One destroyed since it was added has nothing left to run.
        if (ISceneExit* exit = pending.get()) {
            exits.push_back(exit);
        }
    }
    CoreLogger::LogDebug(
        SceneManagerLog(), base::Format("scene {0} Starting Terminate with {1} exits", SceneName(), exits.size()));
    _inExit = true;
    // Never reset, unlike _inExit. An Init still waiting for entries reads it later and then
    // leaves the back key alone.
    _exitStarted = true;
    UnSubscribeFromBackButtonEvent();
    // Called during the entry phase the listener may not be counted as started yet; leave anyway.
    LeaveBackButtonService();
    std::vector<engine::RoutineFactory> sequences;
    for (ISceneExit* exit : exits) {
        if (exit != nullptr) {
            sequences.push_back(exit->ExitSequence());
        }
    }
    engine::RoutineFactory all = EnumerableAction::Parallelize(std::move(sequences));
    GameApplication* app = GameApplication::Instance();
    // The application runs the exits when there is one, otherwise the controller does. The cast
    // gives both branches of the conditional a common type.
    ICoroutineFactory& runner = app != nullptr ? static_cast<ICoroutineFactory&>(*app) : *this;
    co_yield runner.StartCoroutine(all);
    // Set only after the combined routine has ended, so ReadyToUnload cannot report true while an
    // exit is still running.
    _readyToUnload = true;
    _inExit = false;
    _pendingExits.clear();
    CoreLogger::LogDebug(SceneManagerLog(), base::Format("Terminate Done in {0} seconds, {1} frames",
                                             engine::Time::realtimeSinceStartup() - startReal,
                                             engine::Time::frameCount() - startFrame));
}

// Changes no state. The warning marks a scene that is closed before Terminate has finished.
void SceneController::OnSceneClosing() {
    if (_readyToUnload) {
        CoreLogger::LogDebug(SceneManagerLog(), base::Format("scene {0} received SceneClosing", SceneName()));
    } else {
        CoreLogger::LogWarning(
            SceneManagerLog(), base::Format("scene {0} received SceneClosing without being ready!", SceneName()));
    }
}

void SceneController::SubscribeToBackButtonEvent() {
    GameApplication* app = GameApplication::Instance();
    IBackButtonService* service = app != nullptr ? app->BackButtonService() : nullptr;
    // Subscribing twice to the same service has no effect, so the controller is not listed there
    // twice.
    if (service == nullptr || _backButtonService.get() == service) {
        return;
    }
    // If the application now offers a different service, the old one is left first, because the
    // handle remembers just one.
    LeaveBackButtonService();
    service->AddListener(this);
    // A service that is an engine object can be tracked by Ref and reads as null once destroyed.
    // Another kind has no such tracking, so its handle comes from the application.
    if (dynamic_cast<engine::Object*>(service) != nullptr) {
        _backButtonService = inject::Handle<IBackButtonService>(engine::Ref<IBackButtonService>(service));
    } else {
        _backButtonService = inject::Handle<IBackButtonService>(app->SharedBackButtonService());
    }
}

void SceneController::UnSubscribeFromBackButtonEvent() {
    if (_readyToRun) {
        LeaveBackButtonService();
    }
}

// Uses the remembered service, not the application's present one, which may have changed. Clearing
// the handle makes a repeated call harmless, as when Terminate and later OnDestroy both come here.
void SceneController::LeaveBackButtonService() {
    if (IBackButtonService* service = _backButtonService.get()) {
        service->RemoveListener(this);
    }
    _backButtonService = nullptr;
}

// Reports the press as handled even when there is no service to act on it.
bool SceneController::HandleBackButtonPress() {
    GameApplication* app = GameApplication::Instance();
    if (IBackButtonService* service = app != nullptr ? app->BackButtonService() : nullptr) {
        service->DefaultBackButtonAction();
    }
    return true;
}

// Libraries are asked in the order Init gathered them and the first hit wins. The cascading
// argument is ignored, and each library is asked with false. Until Init has gathered them, the
// result is null.
engine::Object* SceneController::FindResource(const std::string& name, TypeTest isType, bool) {
    for (const auto& ref : _resourceLibraries) {
        IResourceLibrary* library = ref.get();
        if (library == nullptr) {
            continue;
        }
        if (engine::Object* found = library->FindResource(name, isType, false)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SceneController)
