#include "game/progress/missions/ComMissionPopup.h"

#include "analytics/GameDDNAManager.h"
#include "analytics/GameDDNATransactionData.h"
#include "analytics/GameDDNATutorialStepData.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/missions/ComMissionItem.h"
#include "game/progress/missions/ComMissionTask.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

namespace {

int AddClamped(int value, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

// Writes the mission's coins, gems and energy into the record (no save); the goods to add come back.
// The experience goes through the experience bar's save path (its level-ups).
std::vector<GameGoodsData> GrantInRecord(GameRecordStateModel& record, const MissionData& mission) {
    std::vector<GameGoodsData> goods;
    for (const auto& [key, amount] : mission.rewardDic) {
        if (key == "Coin") {
            record.set_coinNum(AddClamped(record.coinNum(), amount));
        } else if (key == "Gem") {
            record.set_diamond(AddClamped(record.diamond(), amount));
        } else if (key == "Energy") {
            record.set_energy(UiEnergyControl::CappedEnergy(record.energy(), amount, record.energyMax));
        } else if (key != "XP" && key != "Gift") {
            goods.emplace_back(key, amount);
        }
    }
    return goods;
}

void ShowIf(const engine::Ref<engine::GameObject>& ui, bool shown) {
    if (engine::GameObject* go = ui.get()) {
        go->SetActive(shown);
    }
}

// The progress panel: the parent of the daily bar (or, without a bar, of its text).
engine::GameObject* DailyProgressPanel(engine::Slider* slider, engine::Text* text) {
    engine::Component* inPanel = slider != nullptr ? static_cast<engine::Component*>(slider) : text;
    if (inPanel == nullptr || inPanel->transform()->parent() == nullptr) {
        return nullptr;
    }
    return inPanel->transform()->parent()->gameObject();
}

} // namespace

ComMissionPopup::ComMissionPopup(const ComMissionPopup& other)
    : ComPopupBase(other), missionItemsParent(other.missionItemsParent), narrativeTabUi(other.narrativeTabUi),
      dailyTabUi(other.dailyTabUi), narrativeEmptyUi(other.narrativeEmptyUi),
      dailyEmptyText(other.dailyEmptyText), dailyProgressText(other.dailyProgressText),
      costText(other.costText), dailySlider(other.dailySlider), giftUi(other.giftUi),
      haveNarrativeClaimUi(other.haveNarrativeClaimUi), haveDailyClaimUi(other.haveDailyClaimUi),
      dailyImageBg(other.dailyImageBg), narraImageBg(other.narraImageBg), shakeCurve(other.shakeCurve),
      openTab(other.openTab), itemOutAnimTime(other.itemOutAnimTime),
      itemUpAnimTime(other.itemUpAnimTime), dragCount(other.dragCount) {}

void ComMissionPopup::Start() {
    if (!recordStateModel) {
        recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    }
    if (!globalData) {
        globalData = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    }
    ComPopupBase::Start();
    curMissionTab = -1;
    if (engine::Transform* parent = missionItemsParent.get()) {
        scrollRect = engine::Ref<engine::ScrollRect>(parent->GetComponentInParent<engine::ScrollRect>(true));
    }
    if (recordStateModel) {
        const auto& missions = recordStateModel->missionDatas();
        int daily = 0;
        int claimable = 0;
        for (const MissionData& m : missions) {
            if (m.typeIndex == 1) {
                ++daily;
                claimable += m.status == MissionStatus::Claim ? 1 : 0;
            }
            completeMissionAmount += m.status == MissionStatus::Complete ? 1 : 0;
        }
        sumMissionAmount = static_cast<int>(missions.size());
        defaultTab = daily > 0 && claimable == daily ? 1 : 0;
        if (engine::GameObject* tab = dailyTabUi.get()) {
            tab->SetActive(recordStateModel->FlowStep() > 13);
        }
    }
    if (UiMissionControl* control = UiMissionControl::instance()) {
        engine::Ref<ComMissionPopup> self(this);
        m_DailySubscription = control->updateNewDailyMissionEvent.SubscribeScoped([self] {
            if (ComMissionPopup* popup = self.get()) {
                popup->OnUpdateNewDailyMissionEvent();
            }
        });
        m_NarrativeSubscription = control->updateNewNarrativeMissionEvent.SubscribeScoped([self] {
            if (ComMissionPopup* popup = self.get()) {
                popup->OnNewNaMissionAdded();
            }
        });
    }
    SelectMissionTab(openTab >= 0 ? openTab : defaultTab);
}

void ComMissionPopup::OnDestroy() {
    m_DailySubscription = {};
    m_NarrativeSubscription = {};
    m_ClaimHold.reset();
    StopListeningToScrolling();
    ComPopupBase::OnDestroy();
}

void ComMissionPopup::OnUpdateNewDailyMissionEvent() {
    if (curMissionTab == 1) {
        curMissionTab = -1;
        SelectMissionTab(1);
    }
}

void ComMissionPopup::OnNewNaMissionAdded() {
    if (curMissionTab == 0) {
        curMissionTab = -1;
        SelectMissionTab(0);
    }
}

void ComMissionPopup::SelectMissionTab(int pIndex) {
    if (pIndex == curMissionTab) {
        return;
    }
    curMissionTab = pIndex;
    ShowIf(dailyImageBg, pIndex == 1);
    ShowIf(narraImageBg, pIndex == 0);
    if (engine::GameObject* empty = narrativeEmptyUi.get()) {
        bool anyLeft = false;
        if (recordStateModel) {
            for (const MissionData& m : recordStateModel->missionDatas()) {
                anyLeft = anyLeft ||
                          ((m.typeIndex == 0 || m.typeIndex == 2) && m.status != MissionStatus::Complete);
            }
        }
        empty->SetActive(pIndex == 0 && !anyLeft);
    }
    CreateMissionItems();
    if (pIndex == 0) {
        ShowIf(haveNarrativeClaimUi, false);
        if (engine::Text* text = dailyEmptyText.get(); text != nullptr && text->transform()->parent() != nullptr) {
            text->transform()->parent()->gameObject()->SetActive(false);
        }
        if (engine::GameObject* panel = DailyProgressPanel(dailySlider.get(), dailyProgressText.get())) {
            panel->SetActive(false);
        }
        return;
    }
    if (pIndex == 1 && recordStateModel) {
        int n = 0;
        int done = 0;
        for (const MissionData& m : recordStateModel->missionDatas()) {
            if (m.typeIndex == 1) {
                ++n;
                done += m.status != MissionStatus::None ? 1 : 0;
            }
        }
        const int shown = defaultTab == 1 ? n - 1 : done;
        if (engine::Text* text = dailyProgressText.get()) {
            text->set_text(base::Format("{0}/{1}", shown, n));
        }
        if (engine::Slider* bar = dailySlider.get()) {
            bar->set_value(n > 0 ? static_cast<float>(shown) / static_cast<float>(n) : 0.0f);
        }
        updateDailyUi = true;
        UpdateDailyMissionUi();
        m_NextDailyUpdate = engine::Time::time() + 1.0f;
        ShowIf(haveDailyClaimUi, false);
    }
}

std::vector<ComMissionItem*> ComMissionPopup::items() {
    std::vector<ComMissionItem*> rows;
    for (const auto& ref : m_Items) {
        if (ComMissionItem* item = ref.get(); item != nullptr && !item->gameObject()->IsDestroyPending()) {
            rows.push_back(item);
        }
    }
    return rows;
}

ComMissionItem* ComMissionPopup::CreateItem(const MissionData& mission, int siblingIndex) {
    engine::GameObject* templ = engine::Templates::Load(ComMissionItem::kTemplatePath);
    if (templ == nullptr) {
        engine::Debug::LogError(std::string("Prefab is null :") + ComMissionItem::kTemplatePath);
        return nullptr;
    }
    engine::Transform* parent = missionItemsParent.get() != nullptr ? missionItemsParent.get() : transform();
    engine::GameObject* copy = engine::Object::Instantiate(templ, parent);
    auto* item = copy->GetComponent<ComMissionItem>();
    if (siblingIndex >= 0) {
        copy->transform()->SetSiblingIndex(siblingIndex);
    }
    item->recordStateModel = recordStateModel;
    item->globalData = globalData;
    item->SetMission(mission);
    engine::Ref<ComMissionPopup> self(this);
    item->onClaimEvent.Subscribe([self](ComMissionItem* row) {
        if (ComMissionPopup* popup = self.get()) {
            popup->ProcessMissionClaim(row);
        }
    });
    item->onGoEvent.Subscribe([self](const MissionData& m, const TaskData& t) {
        if (ComMissionPopup* popup = self.get()) {
            popup->ProcessMissionGoBtn(m, t);
        }
    });
    item->onRefreshEvent.Subscribe([self](ComMissionItem* row) {
        if (ComMissionPopup* popup = self.get()) {
            popup->ProcessRefreshMission(row);
        }
    });
    return item;
}

void ComMissionPopup::CreateMissionItems() {
    for (const auto& ref : m_Items) {
        if (ComMissionItem* item = ref.get()) {
            engine::Object::Destroy(item->gameObject());
        }
    }
    m_Items.clear();
    if (!recordStateModel) {
        return;
    }
    std::vector<const MissionData*> shown;
    for (const MissionData& m : recordStateModel->missionDatas()) {
        const bool kind = m.typeIndex == curMissionTab || (curMissionTab == 0 && m.typeIndex == 2);
        if (kind && m.status != MissionStatus::Complete) {
            shown.push_back(&m);
        }
    }
    std::stable_sort(shown.begin(), shown.end(), [](const MissionData* a, const MissionData* b) {
        if (a->status != b->status) {
            return static_cast<int>(a->status) > static_cast<int>(b->status);
        }
        return a->typeIndex < b->typeIndex;
    });
    for (const MissionData* m : shown) {
        if (ComMissionItem* item = CreateItem(*m, -1)) {
            m_Items.emplace_back(item);
        }
    }
    // The new list starts at its top, and an empty one stays still.
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        scroll->StopMovement();
        scroll->set_enabled(false);
        scroll->set_verticalNormalizedPosition(1.0f);
        if (!m_Items.empty()) {
            engine::Ref<engine::ScrollRect> ref(scroll);
            tween::Tween::DelayedCall(kScrollResumeDelay, [ref] {
                if (engine::ScrollRect* s = ref.get()) {
                    s->set_enabled(true);
                }
            });
        }
    }
}

void ComMissionPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "ncMissionTab") {
        SelectMissionTab(0);
    } else if (pName == "dcMissionTab") {
        DestoryHandTip();
        SelectMissionTab(1);
    } else if (pName == "rush") {
        Rush();
    } else {
        ComPopupBase::ClickChildBtn(pName);
    }
}

void ComMissionPopup::Update() {
    if (curMissionTab == 1) {
        UiMissionControl* control = UiMissionControl::instance();
        ShowIf(haveNarrativeClaimUi, control != nullptr && control->haveNarrativeClaimMission);
    } else {
        ShowIf(haveDailyClaimUi, false);
    }
    if (curMissionTab == 1 && updateDailyUi && engine::Time::time() >= m_NextDailyUpdate) {
        UpdateDailyMissionUi();
        m_NextDailyUpdate = engine::Time::time() + 1.0f;
    }
}

void ComMissionPopup::UpdateDailyMissionUi() {
    if (!recordStateModel) {
        return;
    }
    int all = 0;
    int finished = 0;
    for (const MissionData& m : recordStateModel->missionDatas()) {
        if (m.typeIndex == 1) {
            ++all;
            finished += m.status == MissionStatus::Complete ? 1 : 0;
        }
    }
    const double remaining =
        (recordStateModel->dailyMissionTime() - recordStateModel->nowTime()).TotalSeconds();
    const bool allDone = finished == all && remaining >= 0;
    if (engine::Text* text = dailyEmptyText.get()) {
        if (text->transform()->parent() != nullptr) {
            text->transform()->parent()->gameObject()->SetActive(allDone);
        }
        if (allDone) {
            const auto whole = static_cast<long long>(remaining);
            text->set_text(base::Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600, (whole / 60) % 60, whole % 60));
        }
    }
    if (engine::GameObject* panel = DailyProgressPanel(dailySlider.get(), dailyProgressText.get())) {
        panel->SetActive(finished < all);
    }
    if (allDone) {
        const int price = DailyRushPrice();
        if (engine::Text* cost = costText.get()) {
            const bool short_ = recordStateModel->diamond() < price;
            cost->set_text(studio::GameLocalization::Get("txt_com_btn_rush") +
                           base::Format(" <color=#{1}>{0}</color>", price, short_ ? "FF0000" : "FFFFFF"));
        }
    }
}

