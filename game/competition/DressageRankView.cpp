/*
 * Runs one of three dressage rank widgets, chosen by UiTypeIndex: the rank popup, the short list
 * or the gift bar. Start and the rank refresh event both lead to InitUis, which reads the current
 * save, builds DressageRankItem children from DressagaRankData records and, for the two lists,
 * starts a coroutine that presents the change of place or medals. Flags mark a list build as
 * running, so a refresh that arrives meanwhile does not rebuild rows under the animation.
 * Coroutines hold the view through a Ref and look it up again after waiting, because the widget
 * can be destroyed between frames. Rewards are granted through DressageRankControl before their
 * popups open, and the templates at the end assemble the object tree each widget expects.
 */
#include "game/competition/DressageRankView.h"

#include "framework/data/LooseCommit.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageRankControl.h"
#include "game/competition/DressageRankItem.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/core/GameSaveModule.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// Unscaled seconds SeasonClaim waits before it reads the save again and decides about the closed
// season.
constexpr float kSeasonClaimDelay = 1.0f;

// Does nothing when there is no save module. Both callers hold a LooseCommit in scope around the
// call, which states why the write may be a loose one.
void SaveTournament() {
    if (GameSaveModule* save = DressageCompetitionDataManager::SaveData()) {
        save->SaveState();
    }
}

// Zero-based index of the player's row. A list without such a row also yields 0, so a caller that
// indexes with the result needs a non-empty list.
int PlaceOfMe(const std::vector<DressagaRankData>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].isMe) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// Ranks are zero-based and equal to the row's index. Moving a row by hand breaks that, so this has
// to follow any erase or insert.
void Renumber(std::vector<DressagaRankData>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].rank = static_cast<int>(i);
    }
}

} // namespace

DressageRankView::DressageRankView(const DressageRankView&) = default;

// Builds the starting picture of the short list's animation: current medals, but the player still
// at the place shown last time. With nine riders, a medal place of 2 and a lastRank of 5, the
// player's row leaves index 2, the rows at 3 to 5 close up to 2 to 4, and the player goes back in
// at 5, giving from 5 and to 2.
DressageRankView::RankMove DressageRankView::MiniRankOrder(const std::vector<OpponentData>& riders,
                                                           const std::string& playerName, int curMedals,
                                                           int lastRank) {
    RankMove move;
    move.rows = DressageRankControl::BuildRankList(riders, playerName, curMedals);
    move.to = PlaceOfMe(move.rows);
    DressagaRankData me = move.rows[static_cast<std::size_t>(move.to)];
    move.rows.erase(move.rows.begin() + move.to);
    // The number of riders is the last index once the player is counted, so a stored place from a
    // longer list lands at the end and a negative one at the top. The insert below relies on this
    // bound.
    move.from = std::clamp(lastRank, 0, static_cast<int>(riders.size()));
    move.rows.insert(move.rows.begin() + move.from, me);
    // The ranks still describe the medal order until this runs, and the row texts are derived from
    // them.
    Renumber(move.rows);
    return move;
}

// Unlike the short list, the popup shows the final order at once. The list built from the old
// medals only serves to find the place the player came from.
DressageRankView::RankMove DressageRankView::GoldRankOrder(const std::vector<OpponentData>& riders,
                                                           const std::string& playerName, int lastMedals,
                                                           int curMedals) {
    RankMove move;
    move.from = PlaceOfMe(DressageRankControl::BuildRankList(riders, playerName, lastMedals));
    move.rows = DressageRankControl::BuildRankList(riders, playerName, curMedals);
    move.to = PlaceOfMe(move.rows);
    return move;
}

// Spreads the rulers evenly over the bar less 23 units, the last one ending at width - 23. For a
// width of 423 and four leagues, position 0 sits at 400 * 1 / 4 = 100 and position 3 at 400.
float DressageRankView::RulerX(float width, int position, int nonGoldLeagues) {
    // Guards the division when every league is a gold one or the list is empty.
    if (nonGoldLeagues <= 0) {
        return 0.0f;
    }
    return (width - 13.0f - 10.0f) * static_cast<float>(position + 1) / static_cast<float>(nonGoldLeagues);
}

// The league index is clamped to the table, here and in the position and scale lookups below: -1
// reads the first entry and 7 the last. The tables describe the same four leagues, so they have to
// grow together.
int DressageRankView::GetGiftModelIndex(int leagueIndex) {
    static constexpr std::array<int, 4> kIndex = {1, 2, 2, 3};
    return kIndex[static_cast<std::size_t>(std::clamp(leagueIndex, 0, 3))];
}

engine::Vector3 DressageRankView::GetGiftModelPos(int leagueIndex) {
    static constexpr std::array<float, 4> kX = {0.101f, 0.0995f, 0.12f, 0.157f};
    static constexpr std::array<float, 4> kY = {0.197f, 0.1873f, 0.1873f, 0.2058f};
    const auto i = static_cast<std::size_t>(std::clamp(leagueIndex, 0, 3));
    return {kX[i], kY[i], 0.0f};
}

