#include "game/competition/DressageRankView.h"

#include "game/competition/CompetitionUiTools.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageRankControl.h"
#include "game/competition/DressageRankItem.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr float kSeasonClaimDelay = 1.0f;

void SaveTournament() {
    if (GameSaveModule* save = DressageCompetitionDataManager::SaveData()) {
        save->SaveState();
    }
}

int PlaceOfMe(const std::vector<DressagaRankData>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].isMe) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Renumber(std::vector<DressagaRankData>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].rank = static_cast<int>(i);
    }
}

} // namespace

DressageRankView::DressageRankView(const DressageRankView& other)
    : engine::MonoBehaviour(other), UiTypeIndex(other.UiTypeIndex), RankGiftSlider(other.RankGiftSlider),
      giftRulerParent(other.giftRulerParent), barWidth(other.barWidth), RankGiftGrayBg(other.RankGiftGrayBg),
      rankGrid(other.rankGrid), medalText(other.medalText), timeEndText(other.timeEndText),
      RankPopMask(other.RankPopMask), claimPanel(other.claimPanel) {}

DressageRankView::RankMove DressageRankView::MiniRankOrder(const std::vector<OpponentData>& riders,
                                                           const std::string& playerName, int curMedals,
                                                           int lastRank) {
    RankMove move;
    move.rows = DressageRankControl::BuildRankList(riders, playerName, curMedals);
    move.to = PlaceOfMe(move.rows);
    DressagaRankData me = move.rows[static_cast<std::size_t>(move.to)];
    move.rows.erase(move.rows.begin() + move.to);
    move.from = std::clamp(lastRank, 0, static_cast<int>(riders.size()));
    move.rows.insert(move.rows.begin() + move.from, me);
    Renumber(move.rows);
    return move;
}

DressageRankView::RankMove DressageRankView::GoldRankOrder(const std::vector<OpponentData>& riders,
                                                           const std::string& playerName, int lastMedals,
                                                           int curMedals) {
    RankMove move;
    move.from = PlaceOfMe(DressageRankControl::BuildRankList(riders, playerName, lastMedals));
    move.rows = DressageRankControl::BuildRankList(riders, playerName, curMedals);
    move.to = PlaceOfMe(move.rows);
    return move;
}

float DressageRankView::RulerX(float width, int position, int nonGoldLeagues) {
    if (nonGoldLeagues <= 0) {
        return 0.0f;
    }
    return (width - 13.0f - 10.0f) * static_cast<float>(position + 1) / static_cast<float>(nonGoldLeagues);
}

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

std::string DressageRankView::PlayerName() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return {};
    }
    const std::string girl = record->girl0() ? record->girl0()->name : std::string();
    const std::string horse = record->horse0() ? record->horse0()->name : std::string();
    return DressageRankControl::PlayerRowName(girl, horse);
}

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

void DressageRankView::Start() {
    if (UiTypeIndex == kRankPopup) {
        m_SelfPopup = engine::Ref<ComPopupBase>(gameObject()->GetComponentInParent<ComPopupBase>());
    }
    InitUis();
}

void DressageRankView::InitUis() {
    switch (UiTypeIndex) {
    case kRankPopup:
        InitGoldRankUis();
        break;
    case kMiniList:
        InitMiniRankUis();
        break;
    default:
        InitRankGiftUis();
        break;
    }
}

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
    if (save->lastMedalCount() < save->curMedalCount()) {
        target = control.GetGiftBarValue(save->curMedalCount());
    }
    // The gifts are recorded before anything plays, so leaving mid-way never grants one twice.
    const std::vector<DressagaRankData> due = control.TakeDueLeagueGifts(*save);
    SaveTournament();
    if (due.empty()) {
        engine::Routine bar = TweenBar(target, kBarTweenSeconds);
        co_yield std::move(bar);
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(kBarTweenSeconds);
        co_yield std::move(wait);
        co_return;
    }
    if (RankGiftGrayBg) {
        RankGiftGrayBg->SetActive(true);
    }
    engine::Routine bar = TweenBar(target, kBarTweenSeconds);
    co_yield std::move(bar);
    for (const DressagaRankData& league : due) {
        if (auto found = m_RankGiftRulerDic.find(league.leagueIndex); found != m_RankGiftRulerDic.end() && found->second) {
            found->second->UpdateGiftUis(true);
        }
        // Granted when it was taken; the bar only shows it.
        engine::Debug::Log(base::Format("DressageRankView: the gift of league {0} is handed out", league.leagueIndex + 1));
        _handedOut.push_back(league);
        co_yield nullptr;
    }
    if (RankGiftGrayBg) {
        RankGiftGrayBg->SetActive(false);
    }
}

