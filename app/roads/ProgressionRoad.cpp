/*
 * Walks the player's progress in one routine: a narrative mission is completed and claimed, a
 * level is gained, and energy refills after a simulated absence. Values are changed directly on
 * the game record or through the HUD controls, while the mission is claimed and the popups are
 * closed through ScriptedPlayer. The wallet is logged between the stages, so the log shows what
 * each one changed. A missing record or mission control ends the run early with a log line, and a
 * failed player step ends it through ScriptedPlayer's failure state. The order matters, since the
 * claim's rewards are already in the record when the missing experience is worked out.
 */
#include "app/roads/ProgressionRoad.h"
#include "app/ScriptedPlayer.h"

#include "game/core/ComEnergyUpdateTool.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/missions/ComMissionItem.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/LevelUpPopup.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("ProgressionRoad: " + text);
}

std::shared_ptr<game::GameRecordStateModel> Record() {
    return studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
}

std::string Wallet(game::GameRecordStateModel& record) {
    return base::Format("coins {0}, gems {1}, energy {2}/{3}, level {4}, xp {5}", record.coinNum(),
                        record.diamond(), record.energy(), record.energyMax, record.level(), record.xp());
}

// Picks the first mission with typeIndex 0 that has tasks; an entry with an empty task list is
// passed over. The pointer leads into the record's own data, so it should not be kept across steps
// that may change the mission list.
game::MissionData* FirstNarrative(game::GameRecordStateModel& record) {
    for (game::MissionData& mission : record.missionDatas()) {
        if (mission.typeIndex == 0 && !mission.taskList.empty()) {
            return &mission;
        }
    }
    return nullptr;
}

} // namespace