float DressageRankView::GetGiftModelScale(int leagueIndex) {
    static constexpr std::array<float, 4> kScale = {0.2f, 0.14f, 0.14f, 0.15f};
    return kScale[static_cast<std::size_t>(std::clamp(leagueIndex, 0, 3))];
}

// Without a record the name is empty. A missing girl or horse is passed on as an empty string,
// which leaves the wording of a partial name to PlayerRowName.
std::string DressageRankView::PlayerName() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return {};
    }
    const std::string girl = record->girl0() ? record->girl0()->name : std::string();
    const std::string horse = record->horse0() ? record->horse0()->name : std::string();
    return DressageRankControl::PlayerRowName(girl, horse);
}

// The slider's own value wins when there is one; _barValue stands in for a view without a slider,
// so the tween has a starting point either way.
float DressageRankView::barValue() const {
    if (engine::Slider* slider = RankGiftSlider.get()) {
        return slider->value();
    }
    return _barValue;
}

void DressageRankView::SetBar(float value) {
    _barValue = value;
    if (engine::Slider* slider = RankGiftSlider.get()) {
        slider->set_value(value);
    }
}

// The popup reference has to be found before InitUis, since building the popup's list locks touch
// through it. The click and refresh handlers capture a Ref instead of this and do nothing once the
// view is gone.
void DressageRankView::Start() {
    if (UiTypeIndex == kRankPopup) {
        m_SelfPopup = engine::Ref<ComPopupBase>(gameObject()->GetComponentInParent<ComPopupBase>());
    }
    engine::Ref<DressageRankView> self(this);
    if (!MiniRankBg) {
        // A copy of the template finds its background by name.
        if (engine::Transform* found = transform()->Find("MiniRankBg")) {
            MiniRankBg = engine::Ref<engine::Transform>(found);
        }
    }
    if (engine::Transform* bg = MiniRankBg.get()) {
        if (auto* button = bg->gameObject()->GetComponent<engine::Button>()) {
            button->onClick().AddListener([self] {
                if (DressageRankView* view = self.get()) {
                    view->ProcessClickChildBtn("MiniRankBg");
                }
            });
        }
    }
    InitUis();
    // The id is kept so that OnDestroy can take the handler off the shared event, which is not
    // tied to this view's lifetime.
    _refreshListener = DressageRankControl::RefreshRankAc().AddListener([self] {
        if (DressageRankView* view = self.get()) {
            view->OnRefreshRankEvent();
        }
    });
}

// Safe to fire repeatedly: the gift bar keeps its rulers and only updates them, the popup ignores
// the call while its build flag is set, and the short list counts it for later.
void DressageRankView::OnRefreshRankEvent() {
    InitUis();
}

void DressageRankView::ProcessClickChildBtn(const std::string& buttonName) {
    if (buttonName == "MiniRankBg") {
        DressageRankControl::Current().ShowRankPopup();
    }
}

// A view outside a popup, or one whose popup is already closed, ignores the call.
void DressageRankView::ProcessClosePopup() {
    if (ComPopupBase* popup = m_SelfPopup.get(); popup != nullptr && !popup->isClosed()) {
        popup->ClosePopup();
    }
}

// Zero stands for no listener, so a second call removes nothing.
void DressageRankView::OnDestroy() {
    if (_refreshListener != 0) {
        DressageRankControl::RefreshRankAc().RemoveListener(_refreshListener);
        _refreshListener = 0;
    }
}

// The string is a function-local static, so the returned reference stays valid for as long as the
// program runs.
const std::string& DressageRankView::m_ResetTip() {
    static const std::string tip = "<color=#502B65>--</color>";
    return tip;
}

// During the rest between seasons a fixed placeholder replaces the countdown. An end time already
// passed is shown as zero, not as a negative span. The result carries colour tags, so the text
// that shows it needs rich text switched on.
std::string DressageRankView::TimeLeftText(const DressageCompetiitonSaveData& save, base::DateTime now) {
    if (save.IsInRest()) {
        return m_ResetTip();
    }
    base::TimeSpan left = save.EndTime() - now;
    if (left.Ticks() < 0) {
        left = base::TimeSpan();
    }
    return base::Format("{0} <color=#F6175A>{1}</color>", studio::GameLocalization::Get("txt_dresssage_endin"),
                        GameGlobalData::GetTimeStr(left));
}

// Refreshes the popup's countdown about once a second, on unscaled time so that a changed time
// scale does not slow it. m_EndTimeCount is the next due moment: a refresh at 12.4 sets it to
// 13.4.
void DressageRankView::Update() {
    if (UiTypeIndex != kRankPopup || !timeEndText) {
        return;
    }
    const float now = engine::Time::unscaledTime();
    if (now < m_EndTimeCount) {
        return;
    }
    // Set before the save is looked up, so a missing save is tried again a second later and not
    // every frame.
    m_EndTimeCount = now + 1.0f;
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (save && record) {
        timeEndText->set_text(TimeLeftText(*save, record->nowTime()));
    }
}

