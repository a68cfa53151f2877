/*
 * Drives a menu button that starts one training activity, with its lock, its mission marker and
 * its price. The activity in type decides the skill shown, the mission looked for and the cost
 * row. Start and OnEnable refresh the marker through SetMissionTip, which also stores consumeGold
 * and consumeEnergy for the later steps. A click on an unlocked button opens the skill popup,
 * whose callback runs StartGame, and that ends in the base button's own click. ConsumeGold is a
 * paying route that joins the same StartGame.
 */
#include "game/training/GameUISelectButton.h"

#include "framework/data/LooseCommit.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/MissionType.h"
#include "game/core/PlayerAction.h"
#include "game/core/TaskData.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/training/GameUISelectItemControl.h"
#include "game/training/TrainingRequirement.h"
#include "game/training/TrainingSkillPopup.h"
#include "game/ui/CommonLock.h"
#include "runtime/base/Format.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/routines/YieldValue.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::GameUISelectButton)

namespace game {

namespace {

const char* ActivityName(ActivityType activity) {
    switch (activity) {
    case ActivityType::TrainObstacle:
        return "TrainObstacle";
    case ActivityType::TrainRunning:
        return "TrainRunning";
    case ActivityType::TrainRiding:
        return "TrainRiding";
    default:
        return "None";
    }
}

} // namespace

GameUISelectButton::GameUISelectButton(const GameUISelectButton&) = default;

// Picks the skill the popup presents for the activity; an activity outside the three trainings
// falls back to Xp.
RoleSkillType GameUISelectButton::SkillOf(ActivityType activity) {
    switch (activity) {
    case ActivityType::TrainObstacle:
        return RoleSkillType::Jump;
    case ActivityType::TrainRunning:
        return RoleSkillType::Stamina;
    case ActivityType::TrainRiding:
        return RoleSkillType::Speed;
    default:
        return RoleSkillType::Xp;
    }
}

void GameUISelectButton::AddListeners() {
    studio::MirraUINormalButton::AddListeners();
    // A model that is already set is kept. If none is found, the level checks below count the
    // player as level 1.
    if (!recordStateModel) {
        recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    }
}

void GameUISelectButton::Start() {
    studio::MirraUINormalButton::Start();
    InitLock();
    SetMissionTip();
}

void GameUISelectButton::OnEnable() {
    studio::MirraUINormalButton::OnEnable();
    // Makes the button usable again after ConsumeGold has switched it off for a paid start.
    isCanClick = true;
    SetMissionTip();
    m_OriginalScale = engine::Vector3::one();
}

void GameUISelectButton::InitLock() {
    CommonLock* lock = commonLock.get();
    // Only the obstacle training is locked by level; for the other activities the lock is left as
    // it is.
    if (type != ActivityType::TrainObstacle || lock == nullptr) {
        return;
    }
    // Zero means no level is required. A missing table, a missing row or a cell that is no number
    // all end here, so bad data leaves the training open.
    int unlockLevel = 0;
    if (GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD()) {
        const int row = general->GetStartIndexByName("Unlock Jump Skill");
        if (row < 0 || !base::TryParseInt(general->CellOrEmpty(row, 1), unlockLevel)) {
            unlockLevel = 0;
        }
    }
    const int level = recordStateModel ? recordStateModel->level() : 1;
    // The unlock level itself is enough: with 5 in the table, level 4 is locked and level 5 is
    // open.
    lock->SetLock(unlockLevel, level < unlockLevel);
}

// Shows either the mission tip or the plain one, depending on whether a mission to complete this
// activity exists. Without a mission control it counts as no mission. Each widget may be absent.
void GameUISelectButton::SetMissionTip() {
    UiMissionControl* missions = UiMissionControl::instance();
    const bool hasMission = missions != nullptr && missions->CheckHaveMission(MissionType::CompleteScene, type) != nullptr;
    if (GameUISelectItemControl* tip = missionTip.get()) {
        tip->gameObject()->SetActive(hasMission);
    }
    if (engine::GameObject* sprite = missionSprite.get()) {
        sprite->SetActive(hasMission);
    }
    if (GameUISelectItemControl* tip = noMissionTip.get()) {
        tip->gameObject()->SetActive(!hasMission);
    }
    DoSetRequirementInfo(hasMission ? missionTip.get() : noMissionTip.get());
}

// The costs are stored before the tip is checked, since StartGame and ConsumeGold read them even
// when no tip is there to show them. An activity without a requirement row gets the default for
// both.
void GameUISelectButton::DoSetRequirementInfo(GameUISelectItemControl* tip) {
    if (auto row = TrainingRequirement::GetInstance()->GetRequirementData(type)) {
        const std::string name = "activity " + std::to_string(static_cast<int>(type));
        consumeGold = CostFromCell(row->CoinsCost, "TrainingRequirement", name);
        consumeEnergy = CostFromCell(row->EnergyCost, "TrainingRequirement", name);
    } else {
        consumeGold = kDefaultCost;
        consumeEnergy = kDefaultCost;
    }
    if (tip != nullptr) {
        tip->ShowCosts(consumeGold, consumeEnergy);
    }
}

void GameUISelectButton::OnClick() {
    if (!isCanClick) {
        return;
    }
    // Listeners hear a click on a locked button too, because the lock is checked only afterwards.
    if (OnButtonClick) {
        OnButtonClick();
    }
    if (CommonLock* lock = commonLock.get(); lock != nullptr && lock->isLock) {
        lock->ShakeLock();
        return;
    }
    const char* missionId = type == ActivityType::TrainObstacle  ? "A4"
                            : type == ActivityType::TrainRunning ? "A3"
                            : type == ActivityType::TrainRiding  ? "A5"
                                                                 : nullptr;
    // An activity outside the three has no id, so the stored id is left untouched, while the name
    // is still set, to "None".
    if (missionId != nullptr) {
        game::GameDDNATransactionData::freePlayMissionId() = missionId;
    }
    game::GameDDNATransactionData::freePlayMissionName() = ActivityName(type);
    if (game::GameDDNAManager* manager = game::GameDDNAManager::Instance()) {
        TaskData task;
        task.missionType = MissionType::CompleteScene;
        task.activity = type;
        manager->set_curTask(&task);
    }
    // The popup's callback can come after the button is gone. The reference then tests false and
    // nothing starts, where a captured this would dangle.
    engine::Ref<GameUISelectButton> self(this);
    TrainingSkillPopup::Create(SkillOf(type), [self] {
        if (self) {
            self->DoStartGame();
        }
    });
}

void GameUISelectButton::DoStartGame() {
    StartCoroutine(StartGame(), "StartGame");
}

engine::Routine GameUISelectButton::StartGame() {
    // A free start waits one frame, a start with a price half a second, before the base click goes
    // through.
    if (consumeGold < 1) {
        co_yield nullptr;
    } else {
        co_yield engine::WaitForSeconds{0.5f};
    }
    // Calls the base version by name; this class's own OnClick would open the popup again.
    studio::MirraUINormalButton::OnClick();
}

engine::Routine GameUISelectButton::ConsumeGold() {
    UiCoinControl* coins = UiCoinControl::instance();
    if (coins == nullptr) {
        engine::Debug::LogError("GameUISelectButton->ConsumeGold: no coin bar; nothing paid");
        co_return;
    }
    // Minus one means no answer yet. The value is shared with the callback, so it stays valid if
    // the answer arrives after this routine has been dropped.
    auto answer = std::make_shared<int>(-1);
    coins->CheckHaveEnoughValue(consumeGold, [answer](int result) { *answer = result; }, true);
    while (*answer < 0) {
        co_yield nullptr;
    }
    // Only an answer of 1 goes on to pay; another answer ends the routine with the button still
    // clickable.
    if (*answer != 1) {
        if (audioPlayType == AudioPlayType::Click) {
            PlayTapSound();
        }
        co_return;
    }
    // Frames may have passed while waiting, so the coin bar is fetched afresh and checked again
    // before paying.
    UiCoinControl* bar = UiCoinControl::instance();
    const fw::LooseCommit run("the coins buy a training run on the screen; its rewards are their own action");
    if (bar == nullptr || !bar->recordStateModel ||
        !PayTogether("training start", bar->recordStateModel, {PayCurrency::Coin, consumeGold}, nullptr)) {
        co_return;
    }
    // Switched off only once the payment has gone through, so a failed one can be tried again, and
    // before the start delay, so that a tap during the wait is ignored.
    isCanClick = false;
    StartCoroutine(StartGame(), "StartGame");
}

// Finds the player's level band and reads the cost from the given column. Rows 30 to 32 are tested
// by their upper level and the first that reaches the player's level wins, so they must be in
// rising order: with upper levels 5, 10 and 15, level 7 takes row 31. Row 33 is open upward and
// tested by its lower level. No matching band gives 0.
int GameUISelectButton::GetCostEnergy(int column) const {
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    if (general == nullptr) {
        return 0;
    }
    const int level = recordStateModel ? recordStateModel->level() : 1;
    const auto value = [&](int row) {
        int result = 0;
        // A cell that is no number is logged and counts as a cost of 0.
        if (!base::TryParseInt(general->CellOrEmpty(row, column), result)) {
            engine::Debug::LogError(base::Format("GameUISelectButton->GetCostEnergy: row {0} column {1} is no number",
                                                 row, column));
            return 0;
        }
        return result;
    };
    // A level cell that makes the parsing throw is logged and ends in a cost of 0, so the error
    // does not reach the caller.
    try {
        for (int row = 30; row <= 32; ++row) {
            if (GameAssetsControl::ParseToMaxInt(general->CellOrEmpty(row, 0)) >= level) {
                return value(row);
            }
        }
        if (level >= GameAssetsControl::ParseToMinInt(general->CellOrEmpty(33, 0))) {
            return value(33);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("GameUISelectButton->GetCostEnergy: a broken level band: ") + e.what());
    }
    return 0;
}

} // namespace game