int ComMissionPopup::DailyRushPrice() {
    if (!recordStateModel) {
        return 0;
    }
    const double remaining =
        (recordStateModel->dailyMissionTime() - recordStateModel->nowTime()).TotalSeconds();
    return recordStateModel->GetDiamonByTime(static_cast<int>(std::max(0.0, remaining)));
}

void ComMissionPopup::Rush() {
    if (!recordStateModel) {
        return;
    }
    GameRecordStateModel& record = *recordStateModel;
    const bool dailyLeft = std::any_of(record.missionDatas().begin(), record.missionDatas().end(),
                                       [](const MissionData& m) { return m.typeIndex == 1; });
    if (dailyLeft || record.dailyMissionTime() <= record.nowTime()) {
        // The countdown ended or the new set arrived: nothing is left to rush.
        return;
    }
    const int price = DailyRushPrice();
    UiDiamondControl* gems = UiDiamondControl::instance();
    if (gems == nullptr || !gems->CheckHaveEnoughValue(price, true)) {
        return;
    }
    // The gems and the ended countdown reach the file together.
    const bool rushed = PayTogether("rush daily missions", recordStateModel, {PayCurrency::Diamond, price}, [&] {
        record.set_dailyMissionTime(record.nowTime());
        return record.SaveState();
    });
    if (!rushed) {
        return;
    }
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", price);
    analytics::GameDDNATransactionData::DDNANoMissionTransaction(nullptr, &spent, "speedupDailyMission");
}

