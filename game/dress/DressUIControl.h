#pragma once
// DressUIControl: the reusable dress panel of the dress-up steps (the dressage step, the contest
// preparation). Its unpaid-clothes check settles what rider and horse wear before the step is
// left: an outfit with nothing to pay passes at once. The step that hosts the panel owns it; owned
// by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>
#include <vector>

namespace game {

class GameRoleControl;

class DressUIControl : public engine::MonoBehaviour {
    HF_COMPONENT(DressUIControl, "game::DressUIControl")
public:
    DressUIControl() = default;
    DressUIControl(const DressUIControl& other) : engine::MonoBehaviour(other) {}

    // Settles the worn clothes of the roles; onSuccess runs once they are paid, removed or there is
    // nothing to pay. forceCallback: closing the unpaid popup also counts as settled (the back path).
    void CheckNeedPayClothes(const std::vector<GameRoleControl*>& roles, bool forceCallback,
                             std::function<void()> onSuccess);
    // The worn items of the roles that are neither owned nor free.
    static int UnpaidCount(const std::vector<GameRoleControl*>& roles);
};

} // namespace game
