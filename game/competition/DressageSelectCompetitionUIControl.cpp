/*
 * Runs the screen on which the player picks one of the week's competitions. Awake registers the
 * screen and fills in its widget references, which the other methods then use. InitDemandUI builds
 * the cards from the save, while ShowUI starts a chain that unfolds the title, lowers the
 * background and slides in whatever cards the list holds by then; a guided visit raises just the
 * first card and waits for a dialog. Season, rest and payment state is read afresh from the data
 * manager at each step, because the chain spans many frames. Update keeps the countdown texts
 * current.
 */
#include "game/competition/DressageSelectCompetitionUIControl.h"

#include "game/competition/DressageRankControl.h"
#include "game/competition/DressageRankView.h"

#include "game/competition/CompetitionDemandElement.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageSceneContent.h"
#include "game/competition/DressageUiTool.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComDialogPlane.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

struct DressageSelectInstance {
    engine::Ref<DressageSelectCompetitionUIControl> last;
};

// Kept per engine world rather than as a plain static, so the registered screen belongs to the
// world it runs in.
DressageSelectInstance& Last() {
    return studio::detail::World<DressageSelectInstance>();
}

// Changes x alone and leaves y and z as they are. A null widget is accepted, since the rank
// widgets may not have been created.
void SetLocalX(engine::Component* widget, float x) {
    if (widget != nullptr) {
        engine::Vector3 p = widget->transform()->localPosition();
        p.x = x;
        widget->transform()->set_localPosition(p);
    }
}

} // namespace

std::optional<DressageCompetiitonSaveData> DressageSelectCompetitionUIControl::curSaveData() {
    return DressageCompetitionDataManager::CurSaveData();
}

// The flag is stored even when there is no layout group, so it tells what was asked for, not that
// a group exists.
void DressageSelectCompetitionUIControl::SetLayoutGroupEnabled(bool enabled) {
    layoutGroupEnabled = enabled;
    if (engine::LayoutGroup* group = layoutGroup.get()) {
        group->set_enabled(enabled);
    }
}

// Null until a screen has awoken, and again after the registered one is destroyed, so callers must
// check the answer.
DressageSelectCompetitionUIControl* DressageSelectCompetitionUIControl::instance() {
    return Last().last.get();
}

void DressageSelectCompetitionUIControl::Awake() {
    Last().last = engine::Ref<DressageSelectCompetitionUIControl>(this);
    FindParts();
}

void DressageSelectCompetitionUIControl::OnDestroy() {
    // Clears the slot just when this screen still holds it; a newer screen that awoke before this
    // one was destroyed stays registered.
    if (instance() == this) {
        Last().last = engine::Ref<DressageSelectCompetitionUIControl>();
    }
}

void DressageSelectCompetitionUIControl::Start() {
    const int height = engine::Screen::height();
    // The height test keeps the division from running on zero, and the casts keep the fraction:
    // 1920 by 1080 gives about 1.78, where whole numbers would give 1.
    if (height > 0 && m_titleObject &&
        static_cast<float>(engine::Screen::width()) / static_cast<float>(height) > kWideAspect) {
        engine::Vector3 p = m_titleObject->localPosition();
        p.y = -12.0f;
        m_titleObject->set_localPosition(p);
    }
}

