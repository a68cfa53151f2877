/*
 * Slides HUD parts between two local positions. Each part lists itself in Awake and leaves the
 * list in OnDestroy; MoveUi filters that list by name and calls Move on the parts that remain. A
 * part has at most one slide running, because Move ends the earlier one first.
 */
#include "game/ui/ComShowHideUiTool.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Tween.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace game {

namespace {
struct ShownParts {
    std::vector<engine::Ref<ComShowHideUiTool>> parts;
};
ShownParts& Parts() { return studio::detail::World<ShownParts>(); }

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

std::string ComShowHideUiTool::UiName() const { return uiName.empty() ? gameObject()->name() : uiName; }

void ComShowHideUiTool::Awake() { Parts().parts.emplace_back(this); }

void ComShowHideUiTool::OnDestroy() {
    tween::Tween::Kill(this);
    auto& parts = Parts().parts;
    std::erase_if(parts, [this](const engine::Ref<ComShowHideUiTool>& p) { return !p || p.get() == this; });
}

void ComShowHideUiTool::MoveUi(bool show, const std::vector<std::string>& include,
                               const std::vector<std::string>& except, float seconds) {
    // Works on a copy, so parts may join or leave the list during the walk.
    const auto snapshot = Parts().parts;
    for (const auto& ref : snapshot) {
        ComShowHideUiTool* part = ref.get();
        if (part == nullptr || part->IsDestroyPending()) {
            continue;
        }
        const std::string name = part->UiName();
        // The except list wins: including A and B while excepting B moves only A.
        if ((!include.empty() && !Contains(include, name)) || Contains(except, name)) {
            continue;
        }
        part->Move(show, seconds);
    }
}

void ComShowHideUiTool::Move(bool show, float seconds) {
    isShow = show;
    const engine::Vector3 to = show ? showPos : hidePos;
    // Done before the instant branch too, or a running slide would overwrite the position set
    // there.
    tween::Tween::Kill(this);
    engine::Transform* t = transform();
    if (seconds <= 0.0f) {
        t->set_localPosition(to);
        return;
    }
    engine::Ref<engine::Transform> ref(t);
    // The slide starts from the current position, so reversing halfway continues from there
    // without a jump.
    tween::Tween::To([ref] { return ref ? ref->localPosition() : engine::Vector3::zero(); },
                     [ref](engine::Vector3 v) {
                         if (ref) {
                             ref->set_localPosition(v);
                         }
                     },
                     to, seconds)
        .SetUpdate(true)
        .SetTarget(this)
        .SetLink([ref] { return ref.IsAlive(); });
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComShowHideUiTool)
