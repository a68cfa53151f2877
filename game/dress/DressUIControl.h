#pragma once
// DressUIControl: the reusable dress panel of the dress-up steps (the dressage step, the contest
// preparation). Its unpaid-clothes check settles what rider and horse wear before the step is
// left: priced items worn on trial are listed in DressNeedPayPopup, then paid and owned, or taken
// off (the role's default item put back); an outfit with nothing to pay passes at once. The step
// that hosts the panel owns it; owned by the engine.

#include "game/core/ClothesData.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class GameDressStateModel;
class GameRoleControl;

class DressUIControl : public engine::MonoBehaviour {
    HF_COMPONENT(DressUIControl, "game::DressUIControl")
public:
    DressUIControl() = default;
    DressUIControl(const DressUIControl& other)
        : engine::MonoBehaviour(other), ddnaButtonId(other.ddnaButtonId) {}

    // The worn items of one role that must be paid before leaving, and what they cost.
    struct UnpaidClothes {
        std::vector<ClothesDataPtr> items;
        std::vector<std::string> ids;
        int coins = 0;
        int gems = 0;
    };

    // A worn item is unpaid when it is not owned and either the player's level reaches it and it
    // costs coins, or it is on show and costs gems.
    static bool IsUnpaid(const ClothesData& item, bool owned, int playerLevel);
    static UnpaidClothes CollectUnpaid(const GameRoleControl& role, int playerLevel, GameDressStateModel* dress);

    // Settles the worn clothes of the roles; onSuccess runs once they are paid or there is nothing
    // to pay, and after a removal only with forceCallback (the back path). Closing the popup
    // without a choice leaves everything as it is.
    void CheckNeedPayClothes(const std::vector<GameRoleControl*>& roles, bool forceCallback,
                             std::function<void()> onSuccess);
    // The worn items of the roles that are unpaid.
    static int UnpaidCount(const std::vector<GameRoleControl*>& roles);

    // Acts on the popup's result for the roles (0 nothing, 1 remove, 2 own what was paid, 3 nothing
    // to pay).
    void ApplyPayResult(int code, const std::vector<GameRoleControl*>& roles, bool forceCallback,
                        const std::function<void()>& onSuccess);

    // The analytics button id of the panel's transactions ("None" when empty).
    std::string ddnaButtonId;
    // Set once trial items were taken off.
    bool haveTakeOffCloth = false;
    // Raised when the panel's worn clothes changed.
    base::Event<> OnClothChange;
};

} // namespace game