// Fills just the references that are still empty, so one that was set beforehand is kept. The
// order matters: the title falls back on titleImg, the layout group is looked up on the card root,
// and ResetTime is looked up under the reset plane.
void DressageSelectCompetitionUIControl::FindParts() {
    engine::Transform* root = transform();
    auto t = [root](engine::Ref<engine::Transform>& ref, const char* name) {
        if (!ref) {
            ref = engine::Ref<engine::Transform>(DressageUiTool::Child(root, name)->transform());
        }
    };
    t(m_root, "Root");
    t(titleImg, "TitleImg");
    if (!m_titleObject) {
        engine::Transform* title = root->Find("Title");
        m_titleObject = engine::Ref<engine::Transform>(title != nullptr ? title : titleImg.get());
    }
    t(whiteBgImg, "WhiteBg");
    if (!_demandUIRoot) {
        // The cards stand on a screen canvas of their own, apart from the background: the guide
        // raises the first card while the background stays hidden.
        engine::GameObject* canvas = DressageUiTool::Child(root, "CardCanvas");
        _demandUIRoot =
            engine::Ref<engine::Transform>(DressageUiTool::Child(canvas->transform(), "Cards")->transform());
    }
    // Stays empty when the card root carries no layout group; SetLayoutGroupEnabled copes with
    // that.
    if (!layoutGroup) {
        layoutGroup = engine::Ref<engine::LayoutGroup>(_demandUIRoot->gameObject()->GetComponent<engine::LayoutGroup>());
    }
    if (!_rewardCount) {
        _rewardCount = engine::Ref<engine::Text>(DressageUiTool::TextChild(root, "RewardCount"));
    }
    if (!_endTime) {
        _endTime = engine::Ref<engine::Text>(DressageUiTool::TextChild(root, "EndTime"));
        _endTime->set_supportRichText(true);
    }
    // A plane found here starts hidden; InitDemandUI later shows or hides it according to the
    // rest.
    if (!m_resetPlane) {
        m_resetPlane = engine::Ref<engine::GameObject>(DressageUiTool::Child(root, "ResetPlane"));
        m_resetPlane->SetActive(false);
    }
    if (!ResetTime) {
        ResetTime = engine::Ref<engine::Text>(DressageUiTool::TextChild(m_resetPlane->transform(), "ResetTime"));
    }
    if (!m_rankButton) {
        m_rankButton =
            engine::Ref<engine::GameObject>(DressageUiTool::ButtonChild(root, "RankBtn")->gameObject());
    }
    if (!m_canvasGroup) {
        engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
        m_canvasGroup = engine::Ref<engine::CanvasGroup>(
            group != nullptr ? group : gameObject()->AddComponent<engine::CanvasGroup>());
    }
}

// The guide flag is set first because both the title chain and CheckRankUI depend on it. Init
// comes before CheckRankUI, which moves the rank widgets that Init creates. The title routine is
// stopped by name first, so showing the screen twice does not leave two chains running.
void DressageSelectCompetitionUIControl::ShowUI(bool needGuide) {
    m_needGuide = needGuide;
    Init();
    StopCoroutine("StartShowTitleUI");
    StartCoroutine(StartShowTitleUI(), "StartShowTitleUI");
    CheckRankUI();
}

void DressageSelectCompetitionUIControl::Init() {
    // Zero width with full height lets the title unfold sideways when StartShowTitleUI scales x up
    // to 1.
    titleImg->set_localScale(engine::Vector3{0.0f, 1.0f, 1.0f});
    whiteBgImg->gameObject()->SetActive(false);
    whiteBgImg->set_localPosition(engine::Vector3{0.0f, 8.0f, 0.0f});
    UpdateRewardCount();
    // The rank widgets hang under the background, so they stay hidden with it until ShowWhiteBgImg
    // turns it on. They are created once and kept for later calls; if creation gives null, the
    // next Init tries again.
    engine::Transform* widgetsParent = whiteBgImg ? whiteBgImg.get() : transform();
    if (!RankGiftBarControl) {
        if (DressageRankView* bar = DressageRankControl::CreateGiftBar(widgetsParent)) {
            bar->transform()->set_localPosition(m_rankGiftPos);
            RankGiftBarControl = engine::Ref<DressageRankView>(bar);
        }
    }
    if (!RankMiniUiControl) {
        if (DressageRankView* mini = DressageRankControl::CreateMiniRank(widgetsParent)) {
            mini->transform()->set_localPosition(m_miniRankPos);
            RankMiniUiControl = engine::Ref<DressageRankView>(mini);
        }
    }
}

