/*
 * Runs one row of the mission list: its title, task cards, reward badges, countdown and buttons.
 * The row keeps a mission id and looks the mission up in the record whenever it needs it, so the
 * record stays the one source of its state. Start builds the row and routes button presses by name
 * to OnChildBtnClick, while Update drives the countdown. Rushing and travelling pay through
 * PayTogether, and a refresh pays through its popup. Claim, go and refresh are then handed to
 * listeners as events. The end of the code registers the row's template.
 */
#include "game/progress/missions/ComMissionItem.h"

#include "framework/data/LooseCommit.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/missions/ComMissionRewardUi.h"
#include "game/progress/missions/ComMissionTask.h"
#include "game/progress/missions/RefreshMissionPopup.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/GameRateUsPopup.h"
#include "game/ui/ObjectShow.h"
#include "game/ui/RateUsTool.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/ui/MirraUINormalButton.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A mission without tasks is not single, which is what lets callers read the first task after this
// check.
bool IsSingle(const MissionData& mission) {
    return mission.taskList.size() == 1;
}

} // namespace

ComMissionItem::ComMissionItem(const ComMissionItem&) = default;

// The pointer leads into the record's own list, so a change to that list can invalidate it. Look
// the mission up again after a payment or callback instead of keeping it. Null means no record, no
// id or a mission no longer listed.
MissionData* ComMissionItem::selfMission() {
    if (!recordStateModel || m_MissionId.empty()) {
        return nullptr;
    }
    auto& missions = recordStateModel->missionDatas();
    auto it = std::find_if(missions.begin(), missions.end(),
                           [this](const MissionData& m) { return m.id == m_MissionId; });
    return it != missions.end() ? &*it : nullptr;
}

std::optional<MissionData> ComMissionItem::ReplaceMission() {
    MissionData* held = selfMission();
    UiMissionControl* control = UiMissionControl::instance();
    if (held == nullptr || control == nullptr) {
        return std::nullopt;
    }
    // Copied before the control adds the replacement, since that call may change the list held
    // points into. The old mission's clothes are still needed afterwards.
    const MissionData old = *held;
    std::optional<MissionData> replacement = control->AddNewDailyMission(old);
    if (!replacement) {
        return std::nullopt;
    }
    // Clothes that belonged to the old mission leave the laundry with it, repeated entries
    // included, and the save that follows stores this too.
    auto& laundry = recordStateModel->laundryClothes();
    for (const std::string& clothes : old.laundryClothes) {
        laundry.erase(std::remove(laundry.begin(), laundry.end(), clothes), laundry.end());
    }
    recordStateModel->SaveState();
    return replacement;
}

// Shows the two largest useful units and drops fractions: 5400 seconds give "01:30h", 75 give
// "01:15m" and 42 give "00:42s". Negative time counts as 0, and hours may grow beyond two digits.
std::string ComMissionItem::FormatRemaining(double seconds) {
    const auto whole = static_cast<long long>(std::max(0.0, seconds));
    if (whole >= 3600) {
        return base::Format("{0:D2}:{1:D2}h", whole / 3600, (whole / 60) % 60);
    }
    if (whole >= 60) {
        return base::Format("{0:D2}:{1:D2}m", whole / 60, whole % 60);
    }
    return base::Format("{0:D2}:{1:D2}s", whole / 60, whole % 60);
}

// A completion count takes precedence over a prop amount. A need below 2 gives an empty text and
// leaves fraction untouched, which also rules out a division by zero. With 2 of 5 done the text is
// "2/5" and the fraction 0.4; the fraction is not capped at 1.
std::string ComMissionItem::ProgressText(const TaskData& task, float* fraction) {
    int cur = 0;
    int need = 0;
    if (task.needCompleteCount > 1) {
        cur = task.curCompleteCount, need = task.needCompleteCount;
    } else if (task.needPropAmount >= 2) {
        cur = task.curPropAmount, need = task.needPropAmount;
    } else {
        return {};
    }
    if (fraction != nullptr) {
        *fraction = static_cast<float>(cur) / static_cast<float>(need);
    }
    return base::Format("{0}/{1}", cur, need);
}

