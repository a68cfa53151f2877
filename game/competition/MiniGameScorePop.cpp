#include "game/competition/MiniGameScorePop.h"

#include "game/competition/DressageMiniGameData.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/YieldValue.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::MiniGameScorePop)

namespace game {

MiniGameScorePop::MiniGameScorePop(const MiniGameScorePop& other)
    : ComPopupBase(other), leftHeadAnchor(other.leftHeadAnchor), rightHeadAnchor(other.rightHeadAnchor) {}

MiniGameScorePop* MiniGameScorePop::CreateMiniGameScorePop() {
    return ComPopupManager::ShowPopupOf<MiniGameScorePop>(kTemplatePath, PrePopHideType::HideAll,
                                                          "MiniGameScorePop.CreateMiniGameScorePop");
}

void MiniGameScorePop::Init() {
    if (!data) {
        data = studio::MirraRoot::TryGetInstance<DressageMiniGameData>();
    }
    if (data) {
        playerStyleScore = data->PlayerStyleScore();
        opponentStyleScore = data->OpponentStyleScore();
        playerDanceScore = opponentDanceScore = data->DanceMoveScore();
        playerCompetitionScore = data->PlayerCompetitionScore();
        opponentCompetitionScore = data->OpponentCompetitionScore();
        barFullValue = std::max(1, data->BarFullValue());
    } else {
        engine::Debug::LogError("MiniGameScorePop: no duel data; both sides show 0");
    }
    barsShown = false;
    leftTotal = rightTotal = 0;
    const int player = playerStyleScore + playerDanceScore + playerCompetitionScore;
    const int opponent = opponentStyleScore + opponentDanceScore + opponentCompetitionScore;
    GameRusltEvent(player >= opponent ? 1 : 2);
    StartCoroutine(PlayStep(), "PlayStep");
}

void MiniGameScorePop::ShowBar() {
    barsShown = true;
    studio::MirraAudio::PlaySound(studio::MirraAudioID::small_bubble_pop);
}

engine::Routine MiniGameScorePop::PlayStep() {
    co_yield engine::WaitForSeconds{1.0f};
    ShowHeadEvent();
    ShowBar();
    co_yield engine::WaitForSeconds{1.0f};
    studio::MirraAudio::PlaySound(studio::MirraAudioID::score_woosh);
    co_yield engine::WaitForSeconds{1.5f};
    AddScoreToLeftBar(playerStyleScore);
    AddScoreToRightBar(opponentStyleScore);
    co_yield engine::WaitForSeconds{1.0f};
    studio::MirraAudio::PlaySound(studio::MirraAudioID::small_bubble_pop);
    co_yield engine::WaitForSeconds{1.5f};
    AddScoreToLeftBar(playerCompetitionScore);
    AddScoreToRightBar(opponentCompetitionScore);
    co_yield engine::WaitForSeconds{1.0f};
    HideBar();
    HideHeadPopEvent();
    co_yield engine::WaitForSeconds{0.5f};
    ShowResultPop();
}

void MiniGameScorePop::ShowResultPop() {
    closeScorePopEvent(leftTotal >= rightTotal ? 1 : 2);
    ClosePopup();
}

} // namespace game

HF_TEMPLATE(game::MiniGameScorePop::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("MiniGameScorePop");
    auto* popup = root->AddComponent<game::MiniGameScorePop>();
    popup->leftHeadAnchor = engine::Ref<engine::Transform>(
        engine::GameObject::Create("LeftHeadAnchor", root->transform())->transform());
    popup->rightHeadAnchor = engine::Ref<engine::Transform>(
        engine::GameObject::Create("RightHeadAnchor", root->transform())->transform());
    return root;
})
