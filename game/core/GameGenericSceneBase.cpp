#include "game/core/GameGenericSceneBase.h"

#include "game/core/GameGlobalData.h"
#include "platform/LpxSignals.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

GameGenericSceneBase::~GameGenericSceneBase() = default;

std::shared_ptr<GameGlobalData> GameGenericSceneBase::GlobalData() const {
    return studio::MirraRoot::TryGetInstance<GameGlobalData>();
}

void GameGenericSceneBase::Start() { studio::MirraGenericSceneBase::Start(); }
void GameGenericSceneBase::AddListeners() { studio::MirraGenericSceneBase::AddListeners(); }
void GameGenericSceneBase::RemoveListeners() { studio::MirraGenericSceneBase::RemoveListeners(); }
void GameGenericSceneBase::initCharacter() {}
void GameGenericSceneBase::cleanCharacter() {}
void GameGenericSceneBase::PlayStart() {}
void GameGenericSceneBase::PlayEnd() {}
void GameGenericSceneBase::Clear() { studio::MirraGenericSceneBase::Clear(); }
void GameGenericSceneBase::OnLoadingFinished() { studio::MirraGenericSceneBase::OnLoadingFinished(); }
void GameGenericSceneBase::OnBackButtonClick() { studio::MirraGenericSceneBase::OnBackButtonClick(); }
void GameGenericSceneBase::OnButtonClickWithButtonId(int buttonId) {
    studio::MirraGenericSceneBase::OnButtonClickWithButtonId(buttonId);
}
void GameGenericSceneBase::OnButtonClickWithButtonName(const std::string& buttonName) {
    studio::MirraGenericSceneBase::OnButtonClickWithButtonName(buttonName);
}
void GameGenericSceneBase::Pause(bool) {}
void GameGenericSceneBase::ResumeBGMusic() {}
void GameGenericSceneBase::SetNextButtonStatus(bool) {}
void GameGenericSceneBase::OnApplicationPause(bool) {}
void GameGenericSceneBase::OnApplicationQuit() {}
void GameGenericSceneBase::OnRewardADClose(bool) {}
void GameGenericSceneBase::OnLocationClosed(const platform::LocationResult&) {}
engine::Routine GameGenericSceneBase::ProcessResumeMusic() { co_return; }
engine::Routine GameGenericSceneBase::UpdateRvStatus() { co_return; }
void GameGenericSceneBase::RecordActiveTime() {}

} // namespace game

HF_REGISTER_COMPONENT(game::GameGenericSceneBase)
