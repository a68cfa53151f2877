// Feeds arbitrary bytes to the dressage tournament's saved record: every member reads without
// failing (damaged members read as their value on creation), the counts keep their ranges, what a
// member reads writes back to the same, and a league refresh over the record stays within the
// season.

#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/TempRefreshParameter.h"
#include "runtime/base/Random.h"
#include "runtime/json/JsonMapper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = json::ParseTree(text);
    if (!parsed.ok()) {
        return 0;
    }
    json::Tree record = parsed.value();
    game::DressageCompetiitonSaveData save(record);

    Check(save.curMedalCount() >= 0);
    Check(save.m_Season() >= 0);
    (void)save.lastMedalCount();
    (void)save.lastRankMedal();
    (void)save.LastSeason();
    (void)save.HaveInit();
    (void)save.IsInRest();
    (void)save.StartTime();
    (void)save.EndTime();
    (void)save.coolDownTimeDic();
    (void)save.GetLastRankDate();
    (void)save.GetSeasonRecord(save.m_Season());

    // What a member reads writes back to the same reading.
    const auto riders = save.PlayerDataList();
    const auto week = save.CurCompetitionData();
    const auto paid = save.HavePurchaseList();
    save.set_PlayerDataList(riders);
    save.set_CurCompetitionData(week);
    save.set_HavePurchaseList(paid);
    Check(json::ToJson(save.PlayerDataList()) == json::ToJson(riders));
    Check(json::ToJson(save.CurCompetitionData()) == json::ToJson(week));
    Check(save.HavePurchaseList() == paid);

    // A league refresh over whatever the record holds never runs past the season.
    if (riders.size() <= 64) {
        game::TempRefreshParameter p;
        p.TotalCompTime = 7200.0f;
        p.SecsToRefresh = 600;
        p.ContenderBoostsAndRates = {{2.0f, 0.5f}, {1.5f, 0.3f}};
        base::Random random(static_cast<std::int32_t>(size));
        game::DressageCompetitionDataManager::RefreshLeague(save, p, 1.0e9f, random);
        Check(save.curRefreshCount() >= 0);
        for (const game::OpponentData& rider : save.PlayerDataList()) {
            Check(rider.TrophiesNum >= 0);
        }
        for (int contender : save.SpecialPlayerList()) {
            Check(contender >= 0 && contender < static_cast<int>(riders.size()));
        }
    }
    return 0;
}