void ComMissionItem::Start() {
    MissionData* mission = selfMission();
    if (mission == nullptr) {
        return;
    }
    if (engine::Text* title = titleText.get()) {
        std::string text = studio::GameLocalization::Get(mission->title());
        if (globalData) {
            text = globalData->getTextWithReplaceWords(text);
            if (!mission->taskList.empty()) {
                // The second pass works on the result of the first and takes its words from the
                // mission's first task.
                text = globalData->getTextWithReplaceWords(mission->taskList.front(), text);
            }
        }
        title->set_text(text);
    }
    // This has to run before InitRewards, which moves either the progress bar or the title
    // depending on whether the bar was left active here.
    InitUiStatus();
    // Cards are made for two tasks or more; a single task is served by the row's own buttons and
    // progress bar.
    if (mission->taskList.size() >= 2) {
        // While a building task is still to be done, the cards of the other tasks are grayed.
        // ProcessGotBtn applies the same rule when one of them is pressed.
        bool buildingWaits = false;
        for (const TaskData& task : mission->taskList) {
            buildingWaits = buildingWaits || (task.missionType == MissionType::BuildBuilding &&
                                              task.status == MissionStatus::None);
        }
        for (const TaskData& task : mission->taskList) {
            engine::Transform* parent = taskUiParent.get() != nullptr ? taskUiParent.get() : transform();
            auto* card = engine::GameObject::Create("ComMissionTask", parent)->AddComponent<ComMissionTask>();
            card->parentMission = engine::Ref<ComMissionItem>(this);
            card->InitData(task);
            card->SetBtnGray(buildingWaits && task.missionType != MissionType::BuildBuilding);
            allTasks.emplace_back(card);
            bgSizeY += card->bgSizeY;
        }
        bgSizeY += 8.0f;
    }
    // InitRewards can add lines to bgSizeY, so the row's height is set after it and after the
    // cards.
    InitRewards(*mission);
    SetShown(refreshButton, mission->typeIndex == 1 && mission->status == MissionStatus::None);
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->set_sizeDelta({rect->sizeDelta().x, bgSizeY});
    }
    // A press of one of the row's buttons reaches the row by the button's name ("goBtn_daily" is
    // a go button too).
    engine::Ref<ComMissionItem> self(this);
    for (const engine::Ref<engine::GameObject>* object : {&goBtn, &goBtn_daily, &rushBtn, &claimBtn, &refreshButton}) {
        auto* press = object->get() != nullptr ? object->get()->GetComponent<studio::MirraUINormalButton>() : nullptr;
        if (press == nullptr) {
            continue;
        }
        const std::string name = object == &goBtn_daily ? std::string("goBtn") : press->gameObject()->name();
        // The handler holds a Ref and checks it, so a press that arrives after the row is gone
        // does nothing.
        press->OnClickEvent.Subscribe([self, name](studio::MirraUINormalButton*) {
            if (ComMissionItem* item = self.get()) {
                item->OnChildBtnClick(name);
            }
        });
    }
}

