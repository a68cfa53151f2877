#include "game/competition/DressageCompetitionDataManager.h"

#include "game/competition/ClothDataAnalysis.h"
#include "game/competition/DressageCompetitionGLDData.h"
#include "game/competition/DressageRankControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Random.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "runtime/base/Random.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

struct TournamentSignals {
    inject::Signal<> tournamentStateChange;
    inject::Signal<int> competitionDemandUpdate;
    inject::Signal<> medalCountChange;
};

TournamentSignals& Signals() {
    return studio::detail::World<TournamentSignals>();
}

void SaveGame() {
    if (GameSaveModule* save = DressageCompetitionDataManager::SaveData()) {
        save->SaveState();
    }
}

} // namespace

inject::Signal<>& DressageCompetitionDataManager::TournamentStateChangeSignal() {
    return Signals().tournamentStateChange;
}

inject::Signal<int>& DressageCompetitionDataManager::CompetitionDemandUpdateSignal() {
    return Signals().competitionDemandUpdate;
}

inject::Signal<>& DressageCompetitionDataManager::MedalCountChangeSignal() {
    return Signals().medalCountChange;
}

bool DressageCompetitionDataManager::InitData() {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    if (!save || !save->CurCompetitionData().empty()) {
        return false;
    }
    const DressageCompetitionGLDData& table = DressageCompetitionGLDData::Current();
    std::vector<CompetitionDemand> week;
    for (int g = 0; g < DressageCompetitionGLDData::kGroupCount; ++g) {
        week.push_back(CreateDemand(g, 0).value_or(CompetitionDemand{}));
    }
    base::Random random(static_cast<std::int32_t>(engine::Random::Range(0, 1 << 30)));
    RandomName(week, table.NamePool, random);
    save->set_CurCompetitionData(week);
    save->set_HavePurchaseList({});
    save->set_coolDownTimeDic({});
    SaveGame();
    return true;
}

std::optional<CompetitionDemand> DressageCompetitionDataManager::CreateDemand(int slot, int leagueIndex) {
    const DressageCompetitionGLDData& table = DressageCompetitionGLDData::Current();
    int row = 1;
    const RequirementLeague* league = nullptr;
    if (!table.RequirementDiff.empty()) {
        const int last = static_cast<int>(table.RequirementDiff.size()) - 1;
        league = &table.RequirementDiff[static_cast<std::size_t>(std::clamp(leagueIndex, 0, last))];
        row = league->LeagueIndex;
    }
    const CompetitionConfigStruct& group = table.Slot(slot);
    auto it = group.CompetitionLeaguePool.find(row);
    if (it == group.CompetitionLeaguePool.end()) {
        engine::Debug::LogError(base::Format(
            "DressageCompetitionDataManager->CreateDemand: slot {0} has no competition of league row {1}", slot, row));
        return std::nullopt;
    }
    CompetitionDemand competition = it->second.Clone();
    if (league != nullptr) {
        auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
        const int level = std::max(table.UnLockLevel, record ? record->level() : 1);
        competition.DemandPool = ClothDataAnalysis::GetInstance()->CreateDemand(level, *league);
    }
    return competition;
}

void DressageCompetitionDataManager::CoolDownOver(const std::string& key) {
    engine::Debug::Log("DressageCompetitionDataManager->CoolDownOver: " + key);
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    int index = -1;
    try {
        index = std::stoi(key);
    } catch (const std::exception&) {
        engine::Debug::LogError("DressageCompetitionDataManager->CoolDownOver: the key [" + key + "] is no slot");
    }
    if (!save || index < 0) {
        return;
    }
    auto rests = save->coolDownTimeDic();
    rests.erase(key);
    save->set_coolDownTimeDic(rests);
    std::vector<CompetitionDemand> week = save->CurCompetitionData();
    if (index < static_cast<int>(week.size())) {
        if (std::optional<CompetitionDemand> fresh = CreateDemand(index, CurLeagueIndex())) {
            week[static_cast<std::size_t>(index)] = *fresh;
        }
        base::Random random(static_cast<std::int32_t>(engine::Random::Range(0, 1 << 30)));
        RandomName(week, DressageCompetitionGLDData::Current().NamePool, random);
        save->set_CurCompetitionData(week);
    }
    CompetitionDemandUpdateSignal().Dispatch(index);
}