void ComMissionPopup::ResetDailyMission() {
    if (!recordStateModel) {
        return;
    }
    // The set's end is only kept in memory here: the gift box that grants the set's reward saves it
    // together with the reward, so a stop in between loses neither.
    recordStateModel->set_dailyMissionTime(
        recordStateModel->nowTimeAfter(
            base::TimeSpan::FromHours(static_cast<double>(UiMissionControl::NextDailyMissionHours()))));
    auto& missions = recordStateModel->missionDatas();
    missions.erase(std::remove_if(missions.begin(), missions.end(),
                                  [](const MissionData& m) { return m.typeIndex == 1; }),
                   missions.end());
    if (UiMissionControl* control = UiMissionControl::instance()) {
        control->ForceCheckHasClaim();
    }
    ComGiftRewardPopup* gift =
        ComGiftRewardPopup::ShowGiftBox(GiftType::DailyMission, true, PrePopHideType::HideGrayBg);
    m_DailyGift = engine::Ref<ComPopupBase>(gift);
    if (gift == nullptr) {
        recordStateModel->SaveState();
    } else {
        gift->showGrayBg = true;
    }
}

void ComMissionPopup::PointAt(ComMissionItem* item, engine::GameObject* button, const char* buttonName) {
    if (button == nullptr) {
        return;
    }
    engine::GameObject* tip =
        engine::Templates::Has("HandTipPrefab")
            ? engine::Object::Instantiate(engine::Templates::Load("HandTipPrefab"), transform())
            : engine::GameObject::Create("HandTipPrefab", transform());
    tip->transform()->set_position(button->transform()->position() + engine::Vector3(20.0f, 0.0f, 0.0f));
    handTipUi = engine::Ref<engine::GameObject>(tip);
    ListenToScrolling();
    if (globalData && globalData->enableAutoWork) {
        auto hold = std::make_shared<studio::MirraTouchHold>(studio::MirraMainController::HoldTouch());
        engine::Ref<ComMissionItem> row(item);
        const std::string name = buttonName;
        tween::Tween::DelayedCall(1.0f, [hold, row, name] {
            hold->Release();
            if (ComMissionItem* target = row.get()) {
                target->OnChildBtnClick(name);
            }
        });
    }
}