engine::Routine ProgressionRoad::Run() {
    // Gives the scene's objects a second to start before the record and the HUD bars are looked
    // up.
    co_yield engine::WaitForSeconds{1.0f};
    auto record = Record();
    if (!record) {
        Log("no game record: nothing to show");
        co_return;
    }
    // The scripted run plays as a player past the first-time flow.
    if (!record->FlowCompleted()) {
        ScriptedPlayer::SetUpDirectly("count the first-time flow as done", "the run plays past it",
                                      [&] { record->set_FlowStep(13); });
        Log("the first-time flow counts as done for this run");
    }
    Log(std::string("HUD bars registered: coins ") + (game::UiCoinControl::instance() ? "yes" : "no") +
        ", gems " + (game::UiDiamondControl::instance() ? "yes" : "no") + ", energy " +
        (game::UiEnergyControl::instance() ? "yes" : "no") + ", experience " +
        (game::UiXpControl::instance() ? "yes" : "no"));
    Log("start: " + Wallet(*record));

    game::UiMissionControl* missions = game::UiMissionControl::instance();
    if (missions == nullptr) {
        Log("no mission control");
        co_return;
    }
    // Filled in just when it is empty, so a record the control already holds is not replaced.
    if (!missions->recordStateModel) {
        missions->recordStateModel = record;
    }
    // The first story cluster is offered once per player; a later run goes on with what it holds.
    if (FirstNarrative(*record) == nullptr && !record->lastFinishedMission().has_value()) {
        ScriptedPlayer::DirectCall("offer the first story cluster", "the story's first step offers it, and the story is not played here");
        missions->InitNaMissions(1);
        co_yield engine::WaitForSeconds{1.0f};
    }
    game::MissionData* offered = FirstNarrative(*record);
    if (offered == nullptr) {
        Log("no narrative mission is open (the first story cluster was played in an earlier run)");
    } else {
        Log("narrative mission offered: " + offered->id + " (" + std::to_string(offered->taskList.size()) +
            " tasks)");
        // Copied because the id is still needed after the taps and waits below, when the mission
        // behind the pointer may have been removed by the claim.
        const std::string id = offered->id;
        ScriptedPlayer::SetUpDirectly("report every task of " + id + " done",
                                      "its tasks are activities the run plays elsewhere", [&] {
                                          // Completes the mission in the record first and saves
                                          // after it, so that the saved state includes the
                                          // finished tasks. The claim check below then runs on the
                                          // completed mission.
                                          missions->ForceCompleteMission(*offered);
                                          record->SaveState();
                                      });
        missions->ForceCheckHasClaim();
        {
            engine::Routine tap = ScriptedPlayer::TapInScenes("the mission button", "Hud", "HudButtons/MissionBtn");
            co_yield std::move(tap);
        }
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        co_yield engine::WaitForSeconds{1.0f};
        if (auto* popup = engine::Object::FindObjectOfType<game::ComMissionPopup>()) {
            engine::Ref<game::ComMissionItem> row;
            // Rows are matched by mission id, as the popup may list other missions too. Null items
            // and rows without a mission are skipped.
            for (game::ComMissionItem* item : popup->items()) {
                const game::MissionData* mission = item != nullptr ? item->selfMission() : nullptr;
                if (mission != nullptr && mission->id == id) {
                    row = engine::Ref<game::ComMissionItem>(item);
                    break;
                }
            }
            if (!row) {
                ScriptedPlayer::Fail("claim " + id, "the mission popup shows no row for it");
                co_return;
            }
            {
                // The lambda looks the button up when it is called and returns null once the row
                // is gone, where a button pointer taken now could be left dangling.
                engine::Routine tap = ScriptedPlayer::Tap("the claim button of " + id, [row]() -> engine::GameObject* {
                    return row ? row->claimBtn.get() : nullptr;
                });
                co_yield std::move(tap);
            }
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            Log("claimed " + id + ": " + Wallet(*record));
            co_yield engine::WaitForSeconds{3.0f};
            // Searched for again because the popup may have closed itself during the three
            // seconds; closing it is then skipped and does not count as a failure.
            if (popup = engine::Object::FindObjectOfType<game::ComMissionPopup>(); popup != nullptr) {
                engine::Routine step = ScriptedPlayer::ClosePopup("the mission popup", popup);
                co_yield std::move(step);
            }
        } else {
            ScriptedPlayer::Fail("open the mission popup", "it did not open");
            co_return;
        }
        co_yield engine::WaitForSeconds{1.0f};
        if (auto* coins = game::UiCoinControl::instance()) {
            Log("the coin bar counted up to " + std::to_string(coins->curCoinValue));
        }
    }

    if (game::UiXpControl* xp = game::UiXpControl::instance()) {
        // Widened to 64 bits before the subtraction, so that a large difference cannot overflow an
        // int.
        const std::int64_t gap = std::int64_t{game::UiXpControl::GetMaxXp(record->level())} - record->xp();
        // Keeps the amount between 1 and the largest int. With a maximum of 100 and 30 experience
        // the need is 70; at 100 or above the gap is 0 or less and 1 is still added, so the bar
        // gets a positive step.
        const int need = static_cast<int>(std::clamp<std::int64_t>(gap, 1, std::numeric_limits<int>::max()));
        ScriptedPlayer::SetUpDirectly("give the experience the next level needs",
                                      "it stands for the play that earns it",
                                      [&] { xp->AddValueForSave(need); });
        // The saved value was changed just above; this call gives the same amount to the bar's
        // effect. The popup is allowed after both, and the loop below waits for it.
        xp->AddValueForEffect(need);
        xp->set_canShowLvPop(true);
        Log("experience +" + std::to_string(need) + ": level " + std::to_string(record->level()));
        // At most 40 waits of a quarter second, so about ten seconds of game time, with an early
        // end as soon as the popup is found.
        for (int i = 0; i < 40 && engine::Object::FindObjectOfType<game::LevelUpPopup>() == nullptr; ++i) {
            co_yield engine::WaitForSeconds{0.25f};
        }
        if (auto* levelUp = engine::Object::FindObjectOfType<game::LevelUpPopup>()) {
            Log("level-up popup opened for level " + std::to_string(levelUp->curLevel));
            // Held through a Ref because the popup may be destroyed during the waits that follow;
            // the raw pointer would not show that.
            const engine::Ref<game::LevelUpPopup> levelUpRef(levelUp);
            // Bounded like the loop above, but running out is no failure here: the road logs that
            // no gift box opened and goes on to close the level-up popup.
            for (int i = 0; i < 40 && engine::Object::FindObjectOfType<game::ComGiftRewardPopup>() == nullptr;
                 ++i) {
                co_yield engine::WaitForSeconds{0.25f};
            }
            Log(engine::Object::FindObjectOfType<game::ComGiftRewardPopup>() != nullptr
                    ? "its gift box opened"
                    : "no gift box opened");
            // The player taps the box open; the level-up popup closes after it (or after its unlocks).
            {
                engine::Routine step = ScriptedPlayer::ClosePopup("the level-up popup", levelUpRef.get());
                co_yield std::move(step);
            }
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            Log("after the gift box: " + Wallet(*record));
        } else {
            ScriptedPlayer::Fail("see the level-up popup", "it did not open");
            co_return;
        }
    }

    if (auto* energy = engine::Object::FindObjectOfType<game::ComEnergyUpdateTool>()) {
        int before = 0;
        ScriptedPlayer::SetUpDirectly("spend 20 energy, leave the game for 10 minutes and come back",
                                      "the energy is spent in other roads, and leaving is the phone's", [&] {
                                          // Stops at zero: 50 energy becomes 30, while 12 becomes
                                          // 0.
                                          record->set_energy(std::max(0, record->energy() - 20));
                                          record->SaveState();
                                          // Read after the spending and before the clock moves, so
                                          // the log line compares the lowered energy with the
                                          // refilled one.
                                          before = record->energy();
                                          // Adds 600 seconds, the ten minutes, to the present
                                          // offset, so that a shift made earlier is kept.
                                          record->set_timeOffset(record->timeOffset() + 600);
                                      });
        // Stands for the return to the game and must follow the change of the clock, or the tool
        // would find no time gone by.
        energy->OnApplicationFocus(true);
        Log("energy after a 10-minute pause: " + std::to_string(before) + " -> " +
            std::to_string(record->energy()));
    } else {
        Log("no energy update tool");
    }
    Log("end: " + Wallet(*record));
}

} // namespace app
