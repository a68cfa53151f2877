// The competition scene manager's head pictures: the opponents' portraits taken for the result
// board and the pairs shown in its slots.

#include "game/competition/ArenaEditorControl.h"
#include "game/competition/BillboardPopup.h"
#include "game/competition/CameraTool.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionPlayerMoveControl.h"
#include "game/competition/CompetitionSceneManager.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/GameSoundControl.h"
#include "game/competition/HeadPicTool.h"
#include "game/competition/LevelInfoManager.h"
#include "game/competition/OpponentControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/render/Texture2D.h"
#include "studio/core/modules/MirraRoot.h"
#include "game/competition/TouchControl.h"
#include "game/competition/TrackManager.h"
#include "game/competition/CompetitionUIControl.h"
#include "game/world/GameCameraAniControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/GameCountdownControl.h"
#include "game/ui/TimeCountDownPopup.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"

namespace game {

// Photographs the player, the rival and the opponents with a frame's pause after each picture, so
// the cost is spread out. _horseAndGirlPairs ends up with the player at index 0 and the three kept
// opponents at 1 to 3; those indices are also the slots.
engine::Routine CompetitionSceneManager::TakeHeadPic() {
    ReleasePairs();
    SceneData->OpponentsTextureQueue.clear();
    CompetitionUiTools::Sources& sources = CompetitionUiTools::sources();
    // Set before the tool is checked, so the lookups exist even when no picture can be taken.
    sources.mainRoleTexture = [](const CompetitionData& data) { return data.MainRoleTexture.get(); };
    sources.opponentTexture = [](const CompetitionData& data, const std::string& name) {
        return data.GetOpponentHeadPic(name);
    };
    if (HeadPicTool::Instance() == nullptr) {
        co_return;
    }
    auto take = [](const RoleData& girl, const RoleData& horse, OpponentPair* pair) -> engine::Texture2D* {
        // The tool is fetched again for each picture, because the routine gives up the frame
        // between them and the tool may be released meanwhile. The result is then null.
        HeadPicTool* tool = HeadPicTool::Instance();
        return tool != nullptr ? tool->TakeCompetitionInfoPhoto(girl, horse, pair, pair != nullptr, pair == nullptr)
                               : nullptr;
    };

    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (record && record->girl0() && record->horse0()) {
        OpponentPair player;
        SceneData->MainRoleTexture = take(*record->girl0(), *record->horse0(), &player);
        _horseAndGirlPairs.push_back(player);
    } else {
        engine::Debug::LogWarning("CompetitionSceneManager->TakeHeadPic: the record has no rider or horse; no "
                                  "picture of the player");
        // An empty pair still takes index 0. Without it the first opponent would move into the
        // player's slot.
        _horseAndGirlPairs.emplace_back();
    }
    co_yield nullptr;

    SceneData->MarisolAvatar =
        take(GameRoleControl::CreateMarisolData(), GameRoleControl::GetRandomRoleData(RoleType::Horse_0), &marisolPair);
    // The rival's avatars are parented to the scene manager for now. InitMarisolInfo puts them
    // into a slot if the level has her.
    for (const auto& role : {marisolPair.Girl, marisolPair.Horse}) {
        if (role) {
            role->transform()->SetParent(transform(), false);
        }
    }
    co_yield nullptr;

    constexpr int kRiders = CompetitionData::PerOpponentCount;
    constexpr int kKept = 3;
    std::vector<int> pool;
    for (int i = 0; i < kRiders; ++i) {
        pool.push_back(i);
    }
    std::vector<int> kept;
    // Draws three different riders by removing each pick from the pool. From 0,1,2,3 a draw of 1
    // keeps rider 1 and leaves 0,2,3, so another draw of 1 keeps rider 2. PerOpponentCount must be
    // at least 3.
    for (int n = 0; n < kKept; ++n) {
        const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
        kept.push_back(pool[static_cast<std::size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    for (int i = 0; i < kRiders; ++i) {
        const bool keep = std::find(kept.begin(), kept.end(), i) != kept.end();
        OpponentPair pair;
        // Every rider is photographed, but only a kept one hands back its avatars through the
        // pair.
        engine::Texture2D* picture = take(GameRoleControl::GetRandomRoleData(RoleType::Girl_0),
                                          GameRoleControl::GetRandomRoleData(RoleType::Horse_0),
                                          keep ? &pair : nullptr);
        if (keep) {
            _horseAndGirlPairs.push_back(pair);
        }
        // A failed picture is skipped, so the queue can hold fewer than kRiders entries.
        if (picture != nullptr) {
            SceneData->OpponentsTextureQueue.emplace_back(picture);
        }
        co_yield nullptr;
    }

    for (std::size_t k = 0; k < _horseAndGirlPairs.size(); ++k) {
        ShowPairInSlot(_horseAndGirlPairs[k], static_cast<int>(k));
    }
    // The pairs stay hidden during the ride; ShowResult switches their root on again.
    if (_opponentRoot) {
        _opponentRoot->SetActive(false);
    }
    HeadPicTool::Release();
}

void CompetitionSceneManager::ShowPairInSlot(const OpponentPair& pair, int slot) {
    OpponentControl* place = OpponentSlot(slot);
    if (place != nullptr) {
        place->Init(pair, slot == 0);
    }
}

// Gives null when there is no root or the slot lies outside its children, and ShowPairInSlot then
// shows nothing.
OpponentControl* CompetitionSceneManager::OpponentSlot(int slot) const {
    engine::Transform* root = _opponentRoot ? _opponentRoot->transform() : nullptr;
    if (root == nullptr || slot < 0 || slot >= root->childCount()) {
        return nullptr;
    }
    engine::GameObject* place = root->GetChild(slot)->gameObject();
    OpponentControl* control = place->GetComponent<OpponentControl>();
    // An arena built without its controls still shows its pairs.
    return control != nullptr ? control : place->AddComponent<OpponentControl>();
}

// Destroys the avatars of the rival and of all listed pairs. It runs before new pictures are taken
// and again when the scene is left; emptying both holders makes a repeated call harmless.
void CompetitionSceneManager::ReleasePairs() {
    auto destroy = [](const OpponentPair& pair) {
        for (const auto& role : {pair.Horse, pair.Girl}) {
            if (role) {
                Destroy(role->gameObject());
            }
        }
    };
    destroy(marisolPair);
    marisolPair = {};
    for (const OpponentPair& pair : _horseAndGirlPairs) {
        destroy(pair);
    }
    _horseAndGirlPairs.clear();
}

} // namespace game