engine::Routine DressageSelectCompetitionUIControl::StartShowTitleUI() {
    co_yield engine::WaitForSeconds{kTitleDelay};
    DressageUiTool::Scale(titleImg, engine::Vector3{1.0f, 1.0f, 1.0f}, kTitleSeconds, tween::Ease::InOutQuad);
    // Waits exactly as long as the title tween runs, so the background starts when the title is
    // fully open.
    co_yield engine::WaitForSeconds{kTitleSeconds};
    ShowWhiteBgImg();
}

void DressageSelectCompetitionUIControl::ShowWhiteBgImg() {
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    const bool resting = save && save->IsInRest();
    // A rest overrides the guide: InitDemandUI leaves the card list empty then, so there would be
    // no first card to point at.
    if (m_needGuide && !resting) {
        StartCoroutine(ShowGuideUI(), "ShowGuideUI");
        return;
    }
    whiteBgImg->gameObject()->SetActive(true);
    // The tween's callback goes through a reference instead of a bare this, so nothing is started
    // if the screen is gone when the move ends.
    engine::Ref<DressageSelectCompetitionUIControl> self(this);
    DressageUiTool::LocalMoveY(whiteBgImg, kWhiteBgY, 0.3f, tween::Ease::InOutQuad).OnComplete([self] {
        if (DressageSelectCompetitionUIControl* s = self.get()) {
            s->StartCoroutine(s->ShowDemandItemList(), "ShowDemandItemList");
        }
    });
}

// Raises the cards one after another: the first starts after one kCardGap, the third after three.
// The layout group is switched off first, because it would otherwise compete with the tweens for
// the cards' positions.
engine::Routine DressageSelectCompetitionUIControl::ShowDemandItemList() {
    SetLayoutGroupEnabled(false);
    // Works on a copy, since InitDemandUI can clear and refill the list while this routine is
    // waiting between two cards.
    const std::vector<engine::Ref<engine::Transform>> cards = DemandItemList;
    for (const engine::Ref<engine::Transform>& card : cards) {
        co_yield engine::WaitForSeconds{kCardGap};
        DressageUiTool::LocalMoveY(card, m_localPosY, m_animTime, tween::Ease::OutQuad);
    }
}

engine::Routine DressageSelectCompetitionUIControl::ShowGuideUI() {
    whiteBgImg->gameObject()->SetActive(false);
    co_yield engine::WaitForSeconds{kCardGap};
    if (!DemandItemList.empty()) {
        SetLayoutGroupEnabled(false);
        DressageUiTool::LocalMoveY(DemandItemList.front(), m_localPosY, m_animTime, tween::Ease::OutQuad);
    }
    co_yield engine::WaitForSeconds{m_animTime};
    // Reset before the dialog is created, so an end reported while Create is still running is not
    // overwritten.
    guideDialogEnded = false;
    if (!m_guideDialog) {
        engine::Ref<DressageSelectCompetitionUIControl> self(this);
        ComDialogPlane* dialog = ComDialogPlane::Create(m_root.get(), kGuideDialog, [self] {
            if (DressageSelectCompetitionUIControl* s = self.get()) {
                s->guideDialogEnded = true;
            }
        });
        if (dialog == nullptr) {
            // No dialog to wait for: the guide goes on at once.
            guideDialogEnded = true;
        }
        m_guideDialog = engine::Ref<ComDialogPlane>(dialog);
    }
    CompetitionDemandElement* first = Card(0);
    if (first != nullptr) {
        first->ShowScaleAnim();
    }
    while (!guideDialogEnded) {
        co_yield nullptr;
    }
    // Looked up again rather than reusing the earlier pointer, as the cards may have been rebuilt
    // during the frames spent waiting for the dialog.
    if (CompetitionDemandElement* card = Card(0)) {
        card->ShowGuide();
        card->HideAnim();
    }
}

