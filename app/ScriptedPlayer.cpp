#include "app/ScriptedPlayer.h"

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

namespace {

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

void Log(const std::string& text) {
    engine::Debug::Log("ScriptedPlayer: " + text);
}

// The clip last started and not stopped on the music layer, or "none". The program ships no sound
// files, so this is what would be heard.
std::string PlayingMusic() {
    fw::SoundManagerPlayer* player = fw::SoundManager::Player();
    if (player != nullptr) {
        for (const auto& record : player->Records(fw::SoundLayer::Music)) {
            const engine::AudioSource* source = record->source();
            if (source != nullptr && !source->calls().empty() && source->calls().back().method == "Play") {
                return record->_audioClipPath;
            }
        }
    }
    return "none";
}

// The game takes touches (it holds them off while an effect plays or a popup enters).
bool TouchOn(std::string* why = nullptr) {
    const studio::MirraMainController* main = studio::MirraMainController::Instance();
    if (main != nullptr && !main->TouchEnable()) {
        if (why != nullptr) {
            *why = "the game holds touches off";
        }
        return false;
    }
    return true;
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
    if (game::ComDialogPopup::ShowDialog("Dialog_5") == nullptr) {
        Log("no dialog \"Dialog_5\"");
        co_return;
    }
    std::string shown;
    for (int taps = 0; taps < 50; ++taps) {
        engine::Ref<game::ComDialogPopup> current(game::ComDialogPopup::curDialogPop());
        if (!current) {
            break;
        }
        if (game::DialogTextControl* text = current->textControl.get()) {
            const std::string line = text->curSpeakerName() + ": " + text->curText();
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
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    RoadUnderWay() = std::string("the road \"") + name + "\"";
    co_yield std::move(road);
}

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
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    RoadUnderWay() = "";
    PlayedThrough() = true;
    engine::Debug::Log("ScriptedPlayer: every road has been played");
}

engine::Routine Play() {
    RoadUnderWay() = "the start page";
    co_yield StartPage();
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    {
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
    ScriptedPlayerHost() = default;
    ScriptedPlayerHost(const ScriptedPlayerHost& other) : engine::MonoBehaviour(other) {}

    void Begin() { StartCoroutine(Play(), "ScriptedPlayer"); }
};

} // namespace

void ScriptedPlayer::Start() {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        Log("the scripted run plays in development builds only; this build waits on the start page");
        return;
    }
    auto* host = engine::GameObject::Create("ScriptedPlayer");
    engine::Object::DontDestroyOnLoad(host);
    host->AddComponent<ScriptedPlayerHost>()->Begin();
}

bool ScriptedPlayer::Failed() {
    return FailedFlag();
}

bool ScriptedPlayer::EveryRoadPlayed() {
    return PlayedThrough() && !FailedFlag();
}

void ScriptedPlayer::LogIfCutShort(int frames) {
    if (!fw::BuildSettings::IsDevelopmentBuild() || FailedFlag() || PlayedThrough()) {
        return;
    }
    engine::Debug::LogWarning(base::Format(
        "ScriptedPlayer: the run was cut short by --frames {0} inside {1}; the roads after it were not played",
        frames, RoadUnderWay().empty() ? std::string("the run's start") : RoadUnderWay()));
}

void ScriptedPlayer::Fail(const std::string& step, const std::string& why) {
    if (FailedFlag()) {
        return;
    }
    FailedFlag() = true;
    engine::Debug::LogError("ScriptedPlayer: the run failed: cannot " + step + ": " + why +
                            (RoadUnderWay().empty() ? std::string() : " (in " + RoadUnderWay() + ")"));
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->Quit();
    }
}

void ScriptedPlayer::DirectCall(const std::string& step, const std::string& why) {
    Log("direct call: " + step + " (" + why + ")");
}

