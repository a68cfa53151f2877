/*
 * Runs the studio's start-up, its teardown and the static entry points the other subsystems call.
 * Start publishes the controller in Statics before it adds any module, so code reached from a
 * module can already go through Instance; the static calls that need a controller look it up there
 * and do nothing, or return null, without one. Touch state has a single path: the switch and the
 * counted holds both end in ApplyTouch, which sets the mask that TouchEnable reads back. Popups,
 * scene locks, the game's camera and native services are looked up at the moment of use, so a
 * missing provider costs that one request, mostly with a log line.
 */
#include "studio/core/MirraMainController.h"

#include "studio/core/debug/CommonDebugData.h"
#include "framework/data/IGameDB.h"
#include "framework/services/KernelServices.h"
#include "framework/services/modality/AppModalHandle.h"
#include "framework/services/modality/AppModalView.h"
#include "framework/services/platform/PlatformServices.h"
#include "framework/services/sound/SoundManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Tags.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/EventSystem.h"
#include "studio/core/IMirraAdsControl.h"
#include "studio/core/StudioBridges.h"
#include "studio/core/audio/IMirraAudioData.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/scenes/MirraSceneSwitchControl.h"
#include "studio/core/scenes/MirraStartModule.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/util/WaitUtil.h"
#include "runtime/gestures/GestureRecognizer.h"
#include "studio/ui/MirraFingerGestureController.h"
#include "studio/ui/MirraUIBasicModule.h"

#include <algorithm>
#include <exception>

