/*
 * Follows the start page from its cloud-save start-up to a linked account. Run waits for the
 * start-up to settle, logs its state, and ends there if no connect button is shown; otherwise it
 * opens the chooser, takes the first option on show, waits for the link and closes what is left
 * open. Controls and the save manager are looked up again after waits, since screens come and go
 * in between. A link that fails is logged, while a tap that fails ends the road.
 */
#include "app/roads/StartPageRoad.h"

#include "app/ScriptedPlayer.h"
#include "app/roads/RoadWait.h"
#include "app/roads/SignInRoad.h"
#include "game/ui/ScreenTouch.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/StartPageUtil.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"

#include <string>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("StartPageRoad: " + text);
}

engine::GameObject* ScreenControl(const std::string& path) {
    return game::ScreenTouch::FindInScenes("StartPageScreen", path);
}

// None counts as still starting, because the start-up may not have begun when the wait does.
// Without a manager the answer is false, which ends the wait at once and leaves the null check
// after it to stop the road.
bool StartingUp() {
    online::BaaSSaveManager* cloud = online::BaaSSaveManager::Instance();
    return cloud != nullptr && (cloud->StartUpStatus() == online::StartUpStatus::Starting ||
                                cloud->StartUpStatus() == online::StartUpStatus::None);
}

const char* LinkName(online::LinkStatus status) {
    switch (status) {
    case online::LinkStatus::Unknown: return "unknown";
    case online::LinkStatus::NoSigned: return "not signed in";
    case online::LinkStatus::NoLinked: return "signed in, not linked";
    case online::LinkStatus::LinkSelf: return "linked to this account";
    case online::LinkStatus::LinkOther: return "linked to another account";
    }
    return "unknown";
}

} // namespace

engine::Routine StartPageRoad::Run() {
    if (online::BaaSSaveManager::Instance() == nullptr) {
        Log("no cloud save in this run");
        co_return;
    }
    Log(std::string("start page skipped on this platform: ") +
        (online::StartPageUtil::SkipStartPage() ? "yes" : "no"));
    Log("the start page runs the cloud-save start-up without creating an account");
    bool settled = false;
    {
        // After 15 seconds the road goes on with whatever state there is; the log line below then
        // tells how far it came.
        engine::Routine wait = WaitFor([] { return !StartingUp(); }, 15.0f, &settled);
        co_yield std::move(wait);
    }
    online::BaaSSaveManager* cloud = online::BaaSSaveManager::Instance();
    if (cloud == nullptr) {
        co_return;
    }
    Log("start-up: " + online::StartUpStatusName(cloud->StartUpStatus()) +
        (cloud->IsAuthenticated() ? ", signed in" : ", no account for this installation yet"));
    Log(std::string("cloud data sync: ") + (online::BaaSSaveBridge::IsCloudSyncEnabled() ? "on" : "off") +
        ", another installation's save pending: " + (online::BaaSSaveBridge::IsCloudDataPending() ? "yes" : "no"));
    engine::GameObject* connect = ScreenControl("ConnectBtn");
    // An active button under an inactive parent is not visible, so the whole chain of parents is
    // asked.
    const bool shown = connect != nullptr && connect->activeInHierarchy();
    Log(std::string("connect button: ") + (shown ? "shown" : "hidden"));
    if (!shown) {
        co_return;
    }
    // The player connects the games platform: the connect button opens the chooser, whose option
    // asks the platform to sign in and links the account to it.
    SignInRoad::UseSimulatedPlatform();
    {
        engine::Routine tap = ScriptedPlayer::Tap("the start page's connect button", [] { return ScreenControl("ConnectBtn"); });
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    // The chooser shows one option a sign mode still to connect; the player takes the first.
    struct Option {
        const char* path;
        online::SignMode mode;
        const char* name;
    };
    // Order decides when several are shown: with the first hidden and the other two visible, the
    // Facebook entry is taken. The array lives in the coroutine's frame, so `chosen` may point
    // into it across the waits below.
    constexpr Option kOptions[] = {{"SignInOptions/GoogleBtn", online::SignMode::Google, "games platform"},
                                   {"SignInOptions/FacebookBtn", online::SignMode::Facebook, "social network"},
                                   {"SignInOptions/AppleBtn", online::SignMode::Apple, "Apple account"}};
    const Option* chosen = nullptr;
    {
        bool seen = false;
        engine::Routine wait = WaitFor(
            [&chosen, &kOptions] {
                for (const Option& option : kOptions) {
                    engine::GameObject* go = ScreenControl(option.path);
                    if (go != nullptr && go->activeInHierarchy()) {
                        chosen = &option;
                        return true;
                    }
                }
                return false;
            },
            5.0f, &seen);
        co_yield std::move(wait);
    }
    if (chosen == nullptr) {
        ScriptedPlayer::Fail("see the sign-in chooser", "the connect button opened no option");
        co_return;
    }
    // Copied by value into the tap's callable, which then depends on no local of this routine.
    const std::string optionPath = chosen->path;
    const online::SignMode mode = chosen->mode;
    {
        engine::Routine tap = ScriptedPlayer::Tap(std::string("the chooser's ") + chosen->name + " option",
                                                  [optionPath] { return ScreenControl(optionPath.c_str()); });
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    // The chooser closes once the account is linked; a failed link leaves it open with its note.
    bool linked = false;
    {
        // LinkSelf alone ends the wait early. An account linked elsewhere or a refused sign-in
        // uses up the 30 seconds and leaves `linked` false.
        engine::Routine wait = WaitFor(
            [mode] { return online::BaaSSaveBridge::GetSignLinkStatus(mode) == online::LinkStatus::LinkSelf; },
            30.0f, &linked);
        co_yield std::move(wait);
    }
    Log(std::string("the ") + chosen->name + ": " + LinkName(online::BaaSSaveBridge::GetSignLinkStatus(mode)));
    // Needs both: the record is for the simulated games platform, so a link through another
    // option, or none, must not leave a remembered sign-in.
    if (linked && mode == online::SignMode::Google) {
        SignInRoad::RecordSignIn();
    }
    // A failed link opens its note, which the player closes.
    {
        engine::Routine close = ScriptedPlayer::CloseOpenPopups();
        co_yield std::move(close);
    }
    // Checked after the popups are closed, so the back press goes to the chooser and not to a note
    // above it.
    if (engine::GameObject* options = ScreenControl("SignInOptions"); options != nullptr && options->activeInHierarchy()) {
        engine::Routine back = ScriptedPlayer::PressBack("to close the sign-in chooser");
        co_yield std::move(back);
    }
    cloud = online::BaaSSaveManager::Instance();
    if (cloud != nullptr) {
        Log("after connecting: start-up " + online::StartUpStatusName(cloud->StartUpStatus()) +
            (cloud->IsAuthenticated() ? ", signed in" : ", not signed in"));
    }
}

} // namespace app
