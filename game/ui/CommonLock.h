#pragma once
// CommonLock: the level lock badge on a button or a slot (a padlock with the level that opens it).
// SetLock shows or hides the badge; a tap on a locked thing shakes it and tells the player the level
// it needs. Owned by the engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class CommonLock : public engine::MonoBehaviour {
    HF_COMPONENT(CommonLock, "game::CommonLock")
public:
    CommonLock() = default;
    CommonLock(const CommonLock&) = default;

    // The padlock (shown while locked) and its level label.
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::Text> levelText;
    bool isLock = false;
    int lockLevel = 0;

    void SetLock(int level, bool locked);
    // The toast "txt_skill_train_lock" with the level, and a shake of the padlock. Nothing while
    // unlocked.
    void ShakeLock();
};

} // namespace game