void DressageCompetitionDataManager::DoCheckCoolDown() {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!save || !record) {
        return;
    }
    const base::DateTime now = record->nowTime();
    std::vector<std::string> needRemovePool;
    for (const auto& [key, end] : save->coolDownTimeDic()) {
        if (end <= now) {
            needRemovePool.push_back(key);
        }
    }
    for (const std::string& key : needRemovePool) {
        CoolDownOver(key);
    }
    if (!needRemovePool.empty()) {
        SaveGame();
    }
}

void DressageCompetitionDataManager::Update() {
    if (_checkInterval < 0) {
        return;
    }
    if (--_checkInterval > 0) {
        return;
    }
    DoCheckCoolDown();
    _checkInterval = Interal;
}

void DressageCompetitionDataManager::RepairDataForFTUE() {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    std::vector<CompetitionDemand> week = save ? save->CurCompetitionData() : std::vector<CompetitionDemand>{};
    if (week.empty()) {
        engine::Debug::LogError("repair data error: there is no competition to guide");
        return;
    }
    LabelDemandStruct top;
    top.Target = LabelDemandStruct::TargetType::Cloth;
    top.ClothesType = ClothesType::Tops;
    top.colorLabels = {"Pink"};
    top.BestFitCloth = FTUEGUIDECLOTHID;
    week.front().DemandPool = {top};
    save->set_CurCompetitionData(week);
    SaveGame();
}

void DressageCompetitionDataManager::RandomName(std::vector<CompetitionDemand>& competitions,
                                                const std::vector<std::string>& pool, base::Random& random) {
    std::vector<std::string> used;
    for (const CompetitionDemand& c : competitions) {
        if (!c.TitleName.empty()) {
            used.push_back(c.TitleName);
        }
    }
    for (CompetitionDemand& c : competitions) {
        if (!c.TitleName.empty()) {
            continue;
        }
        std::vector<std::string> free;
        for (const std::string& key : pool) {
            if (std::find(used.begin(), used.end(), key) == used.end()) {
                free.push_back(key);
            }
        }
        if (free.empty()) {
            engine::Debug::LogError("DressageCompetitionDataManager->RandomName: the title pool has no unused title");
            return;
        }
        c.TitleName = free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))];
        used.push_back(c.TitleName);
    }
}

void DressageCompetitionDataManager::OnSelectCompetition(int index) {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    if (!save) {
        engine::Debug::LogError("DressageCompetitionDataManager->OnSelectCompetition: no game save");
        return;
    }
    if (!save->HavePurchased(index)) {
        std::vector<int> paid = save->HavePurchaseList();
        paid.push_back(index);
        save->set_HavePurchaseList(paid);
        SaveGame();
    }
    CurSelectIndex = index;
    const std::vector<CompetitionDemand> week = save->CurCompetitionData();
    if (index >= 0 && index < static_cast<int>(week.size())) {
        CurSelectDemand = week[static_cast<std::size_t>(index)].AllClone();
    } else {
        CurSelectDemand.reset();
    }
}

std::string DressageCompetitionDataManager::GetCompetitionName(const std::string& title) {
    return studio::GameLocalization::Get(base::Format("txt_dressage_Name_{0}", title));
}

int DressageCompetitionDataManager::CurLeagueIndex() {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    const int medals = save ? save->curMedalCount() : 0;
    std::optional<DressagaRankData> league = DressageRankControl::Current().GetRankDataByMedal(medals);
    return league ? league->leagueIndex : 0;
}

std::string DressageCompetitionDataManager::GetCompetitionID(int index) const {
    if (index < 0) {
        return std::string();
    }
    return base::Format("{0}_{1}", CurLeagueIndex() + 1, index + 1);
}

GameSaveModule* DressageCompetitionDataManager::SaveData() {
    return studio::MirraRoot::TryGetInstance<GameSaveModule>().get();
}

std::optional<DressageCompetiitonSaveData> DressageCompetitionDataManager::CurSaveData() {
    GameSaveModule* save = SaveData();
    if (save == nullptr) {
        return std::nullopt;
    }
    return DressageCompetiitonSaveData(save->DressageSaveData());
}