namespace studio {

namespace {

// Static members of the controller, per engine world: each Ref is checked against the pointer it
// was made from, so a Ref of a world gone by never resolves.
struct ControllerStatics {
    // Pointer and Ref form a pair and must be written together: Resolve answers null as soon as
    // the two disagree. The same holds for the switch control pair below.
    MirraMainController* instance = nullptr;
    engine::Ref<engine::Object> instanceRef;
    MirraSceneSwitchControl* switchControl = nullptr;
    engine::Ref<engine::Object> switchRef;
};

// A function-local static is built on the first call, so callers do not depend on the order in
// which static objects are initialised.
ControllerStatics& Statics() {
    static ControllerStatics statics;
    return statics;
}

// The game's scene-lock opener, per engine world.
struct SceneLockHook {
    MirraMainController::SceneLockPopupOpener opener;
};

// The stored pointer is only compared, never dereferenced, so an old address does no harm here.
// dynamic_cast turns an empty Ref, or an object of another type, into null, which cannot equal the
// non-null pointer.
template <class T> T* Resolve(T* pointer, const engine::Ref<engine::Object>& ref) {
    return pointer != nullptr && dynamic_cast<T*>(ref.get()) == pointer ? pointer : nullptr;
}

} // namespace

MirraMainController* MirraMainController::Instance() {
    return Resolve(Statics().instance, Statics().instanceRef);
}

MirraSceneSwitchControl* MirraMainController::sceneSwitchControl() {
    return Resolve(Statics().switchControl, Statics().switchRef);
}

void MirraMainController::set_sceneSwitchControl(MirraSceneSwitchControl* control) {
    Statics().switchControl = control;
    Statics().switchRef = engine::Ref<engine::Object>(control);
}

// The checks run before anything is created, so a refused request leaves the current scene and the
// registered switch untouched. The first line logs every request at error level as a trace; it
// does not signal a failure.
void MirraMainController::EnterScene(MirraSceneID id) {
    engine::Debug::LogError("EnterScene is " + SceneName(id));
    // A switch counts as running for as long as its control resolves, that is until the setter
    // replaces it or its object is gone.
    if (sceneSwitchControl() != nullptr) {
        engine::Debug::LogError("MirraMainController->EnterScene: a scene switch is running; " +
                                SceneName(id) + " dropped");
        return;
    }
    MirraMainController* main = Instance();
    MirraStartModule* start = main ? main->StartModule() : nullptr;
    if (start == nullptr) {
        engine::Debug::LogError("MirraMainController->EnterScene: no start module; " + SceneName(id) +
                                " refused");
        return;
    }
    // A scene without a row would leave the player on the empty scene: stay where they are.
    if (start->GetSceneModuleData(id) == nullptr) {
        engine::Debug::LogError("MirraMainController->EnterScene: no scene for [" + SceneName(id) +
                                "]; staying in the current scene");
        return;
    }
    set_sceneSwitchControl(MirraSceneSwitchControl::Create(id));
}

void MirraMainController::ShowSceneLockPopup(MirraStoreID id, std::optional<base::DateTime> unlockTime) {
    const SceneLockPopupOpener& opener = detail::World<SceneLockHook>().opener;
    if (!opener) {
        engine::Debug::LogError("MirraMainController->ShowSceneLockPopup: no scene-lock popup is set up; item [" +
                                std::to_string(static_cast<int>(id)) + "] stays unlocked");
        return;
    }
    opener(id, unlockTime);
}

// An empty opener is accepted and returns ShowSceneLockPopup to its logged refusal.
void MirraMainController::set_SceneLockPopupOpener(SceneLockPopupOpener opener) {
    detail::World<SceneLockHook>().opener = std::move(opener);
}

void MirraMainController::ShowPopup(const std::string& popupName, fw::IModalMaskType maskType,
                                    const std::string& audioName) {
    ShowPopupObject(popupName, maskType, audioName);
}

engine::GameObject* MirraMainController::ShowPopupObject(const std::string& popupName,
                                                         fw::IModalMaskType maskType,
                                                         const std::string& audioName) {
    // The sound comes before the manager lookup, so it is heard even if the popup then cannot be
    // shown. An empty name means no sound.
    if (!audioName.empty()) {
        MirraAudio::PlaySound(audioName);
    }
    auto manager = MirraRoot::TryGetInstance<fw::IModalityManager>();
    if (!manager) {
        engine::Debug::LogError("MirraMainController->ShowPopup: no modality manager; " + popupName +
                                " not shown");
        return nullptr;
    }
    auto handle = std::make_shared<fw::AppModalHandle<>>(popupName, maskType);
    manager->Add(handle, true, false);
    // The view is asked for only after Add has been given the handle. A handle without a view
    // gives null, which the template form of ShowPopup passes on.
    fw::AppModalView* view = handle->appModalView();
    return view ? view->gameObject() : nullptr;
}

bool MirraMainController::isPopupShowing() {
    auto manager = MirraRoot::TryGetInstance<fw::IModalityManager>();
    // The null test comes first, so without a manager the answer is false and IsModalPresent is
    // not called.
    return manager != nullptr && manager->IsModalPresent();
}

engine::Camera* MirraMainController::MainCamera() {
    return engine::Camera::main();
}

engine::Camera* MirraMainController::UICamera() {
    MirraMainController* main = Instance();
    if (main == nullptr) {
        return nullptr;
    }
    // The cache is tested through the Ref on each call, so a camera that was destroyed leads to a
    // new lookup instead of a stale pointer. A lookup that finds nothing leaves the cache empty,
    // and the next call tries again.
    if (main->m_UICamera.get() == nullptr) {
        if (IGameShell* game = base::Provided<IGameShell>::Get()) {
            main->m_UICamera = engine::Ref<engine::Camera>(game->PopupCamera());
        }
    }
    return main->m_UICamera.get();
}

void MirraMainController::set_UICamera(engine::Camera* camera) {
    if (MirraMainController* main = Instance()) {
        main->m_UICamera = engine::Ref<engine::Camera>(camera);
    }
}

engine::GameObject* MirraMainController::Canvas_UI() {
    MirraMainController* main = Instance();
    if (main == nullptr) {
        return nullptr;
    }
    // The scene is searched only while the cache is empty and the tag is defined. After the cached
    // canvas is destroyed, the next call searches again and picks up the new scene's canvas.
    if (main->m_CanvasUI.get() == nullptr && engine::Tags::IsDefined("Canvas_UI")) {
        main->m_CanvasUI = engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag("Canvas_UI"));
    }
    return main->m_CanvasUI.get();
}

void MirraMainController::set_Canvas_UI(engine::GameObject* canvas) {
    if (MirraMainController* main = Instance()) {
        main->m_CanvasUI = engine::Ref<engine::GameObject>(canvas);
    }
}