// Brings one card in line with the save: whether its entry is paid, and whether it is resting and
// until when. Used both for new cards and for refreshed ones.
void DressageSelectCompetitionUIControl::ApplyCardState(CompetitionDemandElement& card, int index,
                                                        const DressageCompetiitonSaveData& save) {
    card.SetHavePurchase(save.HavePurchased(index));
    // Held in a local so the iterator below stays valid. The keys are the card indexes as decimal
    // text, so card 2 is found under "2"; a missing key means the card is not resting.
    const auto rests = save.coolDownTimeDic();
    auto it = rests.find(std::to_string(index));
    if (it != rests.end()) {
        card.SetRefreshState(true, it->second);
    } else {
        card.SetRefreshState(false, base::DateTime());
    }
}

// Rebuilds the cards for the current week, or switches to the rest view. Both actions are stored
// before the save is checked, and without a save the list ends up empty and nothing else changes.
void DressageSelectCompetitionUIControl::InitDemandUI(
    std::function<void(int)> onSelect, std::function<void(CompetitionDemandElement*)> onSpeedUp) {
    _onSelect = std::move(onSelect);
    _onSpeedUp = std::move(onSpeedUp);
    SetLayoutGroupEnabled(true);
    DemandItemList.clear();
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    if (!save) {
        return;
    }
    if (save->IsInRest()) {
        // During a rest the existing cards slide away to y 0 but stay in the dictionary; they are
        // destroyed by the next call made outside a rest.
        for (const auto& [index, ref] : curDemandElementsDic) {
            if (CompetitionDemandElement* card = ref.get()) {
                DressageUiTool::LocalMoveY(engine::Ref<engine::Transform>(card->transform()), 0.0f,
                                           m_animTime, tween::Ease::InQuad);
            }
        }
        // The season shown during a rest is the one before the save's current number: with season
        // 5 in the save, the record of season 4 is taken.
        _restSeason = save->GetSeasonRecord(save->m_Season() - 1);
        m_resetPlane->SetActive(true);
        return;
    }
    _restSeason.reset();
    m_resetPlane->SetActive(false);
    // The old card objects must be destroyed before the dictionary is cleared, since it is what
    // leads to them here.
    for (const auto& [index, ref] : curDemandElementsDic) {
        if (CompetitionDemandElement* card = ref.get()) {
            engine::Object::Destroy(card->gameObject());
        }
    }
    curDemandElementsDic.clear();
    const std::vector<CompetitionDemand> week = save->CurCompetitionData();
    for (std::size_t i = 0; i < week.size(); ++i) {
        const int index = static_cast<int>(i);
        CompetitionDemandElement* card =
            CompetitionDemandElement::Create(index, week[i], _demandUIRoot.get());
        DemandItemList.emplace_back(card->transform());
        curDemandElementsDic[index] = engine::Ref<CompetitionDemandElement>(card);
        DressageSceneContent::PlaceCard(card, index, static_cast<int>(week.size()));
        // Each rebuild makes new cards, so the actions are attached again. RefreshElementAnim
        // reuses the card and needs no such step.
        card->OnSelect = _onSelect;
        card->OnSpeedUpItem = _onSpeedUp;
        ApplyCardState(*card, index, *save);
    }
}

void DressageSelectCompetitionUIControl::RefreshElement(int index, const CompetitionDemand& demand) {
    if (Card(index) != nullptr) {
        StartCoroutine(RefreshElementAnim(index, demand), "RefreshElementAnim");
    }
}

// Slides the card to y 0, changes its content there, then slides it back to m_localPosY. The
// demand is taken by value because the routine outlives the call that started it, and a reference
// could dangle after the first wait.
engine::Routine DressageSelectCompetitionUIControl::RefreshElementAnim(int index, CompetitionDemand demand) {
    CompetitionDemandElement* card = Card(index);
    if (card == nullptr) {
        co_return;
    }
    engine::Ref<engine::Transform> t(card->transform());
    DressageUiTool::LocalMoveY(t, 0.0f, m_animTime, tween::Ease::InQuad);
    co_yield engine::WaitForSeconds{m_animTime};
    // The card and the save are fetched again after the wait, as either may have gone in the
    // meantime.
    card = Card(index);
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    if (card == nullptr || !save) {
        co_return;
    }
    card->RefreshUI(demand);
    ApplyCardState(*card, index, *save);
    DressageUiTool::LocalMoveY(t, m_localPosY, m_animTime, tween::Ease::OutQuad);
    co_yield engine::WaitForSeconds{m_animTime};
}

