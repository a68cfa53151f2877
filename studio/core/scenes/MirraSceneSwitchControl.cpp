/*
 * Takes the game from one scene to the next in a single coroutine: touch goes off, the transition
 * plays in, the old scene is cleared and unloaded, the new one is loaded and given time to become
 * ready, an interstitial may be shown, and the transition plays out. Create stores the target id
 * and Start launches the coroutine inside a guard that catches exceptions. Both the normal path
 * and a caught exception finish in End, while OnDestroy covers a switch destroyed earlier; _ended
 * tells them apart.
 */
#include "studio/core/scenes/MirraSceneSwitchControl.h"

#include "framework/kernel/scenes/ScenePreloading.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/IMirraAdsControl.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/StudioBridges.h"
#include "studio/core/logging/Logger.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/IMirraSceneGlobalData.h"
#include "studio/core/scenes/IMirraSceneLoadingMarks.h"
#include "studio/core/scenes/MirraSceneTransitionBase.h"
#include "studio/core/scenes/MirraStartModule.h"
#include "studio/core/util/MirraLoad.h"

namespace studio {

namespace {

// Fills {0} with the old scene and {1} with the new one: Map to Dress turns
// "EnterScene_Start_{0}_To_{1}" into "EnterScene_Start_Map_To_Dress". Without a provided trail
// nothing is sent.
void Breadcrumb(const char* pattern, MirraSceneID oldId, MirraSceneID newId) {
    if (IGameProgressTrail* trail = base::Provided<IGameProgressTrail>::Get()) {
        trail->SendGameProgress(base::Format(pattern, SceneName(oldId), SceneName(newId)));
    }
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The advertisement's callbacks may come after the switch is gone; they only set these flags.
struct InterstitialFlags {
    bool shown = false;
    // Starts true so that a switch without an advertisement passes the final wait at once.
    bool done = true;
};

} // namespace

MirraSceneSwitchControl* MirraSceneSwitchControl::Create(MirraSceneID id, const std::string& transitionPath) {
    const std::string path = transitionPath.empty() ? DEFAULT_TRANSITION_ASSET_PATH : transitionPath;
    auto* control = MirraLoad::InstantiateOrCreate<MirraSceneSwitchControl>(path, nullptr,
                                                                            MirraLoad::TransStayOption::Non);
    m_EnterSceneID = id;
    return control;
}

void MirraSceneSwitchControl::Log(const std::string& text) {
    Logger::LogError("MirraSceneSwitchControl->LoadScene: " + text);
}

void MirraSceneSwitchControl::Start() {
    fw::GameView::Start();
    // With no transition among the children the reference is empty, and the routine skips both
    // transition steps.
    m_Transition =
        engine::Ref<MirraSceneTransitionBase>(GetComponentInChildren<MirraSceneTransitionBase>(true));
    PlayLoadScene();
}

void MirraSceneSwitchControl::PlayLoadScene() {
    StartCoroutine(GuardedLoadScene(), "LoadScene");
}

engine::Routine MirraSceneSwitchControl::GuardedLoadScene() {
    // Copied when the routine begins, so a later write to m_EnterSceneID does not change where
    // this switch goes.
    _newId = m_EnterSceneID;
    auto error = std::make_shared<std::exception_ptr>();
    co_yield fw::ScenePreloading::Guarded(LoadSceneRoutine(), error);
    // An exception thrown after End has set _ended must not run End a second time. The ids come
    // from fields because the locals of the stopped routine are gone.
    if (*error && !_ended) {
        Log(base::Format("{0} -> {1} stopped by an exception: {2}; ending the switch", SceneName(_oldId),
                         SceneName(_newId), base::ExceptionText(*error)));
        End(_oldId, _newId);
    }
}

void MirraSceneSwitchControl::AddListeners() {
    if (SceneInitFinishSignal) {
        SceneInitFinishSignal->AddListener(this, &MirraSceneSwitchControl::SceneInitFinish);
    }
}

void MirraSceneSwitchControl::RemoveListeners() {
    if (SceneInitFinishSignal) {
        SceneInitFinishSignal->RemoveListener(this, &MirraSceneSwitchControl::SceneInitFinish);
    }
}

void MirraSceneSwitchControl::OnDestroy() {
    if (!_ended) {
        // Gone before its end (its object destroyed from outside): never leave touch blocked.
        _ended = true;
        Log("destroyed before its end; touch back on");
        if (MirraMainController* main = MirraMainController::Instance()) {
            main->set_TouchEnable(true);
            // Cleared only when it still points here; another switch registered in the meantime
            // keeps its place.
            if (MirraMainController::sceneSwitchControl() == this) {
                MirraMainController::set_sceneSwitchControl(nullptr);
            }
        }
    }
    fw::GameView::OnDestroy();
}

engine::Routine MirraSceneSwitchControl::LoadSceneRoutine() {
    std::shared_ptr<IMirraSceneGlobalData> global = MirraRoot::TryGetInstance<IMirraSceneGlobalData>();
    const MirraSceneID oldId = global ? global->CurSceneID() : MirraSceneID::None;
    const MirraSceneID newId = _newId;
    _oldId = oldId;
    Breadcrumb("EnterScene_Start_{0}_To_{1}", oldId, newId);
    Log(base::Format("start {0} -> {1}", SceneName(oldId), SceneName(newId)));

    // The coroutine runs on this object, so the object must outlive the unloading of the old
    // scene.
    engine::Object::DontDestroyOnLoad(gameObject());
    if (MirraMainController* main = MirraMainController::Instance()) {
        main->set_TouchEnable(false);
        main->set_Canvas_UI(nullptr);
        main->set_UICamera(nullptr);
    }
    if (auto marks = MirraRoot::TryGetInstance<IMirraSceneLoadingMarks>()) {
        marks->MarkSceneLoadingWillStart(newId);
    }
    if (global) {
        global->set_EnterSceneID(newId);
    }
    if (SceneLoadingStartSignal) {
        // The old scene is still loaded at this point, so its manager hears OnLoadingStart before
        // it is cleared.
        SceneLoadingStartSignal->Dispatch(newId);
    }

    MirraSceneTransitionBase* transition = m_Transition.get();
    Log("transition in " + (transition ? transition->name() : std::string("null")));
    if (transition != nullptr) {
        co_yield transition->TransitionInAsync();
    }

    Log(base::Format("unload scene {0}", SceneName(oldId)));
    co_yield engine::WaitForEndOfFrame{};
    auto start = MirraRoot::TryGetInstance<MirraStartModule>();
    if (start) {
        co_yield start->ClearCurrSceneAsync();
    }
    co_yield engine::WaitForEndOfFrame{};
    // Looked up again after the waits, because the binding may have changed while the routine was
    // suspended.
    start = MirraRoot::TryGetInstance<MirraStartModule>();
    if (start) {
        start->UnloadCurrScene();
    }
    if (unloadAssetsAfterLoadEmptyScene) {
        Log("unload assets");
        co_yield engine::WaitForEndOfFrame{};
        engine::Resources::UnloadUnusedAssets();
        co_yield engine::WaitForEndOfFrame{};
    }

    // The old scene may have left time slowed or stopped. A wait counted in scaled time would not
    // end at scale 0, so the scale is restored first.
    engine::Time::set_timeScale(1.0f);
    co_yield engine::WaitForSeconds{0.5f};

    Log(base::Format("load new scene {0}", SceneName(newId)));
    if (global) {
        // Must come before the load: the new manager's Start treats a current id of None as a
        // scene opened without a switch. It also moves the old id to the front id, which the
        // interstitial rule reads below.
        global->set_CurSceneID(newId);
    }
    start = MirraRoot::TryGetInstance<MirraStartModule>();
    if (start) {
        co_yield start->LoadSceneAsync(newId);
    }
    co_yield engine::WaitForEndOfFrame{};

    start = MirraRoot::TryGetInstance<MirraStartModule>();
    // A row with waitInit false, or a missing start module, counts as ready and skips the loop.
    // Otherwise the loop runs until the flag turns true or the deadline passes.
    m_SceneInitFinished = !(start && start->GetSceneWaitInit(newId));
    Log(base::Format("wait for new scene init, finished {0}", TrueFalse(m_SceneInitFinished)));
    // Measured in real time, so a scene that changes the time scale while it sets up does not
    // stretch the limit.
    const float initDeadline = engine::Time::realtimeSinceStartup() + waitInitTimeout;
    while (!m_SceneInitFinished) {
        if (engine::Time::realtimeSinceStartup() >= initDeadline) {
            Log(base::Format("scene {0} did not report its initialisation within {1} s; going on",
                             SceneName(newId), waitInitTimeout));
            break;
        }
        co_yield engine::WaitForEndOfFrame{};
    }

    if (auto marks = MirraRoot::TryGetInstance<IMirraSceneLoadingMarks>()) {
        marks->MarkSceneLoadingEnded();
    }

    Log("prepare show interstitial");
    auto flags = std::make_shared<InterstitialFlags>();
    MirraMainController* main = MirraMainController::Instance();
    IMirraAdsControl* ads = main ? main->AdsControl() : nullptr;
    // The current id is already the new scene. For Map to Dress the front id is now Map, so the
    // rule is asked about Map and Dress.
    const MirraSceneID front = global ? global->FrontSceneID() : oldId;
    // One deadline serves both waits below, so time spent waiting for the advertisement to appear,
    // and on the transition out, is taken from the time left for it to end.
    const float adsDeadline = engine::Time::realtimeSinceStartup() + interstitialTimeout;
    if (global && ads != nullptr && global->CanShowInterstitialBetweenScene(front, newId) &&
        !ads->IsNoAdsPurchased()) {
        // Set before the advertisement starts; set afterwards, it could overwrite a done callback
        // that had already come.
        flags->done = false;
        Log("show interstitial start");
        Breadcrumb("EnterScene_PageAds_Start_{0}_To_{1}", oldId, newId);
        // Runs as a coroutine of its own so that this one can watch the deadline. The callbacks
        // hold the shared flags and not this object.
        StartCoroutine(
            ads->ShowInterstitial([flags] { flags->shown = true; }, [flags] { flags->done = true; }),
            "ShowInterstitial");
        Breadcrumb("EnterScene_PageAds_End_{0}_To_{1}", oldId, newId);
        // Either flag ends the wait: done without shown means the advertisement finished without
        // appearing.
        while (!flags->shown && !flags->done) {
            if (engine::Time::realtimeSinceStartup() >= adsDeadline) {
                Log(base::Format("the interstitial did not call back within {0} s; going on",
                                 interstitialTimeout));
                // Also lets the final wait pass, so a silent advertisement is not waited for
                // twice.
                flags->done = true;
                break;
            }
            co_yield engine::WaitForEndOfFrame{};
        }
        Log(base::Format("show interstitial end: shown {0}, done {1}", TrueFalse(flags->shown),
                         TrueFalse(flags->done)));
    }

    transition = m_Transition.get();
    Log("transition out " + (transition ? transition->name() : std::string("null")));
    if (transition != nullptr) {
        if (flags->shown) {
            co_yield engine::WaitForSeconds{0.5f};
        }
        co_yield transition->TransitionOutAsync();
        engine::Transform* t = transform();
        if (t != nullptr && t->childCount() > 0) {
            // Scaling the first child to zero hides it while this object lives on, since the wait
            // for the advertisement may still keep the routine running.
            t->GetChild(0)->set_localScale(engine::Vector3{0.0f, 0.0f, 0.0f});
        }
    }

    Log(base::Format("wait for interstitial: done {0}", TrueFalse(flags->done)));
    // The advertisement may still be open after the transition out; touch stays off until it is
    // done or the deadline passes.
    while (!flags->done) {
        if (engine::Time::realtimeSinceStartup() >= adsDeadline) {
            Log(base::Format("the interstitial did not end within {0} s; going on", interstitialTimeout));
            flags->done = true;
            break;
        }
        co_yield engine::WaitForEndOfFrame{};
    }
    End(oldId, newId);
}

void MirraSceneSwitchControl::End(MirraSceneID oldId, MirraSceneID newId) {
    Log("clean ");
    // Set before the calls that follow, so neither an exception from them nor the OnDestroy caused
    // by Destroy below is taken for an unfinished switch.
    _ended = true;
    MirraMainController* main = MirraMainController::Instance();
    if (main != nullptr) {
        main->set_TouchEnable(true);
    }
    if (SceneLoadingFinishSignal) {
        // The handlers are game code; whatever they throw, the switch still lets go below.
        try {
            SceneLoadingFinishSignal->Dispatch();
        } catch (...) {
            Log("a loading-finished handler threw: " + base::ExceptionText(std::current_exception()));
        }
    }
    if (MirraMainController::sceneSwitchControl() == this) {
        MirraMainController::set_sceneSwitchControl(nullptr);
    }
    if (main != nullptr) {
        main->CleanResources();
    }
    engine::Object::Destroy(gameObject());
    Log(base::Format("end {0} -> {1}", SceneName(oldId), SceneName(newId)));
    // Also sent after an exception, because GuardedLoadScene finishes through End too.
    Breadcrumb("EnterScene_End_{0}_To_{1}", oldId, newId);
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraSceneSwitchControl)