void DressageRankView::ClearRows() {
    for (auto& row : _rows) {
        if (DressageRankItem* item = row.get()) {
            engine::Object::Destroy(item->gameObject());
        }
    }
    _rows.clear();
}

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

void DressageRankView::InitMiniRankUis() {
    if (m_MiniRankUiInited || !gameObject()->activeInHierarchy()) {
        return;
    }
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    if (!save) {
        return;
    }
    m_MiniRankUiInited = true;
    RankMove move = MiniRankOrder(save->PlayerDataList(), PlayerName(), save->curMedalCount(), save->LastRank());
    _lastFrom = move.from;
    _lastTo = move.to;
    save->set_CurRank(move.to);
    save->set_LastRank(move.to);
    SaveTournament();
    // The list ends in the order of the medals, the player on its new place.
    std::vector<DressagaRankData> rows = DressageRankControl::BuildRankList(save->PlayerDataList(), PlayerName(),
                                                                           save->curMedalCount());
    _rankDatas = rows;
    BuildRows(rows, 4);
    m_MiniRankUiInited = false;
}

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
    if (claimPanel) {
        claimPanel->SetActive(false);
    }
    RankMove move =
        GoldRankOrder(save->PlayerDataList(), PlayerName(), save->lastMedalCount(), save->curMedalCount());
    _lastFrom = move.from;
    _lastTo = move.to;
    _rankDatas = move.rows;
    BuildRows(move.rows, 1);
    if (engine::Text* text = medalText.get()) {
        text->set_text(std::to_string(save->curMedalCount()));
    }
    if (save->lastRankMedal() < 0) {
        m_RankPopupUiInited = false;
        if (RankPopMask) {
            RankPopMask->SetActive(false);
        }
        return;
    }
    StartCoroutine(SeasonClaim(), "SeasonClaim");
}

engine::Routine DressageRankView::SeasonClaim() {
    engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(kSeasonClaimDelay);
    co_yield std::move(wait);
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    if (!save || save->lastRankMedal() < 0) {
        co_return;
    }
    DressageRankControl& control = DressageRankControl::Current();
    std::optional<DressagaRankData> closed = save->GetLastRankDate();
    if (!closed || closed->ParticipateState) {
        if (claimPanel) {
            claimPanel->SetActive(true);
        }
        const DressageRankControl::SeasonClaim claim = control.ProcessRankSeason(*save);
        _seasonClaimed = claim.place > 0;
        SaveTournament();
        if (claimPanel) {
            claimPanel->SetActive(false);
        }
        if (RankPopMask) {
            RankPopMask->SetActive(false);
        }
        if (ComPopupBase* popup = m_SelfPopup.get(); popup != nullptr && !popup->isClosed()) {
            if (popup->handleBackEvent) {
                popup->CloseBtnClick();
            } else {
                popup->ClosePopup();
            }
        }
        co_return;
    }
    // A season the player sat out: cleared without a reward, the popup shows the new one.
    control.ClearOldSeason(*save);
    SaveTournament();
    m_RankPopupUiInited = false;
    InitGoldRankUis();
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
    view->UiTypeIndex = game::DressageRankView::kRankPopup;
    view->rankGrid = engine::Ref<engine::Transform>(engine::GameObject::Create("RankGrid", view->transform())->transform());
    view->medalText =
        engine::Ref<engine::Text>(engine::GameObject::Create("MedalText", view->transform())->AddComponent<engine::Text>());
    view->RankPopMask = engine::Ref<engine::GameObject>(engine::GameObject::Create("RankPopMask", view->transform()));
    view->claimPanel = engine::Ref<engine::GameObject>(engine::GameObject::Create("ClaimPanel", view->transform()));
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
