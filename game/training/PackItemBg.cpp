/*
 * Keeps a slot's locked flag and its lock picture in step, and builds the slot template with the
 * picture hidden, matching the flag's initial false.
 */
#include "game/training/PackItemBg.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Image.h"

HF_REGISTER_COMPONENT(game::PackItemBg)

namespace game {

void PackItemBg::SetIsLock(bool locked) {
    // Stored even without an icon, so IsLock stays right for a slot that was not built from the
    // template.
    _isLock = locked;
    if (engine::Image* icon = _lockIcon.get()) {
        icon->gameObject()->SetActive(locked);
    }
}

} // namespace game

HF_TEMPLATE("itembg", [] {
    auto* root = engine::GameObject::Create("itembg");
    root->AddComponent<engine::Image>();
    auto* slot = root->AddComponent<game::PackItemBg>();
    auto* lock = engine::GameObject::Create("LockIcon", root->transform());
    slot->_lockIcon = engine::Ref<engine::Image>(lock->AddComponent<engine::Image>());
    lock->SetActive(false);
    return root;
})