void ComMissionItem::InitRewards(const MissionData& mission) {
    const auto total = static_cast<int>(mission.rewardDic.size());
    // The template is loaded only when there are rewards. If it is missing, one error is logged
    // and no badge is made, but the space for the reward lines is still reserved.
    engine::GameObject* source = total > 0 ? engine::Templates::Load(ComMissionRewardUi::kTemplatePath) : nullptr;
    if (total > 0 && source == nullptr) {
        engine::Debug::LogError(std::string("ComMissionItem: no reward badge template ") +
                                ComMissionRewardUi::kTemplatePath);
    }
    int index = 0;
    for (const auto& [key, amount] : mission.rewardDic) {
        if (source == nullptr) {
            break;
        }
        engine::Transform* parent = rewardParent.get() != nullptr ? rewardParent.get() : transform();
        auto* badge = engine::Object::Instantiate(source, parent, false)->GetComponent<ComMissionRewardUi>();
        if (badge != nullptr) {
            badge->InitUi(key, amount);
            badge->SetPinkBg(index, total);
            rewardUiDic[key] = engine::Ref<ComMissionRewardUi>(badge);
        }
        // Counts the reward even when its badge lacks the component, so the next badge keeps its
        // own position number.
        ++index;
    }
    if (total > 0) {
        // Badges wrap three to a line; the task cards move down below the extra lines.
        const float extra = static_cast<float>((total - 1) / 3) * kRewardLineHeight;
        // The division is a whole-number one: 3 rewards add no line, 4 add one and 7 add two. The
        // row grows by the same height the task cards move down.
        bgSizeY += extra;
        if (engine::Transform* tasks = taskUiParent.get()) {
            engine::Vector3 p = tasks->localPosition();
            p.y -= extra;
            tasks->set_localPosition(p);
        }
        return;
    }
    // Without rewards their space is free: a visible progress bar moves sideways into it,
    // otherwise the title changes its height.
    engine::Slider* bar = progressBar.get();
    if (bar != nullptr && bar->gameObject()->activeSelf()) {
        engine::Vector3 p = bar->transform()->localPosition();
        p.x = kNoRewardProgressX;
        bar->transform()->set_localPosition(p);
    } else if (engine::Text* title = titleText.get()) {
        engine::Vector3 p = title->transform()->localPosition();
        p.y = kNoRewardTitleY;
        title->transform()->set_localPosition(p);
    }
}

// Redraws the row from the mission's stored status. It runs at the start and again after
// countdowns end, so whatever it sets must be right for both showing and hiding.
void ComMissionItem::InitUiStatus() {
    MissionData* mission = selfMission();
    if (mission == nullptr) {
        return;
    }
    const bool daily = mission->typeIndex == 1;
    const bool single = IsSingle(*mission);
    const MissionStatus status = mission->status;
    const bool allNew = std::all_of(mission->taskList.begin(), mission->taskList.end(),
                                    [](const TaskData& t) { return t.isNew; });
    SetShown(newTagUi, status == MissionStatus::None && allNew);
    SetShown(completeUi, daily && (status == MissionStatus::Claim || status == MissionStatus::Complete));
    SetShown(claimBtn, !daily && status == MissionStatus::Claim);
    SetShown(goBtn, !daily && single && status == MissionStatus::None);
    SetShown(goBtn_daily, daily && single && status == MissionStatus::None);
    const bool counting = single && status == MissionStatus::CountDown;
    SetShown(rushBtn, counting);
    if (engine::Text* time = timeText.get(); time != nullptr && time->transform()->parent() != nullptr) {
        // The text's parent is switched, so the whole time panel appears or disappears with it.
        time->transform()->parent()->gameObject()->SetActive(counting);
    }
    const std::string progress = single ? ProgressText(mission->taskList.front()) : std::string();
    if (engine::Slider* bar = progressBar.get()) {
        bar->gameObject()->SetActive(!progress.empty());
        float fraction = 0.0f;
        if (!progress.empty()) {
            ProgressText(mission->taskList.front(), &fraction);
            bar->set_value(fraction);
        }
    }
    if (engine::Text* text = progressText.get()) {
        text->set_text(progress);
    }
    for (const TaskData& task : mission->taskList) {
        isFashionMission = isFashionMission || task.missionType == MissionType::FashionGirl ||
                           task.missionType == MissionType::FashionHorse;
    }
    if (isFashionMission) {
        const auto waiting = std::count_if(mission->taskList.begin(), mission->taskList.end(),
                                           [](const TaskData& t) { return t.status == MissionStatus::None; });
        const auto done =
            std::count_if(mission->taskList.begin(), mission->taskList.end(),
                          [](const TaskData& t) { return t.status == MissionStatus::Complete; });
        // True once no fashion task waits to be started and at least one is not complete. With
        // three tasks, two complete and one counting down, waiting is 0 and done is 2, so it is
        // true. It lets a mission of several tasks show its countdown, and makes RushPrice charge
        // for the longest one instead of the sum.
        shouldShowTime = waiting == 0 && done < static_cast<long>(mission->taskList.size());
    }
}

