/*
 * Applies a lock state to the badge and label, and answers a tap on a locked item with a toast and
 * a wobble. ShakeLock relies on the state and level that SetLock stored.
 */
#include "game/ui/CommonLock.h"

#include "game/ui/CommonPopView.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/localization/GameLocalization.h"

#include <string>

namespace game {

void CommonLock::SetLock(int level, bool locked) {
    lockLevel = level;
    isLock = locked;
    // The badge and label are each optional; the state above is stored either way.
    if (engine::GameObject* badge = lockObj.get()) {
        badge->SetActive(locked);
    }
    if (engine::Text* label = levelText.get()) {
        label->set_text(std::to_string(level));
    }
}

void CommonLock::ShakeLock() {
    if (!isLock) {
        return;
    }
    CommonPopView::Create(studio::GameLocalization::Format("txt_skill_train_lock", lockLevel));
    engine::GameObject* badge = lockObj.get();
    // Without a badge the component's own transform shakes instead.
    engine::Ref<engine::Transform> t(badge != nullptr ? badge->transform() : transform());
    // Finishes a running shake first, so repeated taps start from the rest angle and the tilt does
    // not build up.
    tween::Tween::Kill(this, true);
    tween::Tween::Punch([t] { return t ? t->localEulerAngles() : engine::Vector3::zero(); },
                        [t](engine::Vector3 v) {
                            if (t) {
                                t->set_localEulerAngles(v);
                            }
                        },
                        {0.0f, 0.0f, 20.0f}, 0.4f, 10, 1.0f)
        .SetUpdate(true)
        .SetTarget(this)
        .SetLink([t] { return t.IsAlive(); });
}

} // namespace game

HF_REGISTER_COMPONENT(game::CommonLock)