void ComMissionPopup::ListenToScrolling() {
    engine::ScrollRect* scroll = scrollRect.get();
    if (scroll == nullptr || m_ScrollListener != base::EventToken{}) {
        return;
    }
    engine::Ref<ComMissionPopup> self(this);
    m_ScrollListener = scroll->onValueChanged().AddListener([self](engine::Vector2 position) {
        if (ComMissionPopup* popup = self.get()) {
            popup->OnScrollRectChanged(position);
        }
    });
}

void ComMissionPopup::StopListeningToScrolling() {
    if (m_ScrollListener == base::EventToken{}) {
        return;
    }
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        scroll->onValueChanged().RemoveListener(m_ScrollListener);
    }
    m_ScrollListener = {};
}

void ComMissionPopup::OnScrollRectChanged(engine::Vector2) {
    engine::ScrollRect* scroll = scrollRect.get();
    if (!showFinished || scroll == nullptr || std::abs(scroll->velocity().y) <= 1.0f) {
        return;
    }
    if (dragCount > 0) {
        --dragCount;
        return;
    }
    StopListeningToScrolling();
    DestoryHandTip();
}

void ComMissionPopup::DestoryHandTip() {
    engine::GameObject* tip = handTipUi.get();
    if (tip == nullptr) {
        return;
    }
    if (recordStateModel && recordStateModel->FlowStep() == 6) {
        recordStateModel->set_FlowStep(7);
    }
    engine::Object::Destroy(tip);
    handTipUi = {};
}

void ComMissionPopup::CloseBtnClick() {
    DestoryHandTip();
    ComPopupBase::CloseBtnClick();
}

void ComMissionPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    const std::vector<ComMissionItem*> rows = items();
    if (recordStateModel && !rows.empty()) {
        if (recordStateModel->FlowStep() < 6) {
            ComMissionItem* first = rows.front();
            engine::GameObject* go = first->goBtn.get();
            if (!first->allTasks.empty()) {
                if (ComMissionTask* card = first->allTasks.front().get()) {
                    go = card->goBtn.get();
                }
            }
            PointAt(first, go, "goBtn");
            recordStateModel->set_FlowStep(6);
        } else if (recordStateModel->FlowCompleted() && !recordStateModel->HasKey(claimTipKey) &&
                   curMissionTab == 0 && handTipUi.get() == nullptr) {
            for (ComMissionItem* row : rows) {
                MissionData* m = row->selfMission();
                if (m != nullptr && m->status == MissionStatus::Claim) {
                    analytics::GameDDNATutorialStepData::LunchDDNA(
                        analytics::GameDDNATutorial::Mission_claim_display);
                    PointAt(row, row->claimBtn.get(), "claimBtn");
                    break;
                }
            }
        }
    }
    showFinished = true;
    if (defaultTab == 1) {
        StartCoroutine(ShowDailyAllCompleteEffect(), "ShowDailyAllCompleteEffect");
    }
}

engine::Routine ComMissionPopup::ShowDailyAllCompleteEffect() {
    updateDailyUi = false;
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    while (UiXpControl::instance() != nullptr && UiXpControl::instance()->isShowingEffect()) {
        co_yield nullptr;
    }
    int n = 0;
    for (const MissionData& m : recordStateModel->missionDatas()) {
        n += m.typeIndex == 1 ? 1 : 0;
    }
    if (engine::Text* text = dailyProgressText.get()) {
        text->set_text(base::Format("{0}/{1}", n, n));
    }
    if (engine::Slider* bar = dailySlider.get()) {
        engine::Ref<engine::Slider> barRef(bar);
        tween::Tween::To([barRef] { return barRef.get() != nullptr ? barRef->value() : 1.0f; },
                         [barRef](float v) {
                             if (engine::Slider* b = barRef.get()) {
                                 b->set_value(v);
                             }
                         },
                         1.0f, 0.5f)
            .SetEase(tween::Ease::InCubic);
    }
    co_yield engine::WaitForSeconds{0.5f};
    // The gift icon shakes for a second.
    if (engine::GameObject* gift = giftUi.get()) {
        const engine::Quaternion rest = gift->transform()->localRotation();
        for (float t = 0.0f; t < 1.0f; t += engine::Time::deltaTime()) {
            if (giftUi.get() == nullptr) {
                break;
            }
            gift->transform()->set_localRotation(
                rest * engine::Quaternion::Euler(engine::Vector3(0.0f, 0.0f, shakeCurve.Evaluate(t) * 20.0f)));
            co_yield nullptr;
        }
        if (giftUi.get() != nullptr) {
            gift->transform()->set_localRotation(rest);
        }
    } else {
        co_yield engine::WaitForSeconds{1.0f};
    }
    hold.Release();
    ResetDailyMission();
    while (ComPopupBase* gift = m_DailyGift.get()) {
        if (gift->isClosed()) {
            break;
        }
        co_yield nullptr;
    }
    // Stores the reset also when the gift box had nothing to grant (and so saved nothing).
    recordStateModel->SaveState();
    CreateMissionItems();
    updateDailyUi = true;
    defaultTab = 0;
}

void ComMissionPopup::ProcessMissionGoBtn(const MissionData& pMission, const TaskData& pTask) {
    if (recordStateModel && recordStateModel->FlowStep() == 6) {
        analytics::GameDDNATutorialStepData::LunchDDNA(analytics::GameDDNATutorial::Mission_tutorial_display);
    }
    DestoryHandTip();
    if (recordStateModel) {
        for (MissionData& m : recordStateModel->missionDatas()) {
            for (TaskData& t : m.taskList) {
                if (m.id == pMission.id && t.id == pTask.id) {
                    t.isNew = false;
                }
            }
        }
        recordStateModel->set_curMission(pMission);
        recordStateModel->set_curTask(pTask);
    }
    m_DDNAPopupResult = analytics::DDNAPopupResult::GO;
    ProcessGoBtn(pMission, pTask);
    ClosePopup();
}

void ComMissionPopup::ProcessMissionClaim(ComMissionItem* pItem) {
    MissionData* held = pItem != nullptr ? pItem->selfMission() : nullptr;
    if (held == nullptr || !recordStateModel || held->status != MissionStatus::Claim) {
        return; // claimed already, or not finished
    }
    GameRecordStateModel& record = *recordStateModel;
    ++haveUiEffect;
    if (!m_ClaimHold) {
        m_ClaimHold = std::make_shared<studio::MirraTouchHold>(studio::MirraMainController::HoldTouch());
    }
    ++completeMissionAmount;
    if (!record.HasKey(claimTipKey)) {
        analytics::GameDDNATutorialStepData::LunchDDNA(analytics::GameDDNATutorial::Mission_claim_clicked);
        record.SetData(claimTipKey, true);
    }
    DestoryHandTip();
    MissionData mission = *held;
    mission.status = MissionStatus::Complete;
    // The removal and every reward, the experience's level-ups included, reach the file in one
    // commit; the icons below only present them.
    PlayerAction action("claim mission " + mission.id, recordStateModel);
    const bool claimed = action.Commit([&] {
        if (mission.id == "N25") {
            record.specialNcMission().push_back(mission.id);
        }
        auto& missions = record.missionDatas();
        missions.erase(std::remove_if(missions.begin(), missions.end(),
                                      [&](const MissionData& m) { return m.id == mission.id; }),
                       missions.end());
        if (mission.typeIndex == 0) {
            record.set_lastFinishedMission(mission);
        }
        auto& laundry = record.laundryClothes();
        for (const std::string& clothes : mission.laundryClothes) {
            laundry.erase(std::remove(laundry.begin(), laundry.end(), clothes), laundry.end());
        }
        const std::vector<GameGoodsData> goods = GrantInRecord(record, mission);
        GameGoodsControl* goodsControl = GameGoodsControl::Instance();
        if (!goods.empty() && goodsControl != nullptr) {
            goodsControl->IncreaceGoodsWithOutCapacity(goods); // saves the whole record
        } else if (!goods.empty()) {
            engine::Debug::LogError("ComMissionPopup: no goods control; the goods of mission " + mission.id +
                                    " are not granted");
        }
        const int* xp = mission.rewardDic.get("XP");
        return UiXpControl::SaveXp(record, xp != nullptr ? *xp : 0) && record.SaveState();
    });
    if (!claimed) {
        engine::Debug::LogError("ComMissionPopup: the claim of mission " + mission.id + " was not stored");
        --haveUiEffect;
        --completeMissionAmount;
        if (haveUiEffect <= 0) {
            m_ClaimHold.reset();
        }
        return;
    }
    if (auto* ddna = analytics::GameDDNAManager::Instance()) {
        const auto received = analytics::GameDDNAManager::ConvertRewardDicToDDNADic(mission.rewardDic);
        for (TaskData& task : mission.taskList) {
            if (task.ddnaCompletedSent) {
                continue;
            }
            if (!task.ddnaStartedSent) {
                task.isAuto = true;
                ddna->SendMissionStartedDDNA(mission, task, false);
            }
            ddna->SendMissionCompletedDDNA(mission, task, false, &received);
        }
    }

    // The icons fly one after the other, at half size, and count their bars up.
    const engine::Vector3 from = pItem->transform()->position();
    const auto rewards = mission.rewardDic;
    tween::Tween::DelayedCall(0.45f, [from, rewards] {
        ComFlyEffectTool::settings().flyUiScale = engine::Vector3(0.5f, 0.5f, 0.5f);
        float delay = 0.1f;
        for (const auto& [key, amount] : rewards) {
            if (key != "Gift") {
                ComFlyEffectTool::AddEffect(key, from, amount, delay, false, false);
            }
            delay += 0.25f;
        }
        ComFlyEffectTool::settings().flyUiScale = engine::Vector3::one();
    });
    const float end = mission.rewardDic.size() == 0 ? 0.65f : itemOutAnimTime + 1.64f;
    engine::Ref<ComMissionPopup> self(this);
    engine::Ref<ComMissionItem> row(pItem);
    tween::Tween::DelayedCall(end, [self, row, mission] {
        ComMissionPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        if (ComMissionItem* item = row.get()) {
            engine::Object::Destroy(item->gameObject());
        }
        popup->StartCoroutine(popup->WaitForXpBar(mission), "WaitForXpBar");
    });
}