// Returns false when no task is counting down. On the early return the outputs are not written, so
// callers set them to 0 first. Times already passed count as negative.
bool ComMissionItem::Remaining(double& largest, double& sum) {
    MissionData* mission = selfMission();
    if (mission == nullptr || !recordStateModel) {
        return false;
    }
    const base::DateTime now = recordStateModel->nowTime();
    bool any = false;
    largest = 0.0;
    sum = 0.0;
    for (const TaskData& task : mission->taskList) {
        if (task.status != MissionStatus::CountDown) {
            continue;
        }
        const double left = (task.timeCounter - now).TotalSeconds();
        // The first countdown replaces the initial 0 instead of being compared with it. Otherwise
        // times of -5 and -2 would give 0 as the largest, not -2.
        largest = any ? std::max(largest, left) : left;
        sum += left;
        any = true;
    }
    return any;
}

int ComMissionItem::RushPrice() {
    double largest = 0.0;
    double sum = 0.0;
    if (!Remaining(largest, sum)) {
        return 0;
    }
    // With countdowns of 600 and 900 seconds, the price covers 900 when shouldShowTime is set and
    // 1500 when it is not. No countdown at all costs 0.
    const double seconds = shouldShowTime ? std::max(0.0, largest) : sum;
    return recordStateModel->GetDiamonByTime(std::trunc(seconds));
}

void ComMissionItem::Update() {
    MissionData* mission = selfMission();
    if (mission == nullptr || mission->status != MissionStatus::None) {
        return;
    }
    const float now = engine::Time::time();
    if (now < timeTemp) {
        return;
    }
    // The next refresh is due a second from now, so the frames between do not search the tasks or
    // rebuild the texts.
    timeTemp = now + 1.0f;
    UpdateCountdown();
}

void ComMissionItem::UpdateCountdown() {
    MissionData* mission = selfMission();
    if (mission == nullptr || !(IsSingle(*mission) || shouldShowTime)) {
        return;
    }
    double largest = 0.0;
    double sum = 0.0;
    const bool counting = Remaining(largest, sum);
    if (counting) {
        if (engine::Text* time = timeText.get()) {
            // The longest countdown is shown, since the mission is not through until that one
            // ends.
            time->set_text(FormatRemaining(largest));
        }
        if (engine::Text* cost = rushCostText.get()) {
            cost->set_text(base::Format("{0}", RushPrice()));
        }
    }
    SetShown(rushBtn, counting);
    if (engine::Text* time = timeText.get(); time != nullptr && time->transform()->parent() != nullptr) {
        time->transform()->parent()->gameObject()->SetActive(counting);
    }
    if (counting && sum < 0.0) {
        RushTimeOver();
    }
}

void ComMissionItem::RushTimeOver() {
    MissionData* mission = selfMission();
    if (mission == nullptr) {
        return;
    }
    // The label has to stay in scope until the save below is done, so it is a named local and not
    // a temporary.
    const fw::LooseCommit ended("a mission's countdowns ended; it becomes claimable and pays later");
    EndCountdowns(*mission);
    recordStateModel->SaveState();
    ShowCountdownsEnded();
}

// Changes the tasks in memory only; the caller saves. RushTimeOver does so directly and
// ClickRushBtn inside its payment. The end time is put one second into the past so it agrees with
// the Complete status.
void ComMissionItem::EndCountdowns(MissionData& mission) {
    const base::DateTime past = recordStateModel->nowTime().AddSeconds(-1);
    for (TaskData& task : mission.taskList) {
        if (task.status == MissionStatus::CountDown) {
            task.timeCounter = past;
            task.status = MissionStatus::Complete;
        }
    }
}

// The row is redrawn last, so it shows whatever state the control's check leaves in the record.
void ComMissionItem::ShowCountdownsEnded() {
    if (UiMissionControl* control = UiMissionControl::instance()) {
        control->ForceCheckHasClaim();
    }
    InitUiStatus();
}