void DressageRankView::InitUis() {
    switch (UiTypeIndex) {
    case kRankPopup:
        InitGoldRankUis();
        break;
    case kMiniList:
        // Counts the request before trying to serve it. InitMiniRankUis may return at once,
        // because a build is running or the object is inactive, and the count is then what
        // remembers that another build is wanted.
        ++m_MiniRankRefreshCount;
        InitMiniRankUis();
        break;
    default:
        InitRankGiftUis();
        break;
    }
}

// Creates the rulers on the first call that finds leagues; later calls only update gift visibility
// and the bar. The bar starts at the last shown medal count, not the current one, which leaves the
// rise to ShowGiftEffect.
void DressageRankView::InitRankGiftUis() {
    if (RankGiftGrayBg) {
        RankGiftGrayBg->SetActive(false);
    }
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    const int medals = save ? save->lastMedalCount() : 0;
    const std::vector<int> gained = save ? save->GainedGiftList() : std::vector<int>{};
    DressageRankControl& control = DressageRankControl::Current();
    const std::vector<DressagaRankData> leagues = control.GetMedalRelatedRange();
    const int n = static_cast<int>(
        std::count_if(leagues.begin(), leagues.end(), [](const DressagaRankData& l) { return !l.isGoldLeague(); }));
    const auto isGained = [&gained](int league) {
        return std::find(gained.begin(), gained.end(), league) != gained.end();
    };
    // The map doubles as the built flag. If no ruler could be created it stays empty and the next
    // refresh tries again.
    if (m_RankGiftRulerDic.empty()) {
        engine::Transform* parent = giftRulerParent ? giftRulerParent.get() : transform();
        for (std::size_t j = 0; j < leagues.size(); ++j) {
            const DressagaRankData& league = leagues[j];
            if (league.isGoldLeague()) {
                continue;
            }
            DressagaRankData ruler = league;
            ruler.typeIndex = 0;
            DressageRankItem* item = DressageRankItem::CreateItem(ruler, parent);
            if (item == nullptr) {
                continue;
            }
            // The position j counts every league while n leaves out the gold ones, so the rulers
            // fill the bar evenly as long as the gold leagues come last in the list.
            item->transform()->set_localPosition({RulerX(barWidth, static_cast<int>(j), n), 0.0f, 0.0f});
            m_RankGiftRulerDic[league.leagueIndex] = engine::Ref<DressageRankItem>(item);
        }
    }
    for (auto& [league, ruler] : m_RankGiftRulerDic) {
        if (DressageRankItem* item = ruler.get()) {
            item->UpdateGiftUis(isGained(league));
        }
    }
    SetBar(control.GetGiftBarValue(medals));
}

// Moves the bar linearly in unscaled time from wherever it stands when the routine first runs.
// From 0.2 to 0.6 over 0.5 seconds, the bar reads 0.4 after 0.25 seconds. A duration of zero skips
// the loop, and with it the division, and sets the target directly.
engine::Routine DressageRankView::TweenBar(float to, float seconds) {
    const float from = barValue();
    float passed = 0.0f;
    while (passed < seconds) {
        co_yield nullptr;
        passed += engine::Time::unscaledDeltaTime();
        SetBar(from + (to - from) * std::min(1.0f, passed / seconds));
    }
    SetBar(to);
}

