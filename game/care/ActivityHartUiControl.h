#pragma once
// ActivityHartUiControl: the row of hearts of an activity, lost one by one from the last to the
// first; losing the last calls onLoseAllHartEvent once. The hearts are laid out in the scene; each
// heart object carries a canvas group (shown at alpha 1) and an image that darkens when it is lost.
// A plain scene component owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// What an ActivityHartUiControl holds once it runs; a clone of its template starts without it.
struct ActivityHartUiControlRun {
    std::function<void()> onLoseAllHartEvent;
};

class ActivityHartUiControl : public engine::MonoBehaviour,
                              public base::FreshOnCopyFields<ActivityHartUiControlRun> {
    HF_COMPONENT(ActivityHartUiControl, "game::ActivityHartUiControl")

public:
    ActivityHartUiControl() = default;
    ActivityHartUiControl(const ActivityHartUiControl&) = default;

    // The tint of a lost heart.
    static engine::Color LostHeartColor() { return engine::Color(0.0f, 0.0f, 0.0f, 64.0f / 255.0f); }

    std::vector<engine::Ref<engine::GameObject>> hartUis;
    int curHartNum = 1;

    bool isLose() const { return curHartNum < 1; }

    // Every heart shown, all of them lit.
    void InitUis();
    // Loses the last lit heart; nothing once none is left.
    void DecreaseHart();
    // The hearts are scene content: nothing is made.
    void CreateHearts(int count);
};

} // namespace game
