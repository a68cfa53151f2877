// The story step driver of the game scene base: a walk over the record's open story steps, each
// step's script (dialogs, level waits, the spin wheel, features switched on), and the opening of the
// next story day.
#include "game/core/GameGenericSceneBase.h"

#include "framework/data/LooseCommit.h"

#include "game/core/ABTestControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/IStoryFeatures.h"
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComUiBarBase.h"
#include "game/ui/StoryStepData.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/MirraMainController.h"

#include <algorithm>
#include <functional>
#include <map>
#include <source_location>
#include <utility>

namespace game {

namespace {

using studio::MirraSceneID;

// The answers of a build without the features: no mission control, no wheel.
class NoStoryFeatures final : public IStoryFeatures {
public:
    // This answer alone keeps story days shut without the features: CanOpenNextDay refuses to
    // close a step, AddNewStory opens none, and ConnectMissionEvents subscribes to nothing.
    bool MissionControlPresent() override { return false; }
    base::Subscription SubscribeStoryMissionsFinished(std::function<void()>) override { return {}; }
    void InitStoryMissions(int) override {}
    void AddDailyMissions(int) override {}
    std::function<void(int)> OpenMissionPopup() override { return {}; }
    void EnableSatisfaction() override {}
    void ShowDressageIntro() override {}
    void AnnounceFestivalStates() override {}
    std::string SpinWheelTemplateName() override { return {}; }
    std::string PremiumWheelTemplateName() override { return {}; }
    void StartPremiumWheel(engine::GameObject&) override {}
};

// The provider is looked up on each call, so one registered later is picked up and a withdrawn one
// is no longer used. The result always refers to an object, so callers need no null check; the
// static fallback holds no state and can be shared.
IStoryFeatures& StoryCalls() {
    static NoStoryFeatures none;
    IStoryFeatures* provided = base::Provided<IStoryFeatures>::Get();
    return provided != nullptr ? *provided : none;
}

// Steps that close once the player reached a level: LV(n).
const std::map<std::string, int> kLevelSteps = {
    {"NC1", 1},   {"NC3", 1},   {"NC4", 1},   {"NC8", 1},   {"NC21", 1},  {"NC34", 1},  {"NC41", 1},
    {"NC50", 1},  {"NC53", 15}, {"NC54", 15}, {"NC57", 16}, {"NC59", 17}, {"NC61", 17}, {"NC63", 18},
    {"NC64", 18}, {"NC68", 19}, {"NC69", 20}, {"NC71", 20}, {"NC73", 21}, {"NC77", 22}, {"NC78", 22},
};

// Steps that play one dialog on the map once ready: DM(dialog).
const std::map<std::string, std::string> kDialogSteps = {
    {"NC5", "Dialog_15"},   {"NC7", "Dialog_17"},   {"NC9", "Dialog_19"},   {"NC11", "Dialog_23"},
    {"NC20", "Dialog_38"},  {"NC23", "Dialog_42"},  {"NC24", "Dialog_43"},  {"NC25", "Dialog_44"},
    {"NC26", "Dialog_45"},  {"NC28", "Dialog_48"},  {"NC30", "Dialog_52"},  {"NC32", "Dialog_55"},
    {"NC33", "Dialog_57"},  {"NC35", "Dialog_61"},  {"NC37", "Dialog_64"},  {"NC39", "Dialog_66"},
    {"NC43", "Dialog_72"},  {"NC46", "Dialog_77"},  {"NC47", "Dialog_78"},  {"NC48", "Dialog_81"},
    {"NC51", "Dialog_84"},  {"NC56", "Dialog_93"},  {"NC66", "Dialog_114"}, {"NC67", "Dialog_116"},
    {"NC70", "Dialog_120"}, {"NC74", "Dialog_125"}, {"NC75", "Dialog_127"},
};

// Steps whose dialog also waits for a level.
const std::map<std::string, std::pair<int, std::string>> kLevelDialogSteps = {
    {"NC12", {5, "Dialog_25"}},  {"NC17", {7, "Dialog_34"}},   {"NC22", {8, "Dialog_40"}},
    {"NC27", {9, "Dialog_47"}},  {"NC36", {11, "Dialog_62"}},  {"NC45", {13, "Dialog_76"}},
    {"NC49", {14, "Dialog_82"}}, {"NC72", {21, "Dialog_123"}}, {"NC76", {22, "Dialog_129"}},
};

// Steps that play their dialog only on the map with status 2.
const std::map<std::string, std::string> kReadyOnMapSteps = {
    {"NC16", "Dialog_32"}, {"NC29", "Dialog_49"}, {"NC60", "Dialog_102"}};

// Two-phase steps: the first dialog (status 2 to 3), then the closing dialog at a level.
struct TwoPhaseStep {
    // Played on the map at status 2; closing it stores status 3, so it is not played again by a
    // later walk.
    std::string firstDialog;
    std::string secondDialog;
    // The level is a minimum. With 0, as for NC42, the closing dialog may follow the first one in
    // the same walk at any level from 0 up.
    int level = 0; // for the second dialog
    // When false, RunStoryStep does not ask for status 3 before the second dialog.
    // WaitForDialogAndMission still turns away a status below 2, so the step must be ready either
    // way.
    bool secondNeedsStatus3 = true;
};
const std::map<std::string, TwoPhaseStep> kTwoPhaseSteps = {
    {"NC10", {"Dialog_21", "Dialog_22", 4, true}},    {"NC14", {"Dialog_27", "Dialog_30", 6, true}},
    {"NC31", {"Dialog_53", "Dialog_54", 10, false}},  {"NC42", {"Dialog_70", "Dialog_71", 0, true}},
    {"NC62", {"Dialog_107", "Dialog_108", 18, true}}, {"NC52", {"Dialog_85", "Dialog_86", 15, true}},
};

// Missing global data counts as being on no scene, so steps bound to the map stay untouched
// instead of failing.
bool OnScene(const GameGenericSceneBase& scene, MirraSceneID id) {
    auto global = scene.GlobalData();
    return global != nullptr && global->CurSceneID() == id;
}

// The step's status as the record holds it now; -1 once it left the map.
int StatusOf(GameRecordStateModel& record, const std::string& cluster) {
    // Scripts hold copies of the step that grow stale while a dialog is open, so the record is
    // asked anew. The -1 fails each readiness test used here, both "== 2" and ">= 2", and a closed
    // step therefore needs no separate check.
    const StoryStepData* step = record.curStory().get(cluster);
    return step != nullptr ? step->curStatus : -1;
}

// Changes the caller's copy as well as the stored step, so that later tests on the copy in the
// same routine see the new status; DailyMissionIntro goes from 2 to 3 and on this way. Nothing is
// saved here: callers follow up with StoreStoryStep or with AddNewStory, which saves.
void SetStatus(GameRecordStateModel& record, StoryStepData& step, int status) {
    step.curStatus = status;
    // A step removed meanwhile is not brought back.
    if (StoryStepData* stored = record.curStory().get(step.cluster)) {
        stored->curStatus = status;
    }
}

bool HasSpecial(GameRecordStateModel& record, const std::string& id) {
    const auto& list = record.specialNcMission();
    return std::find(list.begin(), list.end(), id) != list.end();
}

void RemoveSpecial(GameRecordStateModel& record, const std::string& id) {
    // Removes every entry equal to the id; an id that is not in the list changes nothing.
    std::erase(record.specialNcMission(), id);
}

// Opening a day needs the mission control (it sets up the day's missions); without it the step is
// left as it is for a walk in a scene that has one, rather than closed with no next day.
bool CanOpenNextDay(const StoryStepData& step) {
    // Asked before a dialog is played, not after it, so the player does not sit through a closing
    // dialog whose step then cannot close.
    if (StoryCalls().MissionControlPresent()) {
        return true;
    }
    engine::Debug::LogWarning("GameGenericSceneBase->ProcessStory: no mission control here; " + step.cluster +
                              " stays open");
    return false;
}

// The second test also covers a dialog that took the place of the one shown, or one opened by
// something else, so a script goes on only when no dialog is current. A popup waiting for its
// destruction no longer counts as open.
bool DialogOpen(const engine::Ref<ComDialogPopup>& popup) {
    ComDialogPopup* shown = popup.get();
    return (shown != nullptr && !shown->IsDestroyPending()) || ComDialogPopup::curDialogPop() != nullptr;
}

// Shows the dialog and waits, at the end of each frame, until it is closed.
engine::Routine PlayDialog(std::string dialog) {
    // If no popup came up and no other dialog is current, the loop below ends at once and the
    // caller goes on as if the dialog had been closed.
    engine::Ref<ComDialogPopup> popup(ComDialogPopup::ShowDialog(dialog, false));
    while (DialogOpen(popup)) {
        co_yield engine::WaitForEndOfFrame{};
    }
}

// Shows a copy of the template through the popup manager, marked as opened by the game, and waits
// frame by frame until it is gone. The shown copy gets `prepare` first.
engine::Routine ShowAutoPopup(engine::GameObject* templ, std::function<void(engine::GameObject&)> prepare) {
    ComPopupManager* manager = ComPopupManager::Instance();
    engine::GameObject* shown = manager != nullptr && templ != nullptr
                                    ? manager->ShowPopup(templ, PrePopHideType::HideAll, nullptr)
                                    : nullptr;
    // A missing manager, template or copy is logged and ends the routine without a wait, so the
    // calling step continues instead of hanging on a popup that never existed.
    if (shown == nullptr) {
        engine::Debug::LogError("GameGenericSceneBase->ProcessStory: popup not shown");
        co_return;
    }
    if (auto* popup = shown->GetComponent<ComPopupBase>()) {
        popup->set_IsAutoOpen(true);
    }
    if (prepare) {
        prepare(*shown);
    }
    // The popup can be destroyed between two frames, so the wait asks the reference again each
    // time rather than keeping the raw pointer.
    engine::Ref<engine::GameObject> open(shown);
    while (open.get() != nullptr && !open->IsDestroyPending()) {
        co_yield nullptr;
    }
}

// Walks take turns: clears the running flag when the walk's frame goes, however it ends.
struct WalkTurn {
    // Shared with the scene, so the flag still exists when the walk's frame is destroyed after the
    // scene has let go of its own pointer.
    std::shared_ptr<bool> running;
    explicit WalkTurn(std::shared_ptr<bool> flag) : running(std::move(flag)) { *running = true; }
    // A copy would clear the flag in its own destructor while the walk is still running, and would
    // let a second walk in.
    WalkTurn(const WalkTurn&) = delete;
    WalkTurn& operator=(const WalkTurn&) = delete;
    ~WalkTurn() { *running = false; }
};

// The story's steps commit on their own: they open dialogs and missions and pay nothing. The guard
// names the step's own line.
void StoreStoryStep(GameRecordStateModel& record,
                    std::source_location where = std::source_location::current()) {
    // The guard lives until the function returns, so SaveState runs inside it. The default
    // argument is evaluated at the call, which is how the location becomes that of the calling
    // step.
    const fw::LooseCommit step("a story step's status; it pays nothing", where);
    record.SaveState();
}

} // namespace

// Connecting replaces the subscription held so far, and disconnecting drops it. Without mission
// control there is no event to listen to, so the connection is left as it is.
void GameGenericSceneBase::ConnectMissionEvents(bool connect) {
    if (!connect) {
        m_MissionEventConnection.Reset();
        return;
    }
    if (!StoryCalls().MissionControlPresent()) {
        return;
    }
    // The handler captures a reference that can turn empty, not the bare this pointer, because the
    // event may still fire when the scene is gone.
    engine::Ref<GameGenericSceneBase> self(this);
    m_MissionEventConnection = StoryCalls().SubscribeStoryMissionsFinished([self] {
        if (GameGenericSceneBase* scene = self.get()) {
            scene->OnNaMissionAllFinished();
        }
    });
}

// Starts one check at a time. The flag is set here and cleared at the end of ProcessStory, so
// further events during the waits or the walk start nothing.
void GameGenericSceneBase::OnNaMissionAllFinished() {
    if (isCheckingStory) {
        return;
    }
    // Set before the coroutine starts, so a second event in the same frame already finds it and
    // returns.
    isCheckingStory = true;
    StartCoroutine(WaitForStory(), "WaitForStory");
}

// Holds the walk back until the screen is free, so that story dialogs do not open over something
// else. It waits in turn for the experience bar's effect, for an open dialog or special logic, for
// popups and for a scene switch.
engine::Routine GameGenericSceneBase::WaitForStory() {
    for (;;) {
        // The bar and, further down, the popup manager are fetched again each frame, since either
        // may vanish during the wait. A missing one counts as nothing to wait for.
        ComUiBarBase* xp = ComUiBarBase::BarOfFlyType(GameGoodsDefine::XP);
        if (xp == nullptr || !xp->isShowingEffect()) {
            break;
        }
        co_yield engine::WaitForEndOfFrame{};
    }
    while (ComDialogPopup::curDialogPop() != nullptr || waitfoSpecialLogic) {
        co_yield engine::WaitForEndOfFrame{};
    }
    for (;;) {
        ComPopupManager* popups = ComPopupManager::Instance();
        if (popups == nullptr || !popups->hasPopup()) {
            break;
        }
        co_yield engine::WaitForEndOfFrame{};
    }
    while (studio::MirraMainController::sceneSwitchControl() != nullptr) {
        co_yield engine::WaitForEndOfFrame{};
    }
    // The walk runs as a coroutine of its own and this one ends here. isCheckingStory stays set
    // until the walk clears it.
    StartCoroutine(ProcessStory(), "ProcessStory");
}

engine::Routine GameGenericSceneBase::ProcessStory() {
    // One walk at a time: a later one starts when the running one ended, on a fresh snapshot.
    std::shared_ptr<bool> running = m_StoryWalkRunning;
    // WaitForStory is not the only possible reason to queue: the flag belongs to the walk itself,
    // so any second ProcessStory waits here frame by frame until the first one's turn is
    // destroyed.
    while (*running) {
        co_yield nullptr;
    }
    // There is no yield between leaving the loop and taking the turn, so two waiting walks cannot
    // both get through in the same frame.
    WalkTurn turn(running);
    // Holding the record by shared pointer keeps it alive across the yields, even if the scene's
    // member is reset meanwhile.
    std::shared_ptr<GameRecordStateModel> record = recordStateModel;
    if (!record) {
        engine::Debug::LogError("GameGenericSceneBase->ProcessStory: no game record");
        // The early way out has to clear the flag too; left set, it would make
        // OnNaMissionAllFinished ignore later events.
        isCheckingStory = false;
        co_return;
    }
    // Scripts erase and insert steps while the walk runs, so the loop goes over copied names, not
    // over the live map. A day opened on the way is left for the next walk: when NC5 closes and
    // opens NC6, NC6 is not in this snapshot.
    std::vector<std::string> snapshot;
    for (const auto& entry : record->curStory()) {
        snapshot.push_back(entry.first);
    }
    for (std::size_t index = 0; index < snapshot.size(); ++index) {
        const StoryStepData* stored = record->curStory().get(snapshot[index]);
        if (stored == nullptr) {
            // Closed since the snapshot was taken (by an earlier step of this walk).
            continue;
        }
        // The script gets its own copy because it may erase the stored step, which would leave a
        // pointer into the map dangling.
        StoryStepData step = *stored;
        engine::Debug::LogError("FFFFFF " + std::to_string(step.curDay) + "  " +
                                std::to_string(step.curStatus) + "  " + step.cluster);
        // The snapshot is handed over by reference. It lives in this frame, which waits at the
        // yield below until the script has ended, so the reference stays valid and the steps run
        // one after another.
        engine::Routine script = RunStoryStep(std::move(step), snapshot);
        co_yield std::move(script);
    }
    isCheckingStory = false;
}

// Opens a day under the key "NC" plus its number, at status 0, and sets up its missions; day 20
// becomes NC20. A day that is already open keeps its status and its missions are not set up again.
void GameGenericSceneBase::AddNewStory(int day) {
    StoryStepData step;
    step.curDay = day;
    step.cluster = "NC" + std::to_string(day);
    step.curStatus = 0;
    if (!recordStateModel) {
        engine::Debug::LogError("GameGenericSceneBase->AddNewStory: no game record; " + step.cluster +
                                " not opened");
        return;
    }
    auto& story = recordStateModel->curStory();
    if (story.contains(step.cluster)) {
        return;
    }
    if (!StoryCalls().MissionControlPresent()) {
        // A step without its missions could never become ready.
        engine::Debug::LogError("GameGenericSceneBase->AddNewStory: no mission control; " + step.cluster +
                                " not opened");
        return;
    }
    // Inserted before the missions are set up, so the step is already in the record when
    // InitStoryMissions runs.
    story.insert({step.cluster, step});
    StoryCalls().InitStoryMissions(day);
    // Callers such as WaitForLvUp erase the finished step without saving, so this one save writes
    // both the closing and the opening.
    StoreStoryStep(*recordStateModel);
}

// Closes a ready step after one dialog and opens the following day: NC5 at status 2 on the map
// plays Dialog_15, leaves the record, and NC6 is opened. It reports no result; a caller that must
// know, such as NC13's script, looks whether the step is still in the record.
engine::Routine GameGenericSceneBase::WaitForDialogAndMission(StoryStepData step,
                                                              studio::MirraSceneID sceneId,
                                                              std::string dialog) {
    // CanOpenNextDay comes last because it logs a warning, which is wanted only for a step that is
    // otherwise ready to close.
    if (!OnScene(*this, sceneId) || step.curStatus < 2 || !recordStateModel || !CanOpenNextDay(step)) {
        co_return;
    }
    engine::Routine play = PlayDialog(std::move(dialog));
    co_yield std::move(play);
    // The scene's record may have been reset while the dialog was open, so it is tested again
    // after the yield.
    if (!recordStateModel) {
        co_return;
    }
    recordStateModel->curStory().erase(step.cluster);
    AddNewStory(step.curDay + 1);
}

// Plays a dialog and moves the step to a new status without closing it. It makes no check of its
// own, so scene, status and level are the caller's to test first.
engine::Routine GameGenericSceneBase::WaitForDialogPop(StoryStepData step, std::string dialog,
                                                       int newStatus) {
    engine::Routine play = PlayDialog(std::move(dialog));
    co_yield std::move(play);
    if (!recordStateModel) {
        co_return;
    }
    // This updates the routine's own copy and the record, not the copy held by the caller.
    // RunStoryStep therefore reads status() again after this routine instead of its step.
    SetStatus(*recordStateModel, step, newStatus);
    StoreStoryStep(*recordStateModel);
}

// Does not wait for the level: below it the routine ends and the step stays for a later walk. NC53
// needs 15, so at level 14 nothing happens, while at 15 with status 2 the step closes and NC54 is
// opened.
engine::Routine GameGenericSceneBase::WaitForLvUp(StoryStepData step, int level, std::string dialog) {
    if (!recordStateModel || step.curStatus < 2 || recordStateModel->level() < level ||
        !CanOpenNextDay(step)) {
        co_return;
    }
    // The level steps pass no dialog and close without a yield.
    if (!dialog.empty()) {
        engine::Routine play = PlayDialog(std::move(dialog));
        co_yield std::move(play);
    }
    recordStateModel->curStory().erase(step.cluster);
    AddNewStory(step.curDay + 1);
}

// Picks the script by the step's cluster, first from the tables and then from the branches for
// single steps; a cluster that matches none is left alone. The record must exist, which
// ProcessStory has checked.
engine::Routine GameGenericSceneBase::RunStoryStep(StoryStepData step,
                                                   const std::vector<std::string>& snapshot) {
    std::shared_ptr<GameRecordStateModel> record = recordStateModel;
    const std::string cluster = step.cluster;
    // Taken once at the start and not renewed after a dialog. WaitForDialogAndMission looks at the
    // scene again itself.
    const bool onMap = OnScene(*this, MirraSceneID::Map);
    auto status = [&] { return StatusOf(*record, cluster); };
    // Hands a routine the step with its present status. Passing the original step after a first
    // dialog would still carry the old status, and for a step already closed the -1 makes the
    // called routine refuse.
    auto current = [&] {
        StoryStepData now = step;
        now.curStatus = status();
        return now;
    };

    if (auto lv = kLevelSteps.find(cluster); lv != kLevelSteps.end()) {
        engine::Routine wait = WaitForLvUp(step, lv->second, std::string());
        co_yield std::move(wait);
    } else if (auto dm = kDialogSteps.find(cluster); dm != kDialogSteps.end()) {
        engine::Routine wait = WaitForDialogAndMission(step, MirraSceneID::Map, dm->second);
        co_yield std::move(wait);
    } else if (auto ld = kLevelDialogSteps.find(cluster); ld != kLevelDialogSteps.end()) {
        // Only the level is tested here; scene, status and mission control are left to
        // WaitForDialogAndMission.
        if (record->level() >= ld->second.first) {
            engine::Routine wait = WaitForDialogAndMission(step, MirraSceneID::Map, ld->second.second);
            co_yield std::move(wait);
        }
    } else if (auto rm = kReadyOnMapSteps.find(cluster); rm != kReadyOnMapSteps.end()) {
        // Status must be exactly 2 here, while WaitForDialogAndMission alone would accept higher
        // ones as well.
        if (onMap && step.curStatus == 2) {
            engine::Routine wait = WaitForDialogAndMission(step, MirraSceneID::Map, rm->second);
            co_yield std::move(wait);
        }
    } else if (auto tp = kTwoPhaseSteps.find(cluster); tp != kTwoPhaseSteps.end()) {
        const TwoPhaseStep& phases = tp->second;
        // Both phases can run in one walk. NC10 at status 2 and level 4 plays Dialog_21, goes to
        // 3, plays Dialog_22 and closes; at level 3 it stops at status 3, and a later walk plays
        // only Dialog_22.
        if (onMap && status() == 2) {
            engine::Routine first = WaitForDialogPop(current(), phases.firstDialog, 3);
            co_yield std::move(first);
        }
        if (onMap && (!phases.secondNeedsStatus3 || status() == 3) && record->level() >= phases.level) {
            engine::Routine second =
                WaitForDialogAndMission(current(), MirraSceneID::Map, phases.secondDialog);
            co_yield std::move(second);
            // The step being gone shows that the second dialog did close it; a refusal by
            // WaitForDialogAndMission leaves it in the record and the feature off.
            if (cluster == "NC52" && !record->curStory().contains(cluster)) {
                StoryCalls().EnableSatisfaction();
            }
        }
    } else if (cluster == "NC2") {
        // Closes without opening a next day, so it has to save for itself and needs no mission
        // control.
        if (step.curStatus >= 2) {
            record->curStory().erase(cluster);
            StoreStoryStep(*record);
        }
    } else if (cluster == "NC13") {
        if (onMap && step.curStatus == 2) {
            engine::Routine wait = WaitForDialogAndMission(step, MirraSceneID::Map, "Dialog_26");
            co_yield std::move(wait);
            if (!record->curStory().contains(cluster)) {
                StoryCalls().ShowDressageIntro();
            }
        }
    } else if (cluster == "NC55") {
        // The level guards the dialog as well as the closing. Once status 3 is stored, the step
        // closes without a second dialog and opens the next day.
        if (onMap && status() == 2 && record->level() >= 16) {
            engine::Routine first = WaitForDialogPop(current(), "Dialog_90", 3);
            co_yield std::move(first);
        }
        if (onMap && status() == 3) {
            engine::Routine second = WaitForLvUp(current(), 16, std::string());
            co_yield std::move(second);
        }
    } else if (cluster == "NC58") {
        if (onMap) {
            // The special mission's dialog does not depend on the step's status. Its entry is
            // removed and saved after the dialog, so the dialog does not repeat on the next walk.
            if (HasSpecial(*record, "N124")) {
                engine::Routine special = PlayDialog("Dialog_95");
                co_yield std::move(special);
                RemoveSpecial(*record, "N124");
                StoreStoryStep(*record);
            }
            if (status() == 2) {
                engine::Routine first = WaitForDialogPop(current(), "Dialog_97", 3);
                co_yield std::move(first);
            }
            if (status() == 3 && record->level() >= 17) {
                engine::Routine second = WaitForDialogAndMission(current(), MirraSceneID::Map, "Dialog_98");
                co_yield std::move(second);
            }
        }
    } else if (cluster == "NC38") {
        if (onMap) {
            // Driven by the special missions, not by the step's status: N82 opens day 39, and N80
            // opens day 41 from level 12. Both can happen in one walk.
            if (HasSpecial(*record, "N82") && CanOpenNextDay(step)) {
                engine::Routine first = WaitForDialogPop(current(), "Dialog_65", 3);
                co_yield std::move(first);
                // Removed before AddNewStory so that the save made there also stores the removal.
                RemoveSpecial(*record, "N82");
                AddNewStory(39);
            }
            if (HasSpecial(*record, "N80") && record->level() >= 12 && CanOpenNextDay(step)) {
                engine::Routine second = WaitForDialogPop(current(), "Dialog_68", 3);
                co_yield std::move(second);
                RemoveSpecial(*record, "N80");
                AddNewStory(41);
            }
        }
    } else if (cluster == "NC40") {
        // No next day is opened here, because day 41 is opened by NC38's script; this step only
        // closes and saves.
        if (onMap && step.curStatus == 2) {
            engine::Routine first = WaitForDialogPop(step, "Dialog_67", 3);
            co_yield std::move(first);
            record->curStory().erase(cluster);
            StoreStoryStep(*record);
        }
    } else if (cluster == "NC18" || cluster == "NC19") {
        const std::string other = cluster == "NC18" ? "NC19" : "NC18";
        const bool otherReady = std::find(snapshot.begin(), snapshot.end(), other) != snapshot.end() &&
                                StatusOf(*record, other) == 2;
        // NC18 and NC19 share one closing dialog, so whichever comes first in the walk waits until
        // both stand at status 2, then closes the pair and opens day 20.
        if (onMap && step.curStatus == 2 && otherReady && CanOpenNextDay(step)) {
            engine::Routine first = WaitForDialogPop(step, "Dialog_36", 3);
            co_yield std::move(first);
            // The walk skips the other step: it is no longer in the map.
            record->curStory().erase(other);
            record->curStory().erase(cluster);
            AddNewStory(20);
        }
    } else if (cluster == "NC44") {
        // Subscribed before the dialog opens so that a choice made in it is not missed. The
        // handler holds the record by shared pointer and reacts to one action only.
        base::Subscription choice =
            ComDialogPopup::selectChoiceEvent().SubscribeScoped([record](const DialogChoice& picked) {
                if (picked.choiceAction != "Dialog_75_1") {
                    return;
                }
                // Set before the scene is entered, so the free ride finds the flag in the record
                // from its start.
                record->set_FreeRideNeedBoyUnit(true);
                studio::MirraMainController::EnterScene(MirraSceneID::FreeRide);
            });
        engine::Routine wait = WaitForDialogAndMission(step, MirraSceneID::Map, "Dialog_74");
        co_yield std::move(wait);
        choice.Reset();
    } else if (cluster == "NC65") {
        const bool hasN143 = HasSpecial(*record, "N143");
        engine::Debug::LogError("FFFFFF NC65 special mission N143 " + std::string(hasN143 ? "open" : "none"));
        if (onMap && hasN143) {
            {
                // The inner block ends the guard before the dialog's yields; otherwise it would
                // stay in force over many frames and cover unrelated work.
                const fw::LooseCommit mark("a story mission's done mark; it pays nothing");
                record->SetData("isCompleteN143", true);
            }
            engine::Routine special = PlayDialog("Dialog_111");
            co_yield std::move(special);
            RemoveSpecial(*record, "N143");
            StoreStoryStep(*record);
        }
        engine::Debug::LogError("FFFFFF NC65 status " + std::to_string(status()) + " level " +
                                std::to_string(record->level()));
        // Status and level are read after the special dialog, because both may have changed while
        // it was open.
        if (status() >= 2 && record->level() >= 19 && onMap && CanOpenNextDay(step)) {
            engine::Routine last = PlayDialog("Dialog_112");
            co_yield std::move(last);
            record->curStory().erase(cluster);
            AddNewStory(step.curDay + 1);
        }
    } else if (cluster == "NC79") {
        if (onMap && step.curStatus >= 2 && CanOpenNextDay(step)) {
            // Storing status 2 keeps the step ready, so the check in WaitForDialogAndMission
            // passes for the third dialog. If the sequence is cut short, a later walk starts again
            // with the first dialog.
            engine::Routine first = WaitForDialogPop(current(), "Dialog_133", 2);
            co_yield std::move(first);
            engine::Routine second = WaitForDialogPop(current(), "Dialog_134", 2);
            co_yield std::move(second);
            engine::Routine last = WaitForDialogAndMission(current(), MirraSceneID::Map, "Dialog_135");
            co_yield std::move(last);
        }
    } else if (cluster == "NC15") {
        engine::Routine intro = DailyMissionIntro(step);
        co_yield std::move(intro);
    } else if (cluster == "NC6") {
        engine::Routine intro = SpinWheelIntro(step);
        co_yield std::move(intro);
    }
}

// Works in two stages: status 2 sets up the daily missions and stores 3, and status 3 together
// with the special mission N25 shows the mission popup, plays the dialog and opens day 16. Without
// N25 the step rests at 3 and the setup is not repeated.
engine::Routine GameGenericSceneBase::DailyMissionIntro(StoryStepData step) {
    std::shared_ptr<GameRecordStateModel> record = recordStateModel;
    if (!OnScene(*this, MirraSceneID::Map) || !CanOpenNextDay(step)) {
        co_return;
    }
    if (step.curStatus == 2) {
        record->set_FlowStep(14);
        // Ten seconds before the present, so the stored time already lies in the past.
        record->set_dailyMissionTime(record->nowTime().AddSeconds(-10.0));
        StoreStoryStep(*record);
        StoryCalls().AddDailyMissions(true);
        // Also changes the local step, which lets the test below pass in this same run.
        SetStatus(*record, step, 3);
        StoreStoryStep(*record);
    }
    if (step.curStatus != 3 || !HasSpecial(*record, "N25")) {
        co_return;
    }
    std::function<void(int)> selectTab = StoryCalls().OpenMissionPopup();
    {
        // Touch stays off while the popup turns to its daily tab; the claim goes with this routine
        // (and with the scene, should it go first).
        studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
        co_yield engine::WaitForSeconds{0.75f};
        if (selectTab) {
            selectTab(1);
        }
        co_yield engine::WaitForSeconds{1.1f};
        // Touch has to be back before the dialog opens, since the player must be able to close it.
        hold.Release();
    }
    engine::Routine dialog = WaitForDialogPop(step, "Dialog_31", 4);
    co_yield std::move(dialog);
    record->curStory().erase(step.cluster);
    RemoveSpecial(*record, "N25");
    AddNewStory(16);
}

// The next day opens as soon as status 3 is stored, before a wheel is shown. Off the map the step
// then rests at 3, and a later walk on the map shows the wheel without opening the day twice.
engine::Routine GameGenericSceneBase::SpinWheelIntro(StoryStepData step) {
    std::shared_ptr<GameRecordStateModel> record = recordStateModel;
    if (step.curStatus == 2 && CanOpenNextDay(step)) {
        SetStatus(*record, step, 3);
        AddNewStory(step.curDay + 1);
    }
    if (!OnScene(*this, MirraSceneID::Map) || step.curStatus < 3) {
        co_return;
    }
    if (!record->IsCanShowSpinWheel() && record->IsFirstOPenSpinWheel()) {
        record->set_IsCanShowSpinWheel(true);
        record->set_SpinWheelState(0);
        StoryCalls().AnnounceFestivalStates();
        const std::string wheelName = StoryCalls().SpinWheelTemplateName();
        GameAssetsControl* assets = GameAssetsControl::Instance();
        engine::AssetBundle* pack = assets != nullptr ? assets->GetAssetBundleByLv(assets->GetLvByAssetName(
                                                            GameGLDDefine::GetOdrModelBundleName(wheelName)))
                                                      : nullptr;
        // A pack that is not loaded does not hold up the story: the wheel is skipped, its
        // first-time flag is cleared, and the step is still closed below.
        if (pack == nullptr) {
            engine::Debug::LogWarning(
                "GameGenericSceneBase->ProcessStory: the spin wheel's pack is not loaded");
            record->set_IsFirstOPenSpinWheel(false);
        } else {
            engine::Routine wheel = ShowAutoPopup(pack->LoadAsset<engine::GameObject>(wheelName), nullptr);
            co_yield std::move(wheel);
            ABTestControl* tests = ABTestControl::Instance();
            // The premium wheel follows only if the next daily spin still lies ahead after the
            // first popup has closed and the player's wheel group is above 0.
            if (record->NextDailySpinTime() > record->nowTime() && tests != nullptr &&
                tests->GetWheelGroup() > 0) {
                const std::string premiumName = StoryCalls().PremiumWheelTemplateName();
                engine::Routine premium =
                    ShowAutoPopup(pack->LoadAsset<engine::GameObject>(premiumName),
                                  [](engine::GameObject& shown) { StoryCalls().StartPremiumWheel(shown); });
                co_yield std::move(premium);
            } else {
                record->set_IsFirstOPenSpinWheel(false);
            }
        }
    }
    record->curStory().erase(step.cluster);
}

} // namespace game