// Presents the medals won since the last visit. The gifts due are taken first, then the bar rises,
// the rulers reached shake and shrink one after another, and each league gets a popup of its own.
// Without a gift due only the bar moves.
engine::Routine DressageRankView::ShowGiftEffect() {
    if (!gameObject()->activeInHierarchy()) {
        co_return;
    }
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    if (!save) {
        co_return;
    }
    DressageRankControl& control = DressageRankControl::Current();
    float target = barValue();
    // The bar only ever moves for a gain; with equal or fewer medals the target stays at its
    // present value.
    if (save->lastMedalCount() < save->curMedalCount()) {
        target = control.GetGiftBarValue(save->curMedalCount());
    }
    // Granted, recorded and saved in one step: leaving or a kill mid-way never loses a gift or
    // grants it twice; the popups below only present what is already in the wallet.
    const std::vector<DressagaRankData> due = control.TakeDueLeagueGifts(*save);
    for (const DressagaRankData& league : due) {
        engine::Debug::Log(
            base::Format("DressageRankView: the gift of league {0} is handed out", league.leagueIndex + 1));
        // The log counts leagues from one, whereas the stored record keeps its zero-based
        // leagueIndex.
        _handedOut.push_back(league);
    }
    if (due.empty()) {
        engine::Routine bar = TweenBar(target, kBarTweenSeconds);
        co_yield std::move(bar);
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(kBarTweenSeconds);
        co_yield std::move(wait);
        co_return;
    }
    engine::Ref<DressageRankView> self(this);
    if (RankGiftGrayBg) {
        RankGiftGrayBg->SetActive(true);
    }
    engine::Routine bar = TweenBar(target, kBarTweenSeconds);
    co_yield std::move(bar);
    engine::WaitUntil settle = CompetitionUiTools::UnscaledWait(kBarTweenSeconds);
    co_yield std::move(settle);
    // Holds copies of the Refs, so the later loops do not depend on the ruler map and skip a ruler
    // destroyed during the waits. A league without a ruler gets no shake but still gets its popup
    // below.
    std::vector<engine::Ref<DressageRankItem>> candidates;
    for (const DressagaRankData& league : due) {
        if (auto found = m_RankGiftRulerDic.find(league.leagueIndex); found != m_RankGiftRulerDic.end()) {
            candidates.push_back(found->second);
        }
    }
    for (engine::Ref<DressageRankItem>& ruler : candidates) {
        if (DressageRankItem* item = ruler.get()) {
            engine::Routine shake = item->ShowGainGiftEffect();
            co_yield std::move(shake);
        }
    }
    engine::WaitUntil pause = CompetitionUiTools::UnscaledWait(0.25f);
    co_yield std::move(pause);
    // A separate loop from the shaking, so every ruler has finished shaking before the first gift
    // disappears.
    for (engine::Ref<DressageRankItem>& ruler : candidates) {
        if (DressageRankItem* item = ruler.get()) {
            engine::Routine hide = item->HideGiftImage();
            co_yield std::move(hide);
        }
    }
    for (const DressagaRankData& league : due) {
        engine::Ref<ComGiftRewardPopup> popup(
            ComGiftRewardPopup::ShowGiftBox(GiftType::DressageRankSeason, false, PrePopHideType::HideGrayBg));
        if (ComGiftRewardPopup* shown = popup.get()) {
            shown->toLayer = kGiftPopupLayer;
            shown->ForceUseGiftModel(GetGiftModelIndex(league.leagueIndex));
            const float scale = GetGiftModelScale(league.leagueIndex);
            shown->ForceUseShowByMove(GetGiftModelPos(league.leagueIndex), {scale, scale, scale});
            if (ComGiftRewardTool* tool = shown->giftRewardTool.get()) {
                tool->rewardData = league.reward;
            }
        }
        co_yield nullptr;
        if (game::GameDDNAManager* ddna = game::GameDDNAManager::Instance()) {
            const auto [button, achievement] = DressageRankControl::LeagueGiftAchievementIds(league.leagueIndex);
            // Reports the first reward entry other than "Gift". If the reward holds nothing else,
            // the pair stays an empty name with amount 0.
            std::pair<std::string, int> first;
            for (const auto& [name, amount] : league.reward.rewardDic) {
                if (name != "Gift") {
                    first = {name, amount};
                    break;
                }
            }
            ddna->SendDressageAchienementDDNA(button, achievement, first);
        }
        // Holds back the next league's popup until this one is closed or destroyed. If no popup
        // could be shown, the loop ends at once and the sequence goes on.
        while (popup && !popup->isClosed()) {
            co_yield nullptr;
        }
    }
    // The grey background stays up across all the popups, and the view is looked up again because
    // it may have gone while they were open.
    if (DressageRankView* view = self.get(); view != nullptr && view->RankGiftGrayBg) {
        view->RankGiftGrayBg->SetActive(false);
    }
}

// Empties contestant rows, separators and top rewards together. Entries whose object is already
// gone are skipped, and the lists are cleared so that no stale Ref is left behind.
void DressageRankView::ClearRows() {
    for (auto* list : {&_rows, &_splits, &_topRewards}) {
        for (auto& row : *list) {
            if (DressageRankItem* item = row.get()) {
                engine::Object::Destroy(item->gameObject());
            }
        }
        list->clear();
    }
}

// Clears the separators and top rewards as well as the rows, so it must run before BuildSplits;
// the other way round it would destroy what was just built. Each record is copied before its
// typeIndex is set, which leaves the caller's list unchanged.
void DressageRankView::BuildRows(const std::vector<DressagaRankData>& rows, int typeIndex) {
    ClearRows();
    engine::Transform* parent = rankGrid ? rankGrid.get() : transform();
    for (DressagaRankData row : rows) {
        row.typeIndex = typeIndex;
        if (DressageRankItem* item = DressageRankItem::CreateItem(row, parent)) {
            item->gameObject()->set_name(base::Format("RankList_{0}", row.rank));
            _rows.emplace_back(item);
        }
    }
}