CompetitionDemandElement* DressageSelectCompetitionUIControl::Card(int index) const {
    auto it = curDemandElementsDic.find(index);
    return it != curDemandElementsDic.end() ? it->second.get() : nullptr;
}

// The ranking shows once the player has taken part at least once, with no guide pending and no
// rest running. The button is deactivated, while the two rank widgets stay active and are parked
// at x 2000, out of the way.
void DressageSelectCompetitionUIControl::CheckRankUI() {
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    const bool shown = save && save->ParticipateCount() >= 1 && !m_needGuide && !save->IsInRest();
    m_rankButton->SetActive(shown);
    SetLocalX(RankMiniUiControl.get(), shown ? m_miniRankPos.x : 2000.0f);
    SetLocalX(RankGiftBarControl.get(), shown ? m_rankGiftPos.x : 2000.0f);
}

std::string DressageSelectCompetitionUIControl::EndTimeText(const DressageCompetiitonSaveData& save,
                                                            base::DateTime now) {
    if (save.IsInRest()) {
        return m_resetTip;
    }
    // An end time already passed gives a negative span, which is shown as zero: 10 seconds late
    // reads as no time left, not as minus 10 seconds.
    const base::TimeSpan left = save.EndTime() - now;
    return GameGlobalData::GetTimeStr(left.Ticks() < 0 ? base::TimeSpan() : left);
}

// Counts down to the save's StartTime, which Update asks for just while the season rests. A start
// already passed shows as zero.
std::string DressageSelectCompetitionUIControl::ResetTimeText(const DressageCompetiitonSaveData& save,
                                                              base::DateTime now) {
    const base::TimeSpan left = save.StartTime() - now;
    return GameGlobalData::GetTimeStr(left.Ticks() < 0 ? base::TimeSpan() : left);
}

void DressageSelectCompetitionUIControl::Update() {
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!save || !record || !_endTime) {
        return;
    }
    // One time is taken for both texts, so the two countdowns cannot disagree within a frame.
    const base::DateTime now = record->nowTime();
    _endTime->set_text(EndTimeText(*save, now));
    if (save->IsInRest() && ResetTime) {
        ResetTime->set_text(ResetTimeText(*save, now));
    }
}

void DressageSelectCompetitionUIControl::UpdateRewardCount() {
    // Without a save the label keeps its last text.
    if (std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData()) {
        _rewardCount->set_text(std::to_string(save->curMedalCount()));
    }
}

void DressageSelectCompetitionUIControl::HideDialog() {
    if (ComDialogPlane* dialog = m_guideDialog.get()) {
        engine::Object::Destroy(dialog->gameObject());
    }
    // Emptying the reference lets the next ShowGuideUI create a new dialog.
    m_guideDialog = engine::Ref<ComDialogPlane>();
}

// Hides the screen through its canvas group and leaves the object active. Alpha alone would keep
// an invisible screen catching taps, so input is switched along with it.
void DressageSelectCompetitionUIControl::ControlShow(bool show) {
    m_canvasGroup->set_alpha(show ? 1.0f : 0.0f);
    m_canvasGroup->set_interactable(show);
    m_canvasGroup->set_blocksRaycasts(show);
}

void DressageSelectCompetitionUIControl::BackBtnCallBack() {
    // The screen is shown again before the event runs, so a handler that hides it has the last
    // word.
    ControlShow(true);
    if (BackBtnEvent) {
        BackBtnEvent();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageSelectCompetitionUIControl)
