/*
 * Runs the mission popup: two tabs over one mission list in the game record, where tab 0 shows
 * missions of type 0 and 2, and tab 1 the daily ones of type 1. Start gathers counts, picks the
 * first tab and listens for new missions; choosing a tab rebuilds the rows from the record and
 * sets the marks and daily progress. Rows hand the player's choices back through events that the
 * popup subscribes to when it creates them. Update then places the rows each frame and refreshes
 * the daily countdown about once a second. curMissionTab steers all of this, so it must be set
 * before the rows are built.
 */
#include "game/progress/missions/ComMissionPopup.h"

#include "framework/data/LooseCommit.h"
#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/missions/ComMissionItem.h"
#include "game/progress/missions/ComMissionTask.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/ui/ObjectShow.h"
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
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

namespace {

// The progress panel: the parent of the daily bar (or, without a bar, of its text).
engine::GameObject* DailyProgressPanel(engine::Slider* slider, engine::Text* text) {
    // The cast gives both branches of the conditional one type. With neither a slider nor a text
    // the result is null, which the next check catches.
    engine::Component* inPanel = slider != nullptr ? static_cast<engine::Component*>(slider) : text;
    if (inPanel == nullptr || inPanel->transform()->parent() == nullptr) {
        return nullptr;
    }
    return inPanel->transform()->parent()->gameObject();
}

} // namespace

ComMissionPopup::ComMissionPopup(const ComMissionPopup&) = default;

void ComMissionPopup::Start() {
    if (!recordStateModel) {
        recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    }
    if (!globalData) {
        globalData = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    }
    ComPopupBase::Start();
    // No tab has index -1, so the SelectMissionTab call at the end of Start can't be taken for a
    // repeat and skipped.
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
        // The daily tab opens first only when there is at least one daily mission and every one
        // waits to be claimed: 3 of 3 at Claim gives 1, while 2 at Claim and 1 already Complete
        // gives 0. The value is kept, as the daily bar and the closing effect depend on it later.
        defaultTab = daily > 0 && claimable == daily ? 1 : 0;
        if (engine::GameObject* tab = dailyTabUi.get()) {
            tab->SetActive(recordStateModel->FlowStep() > 13);
        }
    }
    if (UiMissionControl* control = UiMissionControl::instance()) {
        // The handlers hold a Ref instead of a bare this, so a call that comes after the popup is
        // gone finds null and does nothing.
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
    // An openTab of 0 or more overrules the tab computed above. This comes last because building
    // the rows needs the record and the scroll rect found earlier.
    SelectMissionTab(openTab >= 0 ? openTab : defaultTab);
}

void ComMissionPopup::OnDestroy() {
    // Assigning empty subscriptions ends the listening before the rest is torn down, so no mission
    // event reaches a half-closed popup.
    m_DailySubscription = {};
    m_NarrativeSubscription = {};
    m_ClaimHold.reset();
    StopListeningToScrolling();
    ComPopupBase::OnDestroy();
}

// Clearing curMissionTab forces a rebuild, since selecting the tab already open returns at once.
// With the other tab open nothing is needed: switching to this one builds its rows from the
// current record.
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

// Makes a tab current and rebuilds everything that depends on it. Selecting the current tab again
// has no effect, so callers that want a refresh must reset curMissionTab first.
void ComMissionPopup::SelectMissionTab(int pIndex) {
    if (pIndex == curMissionTab) {
        return;
    }
    curMissionTab = pIndex;
    SetShown(dailyImageBg, pIndex == 1);
    SetShown(narraImageBg, pIndex == 0);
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
    // Reads curMissionTab to choose the missions, so it has to follow the assignment above.
    CreateMissionItems();
    if (pIndex == 0) {
        SetShown(haveNarrativeClaimUi, false);
        // The text's parent is switched rather than the text, so whatever shares that parent hides
        // with it. UpdateDailyMissionUi shows it again on the daily tab.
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
                // Any status but None counts as progress here, so a mission waiting to be claimed
                // already fills the bar. UpdateDailyMissionUi counts only Complete, which keeps
                // the panel up until the last claim.
                done += m.status != MissionStatus::None ? 1 : 0;
            }
        }
        // When the popup opened with all dailies claimable, the bar starts one step short: 3
        // missions show "2/3" and a fill of about 0.67. Otherwise the real count is shown, and no
        // missions at all give an empty bar instead of a division by zero.
        const int shown = defaultTab == 1 ? n - 1 : done;
        if (engine::Text* text = dailyProgressText.get()) {
            text->set_text(base::Format("{0}/{1}", shown, n));
        }
        if (engine::Slider* bar = dailySlider.get()) {
            bar->set_value(n > 0 ? static_cast<float>(shown) / static_cast<float>(n) : 0.0f);
        }
        updateDailyUi = true;
        UpdateDailyMissionUi();
        // The panel was just refreshed, so Update waits a second before doing it again.
        m_NextDailyUpdate = engine::Time::time() + 1.0f;
        SetShown(haveDailyClaimUi, false);
    }
}

// Returns the usable rows in list order. A destroyed row reads as null through its Ref, and one
// still waiting for its destruction is left out too.
std::vector<ComMissionItem*> ComMissionPopup::items() {
    std::vector<ComMissionItem*> rows;
    for (const auto& ref : m_Items) {
        if (ComMissionItem* item = ref.get(); item != nullptr && !item->gameObject()->IsDestroyPending()) {
            rows.push_back(item);
        }
    }
    return rows;
}

// Makes one row from the template and wires it to this popup. Returns null when the template can't
// be loaded; a negative siblingIndex leaves the row where Instantiate put it.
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
    // The copy starts without the template's run state, so the record, shared data and mission id
    // must be given here, before the row starts.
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
    // These pointers lead into the record's own list, so that list must not change until the rows
    // have been created.
    std::vector<const MissionData*> shown;
    for (const MissionData& m : recordStateModel->missionDatas()) {
        const bool kind = m.typeIndex == curMissionTab || (curMissionTab == 0 && m.typeIndex == 2);
        if (kind && m.status != MissionStatus::Complete) {
            shown.push_back(&m);
        }
    }
    // Higher status values come first, then lower types, so on tab 0 type 0 precedes type 2 within
    // a status. The stable sort keeps equal missions in the record's order.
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
            // Scrolling comes back only after the delay. The scroll rect may be destroyed by then,
            // hence the Ref and the check.
            tween::Tween::DelayedCall(kScrollResumeDelay, [ref] {
                if (engine::ScrollRect* s = ref.get()) {
                    s->set_enabled(true);
                }
            });
        }
    }
}

// Handles the popup's own buttons by object name and leaves every other name to the base class.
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

// Stacks the visible rows from the top down and sizes the list to fit. It runs every frame, so a
// row that changes height, hides or goes away moves its neighbours without further calls.
void ComMissionPopup::LayOutRows() {
    auto* list = missionItemsParent.get() != nullptr
                     ? missionItemsParent->gameObject()->GetComponent<engine::RectTransform>()
                     : nullptr;
    if (list == nullptr) {
        return;
    }
    float top = 0.0f;
    for (int i = 0; i < list->transform()->childCount(); ++i) {
        engine::Transform* child = list->transform()->GetChild(i);
        auto* row = child->gameObject()->GetComponent<engine::RectTransform>();
        // Rows awaiting destruction would otherwise still take up space beside the new ones after
        // a rebuild.
        if (row == nullptr || !child->gameObject()->activeSelf() || child->gameObject()->IsDestroyPending()) {
            continue;
        }
        // Both anchors meet at the parent's top centre, so sizeDelta is the row's real size and a
        // negative y moves it down.
        row->set_anchorMin({0.5f, 1.0f});
        row->set_anchorMax({0.5f, 1.0f});
        row->set_pivot({0.5f, 1.0f});
        row->set_anchoredPosition({0.0f, -top});
        top += row->sizeDelta().y + kRowSpacing;
    }
    // Each row added a spacing after itself, so the last one is taken off: two rows of 165 give
    // 330 plus one spacing. Without rows the result would be negative, so it is held at 0.
    list->set_sizeDelta({0.0f, std::max(0.0f, top - kRowSpacing)});
}

void ComMissionPopup::Update() {
    LayOutRows();
    if (curMissionTab == 1) {
        UiMissionControl* control = UiMissionControl::instance();
        SetShown(haveNarrativeClaimUi, control != nullptr && control->haveNarrativeClaimMission);
    } else {
        SetShown(haveDailyClaimUi, false);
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
    // Having no daily missions also counts as all done, since 0 equals 0. Once the time has run
    // out this is false, and the countdown is hidden even if every mission is Complete.
    const bool allDone = finished == all && remaining >= 0;
    if (engine::Text* text = dailyEmptyText.get()) {
        if (text->transform()->parent() != nullptr) {
            text->transform()->parent()->gameObject()->SetActive(allDone);
        }
        if (allDone) {
            // Fractions of a second are dropped and hours don't wrap into days: 3725.9 seconds
            // read "01:02:05", and 90061 read "25:01:01".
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
            // The price turns red when the player has fewer diamonds than it costs; having exactly
            // enough keeps it white.
            const bool short_ = recordStateModel->diamond() < price;
            cost->set_text(studio::GameLocalization::Get("txt_com_btn_rush") +
                           base::Format(" <color=#{1}>{0}</color>", price, short_ ? "FF0000" : "FFFFFF"));
        }
    }
}

void ComMissionPopup::CloseBtnClick() {
    DestoryHandTip();
    ComPopupBase::CloseBtnClick();
}

// Adds the hand tips and the daily effect once the popup is fully open. At most one tip is set per
// call: the early tutorial's go button, or else the first claimable mission.
void ComMissionPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    const std::vector<ComMissionItem*> rows = items();
    if (recordStateModel && !rows.empty()) {
        if (recordStateModel->FlowStep() < 6) {
            ComMissionItem* first = rows.front();
            engine::GameObject* go = first->goBtn.get();
            // The tip prefers the go button of the row's first task and falls back to the row's
            // own button when there is no task card.
            if (!first->allTasks.empty()) {
                if (ComMissionTask* card = first->allTasks.front().get()) {
                    go = card->goBtn.get();
                }
            }
            PointAt(first, go, "goBtn");
            // The commit object is named so that it lives to the end of the block and covers the
            // step change. Raising the step to 6 also keeps this tip from showing again.
            const fw::LooseCommit step("the tutorial's step at the missions' hand tip; it pays nothing");
            recordStateModel->set_FlowStep(6);
        } else if (recordStateModel->FlowCompleted() && !recordStateModel->HasKey(claimTipKey) &&
                   curMissionTab == 0 && handTipUi.get() == nullptr) {
            for (ComMissionItem* row : rows) {
                // The row looks its mission up in the record by id, so null means the mission has
                // left it since the row was built.
                MissionData* m = row->selfMission();
                if (m != nullptr && m->status == MissionStatus::Claim) {
                    game::GameDDNATutorialStepData::LunchDDNA(
                        game::GameDDNATutorial::Mission_claim_display);
                    PointAt(row, row->claimBtn.get(), "claimBtn");
                    break;
                }
            }
        }
    }
    showFinished = true;
    // Pairs with the bar that was set one step short when the tab was selected, and waits until
    // here so that the popup is open when the effect starts.
    if (defaultTab == 1) {
        StartCoroutine(ShowDailyAllCompleteEffect(), "ShowDailyAllCompleteEffect");
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComMissionPopup)