// Places the reward-range separators between the contestant rows already in the grid. Ranges are
// keyed by their one-based first place, and of two with the same start only the first is kept.
void DressageRankView::BuildSplits(int typeIndex, std::size_t recordCount) {
    engine::Transform* parent = rankGrid ? rankGrid.get() : transform();
    rankRewardDic.clear();
    for (const DressagaRankData& range : DressageRankControl::Current().GetRewardRanges()) {
        rankRewardDic.emplace(range.rangeMin, range);
    }
    int placed = 0;
    for (const auto& [start, range] : rankRewardDic) {
        // The top three places never get a separator. In the popup their rewards go to a grid of
        // their own as type 3; the short list leaves them out.
        if (start < 4) {
            if (typeIndex == 2) {
                DressagaRankData top = range;
                top.typeIndex = 3;
                engine::Transform* grid = topRankRewardGrid ? topRankRewardGrid.get() : transform();
                if (DressageRankItem* item = DressageRankItem::CreateItem(top, grid)) {
                    _topRewards.emplace_back(item);
                }
            }
            continue;
        }
        // A range starting beyond the last contestant has no row to stand above. With ten rows, a
        // start of 10 is still placed and 11 is skipped.
        if (static_cast<std::size_t>(start) > recordCount) {
            continue;
        }
        DressagaRankData split = range;
        split.typeIndex = typeIndex;
        DressageRankItem* item = DressageRankItem::CreateItem(split, parent);
        if (item == nullptr) {
            continue;
        }
        const char* prefix = typeIndex == 5 ? "DressageRankMiniSplit" : "DressageRankPopSplit";
        item->gameObject()->set_name(base::Format("{0}_{1}_{2}", prefix, range.rangeMin, range.rangeMax));
        // Start - 1 rows and the separators placed so far come before this one. A range from 4
        // goes to index 0 + 4 - 1 = 3, after three rows; a following range from 11 goes to 1 + 11
        // - 1 = 11, after ten rows and one separator. This relies on ranges arriving in ascending
        // order, and only separators actually created are counted.
        item->transform()->SetSiblingIndex(placed + start - 1);
        _splits.emplace_back(item);
        ++placed;
    }
}

// Returns rows and separators mixed, in the order the grid holds them; children without a
// DressageRankItem are passed over.
std::vector<DressageRankItem*> DressageRankView::listChildren() const {
    std::vector<DressageRankItem*> children;
    engine::Transform* parent = rankGrid ? rankGrid.get() : transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        if (auto* item = parent->GetChild(i)->gameObject()->GetComponent<DressageRankItem>()) {
            children.push_back(item);
        }
    }
    return children;
}

// Builds the short list with the player at the old place and starts the routine that moves them to
// the new one. The flag is set only once a save is found, so a call that finds none, or an
// inactive object, leaves the next call free to build.
void DressageRankView::InitMiniRankUis() {
    if (m_MiniRankUiInited || !gameObject()->activeInHierarchy()) {
        return;
    }
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    if (!save) {
        return;
    }
    m_MiniRankUiInited = true;
    ++_miniBuilds;
    RankMove move = MiniRankOrder(save->PlayerDataList(), PlayerName(), save->curMedalCount(), save->LastRank());
    _lastFrom = move.from;
    _lastTo = move.to;
    _rankDatas = move.rows;
    BuildRows(move.rows, 4);
    BuildSplits(5, move.rows.size());
    engine::Routine effect = ProcessMiniRankUpEffect(move.from, move.to);
    StartCoroutine(std::move(effect), "ProcessMiniRankUpEffect");
}

// Shifts the visuals by dy and leaves their x and z alone. Each height is computed from its
// starting value and not added up frame by frame, so rounding does not build up: from 0 with dy
// 60, half the time gives 30. The list is taken by value because the routine outlives the caller's
// statement.
engine::Routine DressageRankView::MoveVisuals(std::vector<engine::Ref<engine::Transform>> visuals, float dy,
                                              float seconds) {
    std::vector<float> starts;
    for (auto& visual : visuals) {
        // A missing visual still gets an entry, which keeps starts and visuals matched by index.
        starts.push_back(visual ? visual->localPosition().y : 0.0f);
    }
    float passed = 0.0f;
    while (passed < seconds) {
        co_yield nullptr;
        passed += engine::Time::unscaledDeltaTime();
        const float t = std::min(1.0f, passed / seconds);
        for (std::size_t i = 0; i < visuals.size(); ++i) {
            if (engine::Transform* visual = visuals[i].get()) {
                engine::Vector3 p = visual->localPosition();
                p.y = starts[i] + dy * t;
                visual->set_localPosition(p);
            }
        }
    }
}

// Animates the player past the rows between the two places, then rewrites the rows in medal order.
// With an unchanged place or no player row it goes straight to the rewriting, so the closing steps
// that release the build flag run in that case too.
engine::Routine DressageRankView::ProcessMiniRankUpEffect(int from, int to) {
    engine::Ref<DressageRankView> self(this);
    if (std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData()) {
        // The new place is stored before the animation starts, so leaving halfway does not replay
        // the same move next time.
        save->set_CurRank(to);
        save->set_LastRank(to);
        // A named local, so it lives until the end of this block and covers the save call; an
        // unnamed temporary would be gone at its semicolon.
        const fw::LooseCommit shown("the short list's shown place; it pays nothing");
        SaveTournament();
    }
    const DressageRankControl::MiniRankMove move = DressageRankControl::GetMiniRankMove(from, to);
    _moveDirection = move.direction;
    _movingRows.clear();
    engine::Ref<DressageRankItem> player;
    for (auto& row : _rows) {
        if (row && row->selfData.isMe) {
            player = row;
        }
    }
    if (from != to && player) {
        _miniAnimating = true;
        engine::Debug::Log(base::Format("ProcessMiniRankUpEffect  {0} {1}", from, to));
        // Waits for a scene switch in progress to finish, so the move is not played behind it.
        while (studio::MirraMainController::sceneSwitchControl() != nullptr) {
            co_yield nullptr;
        }
        DressageRankView* view = self.get();
        if (view == nullptr) {
            co_return;
        }
        // The places passed, by position among the contestant rows (the player not counted).
        for (int place : move.movingPlaces) {
            // Places outside the created rows are dropped, since _rows is shorter than the records
            // when a row could not be created.
            if (place >= 0 && place < static_cast<int>(view->_rows.size())) {
                view->_movingRows.push_back(view->_rows[static_cast<std::size_t>(place)]);
            }
        }
        engine::WaitUntil centre = CompetitionUiTools::UnscaledWait(0.6f);
        co_yield std::move(centre);
        view = self.get();
        if (view == nullptr) {
            co_return;
        }
        // Rows further down the list sit lower: a row moving up gains one row height.
        const float rowDy = move.direction < 0 ? kMiniRowHeight : -kMiniRowHeight;
        // The player travels one row height for each row passed, in the opposite direction: three
        // rows moving by +h send the player by -3h.
        const float playerDy = -rowDy * static_cast<float>(view->_movingRows.size());
        std::vector<engine::Ref<engine::Transform>> passed;
        for (auto& row : view->_movingRows) {
            if (row && row->goldUiParent) {
                passed.push_back(row->goldUiParent);
            }
        }
        std::vector<engine::Ref<engine::Transform>> mine;
        if (player && player->goldUiParent) {
            mine.push_back(player->goldUiParent);
        }
        engine::Routine rows = view->MoveVisuals(passed, rowDy, kMiniMoveSeconds);
        // The passed rows move in a coroutine of their own beside the player's. Both take
        // kMiniMoveSeconds, so waiting for the player's move is enough.
        view->StartCoroutine(std::move(rows));
        engine::Routine own = view->MoveVisuals(mine, playerDy, kMiniMoveSeconds);
        co_yield std::move(own);
        engine::WaitUntil settle = CompetitionUiTools::UnscaledWait(0.1f);
        co_yield std::move(settle);
        view = self.get();
        if (view == nullptr) {
            co_return;
        }
        // The visuals go back into their rows; the rows now show the medal order.
        for (auto& row : view->_rows) {
            if (row && row->goldUiParent) {
                row->goldUiParent->set_localPosition({0.0f, 0.0f, 0.0f});
            }
        }
    }
    DressageRankView* view = self.get();
    if (view == nullptr) {
        co_return;
    }
    // The save is read again because the medal count may have changed during the waits; the sort
    // below needs the current one.
    if (std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData()) {
        for (DressagaRankData& record : view->_rankDatas) {
            if (record.isMe) {
                record.medal = save->curMedalCount();
            }
        }
    }
    DressageRankControl::SortByMedal(view->_rankDatas);
    // The existing row objects stay where they are and only take new contents, so the separators
    // between them keep their places.
    for (std::size_t i = 0; i < view->_rows.size() && i < view->_rankDatas.size(); ++i) {
        if (DressageRankItem* item = view->_rows[i].get()) {
            DressagaRankData record = view->_rankDatas[i];
            record.typeIndex = 4;
            item->InitItem(record);
            item->gameObject()->set_name(base::Format("RankList_{0}", record.rank));
        }
    }
    view->_miniAnimating = false;
    // Must be cleared before the call below, which would otherwise return at once. Two refreshes
    // during the first build raise the count from 1 to 3; this end lowers it to 2 and builds
    // again, and the list rests when it reaches 0.
    view->m_MiniRankUiInited = false;
    if (view->m_MiniRankRefreshCount > 0) {
        --view->m_MiniRankRefreshCount;
    }
    if (view->m_MiniRankRefreshCount > 0) {
        view->InitMiniRankUis();
    }
}