// The names here must match those of the template's buttons, apart from the daily go button, which
// Start maps to "goBtn". An unknown name is ignored.
void ComMissionItem::OnChildBtnClick(const std::string& pName) {
    MissionData* mission = selfMission();
    if (mission == nullptr) {
        return;
    }
    if (pName == "rushBtn") {
        ClickRushBtn(mission);
    } else if (pName == "claimBtn") {
        ClickClaimBtn();
    } else if (pName == "goBtn") {
        ClickGoBtn(*mission);
    } else if (pName == "RefreshMission") {
        ClickRefreshBtn(*mission);
    }
}

void ComMissionItem::ClickRushBtn(MissionData* mission) {
    const bool counting = std::any_of(mission->taskList.begin(), mission->taskList.end(),
                                      [](const TaskData& t) { return t.status == MissionStatus::CountDown; });
    if (!counting || !recordStateModel) {
        return; // the countdown ended already: nothing to rush
    }
    const int price = RushPrice();
    UiDiamondControl* gems = UiDiamondControl::instance();
    // The price is worked out afresh at the press, so it can be lower than the one last written on
    // the button.
    if (gems == nullptr || !gems->CheckHaveEnoughValue(price, true)) {
        return;
    }
    // The gems and the ended countdown reach the file together.
    const std::string id = mission->id;
    // The callback looks the mission up again and returns false when it is gone or the save fails.
    // If the payment does not go through, the method ends without an event or a redraw.
    if (!PayTogether("rush mission " + id, recordStateModel, {PayCurrency::Diamond, price}, [&] {
            MissionData* rushed = selfMission();
            if (rushed == nullptr) {
                return false;
            }
            EndCountdowns(*rushed);
            return recordStateModel->SaveState();
        })) {
        return;
    }
    // Fetched again because the pointer from before the payment may no longer be valid.
    mission = selfMission();
    if (mission != nullptr && !mission->taskList.empty()) {
        analytics::Products spent;
        spent.AddVirtualCurrency("Gem", price);
        std::string& button = game::GameDDNATransactionData::shopButtonID();
        // The button id is shared by all transactions. It is changed for this one event and then
        // put back, so later purchases are not reported under the rush button.
        const std::string before = button;
        button = "MissionRushButton";
        game::GameDDNATransactionData::LunchDDNA(nullptr, &spent, false, mission, &mission->taskList.front());
        button = before;
    }
    ShowCountdownsEnded();
}

void ComMissionItem::ClickClaimBtn() {
    // The row pays nothing itself; it leaves the claim to the listeners.
    onClaimEvent.Invoke(this);
    if (RateUsTool::CanShowRateUs()) {
        // Touches stay held for the two seconds before the rating popup and are released after it
        // is created, leaving no gap for a tap between. The shared pointer keeps the hold alive
        // inside the callback, which does not refer to the row and so works without it.
        auto hold = std::make_shared<studio::MirraTouchHold>(studio::MirraMainController::HoldTouch());
        tween::Tween::DelayedCall(2.0f, [hold] {
            GameRateUsPopup::Create();
            hold->Release();
        });
    }
}

void ComMissionItem::ClickGoBtn(MissionData& mission) {
    if (mission.taskList.empty()) {
        engine::Debug::LogWarning("ComMissionItem: mission " + mission.id + " has no task to go to");
        return;
    }
    UiEnergyControl* energy = UiEnergyControl::instance();
    // Energy is only checked here, not taken. Without an energy control the check is skipped.
    if (energy != nullptr && !energy->CheckHaveEnoughValue(mission.goCostEnergy, true)) {
        return;
    }
    const int coinCost = CostFromCell(mission.goCostCoin, "mission", mission.id);
    engine::Ref<ComMissionItem> self(this);
    // Continues the trip when the result is 1. It may run after this method has returned, so it
    // captures a Ref and the cost instead of the mission reference, and looks the mission up
    // again.
    const auto go = [self, coinCost](int result) {
        ComMissionItem* item = self.get();
        MissionData* m = item != nullptr ? item->selfMission() : nullptr;
        if (result != 1 || m == nullptr || m->taskList.empty()) {
            return;
        }
        // A free trip skips the payment. Otherwise a failed payment ends the trip before any
        // listener hears of it.
        if (UiCoinControl* coins = UiCoinControl::instance(); coins != nullptr && coinCost != 0) {
            const fw::LooseCommit trip(
                "the coins buy the trip to the mission's place; the trip is never stored");
            if (!coins->recordStateModel || !PayTogether("mission go " + m->id, coins->recordStateModel,
                                                         {PayCurrency::Coin, coinCost}, nullptr)) {
                return;
            }
        }
        // Copied so that the task stays valid if a listener changes the mission list.
        const TaskData task = m->taskList.front();
        item->ProcessGotBtn(task);
    };
    if (UiCoinControl* coins = UiCoinControl::instance()) {
        coins->CheckHaveEnoughValue(coinCost, go, true);
    } else {
        // With no coin control nothing can be charged, so only a free trip goes ahead: a cost of 0
        // passes 1, a cost of 50 passes 0 and stops.
        go(coinCost <= 0 ? 1 : 0);
    }
}

