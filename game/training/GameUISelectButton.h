#pragma once
// GameUISelectButton: a training choice button of the horse ring and the riding center. It shows
// whether a mission asks for the training and what it costs, locks the jump training below its
// unlock level, and opens the skill popup; once the popup has the training paid, the button's
// ordinary click reaches the training scene, which starts the training on its name. Owned by the
// engine with the scene.

#include "game/core/ActivityType.h"
#include "game/core/RoleSkillType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/scenes/MirraSceneID.h"
#include "studio/ui/MirraUINormalButton.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class CommonLock;
class GameRecordStateModel;
class GameUISelectItemControl;

// What the GameUISelectButton holds once it runs; a clone of its template starts without it.
struct GameUISelectButtonRun {
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    int consumeGold = 0;
    int consumeEnergy = 0;
    bool isCanClick = true;
};

class GameUISelectButton : public studio::MirraUINormalButton,
                           public base::FreshOnCopyFields<GameUISelectButtonRun> {
    HF_COMPONENT(GameUISelectButton, "game::GameUISelectButton")
    HF_INJECTABLE(GameUISelectButton, studio::MirraUINormalButton);

public:
    static constexpr int kDefaultCost = 10;

    GameUISelectButton() = default;
    GameUISelectButton(const GameUISelectButton& other);

    studio::MirraSceneID sceneId = studio::MirraSceneID::None;
    ActivityType type = ActivityType::None;
    engine::Ref<GameUISelectItemControl> missionTip;
    engine::Ref<GameUISelectItemControl> noMissionTip;
    engine::Ref<engine::GameObject> missionSprite;
    engine::Ref<CommonLock> commonLock;
    std::function<void()> OnButtonClick;

    // The skill a training activity raises: jump, stamina, speed; Xp for anything else.
    static RoleSkillType SkillOf(ActivityType activity);

    void InitLock();
    void SetMissionTip();
    void DoSetRequirementInfo(GameUISelectItemControl* tip);
    void OnClick() override;
    // Called by the skill popup once the training is paid: runs StartGame.
    void DoStartGame();
    // One frame for a free training, else half a second for the pay effect; then the ordinary
    // click, on which the training scene starts the training.
    engine::Routine StartGame();
    // Pays consumeGold through the coin bar (its shortage popup allowed), waiting for its answer:
    // paid, the button takes no more clicks and the training starts; refused, the tap sound plays
    // when the button sounds on click.
    engine::Routine ConsumeGold();
    // The value in `column` of the general table's energy band for the player's level: rows 30-32
    // by their upper bound, then row 33 from its lower bound; 0 past every band or for a broken
    // cell.
    int GetCostEnergy(int column) const;

protected:
    void Start() override;
    void OnEnable() override;
    void AddListeners() override;
};

} // namespace game
