// The story step driver of the game scene base.
#include "game/core/GameGenericSceneBase.h"

namespace game {

void GameGenericSceneBase::ConnectMissionEvents(bool) {}
void GameGenericSceneBase::OnNaMissionAllFinished() {}
engine::Routine GameGenericSceneBase::WaitForStory() { co_return; }
engine::Routine GameGenericSceneBase::ProcessStory() { co_return; }
void GameGenericSceneBase::AddNewStory(int) {}
engine::Routine GameGenericSceneBase::WaitForDialogAndMission(StoryStepData, studio::MirraSceneID, std::string) {
    co_return;
}
engine::Routine GameGenericSceneBase::WaitForDialogPop(StoryStepData, std::string, int) { co_return; }
engine::Routine GameGenericSceneBase::WaitForLvUp(StoryStepData, int, std::string) { co_return; }

} // namespace game
