/*
 * Plays the game from the start page to the last road as one chain of coroutines on an object that
 * survives scene changes. Start launches Play, which goes through the start page, the map's first
 * popups and the roads in a fixed order. A step reports trouble through Fail, which sets a flag
 * and asks the engine to quit; it does not stop the calling routine, so routines test Failed after
 * the steps they wait on and return. The name of the current part and the played-through flag let
 * LogIfCutShort and EveryRoadPlayed judge the run afterwards.
 */
#include "app/ScriptedPlayer.h"

#include "app/ScriptedPlayerTouch.h"
#include "app/StudioScenes.h"
#include "app/roads/AdsRoad.h"
#include "app/roads/CompetitionRoad.h"
#include "app/roads/ContestRoad.h"
#include "app/roads/DebugToolsRoad.h"
#include "app/roads/DressRoad.h"
#include "app/roads/DressageRoad.h"
#include "app/roads/DuelRoad.h"
#include "app/roads/FarmEconomyRoad.h"
#include "app/roads/FreeRideRoad.h"
#include "app/roads/MapRoad.h"
#include "app/roads/MessagingRoad.h"
#include "app/roads/NotificationRoad.h"
#include "app/roads/PicnicRoad.h"
#include "app/roads/ProgressionRoad.h"
#include "app/roads/PublisherRoad.h"
#include "app/roads/RoadHost.h"
#include "app/roads/SignInRoad.h"
#include "app/roads/StableRoad.h"
#include "app/roads/StartPageRoad.h"
#include "app/roads/StoreRoad.h"
#include "app/roads/TrainingRoad.h"
#include "app/roads/WashingRoad.h"
#include "framework/data/LooseCommit.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/SoundManagerPlayer.h"
#include "game/core/BuildingStateStruct.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/map/MainSceneManager.h"
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComingSoonPopup.h"
#include "game/ui/DialogTextControl.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/MirraMainController.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace app {

using namespace scripted;

namespace scripted {

void Log(const std::string& text) {
    engine::Debug::Log("ScriptedPlayer: " + text);
}

// Without a main controller touches count as on. The reason is optional and is written only when
// the answer is false.
bool TouchOn(std::string* why) {
    const studio::MirraMainController* main = studio::MirraMainController::Instance();
    if (main != nullptr && !main->TouchEnable()) {
        if (why != nullptr) {
            *why = "the game holds touches off";
        }
        return false;
    }
    return true;
}

} // namespace scripted