void MirraMainController::CorrectDragThreshold() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return;
    }
    const int old = events->pixelDragThreshold();
    // Dots per inch divided by 2.54 gives dots per centimetre, and the cast drops the fraction. At
    // 320 dpi this is 62; on a 1080 x 1920 screen the upper bound is 1080 / 50 = 21, so 21 is set.
    // A reported dpi of 0 gives 0 and is raised to 5.
    int threshold = static_cast<int>(engine::Screen::dpi() * 0.5f / 2.54f);
    const int upper = std::min(engine::Screen::width(), engine::Screen::height()) / 50;
    if (threshold < 5) {
        threshold = 5;
    } else if (threshold > upper) {
        threshold = upper;
    }
    events->set_pixelDragThreshold(threshold);
    engine::Debug::LogError(
        base::Format("{0}->{1}: {2} -> {3}", "MirraMainController", "CorrectDragThreshold", old, threshold));
}

void MirraMainController::CleanResources() {
    // The wait runs as a coroutine on the controller, so without a running controller no unload is
    // scheduled.
    if (MirraMainController* main = Instance()) {
        main->StartCoroutine(MirraWait::WaitForFrame(1, [] { engine::Resources::UnloadUnusedAssets(); }),
                             "CleanResources");
    }
}

engine::MonoBehaviour* MirraMainController::PluginManager() {
    MirraMainController* main = Instance();
    return main ? main->pluginManager.get() : nullptr;
}

void MirraMainController::ShowNoInternetPopup() {
    if (IGameShell* game = base::Provided<IGameShell>::Get()) {
        game->ShowNoInternetPopup();
    }
}

bool MirraMainController::TouchEnable() const {
    // Holds are tested before the mask, so a claim wins even if other code has switched the mask
    // object off. The remembered flag is the answer only when there is no mask.
    if (m_TouchHolds > 0) {
        return false;
    }
    if (engine::GameObject* mask = m_ScreenMask.get()) {
        return !mask->activeSelf();
    }
    return m_TouchEnabled;
}

void MirraMainController::set_TouchEnable(bool enable) {
    // The wish is stored even while holds exist. With one hold, enabling touch leaves the mask
    // active, and releasing that hold then switches it off without another call here.
    m_TouchEnabled = enable;
    ApplyTouch();
}

MirraFingerGestureController* MirraMainController::FingerControl() const { return m_FingerControl.get(); }

void MirraMainController::SetFingerEnable(bool enable) {
    engine::GameObject* carrier = m_FingerGestures.get();
    // An explicitly named carrier wins; otherwise the finger control's own object is used, which
    // is the case for the template at the end, since it sets only m_FingerControl.
    if (carrier == nullptr && m_FingerControl.get() != nullptr) {
        carrier = m_FingerControl->gameObject();
    }
    if (carrier == nullptr) {
        return;
    }
    for (gestures::GestureRecognizer* recognizer : carrier->GetComponents<gestures::GestureRecognizer>()) {
        recognizer->set_enabled(enable);
    }
}

MirraTouchHold MirraMainController::HoldTouch() {
    return MirraTouchHold(Instance());
}

void MirraMainController::AddTouchHold() {
    ++m_TouchHolds;
    ApplyTouch();
}

void MirraMainController::RemoveTouchHold() {
    // The count must not drop below zero: ApplyTouch tests for exactly 0, so at -1 the mask would
    // stay up with no claim left to release.
    if (m_TouchHolds > 0) {
        --m_TouchHolds;
    }
    ApplyTouch();
}

void MirraMainController::ApplyTouch() {
    if (engine::GameObject* mask = m_ScreenMask.get()) {
        // The mask is the inverse of touch: it is off only when touch is wanted and no hold is
        // left. Every change to the flag or the count has to end here, or the mask keeps its
        // former state.
        mask->SetActive(!(m_TouchEnabled && m_TouchHolds == 0));
    }
}

bool MirraMainController::IsUITouched() const {
    const engine::Vector3 p = engine::Input::mousePosition();
    return IsPointerOverUIObject(engine::Vector2{p.x, p.y});
}

// Any raycast hit counts, whichever element it is. Without an event system there is nothing to
// hit, and the answer is false.
bool MirraMainController::IsPointerOverUIObject(engine::Vector2 screenPosition) const {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    engine::PointerEventData pointer(events);
    pointer.set_position(screenPosition);
    std::vector<engine::RaycastResult> results;
    events->RaycastAll(pointer, results);
    return !results.empty();
}