// Builds the popup's rows behind a mask with touch disabled. The routine started at the end, or
// the season claim it leads to, lifts both again. The flag is set only once a save exists, so an
// earlier call can be repeated.
void DressageRankView::InitGoldRankUis() {
    if (m_RankPopupUiInited) {
        return;
    }
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    if (!save) {
        return;
    }
    m_RankPopupUiInited = true;
    if (RankPopMask) {
        RankPopMask->SetActive(true);
    }
    if (ComPopupBase* popup = m_SelfPopup.get()) {
        popup->DisableTouch();
    }
    if (claimPanel) {
        claimPanel->SetActive(false);
    }
    RankMove move =
        GoldRankOrder(save->PlayerDataList(), PlayerName(), save->lastMedalCount(), save->curMedalCount());
    _lastFrom = move.from;
    _lastTo = move.to;
    _rankDatas = move.rows;
    BuildRows(move.rows, 1);
    BuildSplits(2, move.rows.size());
    engine::Routine effect = StartPlayRankUpEffect();
    StartCoroutine(std::move(effect), "StartPlayRankUpEffect");
}

// Counts the medal text up from the last shown total, then either unlocks the popup or hands over
// to SeasonClaim when a closed season is waiting.
engine::Routine DressageRankView::StartPlayRankUpEffect() {
    engine::Ref<DressageRankView> self(this);
    co_yield nullptr;
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    if (!save) {
        co_return;
    }
    const int fromMedals = save->lastMedalCount();
    const int toMedals = save->curMedalCount();
    engine::Debug::Log(base::Format("DressageRankView: rank {0} -> {1}, medals {2} -> {3}", _lastFrom + 1,
                                    _lastTo + 1, fromMedals, toMedals));
    float passed = 0.0f;
    while (passed < 0.5f) {
        if (DressageRankView* view = self.get(); view != nullptr && view->medalText) {
            const float t = std::min(1.0f, passed / 0.5f);
            view->medalText->set_text(
                std::to_string(fromMedals + static_cast<int>(static_cast<float>(toMedals - fromMedals) * t)));
        }
        co_yield nullptr;
        passed += engine::Time::unscaledDeltaTime();
    }
    DressageRankView* view = self.get();
    if (view == nullptr) {
        co_return;
    }
    if (view->medalText) {
        view->medalText->set_text(std::to_string(toMedals));
    }
    // A negative lastRankMedal means no closed season is waiting. Clearing the flag here lets the
    // next refresh build the list again.
    if (save->lastRankMedal() < 0) {
        view->m_RankPopupUiInited = false;
        if (view->RankPopMask) {
            view->RankPopMask->SetActive(false);
        }
        if (ComPopupBase* popup = view->m_SelfPopup.get()) {
            popup->EnableTouch();
        }
        co_return;
    }
    engine::Routine claim = view->SeasonClaim();
    co_yield std::move(claim);
}

// Settles the closed season and ends in one of two ways: a season the player took part in is
// claimed, presented and the popup closed; one they sat out is cleared and the popup rebuilt.
engine::Routine DressageRankView::SeasonClaim() {
    engine::Ref<DressageRankView> self(this);
    engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(kSeasonClaimDelay);
    co_yield std::move(wait);
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    DressageRankView* view = self.get();
    // The condition is tested again after the delay, since the season may have been settled or the
    // view destroyed meanwhile.
    if (view == nullptr || !save || save->lastRankMedal() < 0) {
        co_return;
    }
    DressageRankControl& control = DressageRankControl::Current();
    std::optional<DressagaRankData> closed = save->GetLastRankDate();
    // A closed season without a stored record is treated as one the player took part in, so its
    // claim is not dropped.
    if (!closed || closed->ParticipateState) {
        if (view->claimPanel) {
            view->claimPanel->SetActive(true);
        }
        studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
        studio::MirraAudio::PlaySound(studio::MirraAudioID::level_up);
        // The claim grants and clears the season in one step; the popups below only present it.
        const DressageRankControl::SeasonClaim result = control.ProcessRankSeason(*save);
        view->_seasonClaimed = result.place > 0;
        engine::WaitUntil shown = CompetitionUiTools::UnscaledWait(0.5f);
        co_yield std::move(shown);
        // Touch is held only over the claim and its first half second. It has to be free before
        // the gift popup opens, because the loop below waits for that popup to close.
        hold.Release();
        // With no gift the panel is simply taken down and the popup closed.
        if (result.giftCount > 0) {
            engine::Ref<ComGiftRewardPopup> gift(
                ComGiftRewardPopup::ShowGiftBox(GiftType::DressageRankSeason, false, PrePopHideType::NotHide));
            if (ComGiftRewardPopup* box = gift.get()) {
                box->toLayer = kGiftPopupLayer;
                box->ForceUseGiftModel(9);
                box->ForceUseShowByMove({0.0f, -0.025f, 0.0f}, {0.15f, 0.15f, 0.15f});
                if (ComGiftRewardTool* tool = box->giftRewardTool.get()) {
                    tool->rewardData = result.reward;
                }
            }
            while (gift && !gift->isClosed()) {
                co_yield nullptr;
            }
            engine::WaitUntil after = CompetitionUiTools::UnscaledWait(0.1f);
            co_yield std::move(after);
        }
        view = self.get();
        if (view == nullptr) {
            co_return;
        }
        if (view->claimPanel) {
            view->claimPanel->SetActive(false);
        }
        if (view->RankPopMask) {
            view->RankPopMask->SetActive(false);
        }
        // The popup may have been closed during the waits; then it is neither unlocked nor closed
        // a second time.
        if (ComPopupBase* popup = view->m_SelfPopup.get(); popup != nullptr && !popup->isClosed()) {
            popup->EnableTouch();
            popup->ClosePopup();
        }
        co_return;
    }
    // A season the player sat out: cleared without a reward, the popup shows the new one.
    control.ClearOldSeason(*save);
    {
        const fw::LooseCommit satOut("a season the player sat out is cleared; it pays nothing");
        SaveTournament();
    }
    // Without this reset InitGoldRankUis would return at once and the popup would stay masked with
    // the old rows.
    view->m_RankPopupUiInited = false;
    view->InitGoldRankUis();
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageRankView)