DressageCompetitionDataManager::LeagueDraws DressageCompetitionDataManager::LeagueDraws::From(base::Random& random) {
    LeagueDraws draws;
    draws.uniform = [&random](float min, float max) { return random.Range(min, max); };
    draws.normal = [&random](float mean, float deviation) {
        // Box-Muller over two draws of (0, 1].
        const double u1 = 1.0 - static_cast<double>(random.Range(0.0f, 0.9999999f));
        const double u2 = static_cast<double>(random.value());
        const double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * 3.14159265358979323846 * u2);
        return static_cast<float>(mean + deviation * z);
    };
    return draws;
}

int DressageCompetitionDataManager::GetPlayerRank(const std::vector<OpponentData>& riders, int playerMedals) {
    return static_cast<int>(std::count_if(riders.begin(), riders.end(),
                                          [playerMedals](const OpponentData& r) { return r.TrophiesNum >= playerMedals; }));
}

float DressageCompetitionDataManager::MeanGain(const TempRefreshParameter& p, float t) {
    const float T = p.TotalCompTime;
    const float left = T - t;
    if (T <= 0.0f || left <= 0.0f || p.SecsToRefresh <= 0) {
        return 0.0f;
    }
    const float medalsLeft = std::ceil(left * static_cast<float>(p.target) / T);
    const float ticksLeft = std::ceil(left / static_cast<float>(p.SecsToRefresh));
    return medalsLeft / ticksLeft * p.InitialDiscountRate * std::pow(left / T, p.ActuralDiscountRateFactor);
}

