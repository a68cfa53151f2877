#pragma once
// ScriptedPlayer: the program's scripted run, played as a player would. It runs on a host object of
// its own that outlives the scenes: on the start page it presses the play button, on the map it
// closes a popup by its close button and taps a short dialog through, then it plays the roads.
// Where the game has a control it finds the control by its path, takes its rectangle on the screen
// and taps its centre with a simulated finger, then waits for what a player would see. A step the
// game offers no control for is a direct call, and says so in the log. A control it cannot find or
// press fails the run: one clear line, the engine quits, and the program exits non-zero.
//
// The run grants and buys through the SDK stand-ins, so it plays in development builds only.

#include "game/core/BuildingType.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <source_location>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace game {
class ComPopupBase;
class MainSceneBuildingTag;
class MainSceneBuildingUiInfo;
struct BuildingStateStruct;
} // namespace game

namespace app {

class ScriptedPlayer {
public:
    // Starts the run (development builds only; a store build logs that it has none).
    static void Start();
    // A step of the run failed; the program's exit code says so.
    static bool Failed();
    // Every road has been played (and none failed).
    static bool EveryRoadPlayed();
    // After a headless run of `frames` frames: logs which part of the run the frames ended inside,
    // unless every road was played or the run failed.
    static void LogIfCutShort(int frames);
    // Fails the run with one line naming the step and why, and asks the engine to quit.
    static void Fail(const std::string& step, const std::string& why);
    // Logs a step the game has no control for, done by a direct call.
    static void DirectCall(const std::string& step, const std::string& why);
    // A direct call (logged as DirectCall logs it) by which the scripted player sets the game up for
    // its next step: it moves the clock, or hands the player the level, money or goods that stand
    // for play elsewhere. That is not a player action, so what `change` saves commits on its own
    // (a LooseCommit naming the road's line). `change` runs at once; the game's own answers to it
    // (a building's check, a popup) belong outside it.
    static void SetUpDirectly(const std::string& step, const std::string& why,
                              const std::function<void()>& change,
                              std::source_location where = std::source_location::current());