// The work is split over three moments of the popup: the press replaces the mission, the result
// records whether it was paid, and the close tells the listeners.
void ComMissionItem::ClickRefreshBtn(MissionData& mission) {
    // A replacement is found before the player pays: without one nothing is offered or charged.
    UiMissionControl* control = UiMissionControl::instance();
    if (control == nullptr || !control->FindNewDailyMission(mission)) {
        engine::Debug::LogError("QQQQQQ no available mission, keep old mission");
        return;
    }
    // Clears what an earlier popup of this row may have left, so closing the new one without
    // paying announces nothing.
    isRefreshSuccess = false;
    auto* popup = ComPopupManager::ShowPopupOf<RefreshMissionPopup>(
        kRefreshPopupPath, PrePopHideType::HideGrayBg, "ComMissionItem->RefreshMission");
    if (popup == nullptr) {
        return;
    }
    engine::Ref<ComMissionItem> self(this);
    refreshedMission.reset();
    // The gems and the replacement they buy are one commit, made at the press.
    popup->replaceMission = [self] {
        ComMissionItem* item = self.get();
        if (item == nullptr) {
            return false;
        }
        // The result is kept on the row, and the popup learns from the return value whether there
        // was a replacement.
        item->refreshedMission = item->ReplaceMission();
        if (!item->refreshedMission) {
            engine::Debug::LogError("QQQQQQ no available mission, keep old mission");
        }
        return item->refreshedMission.has_value();
    };
    popup->onRvResultAction.Subscribe([self](bool paid) {
        if (ComMissionItem* item = self.get()) {
            item->isRefreshSuccess = paid;
        }
    });
    popup->onClose.Subscribe([self](ComPopupBase*) {
        ComMissionItem* item = self.get();
        if (item == nullptr || !item->isRefreshSuccess) {
            return;
        }
        engine::Debug::Log("RefreshMission");
        // Cleared before the event, because a listener may remove or rebuild the row; the item is
        // not touched after the call.
        item->isRefreshSuccess = false;
        item->onRefreshEvent.Invoke(item);
    });
}

void ComMissionItem::ClickTaskGoBtn(ComMissionTask* pTask) {
    if (pTask != nullptr) {
        ProcessGotBtn(pTask->selfData);
    }
}