void MirraMainController::PauseGame() {
    // A second pause must not reach the save below: it would store the 0 set by the first one, and
    // resuming would then leave time stopped. Paused at scale 0.5, the game resumes at 0.5 however
    // often PauseGame was called in between.
    if (m_IsGamePaused) {
        return;
    }
    m_IsGamePaused = true;
    CurTimeScale = engine::Time::timeScale();
    engine::Time::set_timeScale(0.0f);
}

void MirraMainController::ResumeGame() {
    m_IsGamePaused = false;
    engine::Time::set_timeScale(CurTimeScale);
}

MirraStartModule* MirraMainController::StartModule() const {
    return m_StartModule.get();
}

void MirraMainController::set_StartModule(MirraStartModule* module) {
    m_StartModule = engine::Ref<MirraStartModule>(module);
}

void MirraMainController::Awake() {
    engine::Debug::Log("MirraMainController: the studio layer takes over");
    MirraModuleContainer::Awake();
}

void MirraMainController::Start() {
    // This comes before the modules are added: EnterScene, HoldTouch and the other static calls
    // find the controller only through these two fields.
    Statics().instance = this;
    Statics().instanceRef = engine::Ref<engine::Object>(this);
    MirraModuleContainer::set_Main(this);
    MirraModuleContainer::Start();
    // The records the global modules make or bring up to date on a start (a first start's defaults,
    // the session count) reach the file in one commit rather than one each: each commit costs the
    // file system four syncs. They are kept or lost together: when one write fails, the database
    // logs it and keeps none of them, and the next start makes them again. What was written before
    // an exception is still kept, and the exception passes on.
    const auto db = MirraRoot::TryGetInstance<fw::IGameDB>();
    // The exception is parked here so that it does not unwind through SaveTogether. The lambda
    // returns true on both paths, and the exception is thrown again once the batch is over.
    std::exception_ptr thrown;
    const auto startUp = [&] {
        try {
            // The order matters on failure: if a module throws, neither the minute counter is
            // started nor the session counted.
            InitGlobalModules();
            StartCoroutine(GameDurationRoutine(), "GameDuration");
            RecodeSessionNumber();
        } catch (...) {
            thrown = std::current_exception();
        }
        return true;
    };
    if (db) {
        db->SaveTogether(startUp);
    } else {
        startUp();
    }
    if (thrown) {
        std::rethrow_exception(thrown);
    }
}

void MirraMainController::OnDestroy() {
    // The statics are cleared only if they still name this object, so a controller that dies late
    // does not remove its successor. The container's Main is guarded the same way below.
    if (Instance() == this) {
        Statics().instance = nullptr;
        Statics().instanceRef = {};
    }
    // With the world's context already gone there is nothing left to unbind.
    if (MirraRoot::Context() != nullptr) {
        CleanGlobalModules();
    }
    if (MirraModuleContainer::Main() == this) {
        MirraModuleContainer::set_Main(nullptr);
    }
    MirraModuleContainer::OnDestroy();
}

void MirraMainController::InitGlobalModules() {
    // First: the UI button signals every button and scene shares.
    AddModule<MirraUIBasicModule>(std::string(), ModuleId());
    // The module is stored before StartGame runs, because EnterScene takes its scene rows from
    // StartModule and refuses while that is null.
    set_StartModule(AddModule<MirraStartModule>(startModuleType, startModuleAssetPath, ModuleId()));
    // The audio facade finds the sound manager and the game's audio data in the game context.
    MirraAudio::SetServiceResolvers([] { return MirraRoot::TryGetInstance<fw::SoundManager>(); },
                                    [] { return MirraRoot::TryGetInstance<IMirraAudioData>(); });
    MirraAudio::set_IsOn(true);
    if (MirraStartModule* start = StartModule()) {
        start->StartGame();
    } else {
        engine::Debug::LogError("MirraMainController->InitGlobalModules: no start module [" +
                                startModuleType + "]");
    }
}

void MirraMainController::CleanGlobalModules() {
    if (HasModule<MirraUIBasicModule>()) {
        RemoveModule<MirraUIBasicModule>();
    }
}

engine::Routine MirraMainController::GameDurationRoutine() {
    for (;;) {
        // Scaled time: a paused game (time scale 0) counts nothing; a partial minute never counts.
        co_yield engine::WaitForSeconds{60.0f};
        // The record is looked up anew each minute, so a missing one costs that minute and the
        // loop goes on. A run of 2 minutes 50 seconds adds 2.
        if (auto record = MirraRoot::TryGetInstance<MirraGlobalRecordModel>()) {
            record->set_GameDuration(record->GameDuration() + 1);
        }
    }
}