engine::Routine ComMissionPopup::WaitForXpBar(MissionData claimed) {
    DisableTouch();
    co_yield engine::WaitForSeconds{0.1f};
    // A level-up may show first.
    while (UiXpControl::instance() != nullptr && UiXpControl::instance()->isShowingEffect()) {
        co_yield nullptr;
    }
    if (UiMissionControl* control = UiMissionControl::instance()) {
        control->ForceCheckHasClaim();
    }
    co_yield nullptr;
    EnableTouch();
    --haveUiEffect;
    if (haveUiEffect <= 0) {
        m_ClaimHold.reset();
    }
    if (curMissionTab == 0) {
        const int* gifts = claimed.rewardDic.get("Gift");
        for (int i = 0; gifts != nullptr && i < *gifts; ++i) {
            engine::Ref<ComPopupBase> gift(
                ComGiftRewardPopup::ShowGiftBox(GiftType::FashionMission, true, PrePopHideType::HideGrayBg));
            if (auto* box = dynamic_cast<ComGiftRewardPopup*>(gift.get())) {
                box->showGrayBg = true;
            }
            while (gift.get() != nullptr && !gift.get()->isClosed()) {
                co_yield nullptr;
            }
        }
    }
    while (haveUiEffect > 0) {
        co_yield nullptr;
    }
    AfterClaim();
}

void ComMissionPopup::AfterClaim() {
    UiMissionControl* control = UiMissionControl::instance();
    bool anyLeft = false;
    for (const MissionData& m : recordStateModel->missionDatas()) {
        anyLeft = anyLeft || m.typeIndex == 0 || m.typeIndex == 2;
    }
    const bool toClose = curMissionTab == 0 && completeMissionAmount >= sumMissionAmount;
    if (toClose || !anyLeft) {
        if (control != nullptr) {
            control->TryToAddGenericMissions(true);
        }
        bool open = false;
        for (const MissionData& m : recordStateModel->missionDatas()) {
            open = open || ((m.typeIndex == 0 || m.typeIndex == 2) && m.status != MissionStatus::Complete);
        }
        if (open) {
            curMissionTab = -1;
            SelectMissionTab(0);
        } else if (curMissionTab == 0) {
            if (engine::GameObject* empty = narrativeEmptyUi.get()) {
                empty->SetActive(true);
            }
            ClosePopup();
        }
    }
    const auto& special = recordStateModel->specialNcMission();
    if (control != nullptr && std::find(special.begin(), special.end(), "N25") != special.end()) {
        control->onAllNaFinishedEvent.Invoke();
    }
}

