#pragma once
// GameBuildingUIHorseShoesControl: the level display of a building's information panel: one
// horseshoe per level and the level text ("txt_level_text"), shown while the panel's open group
// shows and the building has more than one level. It rises while a timer bar shows and blinks the
// horseshoe of the coming level during an upgrade. Owned by the engine inside its panel.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// What the GameBuildingUIHorseShoesControl holds once it runs; a clone of its template starts without it.
struct GameBuildingUIHorseShoesControlRun {
    int level = 0;
    int maxLevel = 0;
    bool timerShowing = false;
};

struct GameBuildingUIHorseShoesControlHeld {
    bool shown_ = false;
    int blinking_ = 0;
};

class GameBuildingUIHorseShoesControl : public engine::MonoBehaviour,
                                        public base::FreshOnCopyFields<GameBuildingUIHorseShoesControlRun>,
                                        private base::FreshOnCopyFields<GameBuildingUIHorseShoesControlHeld> {
    HF_COMPONENT(GameBuildingUIHorseShoesControl, "game::GameBuildingUIHorseShoesControl")

public:
    GameBuildingUIHorseShoesControl() = default;
    GameBuildingUIHorseShoesControl(const GameBuildingUIHorseShoesControl&) = default;

    std::vector<engine::Ref<engine::GameObject>> horseShoes; // one per level, in order
    engine::Ref<engine::Text> levelText;
    float rootY = 105.0f;

    // Shown only with more than one level; one horseshoe per level and the level text.
    void SetLevelHorseShoesEnable(bool enable);
    // Lifted while a timer runs.
    void UpdateHorseShoesPos();
    // Blinks the horseshoe of the coming level.
    void PlayUpgradeAnim(int comingLevel);
    void SetPosition(engine::Vector2 anchored);
    bool isShown() const { return shown_; }
    int blinkingLevel() const { return blinking_; }
};

} // namespace game