    // Waits until `seen` holds, at most `seconds` of real time; fails the run (naming `what`) when it
    // never does.
    static engine::Routine WaitToSee(std::string what, std::function<bool()> seen, float seconds = 20.0f);
    // Waits until the control `find` answers can be pressed, taps its centre and steps past the
    // tap; fails the run when it cannot be found or pressed within `seconds`.
    static engine::Routine Tap(std::string what, std::function<engine::GameObject*()> find,
                               float seconds = 20.0f);
    // A finger drag on the screen (logged): once the game takes touches, pressed at `from`, moved in
    // `steps` frames to `to`, lifted; steps past the release. Screen pixels, origin bottom left. Fails
    // the run when the game holds touches off for longer than kDragWaitSeconds.
    static engine::Routine Drag(std::string what, engine::Vector2 from, engine::Vector2 to, int steps = 10);
    static constexpr float kDragWaitSeconds = 20.0f;
    // Waits until a touch at the centre of `control` would reach it (the game taking touches) and
    // gives that point; fails the run (naming `what`) when it does not within `seconds`.
    static engine::Routine PressPoint(std::string what, engine::Ref<engine::GameObject> control, engine::Vector2* at,
                                      float seconds = 5.0f);
    // A finger presses the control where it shows (once a touch there reaches it) and drags it to `to`.
    static engine::Routine DragControl(std::string what, engine::Ref<engine::GameObject> control, engine::Vector2 to,
                                       float seconds = 5.0f);
    // A piece of a scrolling list that shows outside its view: the finger drags the list (from the
    // view's centre, at most two fifths of its height a drag) until the piece shows in the view and
    // can be pressed, at most `drags` times. Fails the run when it never shows.
    static engine::Routine ScrollIntoView(std::string what, engine::Ref<engine::GameObject> view,
                                          engine::Ref<engine::GameObject> control, int drags = 10);
    // Taps the control at `path` below the first active object named `rootName` in the loaded
    // scenes (a scene's own button), as Tap does.
    static engine::Routine TapInScenes(std::string what, std::string rootName, std::string path,
                                       float seconds = 20.0f);
    // Closes the open popups, newest first, as ClosePopup does (a popup over a scene covers its
    // buttons).
    static engine::Routine CloseOpenPopups();
    // On the map: closes the popups left over it, taps the cup button, waits for its entries to
    // rise above it, and taps the entry `key` ("CupBtn_com" or "CupBtn_du").
    static engine::Routine PressMapCupEntry(std::string key);
    // Taps the building where it stands on the screen (its box as the map's camera sees it), once
    // the map's touch area takes a touch there and the touch's ray reaches the building; fails the
    // run when it cannot within `seconds`.
    static engine::Routine TapBuilding(std::string what, const game::MainSceneBuildingTag* tag,
                                       float seconds = 10.0f);
    // Taps the map where no building stands (an open panel closes).
    static engine::Routine TapMapAway(std::string what, float seconds = 10.0f);
    // Opens the building's panel as a player does, by a tap on its building (unless it shows).
    static engine::Routine OpenPanel(game::MainSceneBuildingUiInfo* panel, std::string name);
    // Presses the panel's button `key` by a tap where the panel shows it (the first of `paths`, below
    // the panel, that can be pressed), waiting a moment for it to show. A panel that does not show
    // it in this state has it pressed by a direct call, logged as one.
    static engine::Routine PressPanelButton(game::MainSceneBuildingUiInfo* panel, std::string key,
                                            std::vector<std::string> paths);
    // The panel shows one of the controls at `paths` where a tap presses it.
    static bool PanelShows(game::MainSceneBuildingUiInfo& panel, const std::vector<std::string>& paths);
    // Enters the building as a player does, by a tap on it and on its panel's enter button; sets
    // `tapped` (and does nothing) unless its panel shows the button, which the caller then stands
    // in for by a direct call.
    static engine::Routine EnterBuilding(int buildingType, std::string name, bool* tapped);
    // Makes the built building idle as a player who comes back later finds it: a work or an upgrade
    // still running is finished by moving the clock on (a set-up, logged: a day, or the whole days
    // its longer timer still needs), the building manager's check runs, and what finished is
    // collected as a player collects it: a finished upgrade by a tap on the building, a finished work
    // by a tap on the panel's collect button. Fails the run (naming `name`) when the building is
    // still not idle after that.
    static engine::Routine MakeBuildingIdle(int buildingType, std::string name);
    // The panel of the building of that type on the map; none when the map shows none.
    static game::MainSceneBuildingUiInfo* BuildingPanel(game::BuildingType type);
    // A building's level and the states of its work and upgrade, for the roads' log lines.
    static std::string DescribeBuilding(const game::BuildingStateStruct* state);
    // How long PressPanelButton waits for the panel to show the button.
    static constexpr float kPanelButtonSeconds = 3.0f;
    // Where a panel shows its buttons: the upgrade button of a built building or the build button
    // of one not built yet; the enter button, or the one of a building with a single level.
    static std::vector<std::string> UpButtonPaths();
    static std::vector<std::string> EnterButtonPaths();
    static std::vector<std::string> Paths(const char* path) { return {path}; }
    // Presses the phone's back key (a key tap the back-button service reads) and steps past it;
    // logs the press when `log` is set.
    static engine::Routine PressBack(std::string what, bool log = true);
    // Closes the popup as a player does: once its entrance has played, taps its close button (see
    // CloseButtonOf) and waits until it has closed. A popup without one plays through by itself
    // (SeeThrough). A close button that stays hidden or covered, or a tap that closes nothing, fails
    // the run.
    static engine::Routine ClosePopup(std::string what, game::ComPopupBase* popup, float seconds = 10.0f);
    // Waits for a popup without a close button (a gift box, a prize) to close by itself: taps its tap
    // area whenever it shows (half a second apart) and sees through the popups it opens on top of
    // itself; fails the run when it is still open after kSeeThroughSeconds.
    static engine::Routine SeeThrough(std::string what, game::ComPopupBase* popup);
    static constexpr float kSeeThroughSeconds = 60.0f;
    // Closes the newest open popup as ClosePopup does (nothing when none is open).
    static engine::Routine CloseNewestPopup();
    // The button that closes the popup: "CloseBtn" anywhere below it, else its "OKBtn", else its
    // "LaterBtn" (the rate-us prompt); or none.
    static engine::GameObject* CloseButtonOf(const game::ComPopupBase* popup);
    // The popup's full-screen tap area ("TapArea", or a gift box's "ClickGiftBtn") while it shows.
    static engine::GameObject* TapAreaOf(const game::ComPopupBase* popup);
    // Waits until the scene of that name is the active one and its objects have started.
    static engine::Routine WaitForScene(std::string sceneName, float seconds = 60.0f);
    // The start page's play button on the screen, or none while the page shows none.
    static engine::GameObject* StartPagePlayButton();
};

} // namespace app
