#pragma once
// FCCheckPayCommand: before a contest screen saves a look, finds the worn items still to be paid and
// lets the player buy them all or take them off through the unpaid-clothes popup. One plain object
// per check, owned by the caller; the popup's close callback keeps what it needs, so the command may
// go once Execute returned. The end action hears the ids bought, or nothing (nothing to pay, or the
// items were taken off); closing the popup without a choice leaves it uncalled.

#include "game/core/ClothesData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameDressStateModel;
class GameRoleControl;

class FCCheckPayCommand {
public:
    using EndAction = std::function<void(std::optional<std::vector<std::string>> boughtIds)>;

    // The analytics button id of the purchase; "None" when empty.
    std::string m_ButtonID;

    void SetButtonID(const std::string& buttonId) { m_ButtonID = buttonId; }

    // Unpaid: not owned, and either priced in coins from its level on or priced in gems while on show.
    static bool IsUnpaid(const ClothesData& item, bool owned, int playerLevel);

    void Execute(GameRoleControl* role, EndAction endAction);

    // What a close of the pay popup does (3 nothing to pay, 2 bought: `bought` are the items the
    // popup's buy made owned; 1 taken off, else nothing).
    static void HandleResult(int closeType, GameRoleControl* role, const std::vector<ClothesDataPtr>& tryList,
                             const std::vector<std::string>& ids, const std::string& buttonId,
                             const EndAction& endAction, const std::vector<ClothesDataPtr>& bought = {});
};

} // namespace game