void ComMissionPopup::ProcessRefreshMission(ComMissionItem* pItem) {
    MissionData* held = pItem != nullptr ? pItem->selfMission() : nullptr;
    UiMissionControl* control = UiMissionControl::instance();
    if (held == nullptr || control == nullptr) {
        return;
    }
    const MissionData old = *held;
    auto& laundry = recordStateModel->laundryClothes();
    for (const std::string& clothes : old.laundryClothes) {
        laundry.erase(std::remove(laundry.begin(), laundry.end(), clothes), laundry.end());
    }
    std::optional<MissionData> replacement = control->AddNewDailyMission(old);
    if (!replacement) {
        engine::Debug::LogError("QQQQQQ no available mission, keep old mission");
        replacement = old;
    }
    const int place = pItem->transform()->GetSiblingIndex();
    engine::Ref<ComMissionPopup> self(this);
    engine::Ref<ComMissionItem> row(pItem);
    const MissionData shown = *replacement;
    tween::Tween::DelayedCall(0.45f, [self, row, shown, place] {
        ComMissionPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        if (ComMissionItem* item = row.get()) {
            engine::Object::Destroy(item->gameObject());
        }
        auto& rows = popup->m_Items;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const engine::Ref<ComMissionItem>& r) { return r.get() == row.get(); }),
                   rows.end());
        if (ComMissionItem* item = popup->CreateItem(shown, place)) {
            rows.emplace_back(item);
            if (auto* ddna = analytics::GameDDNAManager::Instance()) {
                ddna->SendMissionAvailableDDNA(shown);
            }
        }
    });
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComMissionPopup)

HF_TEMPLATE(game::ComMissionPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("ComMissionPopup");
    auto* popup = root->AddComponent<game::ComMissionPopup>();
    auto* view = engine::GameObject::Create("Scroll View", root->transform());
    view->AddComponent<engine::RectTransform>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->set_horizontal(false);
    auto* list = engine::GameObject::Create("missionItemsParent", view->transform());
    scroll->set_content(list->AddComponent<engine::RectTransform>());
    popup->missionItemsParent = engine::Ref<engine::Transform>(list->transform());
    popup->narrativeEmptyUi =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("narrativeEmptyUi", root->transform()));
    popup->dailyTabUi =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("dailyTabUi", root->transform()));
    auto* emptyPanel = engine::GameObject::Create("dailyEmptyPanel", root->transform());
    popup->dailyEmptyText = engine::Ref<engine::Text>(
        engine::GameObject::Create("dailyEmptyText", emptyPanel->transform())->AddComponent<engine::Text>());
    auto* progressPanel = engine::GameObject::Create("dailyProgressPanel", root->transform());
    popup->dailyProgressText = engine::Ref<engine::Text>(
        engine::GameObject::Create("dailyProgressText", progressPanel->transform())->AddComponent<engine::Text>());
    popup->dailySlider = engine::Ref<engine::Slider>(
        engine::GameObject::Create("dailySlider", progressPanel->transform())->AddComponent<engine::Slider>());
    popup->giftUi =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("giftUi", progressPanel->transform()));
    popup->shakeCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, -1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}});
    popup->dailyImageBg =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("dailyImageBg", root->transform()));
    popup->narraImageBg =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("narraImageBg", root->transform()));
    popup->haveNarrativeClaimUi = engine::Ref<engine::GameObject>(
        engine::GameObject::Create("haveNarrativeClaimUi", popup->narrativeTabUi.get() != nullptr
                                                               ? popup->narrativeTabUi->transform()
                                                               : root->transform()));
    popup->haveDailyClaimUi = engine::Ref<engine::GameObject>(
        engine::GameObject::Create("haveDailyClaimUi", popup->dailyTabUi->transform()));
    popup->costText = engine::Ref<engine::Text>(
        engine::GameObject::Create("costText", emptyPanel->transform())->AddComponent<engine::Text>());
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