namespace {

// Set by Fail and not cleared again, so the first failure decides the result of the whole process.
bool& FailedFlag() {
    static bool failed = false;
    return failed;
}

// The part of the run under way (a road's name, or the start page or the map's first popups).
std::string& RoadUnderWay() {
    static std::string road;
    return road;
}

// Every road has been played.
bool& PlayedThrough() {
    static bool played = false;
    return played;
}

// The clip last started and not stopped on the music layer, or "none". The program ships no sound
// files, so this is what would be heard.
std::string PlayingMusic() {
    fw::SoundManagerPlayer* player = fw::SoundManager::Player();
    if (player != nullptr) {
        for (const auto& record : player->Records(fw::SoundLayer::Music)) {
            const engine::AudioSource* source = record->source();
            // The last call decides: a source whose calls are Play, Stop is passed over, while
            // Play, Stop, Play gives its clip.
            if (source != nullptr && !source->calls().empty() && source->calls().back().method == "Play") {
                return record->_audioClipPath;
            }
        }
    }
    return "none";
}

void LogArrival(const std::string& where) {
    Log("on " + where + "; background music " + PlayingMusic());
}

// The start page as a player meets it: the goods the start refreshed, the cloud save's start-up
// and its connect button, then the play button.
engine::Routine StartPage() {
    {
        engine::Routine step = ScriptedPlayer::WaitForScene(kStartSceneName);
        co_yield std::move(step);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    LogArrival("the start page");
    FarmEconomyRoad::LogInventory();
    {
        engine::Routine step = StartPageRoad::Run();
        co_yield std::move(step);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    {
        engine::Routine step =
            ScriptedPlayer::Tap("the start page's play button", &ScriptedPlayer::StartPagePlayButton);
        co_yield std::move(step);
    }
}

// A popup closed by its close button, then a short dialog tapped through line by line.
engine::Routine PopupsOnTheMap() {
    co_yield engine::WaitForSeconds{0.5f};
    ScriptedPlayer::DirectCall("open the coming-soon popup", "no control of the map opens it in this build");
    engine::Ref<game::ComPopupBase> popup(game::ComingSoonPopup::Create());
    if (!popup) {
        ScriptedPlayer::Fail("open the coming-soon popup", "it did not open");
        co_return;
    }
    Log("opened " + popup->popupKey);
    {
        engine::Routine step = ScriptedPlayer::ClosePopup("the coming-soon popup", popup.get());
        co_yield std::move(step);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    game::ComPopupManager* popups = game::ComPopupManager::Instance();
    Log(std::string("popup closed; popups open: ") +
        (popups != nullptr && popups->hasPopup() ? "yes" : "no"));

    ScriptedPlayer::DirectCall("start the dialog \"Dialog_5\"",
                               "a story step opens it, and the story is not played here");
    // A missing dialog is only logged, not failed, so the run goes on to the roads.
    if (game::ComDialogPopup::ShowDialog("Dialog_5") == nullptr) {
        Log("no dialog \"Dialog_5\"");
        co_return;
    }
    std::string shown;
    // The limit keeps a dialog that never closes from holding the run for good.
    for (int taps = 0; taps < 50; ++taps) {
        // Fetched anew on each pass, because the last tap may have closed the dialog or brought up
        // another one.
        engine::Ref<game::ComDialogPopup> current(game::ComDialogPopup::curDialogPop());
        if (!current) {
            break;
        }
        if (game::DialogTextControl* text = current->textControl.get()) {
            const std::string line = text->curSpeakerName() + ": " + text->curText();
            // A tap can leave the same line showing; comparing with the last one logs it once.
            if (line != shown) {
                Log(line);
                shown = line;
            }
        }
        {
            engine::Routine step =
                ScriptedPlayer::Tap("the dialog's tap area", [current]() -> engine::GameObject* {
                    return current ? game::ScreenTouch::Find(current->transform(), ".") : nullptr;
                });
            co_yield std::move(step);
        }
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        co_yield engine::WaitForSeconds{0.5f};
    }
    Log("the dialog has ended");
}

// Plays one road, remembered as the part of the run under way (a run cut short names it).
engine::Routine PlayRoad(const char* name, engine::Routine road) {
    // After a failure each remaining road returns here at once, which is why PlayRoads needs no
    // test between its lines. The name is left alone too, so it still points at the part that
    // failed.
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    RoadUnderWay() = std::string("the road \"") + name + "\"";
    co_yield std::move(road);
}

// DressageRoad is played in two halves with DuelRoad between Enter and Finish, so these three
// entries have to keep their order.
engine::Routine PlayRoads() {
    co_yield PlayRoad("PublisherRoad", PublisherRoad::Run());
    co_yield PlayRoad("SignInRoad", SignInRoad::Run());
    co_yield PlayRoad("MessagingRoad", MessagingRoad::Run());
    co_yield PlayRoad("ProgressionRoad", ProgressionRoad::Run());
    co_yield PlayRoad("StoreRoad", StoreRoad::Run());
    co_yield PlayRoad("MapRoad", MapRoad::Run());
    co_yield PlayRoad("DebugToolsRoad", DebugToolsRoad::Run());
    co_yield PlayRoad("NotificationRoad", NotificationRoad::Run());
    co_yield PlayRoad("TrainingRoad", RoadHost::Run("TrainingRoad", [] { return TrainingRoad::Play(); }));
    co_yield PlayRoad("WashingRoad", WashingRoad::Run());
    co_yield PlayRoad("PicnicRoad", PicnicRoad::Run());
    co_yield PlayRoad("StableRoad", StableRoad::Run());
    co_yield PlayRoad("AdsRoad", AdsRoad::Run());
    co_yield PlayRoad("CompetitionRoad", CompetitionRoad::Run());
    co_yield PlayRoad("DressRoad", DressRoad::Run());
    co_yield PlayRoad("ContestRoad", ContestRoad::Run());
    co_yield PlayRoad("DressageRoad::Enter", DressageRoad::Enter());
    co_yield PlayRoad("DuelRoad", DuelRoad::Run());
    co_yield PlayRoad("DressageRoad::Finish", DressageRoad::Finish());
    co_yield PlayRoad("FreeRideRoad", RoadHost::Run("FreeRideRoad", [] { return FreeRideRoad::Run(); }));
    // PlayRoad returns normally even when it skipped its road, so reaching this point does not
    // prove that the roads were played.
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    // Cleared because Fail adds this name to its message; a failure after the last road then
    // blames none of them.
    RoadUnderWay() = "";
    PlayedThrough() = true;
    engine::Debug::Log("ScriptedPlayer: every road has been played");
}

// Each part's name is set before the part starts, so that a failure or a cut-off inside it is
// reported under the right name.
engine::Routine Play() {
    RoadUnderWay() = "the start page";
    co_yield StartPage();
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    {
        // The limit is in unscaled seconds, so the map gets up to three minutes to become the
        // active scene after the play button is tapped.
        engine::Routine step = ScriptedPlayer::WaitForScene(kMapSceneName, 180.0f);
        co_yield std::move(step);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    LogArrival("the map");
    RoadUnderWay() = "the map's first popups";
    co_yield PopupsOnTheMap();
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    co_yield PlayRoads();
}

// The run's host: it survives the scene changes.
class ScriptedPlayerHost : public engine::MonoBehaviour {
    HF_COMPONENT(ScriptedPlayerHost, "app::ScriptedPlayerHost")
public:
    // The host has no state of its own: the run's progress lives in the coroutine and in the
    // static flags above.
    ScriptedPlayerHost() = default;
    ScriptedPlayerHost(const ScriptedPlayerHost& other) : engine::MonoBehaviour(other) {}

    void Begin() { StartCoroutine(Play(), "ScriptedPlayer"); }
};

} // namespace

// In other builds nothing is started and no flag is set, so EveryRoadPlayed stays false and
// LogIfCutShort stays silent.
void ScriptedPlayer::Start() {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        Log("the scripted run plays in development builds only; this build waits on the start page");
        return;
    }
    auto* host = engine::GameObject::Create("ScriptedPlayer");
    // Must come before Begin: the play loads other scenes, and losing the host would end the
    // coroutine that runs on it.
    engine::Object::DontDestroyOnLoad(host);
    host->AddComponent<ScriptedPlayerHost>()->Begin();
}

bool ScriptedPlayer::Failed() {
    return FailedFlag();
}

// Both flags are needed, since a failure raised after the last road must still turn the answer to
// false.
bool ScriptedPlayer::EveryRoadPlayed() {
    return PlayedThrough() && !FailedFlag();
}

// Warns only about an unfinished run: a failure has already logged its own error, and a complete
// run has nothing to report. The name is still empty here only if Play had not yet begun.
void ScriptedPlayer::LogIfCutShort(int frames) {
    if (!fw::BuildSettings::IsDevelopmentBuild() || FailedFlag() || PlayedThrough()) {
        return;
    }
    engine::Debug::LogWarning(base::Format(
        "ScriptedPlayer: the run was cut short by --frames {0} inside {1}; the roads after it were not played",
        frames, RoadUnderWay().empty() ? std::string("the run's start") : RoadUnderWay()));
}

void ScriptedPlayer::Fail(const std::string& step, const std::string& why) {
    // Only the first failure is logged and asks for the quit; later ones are usually its
    // consequences and would hide the cause.
    if (FailedFlag()) {
        return;
    }
    FailedFlag() = true;
    engine::Debug::LogError("ScriptedPlayer: the run failed: cannot " + step + ": " + why +
                            (RoadUnderWay().empty() ? std::string() : " (in " + RoadUnderWay() + ")"));
    // With no current engine the flag alone ends the run, through the routines' own tests of
    // Failed.
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->Quit();
    }
}

void ScriptedPlayer::DirectCall(const std::string& step, const std::string& why) {
    Log("direct call: " + step + " (" + why + ")");
}

void ScriptedPlayer::SetUpDirectly(const std::string& step, const std::string& why,
                                   const std::function<void()>& change, std::source_location where) {
    DirectCall(step, why);
    // The guard lives to the end of the method, so it covers the change and is gone before the
    // next step plays.
    const fw::LooseCommit guard("the scripted player sets the game up for its next step", where);
    change();
}

// The arguments are taken by value because the coroutine resumes after the caller's temporaries
// have gone.
engine::Routine ScriptedPlayer::WaitToSee(std::string what, std::function<bool()> seen, float seconds) {
    float waited = 0.0f;
    // The condition is asked before the time, so something already visible costs no frame and the
    // last moment still gets a look. With a limit of 1 s and frames of 0.25 s, the wait fails at
    // the fifth look, after four frames.
    while (!seen()) {
        if (waited >= seconds) {
            Fail("see " + what, base::Format("not seen within {0} s", seconds));
            co_return;
        }
        co_yield nullptr;
        // Unscaled time keeps the limit running while the game's time scale is zero.
        waited += engine::Time::unscaledDeltaTime();
    }
}

engine::GameObject* ScriptedPlayer::StartPagePlayButton() {
    return game::ScreenTouch::FindInScenes("StartPageScreen", "PlayBtn");
}

engine::Routine ScriptedPlayer::WaitForScene(std::string sceneName, float seconds) {
    {
        // Only the active scene is compared; one loaded beside it does not satisfy the wait.
        engine::Routine step = WaitToSee(
            "the scene \"" + sceneName + "\"",
            [sceneName] { return engine::SceneManager::GetActiveScene().name() == sceneName; }, seconds);
        co_yield std::move(step);
    }
    // Its objects start in the next frame.
    co_yield nullptr;
    // These frames pass after a timeout as well, so callers must test Failed before they use the
    // scene.
    co_yield nullptr;
}

} // namespace app

// The class sits in an unnamed namespace, whose members are still reachable as app:: within this
// source file, so the registration has to stay here.
HF_REGISTER_COMPONENT(app::ScriptedPlayerHost)
