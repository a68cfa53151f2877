// The end of a competition run: the result computed by the competition data, then the gift granted
// and the level record and the riders' field stored in one commit.
#include "game/competition/AwardConstant.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionSceneManager.h"
#include "game/competition/LevelInfoManager.h"
#include "game/core/LevelSaveData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGiftBoxesGLD.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/PlayerAction.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

void CompetitionSceneManager::SettleResult() {
    TakeEncodedPhoto(true);
    CompetitionData& data = *SceneData;
    auto save = studio::MirraRoot::TryGetInstance<GameSaveModule>();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    LevelSaveData levels = save ? LevelSaveData::Read(save->LevelSaveData()) : LevelSaveData{};
    RankOrder order;
    if (levelInfoManager) {
        const CompetitionScoreConfig& scores = levelInfoManager->competitionScoreConfig;
        auto found = scores.RankOrderDic.find(data.SelectedLevelIndex);
        order = data.InFTUE || found == scores.RankOrderDic.end() ? scores.FTUERankOrder : found->second;
    }
    // The field as it was: a result that could not be stored leaves the riders' trophies unchanged.
    const OpponentsConfig fieldBefore = _opponentField;
    std::vector<OpponentData*> further;
    if (data.HaveInitOpponent) {
        for (int key : LevelInfoManager::GetRandomOpponents(_opponentField, 9, &data.OpponentKeys,
                                                            levels.GainTrophiesCount, _random)) {
            if (OpponentData* rider = _opponentField.Find(key)) {
                further.push_back(rider);
            }
        }
    }
    const auto gift = [](int level, int place) -> std::optional<GameRewardData> {
        GameGiftBoxesGLD* gifts = GameAssetsControl::gameGiftBoxesGLD();
        return gifts != nullptr ? gifts->GetCompetitionGift(level, place) : std::nullopt;
    };
    data.CalculateResult(AwardConstant::Instance(), order, levels, gift, further,
                         engine::Application::persistentDataPath(), _random);
    if (data.CompetitionScene) {
        LevelInfoManager::UpdateOpponentConfig(_opponentField, data.SelectedLevelIndex);
    }

    // The gift, the level record and the field reach the file together: a stop between them would
    // pay the gift again or lose it at the next start.
    PlayerAction action("competition result", record);
    action.TakePart(save);
    const bool stored = action.Commit([&] {
        GrantBoxGift();
        if (!save) {
            engine::Debug::LogError("CompetitionSceneManager->SettleResult: no game save; the result is not stored");
            return false;
        }
        levels.Write(save->LevelSaveData());
        _opponentField.Write(save->OpponentsConfig());
        return save->Save();
    });
    if (stored && data.CompetitionScene) {
        online::FCPlayerDataControl::UploadProfileRoleData();
    }
    if (!stored) {
        // Values put back in place: the run's riders point into the field.
        for (auto& [key, rider] : _opponentField.OpponentsDic) {
            if (auto was = fieldBefore.OpponentsDic.find(key); was != fieldBefore.OpponentsDic.end()) {
                rider = was->second;
            }
        }
        _opponentField.OpponentConfigPerLevel = fieldBefore.OpponentConfigPerLevel;
        engine::Debug::LogError("CompetitionSceneManager->SettleResult: the result of level " +
                                std::to_string(data.SelectedLevelIndex) + " could not be stored; nothing was granted");
    }
    engine::Debug::Log("CompetitionSceneManager: level " + std::to_string(data.SelectedLevelIndex) + " scored " +
                       std::to_string(data.TotalScore) + " (stamina left " + std::to_string(data.StaminaRemain) +
                       "), place " + std::to_string(data.CurLevelRanking));
}

} // namespace game