engine::Routine ScriptedPlayer::WaitToSee(std::string what, std::function<bool()> seen, float seconds) {
    float waited = 0.0f;
    while (!seen()) {
        if (waited >= seconds) {
            Fail("see " + what, base::Format("not seen within {0} s", seconds));
            co_return;
        }
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
}

namespace {

struct TapTarget {
    engine::Vector2 at;
    std::string line;
};

// The open popup whose parts take a touch at the screen point `at`, or none.
game::ComPopupBase* PopupAt(engine::Vector2 at) {
    engine::GameObject* top = game::ScreenTouch::TopHit(at);
    game::ComPopupBase* popup = top != nullptr ? top->GetComponentInParent<game::ComPopupBase>() : nullptr;
    return popup != nullptr && !popup->isClosed() ? popup : nullptr;
}

// The open popup whose parts take a touch at the centre of `control` when the control is not part of
// it (a popup that came up over what the player means to tap), or none.
game::ComPopupBase* PopupCovering(const engine::GameObject* control) {
    const auto rect = control != nullptr ? game::ScreenTouch::ScreenRect(control) : std::nullopt;
    game::ComPopupBase* popup = rect ? PopupAt(rect->center()) : nullptr;
    if (popup == nullptr || control->transform()->IsChildOf(popup->transform())) {
        return nullptr;
    }
    return popup;
}

// Waits until `ready` names the point to tap (or says why not), logs its line and taps there, then
// steps past the press and the release; fails `step` when nothing is ready within `seconds`. A popup
// that comes up over the control (`covering`) is closed first, as a player would. Once `moot` holds
// (what the tap was for came about by itself) it stops without a tap and without a failure.
engine::Routine TapWhenReady(std::string step, float seconds,
                             std::function<std::optional<TapTarget>(std::string* why)> ready,
                             std::function<game::ComPopupBase*()> covering = {},
                             std::function<bool()> moot = {}) {
    float waited = 0.0f;
    std::string why;
    for (;;) {
        if (moot && moot()) {
            Log(step + ": no longer needed, it came about by itself");
            co_return;
        }
        if (std::optional<TapTarget> target = ready(&why)) {
            Log(target->line);
            engine::InputSimulator::Tap(target->at);
            break;
        }
        if (game::ComPopupBase* over = covering ? covering() : nullptr) {
            Log("the popup \"" + over->popupKey + "\" came up over the control: the player closes it first");
            engine::Routine close = ScriptedPlayer::ClosePopup("the popup \"" + over->popupKey + "\"", over);
            co_yield std::move(close);
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            continue;
        }
        if (waited >= seconds) {
            ScriptedPlayer::Fail(step, why);
            co_return;
        }
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
    // The press lands in the next frame, the release in the one after.
    co_yield nullptr;
    co_yield nullptr;
}

} // namespace

namespace {

engine::Routine TapControl(std::string what, std::function<engine::GameObject*()> find, float seconds,
                           std::function<bool()> moot) {
    return TapWhenReady("press " + what, seconds,
                        [what, find = std::move(find)](std::string* why) -> std::optional<TapTarget> {
                            engine::GameObject* control = find();
                            const bool touchOn = TouchOn(why);
                            if (touchOn && control != nullptr && game::ScreenTouch::Pressable(control, why)) {
                                const engine::Vector2 at = game::ScreenTouch::ScreenRect(control)->center();
                                return TapTarget{at, base::Format("tap {0} ({1}) at ({2}, {3})", what,
                                                                  game::ScreenTouch::PathOf(control), at.x, at.y)};
                            }
                            if (control == nullptr && touchOn) {
                                *why = "no such control on the screen";
                            }
                            return std::nullopt;
                        },
                        [find]() -> game::ComPopupBase* { return TouchOn() ? PopupCovering(find()) : nullptr; },
                        std::move(moot));
}

} // namespace

engine::Routine ScriptedPlayer::Tap(std::string what, std::function<engine::GameObject*()> find,
                                    float seconds) {
    return TapControl(std::move(what), std::move(find), seconds, {});
}

engine::Routine ScriptedPlayer::Drag(std::string what, engine::Vector2 from, engine::Vector2 to, int steps) {
    // A finger put down while the game holds touches off moves nothing: it waits, as a tap does.
    float waited = 0.0f;
    std::string why;
    while (!TouchOn(&why)) {
        if (waited >= kDragWaitSeconds) {
            Fail("drag " + what, why);
            co_return;
        }
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
    Log(base::Format("drag {0} from ({1}, {2}) to ({3}, {4})", what, from.x, from.y, to.x, to.y));
    steps = std::max(1, steps);
    engine::InputSimulator::Drag(from, to, steps);
    // The press, the moves and the release land one a frame.
    for (int i = 0; i < steps + 3; ++i) {
        co_yield nullptr;
    }
}

engine::Routine ScriptedPlayer::PressPoint(std::string what, engine::Ref<engine::GameObject> control,
                                           engine::Vector2* at, float seconds) {
    float waited = 0.0f;
    std::string why = "the control is gone";
    for (;;) {
        if (TouchOn(&why) && control && game::ScreenTouch::Pressable(control.get(), &why)) {
            *at = game::ScreenTouch::ScreenRect(control.get())->center();
            co_return;
        }
        if (waited >= seconds) {
            Fail("press " + what, why);
            co_return;
        }
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
}

engine::Routine ScriptedPlayer::DragControl(std::string what, engine::Ref<engine::GameObject> control,
                                            engine::Vector2 to, float seconds) {
    engine::Vector2 from;
    {
        engine::Routine press = PressPoint(what, control, &from, seconds);
        co_yield std::move(press);
    }
    if (Failed()) {
        co_return;
    }
    engine::Routine drag = Drag(what, from, to, 12);
    co_yield std::move(drag);
}

engine::Routine ScriptedPlayer::TapInScenes(std::string what, std::string rootName, std::string path,
                                            float seconds) {
    engine::Routine step = Tap(
        std::move(what), [rootName, path] { return game::ScreenTouch::FindInScenes(rootName, path); }, seconds);
    co_yield std::move(step);
}

engine::Routine ScriptedPlayer::CloseOpenPopups() {
    for (int i = 0; i < 10 && !Failed(); ++i) {
        game::ComPopupManager* popups = game::ComPopupManager::Instance();
        if (popups == nullptr || popups->existPopupList().empty()) {
            break;
        }
        engine::Routine step = CloseNewestPopup();
        co_yield std::move(step);
        co_yield engine::WaitForSeconds{0.3f};
    }
}

engine::Routine ScriptedPlayer::PressMapCupEntry(std::string key) {
    // A popup a road left over the map covers its buttons: a player closes it first.
    {
        engine::Routine step = CloseOpenPopups();
        co_yield std::move(step);
    }
    if (Failed()) {
        co_return;
    }
    {
        engine::Routine step = TapInScenes("the map's cup button", "HudCanvas", "CupBtn");
        co_yield std::move(step);
    }
    if (Failed()) {
        co_return;
    }
    // The entries rise above the cup in a quarter of a second.
    co_yield engine::WaitForSeconds{0.5f};
    engine::Routine step = TapInScenes("the map's cup entry \"" + key + "\"", "HudCanvas", "CupButtons/" + key);
    co_yield std::move(step);
}

namespace {

// Where a touch on the map at `at` lands: nothing when a control above the map's touch area takes
// it; else the building whose box the touch's ray hits first (none when it hits none).
bool MapTakes(engine::Vector2 at, const game::MainSceneBuildingTag** building, std::string* why) {
    engine::GameObject* top = game::ScreenTouch::TopHit(at);
    if (top == nullptr || top->name() != "TouchArea") {
        *why = top == nullptr ? "nothing takes a touch there" : "it is covered by " + game::ScreenTouch::PathOf(top);
        return false;
    }
    *building = nullptr;
    const engine::Camera* cam = engine::Camera::main();
    engine::RaycastHit hit;
    if (cam != nullptr && engine::Physics::Raycast(cam->ScreenPointToRay(engine::Vector3(at.x, at.y, 0.0f)), hit,
                                                   engine::Physics::kInfinity,
                                                   1 << game::MainSceneManager::kBuildingLayer)) {
        *building = hit.collider->gameObject()->GetComponentInParent<game::MainSceneBuildingTag>(true);
    }
    return true;
}

// The centre of the building's box on the screen, when it stands in front of the map's camera.
std::optional<engine::Vector2> BuildingOnScreen(const game::MainSceneBuildingTag* tag) {
    const engine::Camera* cam = engine::Camera::main();
    const auto* box = tag != nullptr ? tag->GetComponent<engine::Collider>() : nullptr;
    if (cam == nullptr || box == nullptr) {
        return std::nullopt;
    }
    const engine::Vector3 screen = cam->WorldToScreenPoint(box->bounds().center());
    const engine::Vector2 at(screen.x, screen.y);
    if (screen.z <= 0.0f || !game::ScreenTouch::OnScreen(engine::Rect(at.x - 0.5f, at.y - 0.5f, 1.0f, 1.0f))) {
        return std::nullopt;
    }
    return at;
}

} // namespace

engine::Routine ScriptedPlayer::TapBuilding(std::string what, const game::MainSceneBuildingTag* building,
                                            float seconds) {
    engine::Ref<game::MainSceneBuildingTag> tag(const_cast<game::MainSceneBuildingTag*>(building));
    return TapWhenReady("tap " + what, seconds, [what, tag](std::string* why) -> std::optional<TapTarget> {
        const std::optional<engine::Vector2> at = BuildingOnScreen(tag.get());
        const game::MainSceneBuildingTag* reached = nullptr;
        if (!tag) {
            *why = "the building is gone";
        } else if (!at) {
            *why = "the building has no box in view of the map's camera";
        } else if (TouchOn(why) && MapTakes(*at, &reached, why)) {
            if (reached == tag.get()) {
                return TapTarget{*at, base::Format("tap {0} on the map at ({1}, {2})", what, at->x, at->y)};
            }
            *why = "the touch's ray reaches another building first";
        }
        return std::nullopt;
    }, [tag]() -> game::ComPopupBase* {
        const std::optional<engine::Vector2> at = tag ? BuildingOnScreen(tag.get()) : std::nullopt;
        return at && TouchOn() ? PopupAt(*at) : nullptr;
    });
}

engine::Routine ScriptedPlayer::TapMapAway(std::string what, float seconds) {
    // Above the buildings' rows, clear of the corner the debug button keeps.
    const engine::Vector2 at(0.5f * static_cast<float>(engine::Screen::width()),
                             0.97f * static_cast<float>(engine::Screen::height()));
    return TapWhenReady("tap " + what, seconds, [what, at](std::string* why) -> std::optional<TapTarget> {
        const game::MainSceneBuildingTag* reached = nullptr;
        if (TouchOn(why) && MapTakes(at, &reached, why)) {
            if (reached == nullptr) {
                return TapTarget{at, base::Format("tap {0} at ({1}, {2})", what, at.x, at.y)};
            }
            *why = "a building stands there";
        }
        return std::nullopt;
    }, [at]() -> game::ComPopupBase* { return TouchOn() ? PopupAt(at) : nullptr; });
}

std::vector<std::string> ScriptedPlayer::UpButtonPaths() {
    return {"Normal/UpgradeGroup/UpgradeHolder/upBtn", "Normal/CannotEnter/upBtn"};
}

std::vector<std::string> ScriptedPlayer::EnterButtonPaths() {
    return {"Normal/enterBtn", "Normal/EnterOnly"};
}

engine::Routine ScriptedPlayer::OpenPanel(game::MainSceneBuildingUiInfo* panel, std::string name) {
    if (panel == nullptr || panel->isShowUi()) {
        co_return;
    }
    engine::Routine step = TapBuilding("the " + name, panel->buildingTag.get());
    co_yield std::move(step);
    co_yield engine::WaitForSeconds{0.3f};
}

bool ScriptedPlayer::PanelShows(game::MainSceneBuildingUiInfo& panel, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        engine::GameObject* control = game::ScreenTouch::Find(panel.transform(), path);
        if (control != nullptr && game::ScreenTouch::Pressable(control)) {
            return true;
        }
    }
    return false;
}

engine::Routine ScriptedPlayer::EnterBuilding(int buildingType, std::string name, bool* tapped) {
    *tapped = false;
    game::MainSceneBuildingUiInfo* found = nullptr;
    for (game::MainSceneBuildingTag* tag : engine::Object::FindObjectsOfType<game::MainSceneBuildingTag>()) {
        if (static_cast<int>(tag->buildingType) == buildingType && tag->uiInfo) {
            found = tag->uiInfo.get();
        }
    }
    engine::Ref<game::MainSceneBuildingUiInfo> panel(found);
    if (!panel || panel->buildingState() == nullptr || panel->buildingState()->Level < 1) {
        co_return;
    }
    {
        engine::Routine open = OpenPanel(panel.get(), name);
        co_yield std::move(open);
    }
    if (Failed() || !panel || !PanelShows(*panel, EnterButtonPaths())) {
        co_return;
    }
    engine::Routine press = PressPanelButton(panel.get(), "enterBtn", EnterButtonPaths());
    co_yield std::move(press);
    *tapped = !Failed();
}

engine::Routine ScriptedPlayer::PressPanelButton(game::MainSceneBuildingUiInfo* panel, std::string key,
                                                 std::vector<std::string> paths) {
    engine::Ref<game::MainSceneBuildingUiInfo> ref(panel);
    // A panel coming back (the truck home from its run) shows its buttons after a moment.
    for (float waited = 0.0f; ref && waited <= kPanelButtonSeconds; waited += engine::Time::unscaledDeltaTime()) {
        game::ComPopupBase* over = nullptr;
        for (const std::string& path : paths) {
            engine::GameObject* control = game::ScreenTouch::Find(ref->transform(), path);
            if (control != nullptr && TouchOn() && game::ScreenTouch::Pressable(control)) {
                engine::Routine step = Tap("the panel button \"" + key + "\"", [ref, path]() -> engine::GameObject* {
                    return ref ? game::ScreenTouch::Find(ref->transform(), path) : nullptr;
                });
                co_yield std::move(step);
                co_return;
            }
            if (over == nullptr && control != nullptr && TouchOn()) {
                over = PopupCovering(control);
            }
        }
        if (over != nullptr) {
            Log("the popup \"" + over->popupKey + "\" came up over the panel: the player closes it first");
            engine::Routine close = ClosePopup("the popup \"" + over->popupKey + "\"", over);
            co_yield std::move(close);
            if (Failed()) {
                co_return;
            }
            continue;
        }
        co_yield nullptr;
    }
    if (ref) {
        std::string why = "no such control";
        if (engine::GameObject* control = game::ScreenTouch::Find(ref->transform(), paths.front())) {
            game::ScreenTouch::Pressable(control, &why);
        } else if (engine::Transform* hidden = ref->transform()->Find(paths.front())) {
            why = "it is hidden";
            for (engine::Transform* t = hidden; t != nullptr; t = t->parent()) {
                if (!t->gameObject()->activeSelf()) {
                    why += " (" + t->gameObject()->name() + " is off)";
                    break;
                }
            }
        }
        DirectCall("press the panel button \"" + key + "\"", "the building's panel does not show it in this state: " + why);
        ref->ClickChildBtn(key);
    }
}

engine::Routine ScriptedPlayer::PressBack(std::string what, bool log) {
    if (log) {
        Log("press the back key " + what);
    }
    engine::InputSimulator::PressBack();
    // The key goes down in the next frame and up in the one after.
    co_yield nullptr;
    co_yield nullptr;
}

namespace {

// The first object named `name` below the popup, or none.
engine::GameObject* NamedBelow(const game::ComPopupBase* popup, const std::string& name) {
    if (popup == nullptr) {
        return nullptr;
    }
    std::vector<const engine::Transform*> open{popup->transform()};
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* child = t->GetChild(i);
            if (child->gameObject()->name() == name) {
                return child->gameObject();
            }
            open.push_back(child);
        }
    }
    return nullptr;
}

// The newest popup opened above `popup` on the popup stack, or none.
game::ComPopupBase* PopupAbove(const game::ComPopupBase* popup) {
    game::ComPopupManager* popups = game::ComPopupManager::Instance();
    if (popups == nullptr) {
        return nullptr;
    }
    const std::vector<game::ComPopupBase*> open = popups->existPopupList();
    const auto at = std::find(open.begin(), open.end(), popup);
    return at == open.end() || at + 1 == open.end() ? nullptr : open.back();
}

} // namespace

engine::GameObject* ScriptedPlayer::CloseButtonOf(const game::ComPopupBase* popup) {
    // The rate-us prompt is left by its "later" button.
    for (const char* name : {"CloseBtn", "OKBtn", "LaterBtn"}) {
        if (engine::GameObject* button = NamedBelow(popup, name)) {
            return button;
        }
    }
    return nullptr;
}

engine::GameObject* ScriptedPlayer::TapAreaOf(const game::ComPopupBase* popup) {
    for (const char* name : {"TapArea", "ClickGiftBtn"}) {
        engine::GameObject* area = NamedBelow(popup, name);
        if (area != nullptr && area->activeInHierarchy()) {
            return area;
        }
    }
    return nullptr;
}

engine::Routine ScriptedPlayer::ClosePopup(std::string what, game::ComPopupBase* popup, float seconds) {
    engine::Ref<game::ComPopupBase> target(popup);
    if (!target || target->isClosed()) {
        co_return;
    }
    if (CloseButtonOf(target.get()) == nullptr) {
        engine::Routine step = SeeThrough(std::move(what), target.get());
        co_yield std::move(step);
        co_return;
    }
    {
        // A popup the game closes by itself meanwhile (its scene left) needs no tap.
        engine::Routine step = TapControl(
            what + "'s close button",
            [target]() -> engine::GameObject* {
                // A popup takes a tap once its entrance has played.
                return target && target->handleBackEvent ? CloseButtonOf(target.get()) : nullptr;
            },
            seconds, [target] { return !target || target->isClosed(); });
        co_yield std::move(step);
    }
    if (Failed()) {
        co_return;
    }
    {
        engine::Routine step = WaitToSee(
            what + " closed", [target] { return !target || target->isClosed(); }, seconds);
        co_yield std::move(step);
    }
}

engine::Routine ScriptedPlayer::SeeThrough(std::string what, game::ComPopupBase* popup) {
    engine::Ref<game::ComPopupBase> target(popup);
    Log(what + " has no close button: it plays through and closes by itself");
    float waited = 0.0f;
    while (target && !target->isClosed()) {
        if (waited >= kSeeThroughSeconds) {
            Fail("see " + what + " close by itself", base::Format("still open after {0} s", kSeeThroughSeconds));
            co_return;
        }
        // What it opened on top of itself (its gift box, the unlocks) is seen through first.
        game::ComPopupBase* newest = PopupAbove(target.get());
        if (newest != nullptr && !newest->isClosed()) {
            engine::Routine step = ClosePopup("the popup \"" + newest->popupKey + "\"", newest);
            co_yield std::move(step);
            if (Failed()) {
                co_return;
            }
            continue;
        }
        std::string why;
        if (engine::GameObject* area = TapAreaOf(target.get());
            area != nullptr && TouchOn(&why) && game::ScreenTouch::Pressable(area, &why)) {
            engine::Routine step = Tap(what + "'s tap area", [target]() -> engine::GameObject* {
                return target ? TapAreaOf(target.get()) : nullptr;
            });
            co_yield std::move(step);
            if (Failed()) {
                co_return;
            }
            // A player looks at what the tap brought out before tapping again.
            const float before = engine::Time::unscaledTime();
            co_yield engine::WaitForSeconds{0.5f};
            waited += engine::Time::unscaledTime() - before;
            continue;
        }
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
}

engine::Routine ScriptedPlayer::CloseNewestPopup() {
    game::ComPopupBase* newest = nullptr;
    if (game::ComPopupManager* popups = game::ComPopupManager::Instance()) {
        const std::vector<game::ComPopupBase*> open = popups->existPopupList();
        newest = open.empty() ? nullptr : open.back();
    }
    if (newest != nullptr) {
        engine::Routine step = ClosePopup("the popup \"" + newest->popupKey + "\"", newest);
        co_yield std::move(step);
    }
}

engine::GameObject* ScriptedPlayer::StartPagePlayButton() {
    return game::ScreenTouch::FindInScenes("StartPageScreen", "PlayBtn");
}

engine::Routine ScriptedPlayer::WaitForScene(std::string sceneName, float seconds) {
    {
        engine::Routine step = WaitToSee(
            "the scene \"" + sceneName + "\"",
            [sceneName] { return engine::SceneManager::GetActiveScene().name() == sceneName; }, seconds);
        co_yield std::move(step);
    }
    // Its objects start in the next frame.
    co_yield nullptr;
    co_yield nullptr;
}

} // namespace app

HF_REGISTER_COMPONENT(app::ScriptedPlayerHost)