void MirraMainController::RecodeSessionNumber() {
    auto record = MirraRoot::TryGetInstance<MirraGlobalRecordModel>();
    if (!record) {
        engine::Debug::LogWarning(
            "MirraMainController->RecodeSessionNumber: no global record; session not counted");
        return;
    }
    record->set_SessionNumber(record->SessionNumber() + 1);
    const int sessions = record->SessionNumber();

    std::optional<double> days;
    // A function set in daysSinceInstall takes precedence over the game shell, even when it
    // answers none. With no value the session stays counted, and only the milestones are skipped.
    if (daysSinceInstall) {
        days = daysSinceInstall();
    } else if (IGameShell* game = base::Provided<IGameShell>::Get()) {
        days = game->DaysSinceInstall();
    }
    if (!days) {
        return;
    }
    if (studio::CommonDebugData::IsGodMode()) {
        engine::Debug::LogError(base::Format("RRRRRR TotalDays {0}", *days));
    }
    // This test is separate from the first-day chain, so one start can report both. It needs fewer
    // than 30 days since install: session 30 on day 29.5 qualifies, on day 30.0 it does not.
    if (sessions >= 30 && engine::PlayerPrefs::GetInt("AFSession30Event", 0) < 1 && *days < 30.0) {
        ReportMilestone("Completed_30_sessions", "AFSession30Event");
    }
    // At most one first-day milestone goes out per start, with the highest count tested first. At
    // session 10 on day 0.4 the 20 branch fails and the 10 branch reports; at session 12, with the
    // flags for 10 and 5 set, nothing is sent. A branch whose flag is set falls through to the
    // next lower one.
    if (*days < 1.0) {
        if (sessions >= 20 && engine::PlayerPrefs::GetInt("AFFDSession20", 0) < 1) {
            ReportMilestone("FirstDay_Completed_20_sessions", "AFFDSession20");
        } else if (sessions >= 10 && engine::PlayerPrefs::GetInt("AFFDSession10", 0) < 1) {
            ReportMilestone("FirstDay_Completed_10_sessions", "AFFDSession10");
        } else if (sessions >= 5 && engine::PlayerPrefs::GetInt("AFFDSession5", 0) < 1) {
            ReportMilestone("FirstDay_Completed_5_sessions", "AFFDSession5");
        }
    }
}

void MirraMainController::ReportMilestone(const std::string& eventName, const std::string& prefKey) {
    if (INativeServices* native = base::Provided<INativeServices>::Get()) {
        native->LogAttributionEvent(eventName);
    } else {
        engine::Debug::LogWarning("MirraMainController: no native services; " + eventName + " not reported");
    }
    // This is the flag the caller tests before it reports, so prefKey must be the same key as in
    // that test, or the milestone would repeat on later starts.
    engine::PlayerPrefs::SetInt(prefKey, 1);
    if (studio::CommonDebugData::IsGodMode()) {
        engine::Debug::LogError("RRRRRR " + prefKey);
    }
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraMainController)

HF_TEMPLATE("MirraMainController", [] {
    auto* root = engine::GameObject::Create("MirraMainController");
    auto* mask = engine::GameObject::Create("ScreenMask", root->transform());
    // The mask starts inactive to agree with m_TouchEnabled, which starts true; Start itself does
    // not call ApplyTouch to bring the two in line.
    mask->SetActive(false);
    auto* controller = root->AddComponent<studio::MirraMainController>();
    controller->m_ScreenMask = engine::Ref<engine::GameObject>(mask);
    // Finger gestures to the game context's signals.
    auto* fingers = engine::GameObject::Create("FingerGestureController", root->transform());
    auto* fingerControl = fingers->AddComponent<studio::MirraFingerGestureController>();
    controller->m_FingerControl = engine::Ref<studio::MirraFingerGestureController>(fingerControl);
    auto* plugins = engine::GameObject::Create("MirraPluginManager", root->transform());
    // Without native services the child object is still created, but pluginManager stays empty and
    // PluginManager answers null.
    if (studio::INativeServices* native = base::Provided<studio::INativeServices>::Get()) {
        controller->pluginManager = engine::Ref<engine::MonoBehaviour>(native->AddPluginManager(plugins));
    }
    return root;
})