HF_TEMPLATE(game::DressageRankControl::kRankPopupTemplate, [] {
    auto* root = engine::GameObject::Create("DressageRankPopup");
    auto* popup = root->AddComponent<game::ComPopupBase>();
    popup->m_DDNAPopupName = "DressageRank";
    game::PopupTemplates::AddFrame(*popup, "txt_dressage_rank_title", "");
    engine::Transform* body = popup->scaleCanvas->transform();
    auto* view = engine::GameObject::Create("RankView", body)->AddComponent<game::DressageRankView>();
    // Set here because Start reads it to decide what to build and whether to look for the parent
    // popup.
    view->UiTypeIndex = game::DressageRankView::kRankPopup;
    view->rankGrid = engine::Ref<engine::Transform>(engine::GameObject::Create("RankGrid", view->transform())->transform());
    view->medalText =
        engine::Ref<engine::Text>(engine::GameObject::Create("MedalText", view->transform())->AddComponent<engine::Text>());
    auto* timeText = engine::GameObject::Create("TimeEndText", view->transform())->AddComponent<engine::Text>();
    // TimeLeftText returns colour tags, which would show as plain characters without this.
    timeText->set_supportRichText(true);
    view->timeEndText = engine::Ref<engine::Text>(timeText);
    view->RankPopMask = engine::Ref<engine::GameObject>(engine::GameObject::Create("RankPopMask", view->transform()));
    view->claimPanel = engine::Ref<engine::GameObject>(engine::GameObject::Create("ClaimPanel", view->transform()));
    view->topRankRewardGrid =
        engine::Ref<engine::Transform>(engine::GameObject::Create("TopRankRewardGrid", view->transform())->transform());
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})

HF_TEMPLATE(game::DressageRankControl::kGiftBarTemplate, [] {
    auto* root = engine::GameObject::Create(game::DressageRankControl::kGiftBarTemplate);
    auto* view = root->AddComponent<game::DressageRankView>();
    view->UiTypeIndex = game::DressageRankView::kGiftBar;
    auto* slider = engine::GameObject::Create("RankGiftSlider", root->transform())->AddComponent<engine::Slider>();
    view->RankGiftSlider = engine::Ref<engine::Slider>(slider);
    // The rulers hang below the slider, so their x from RulerX is measured relative to the bar and
    // they move along with it.
    view->giftRulerParent = engine::Ref<engine::Transform>(
        engine::GameObject::Create("GiftRulerParent", slider->transform())->transform());
    auto* gray = engine::GameObject::Create("RankGiftGrayBg", root->transform());
    // Hidden until ShowGiftEffect has a gift to present.
    gray->SetActive(false);
    view->RankGiftGrayBg = engine::Ref<engine::GameObject>(gray);
    return root;
})

HF_TEMPLATE(game::DressageRankControl::kMiniRankTemplate, [] {
    auto* root = engine::GameObject::Create(game::DressageRankControl::kMiniRankTemplate);
    auto* view = root->AddComponent<game::DressageRankView>();
    view->UiTypeIndex = game::DressageRankView::kMiniList;
    // Start looks this child up by exactly this name when a copy has no MiniRankBg set. The click
    // handler is also added there, so the button here starts without one.
    auto* bg = engine::GameObject::Create("MiniRankBg", root->transform());
    bg->AddComponent<engine::Button>();
    view->MiniRankBg = engine::Ref<engine::Transform>(bg->transform());
    view->rankGrid = engine::Ref<engine::Transform>(engine::GameObject::Create("RankGrid", root->transform())->transform());
    return root;
})