double DressageCompetitionDataManager::NormalQuantile(double probability, double mean, double deviation) {
    // Acklam's rational approximation of the standard normal quantile.
    static const double a[] = {-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                               1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static const double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                               6.680131188771972e+01,  -1.328068155288572e+01};
    static const double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                               -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static const double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                               3.754408661907416e+00};
    const double pr = std::clamp(probability, 1e-12, 1.0 - 1e-12);
    double z = 0.0;
    if (pr < 0.02425) {
        const double q = std::sqrt(-2.0 * std::log(pr));
        z = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
    } else if (pr > 1.0 - 0.02425) {
        const double q = std::sqrt(-2.0 * std::log(1.0 - pr));
        z = -(((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
    } else {
        const double q = pr - 0.5;
        const double r = q * q;
        z = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
            (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
    }
    return mean + deviation * z;
}

std::vector<int> DressageCompetitionDataManager::DrawContenders(const TempRefreshParameter& p, int riderCount,
                                                                base::Random& random) {
    std::vector<int> pool;
    for (int i = 0; i < riderCount; ++i) {
        pool.push_back(i);
    }
    std::vector<int> contenders;
    if (p.ContenderBoostsAndRates.size() > pool.size()) {
        engine::Debug::LogError("DressageCompetitionDataManager->DrawContenders: " +
                                std::to_string(p.ContenderBoostsAndRates.size()) + " contenders asked of " +
                                std::to_string(riderCount) + " riders; every rider contends");
    }
    for (std::size_t i = 0; i < p.ContenderBoostsAndRates.size() && !pool.empty(); ++i) {
        const int at = random.Range(0, static_cast<int>(pool.size()));
        contenders.push_back(pool[static_cast<std::size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    return contenders;
}

void DressageCompetitionDataManager::RunTick(const TempRefreshParameter& p, int tick, std::vector<OpponentData>& riders,
                                             const std::vector<int>& contenders, const LeagueDraws& draws) {
    const float T = p.TotalCompTime;
    const float t = static_cast<float>(tick) * static_cast<float>(p.SecsToRefresh);
    const double mean = MeanGain(p, t);
    const auto quantile = [&]() {
        return NormalQuantile(draws.uniform(0.0001f, 0.9999f), mean, p.OppsPerStandardDev);
    };
    const auto raisedGain = [&](double factor) {
        return static_cast<int>(std::ceil(factor * std::max(quantile(), 0.0)));
    };
    for (std::size_t i = 0; i < riders.size(); ++i) {
        OpponentData& rider = riders[i];
        int gain = 0;
        auto contender = std::find(contenders.begin(), contenders.end(), static_cast<int>(i));
        if (contender != contenders.end()) {
            const auto& [boost, rate] =
                p.ContenderBoostsAndRates[static_cast<std::size_t>(contender - contenders.begin())];
            if (tick == 0 || draws.uniform(0.0f, 1.0f) > rate) {
                gain = raisedGain(boost);
            }
        } else if (tick == 0) {
            if (draws.normal(p.MeanStartTime * T, 1.0f) <= 0.0f) {
                gain = static_cast<int>(std::ceil(quantile()));
            }
        } else if (rider.TrophiesNum > 0 && draws.uniform(0.0f, 1.0f) > p.SleepRate) {
            gain = raisedGain(1.0);
        } else if (t >= draws.normal(p.MeanStartTime * T, p.StartTimeStandardDev)) {
            gain = raisedGain(1.0);
        }
        rider.TrophiesNum = std::max(rider.TrophiesNum + gain, 0);
    }
}

int DressageCompetitionDataManager::RunDueTicks(const TempRefreshParameter& p, float elapsedSeconds, int& refreshCount,
                                                std::vector<OpponentData>& riders, const std::vector<int>& contenders,
                                                const LeagueDraws& draws) {
    if (elapsedSeconds < 0.0f || p.SecsToRefresh <= 0) {
        return 0;
    }
    const float elapsed = std::min(elapsedSeconds, p.TotalCompTime);
    int ran = 0;
    while (static_cast<float>(refreshCount) * static_cast<float>(p.SecsToRefresh) < elapsed) {
        RunTick(p, refreshCount, riders, contenders, draws);
        ++refreshCount;
        ++ran;
    }
    return ran;
}

bool DressageCompetitionDataManager::InitPlayerData(DressageCompetiitonSaveData& save,
                                                    const std::vector<std::string>& names,
                                                    const TempRefreshParameter& p) {
    if (!save.PlayerDataList().empty()) {
        return false;
    }
    std::vector<OpponentData> riders;
    for (const std::string& name : names) {
        if (riders.size() == 49) {
            break;
        }
        riders.push_back({name, p.startValue});
    }
    save.set_PlayerDataList(riders);
    save.set_curRefreshCount(0);
    return true;
}

std::vector<std::string> DressageCompetitionDataManager::LeagueRiderNames(const GLDRows& opponentsTable) {
    std::vector<std::string> names;
    std::size_t r = 0;
    while (r < opponentsTable.size() && (opponentsTable[r].empty() || opponentsTable[r][0] != "Opponent ID")) {
        ++r;
    }
    if (r == opponentsTable.size()) {
        engine::Debug::LogError("DressageCompetitionDataManager->LeagueRiderNames: OpponentsData has no section "
                                "\"Opponent ID\"; the league has no riders");
        return names;
    }
    for (r += 2; r < opponentsTable.size() && names.size() < 49; ++r) {
        const GLDRow& row = opponentsTable[r];
        if (row.size() < 2 || row[1].empty()) {
            break;
        }
        names.push_back(row[1]);
    }
    return names;
}

bool DressageCompetitionDataManager::RefreshLeague(DressageCompetiitonSaveData& save, const TempRefreshParameter& p,
                                                   float elapsedSeconds, base::Random& random) {
    std::vector<OpponentData> riders = save.PlayerDataList();
    std::vector<int> contenders = save.SpecialPlayerList();
    bool drawn = false;
    if (contenders.empty() && !p.ContenderBoostsAndRates.empty()) {
        contenders = DrawContenders(p, static_cast<int>(riders.size()), random);
        save.set_SpecialPlayerList(contenders);
        drawn = !contenders.empty();
    }
    // A saved list that no longer fits the riders or the pairs is drawn again.
    if (contenders.size() > p.ContenderBoostsAndRates.size() ||
        std::any_of(contenders.begin(), contenders.end(),
                    [&](int i) { return i < 0 || i >= static_cast<int>(riders.size()); })) {
        engine::Debug::LogError("DressageCompetitionDataManager->RefreshLeague: the saved contenders do not fit the "
                                "league; they are drawn again");
        contenders = DrawContenders(p, static_cast<int>(riders.size()), random);
        save.set_SpecialPlayerList(contenders);
        drawn = true;
    }
    int count = save.curRefreshCount();
    const int ran = RunDueTicks(p, elapsedSeconds, count, riders, contenders, LeagueDraws::From(random));
    save.set_curRefreshCount(count);
    if (ran == 0 && !drawn) {
        return false;
    }
    save.set_PlayerDataList(riders);
    const int place = GetPlayerRank(riders, save.curMedalCount());
    save.set_LastRank(save.CurRank());
    save.set_CurRank(place);
    save.set_RankChanged(save.LastRank() - place);
    return true;
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageCompetitionDataManager)
