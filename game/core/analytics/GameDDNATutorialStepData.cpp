/*
 * Sends a tutorial step's event at most once by keeping a mark for each step. LunchDDNA asks
 * WasSent first, writes the mark, and only then builds and sends the event. The mark goes to the
 * game record when there is one and to the preferences otherwise, so WasSent has to look in both
 * places. SentKey gives the reading and the writing side the same key.
 */
#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "framework/data/LooseCommit.h"

#include "game/core/analytics/GameDDNAKeys.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "framework/data/LMPlayerPrefs.h"
#include "game/core/GameRecordStateModel.h"

namespace game {

namespace {

// Null when there is no manager yet or when the manager holds no record; callers treat both cases
// as having no record.
std::shared_ptr<game::GameRecordStateModel> Record() {
    GameDDNAManager* manager = GameDDNAManager::Instance();
    return manager ? manager->recordStateModel() : nullptr;
}

} // namespace

std::string GameDDNATutorialName(GameDDNATutorial step) {
    switch (step) {
    case GameDDNATutorial::Enter_Start_page:
        return "Enter_Start_page";
    case GameDDNATutorial::Competition_tutorial_display:
        return "Competition_tutorial_display";
    case GameDDNATutorial::Competition_tutorial_close:
        return "Competition_tutorial_close";
    case GameDDNATutorial::Competition_score_display:
        return "Competition_score_display";
    case GameDDNATutorial::Competition_score_close:
        return "Competition_score_close";
    case GameDDNATutorial::Competition_leaderboard_display:
        return "Competition_leaderboard_display";
    case GameDDNATutorial::Competition_leaderboard_close:
        return "Competition_leaderboard_close";
    case GameDDNATutorial::Feeding_start:
        return "Feeding_start";
    case GameDDNATutorial::Feeding_bucket_full:
        return "Feeding_bucket_full";
    case GameDDNATutorial::Feeding_complete:
        return "Feeding_complete";
    case GameDDNATutorial::Mission_tutorial_display:
        return "Mission_tutorial_display";
    case GameDDNATutorial::Mission_claim_display:
        return "Mission_claim_display";
    case GameDDNATutorial::Mission_claim_clicked:
        return "Mission_claim_clicked";
    case GameDDNATutorial::Skip_timer_display:
        return "Skip_timer_display";
    case GameDDNATutorial::Skip_timer_clicked:
        return "Skip_timer_clicked";
    }
    // Reached by a value that matches no case, such as one cast from a plain number: 40 gives
    // "40".
    return std::to_string(static_cast<int>(step));
}

std::string GameDDNATutorialStepData::SentKey(GameDDNATutorial step) {
    // Built from the number, not the name: Feeding_start is kept as "ddnaTutorialStep_7". Changing
    // a step's number would make a step that was already sent look unsent.
    return "ddnaTutorialStep_" + std::to_string(static_cast<int>(step));
}

bool GameDDNATutorialStepData::WasSent(GameDDNATutorial step) {
    const std::string key = SentKey(step);
    if (fw::LMPlayerPrefs::GetValue(key, false)) {
        return true; // sent before the record was there
    }
    auto record = Record();
    return record && record->GetBool(key);
}

bool GameDDNATutorialStepData::LunchDDNA(GameDDNATutorial step, int gems, int coins, int energy) {
    if (WasSent(step)) {
        return false;
    }
    // Marked before sending: a listener that fails cannot make the step go out twice.
    const std::string key = SentKey(step);
    if (auto record = Record()) {
        // A named local lives to the end of this block, so it is still there while SetData runs.
        const fw::LooseCommit sent("a tutorial step's analytics mark; it pays nothing");
        record->SetData(key, true);
    } else {
        fw::LMPlayerPrefs::SetValue(key, true);
        fw::LMPlayerPrefs::Save();
    }
    const std::string name = GameDDNATutorialName(step);
    // Splits at the last underscore: "Skip_timer_display" is cut at index 10 into "Skip_timer" and
    // "display". A name without an underscore, such as the bare number of an unnamed step, goes
    // out whole as both values.
    const std::size_t split = name.rfind('_');
    GameDDNATutorialStepData data;
    data.AddEventData("tutorialName", split == std::string::npos ? name : name.substr(0, split));
    data.AddEventData("stepType", split == std::string::npos ? name : name.substr(split + 1));
    data.AddEventData("tutorialStepID", static_cast<int>(step));
    data.AddEventData("tutorialStepName", name);
    data.AddEventData(ddnakeys::kHardCurrencyReceived, gems);
    data.AddEventData(ddnakeys::kSoftCurrencyReceived, coins);
    data.AddEventData(ddnakeys::kEnergyReceived, energy);
    data.AddBaseParameters();
    data.Send();
    return true;
}

} // namespace game