// Sends the player to a task unless a building has to come first. Both the row's go button and
// those of the cards end here.
void ComMissionItem::ProcessGotBtn(const TaskData& pTask) {
    MissionData* mission = selfMission();
    if (mission == nullptr) {
        return;
    }
    // The list is empty for a single-task mission, which therefore goes straight to the event.
    if (!allTasks.empty()) {
        ComMissionTask* own = nullptr;
        ComMissionTask* building = nullptr;
        for (const auto& ref : allTasks) {
            ComMissionTask* card = ref.get();
            if (card == nullptr) {
                continue;
            }
            if (pTask.missionType != MissionType::BuildBuilding && card->selfData.id == pTask.id) {
                own = card;
            }
            if (card->selfData.missionType == MissionType::BuildBuilding &&
                card->selfData.status == MissionStatus::None) {
                building = card;
            }
        }
        // Another task was pressed while the building is still to be done: the building card's go
        // button shakes as a hint and no event is sent. Pressing the building task itself leaves
        // own null and passes.
        if (own != nullptr && building != nullptr) {
            if (engine::GameObject* button = building->goBtn.get()) {
                engine::Transform* t = button->transform();
                // Stops a shake still running from an earlier press, so that two do not turn the
                // same button at once.
                tween::Tween::Kill(t);
                tween::Tween::Shake([t] { return t->localEulerAngles(); },
                                    [t](engine::Vector3 v) { t->set_localEulerAngles(v); }, 1.0f,
                                    engine::Vector3(0.0f, 0.0f, 20.0f), 10, 0.0f, true, 1u);
            }
            return;
        }
    }
    // Listeners get a copy, so they can change the record's missions without altering what they
    // are reading.
    const MissionData copy = *mission;
    onGoEvent.Invoke(copy, pTask);
}

void ComMissionItem::OnDestroy() {
    onClaimEvent.Clear();
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComMissionItem)

HF_TEMPLATE(game::ComMissionItem::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComMissionItem::kTemplatePath);
    auto* item = root->AddComponent<game::ComMissionItem>();
    // This is only the starting height; Start sets the final one once cards and rewards are
    // counted. It does so through this RectTransform, and without one the row would not be
    // resized.
    root->AddComponent<engine::RectTransform>()->set_sizeDelta({game::ComMissionItem::kRowWidth, item->bgSizeY});
    const auto child = [root](const char* name) {
        auto* object = engine::GameObject::Create(name, root->transform());
        return engine::Ref<engine::GameObject>(object);
    };
    // A button at the row's right end, named as the row dispatches it.
    const auto button = [root](const char* name) {
        auto* object = engine::GameObject::Create(name, root->transform());
        // Anchored to the middle of the right edge and moved left by half the button's width plus
        // 20, so a width of 100 would give -70. The four buttons share this place, and
        // InitUiStatus shows at most one of them.
        game::SceneUiCanvas::Place(object, game::ComMissionItem::kButtonSize, {1.0f, 0.5f},
                                   {-game::ComMissionItem::kButtonSize.x / 2.0f - 20.0f, 0.0f});
        auto* press = object->AddComponent<studio::MirraUINormalButton>();
        press->set_requiresContext(false);
        press->set_ButtonKey(name);
        return engine::Ref<engine::GameObject>(object);
    };
    item->goBtn = button("goBtn");
    item->goBtn_daily = button("goBtn_daily");
    item->rushBtn = button("rushBtn");
    item->claimBtn = button("claimBtn");
    item->completeUi = child("completeUi");
    item->newTagUi = child("newTagUi");
    item->refreshButton = child("RefreshMission");
    item->rewardParent = engine::Ref<engine::Transform>(child("rewardParent")->transform());
    // The time text needs a panel of its own, because InitUiStatus and UpdateCountdown switch the
    // text's parent on and off. Placed directly under the root, it would hide the entire row
    // whenever nothing counts down.
    auto* timePanel = engine::GameObject::Create("timePanel", root->transform());
    item->timeText = engine::Ref<engine::Text>(
        engine::GameObject::Create("timeText", timePanel->transform())->AddComponent<engine::Text>());
    item->rushCostText = engine::Ref<engine::Text>(
        engine::GameObject::Create("rushCostText", root->transform())->AddComponent<engine::Text>());
    item->titleText = engine::Ref<engine::Text>(
        engine::GameObject::Create("titleText", root->transform())->AddComponent<engine::Text>());
    item->progressText = engine::Ref<engine::Text>(
        engine::GameObject::Create("progressText", root->transform())->AddComponent<engine::Text>());
    // Words never take a tap from the buttons they sit by.
    for (engine::Text* text : {item->timeText.get(), item->rushCostText.get(), item->titleText.get(),
                               item->progressText.get()}) {
        text->set_raycastTarget(false);
    }
    return root;
})
