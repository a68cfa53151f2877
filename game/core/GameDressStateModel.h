#pragma once
// GameDressStateModel: the owned clothing items (and the worn items per role), state
// "GameDressState". Bound as a context singleton (MirraRoot::Bind<GameDressStateModel>()) and shared
// by every screen, popup and service that asks whether an item is owned; main thread only. The
// cloud save exports the owned ids (cdpJson) and imports them back (ResumeDataByJson).

#include "game/core/GameDressStateData.h"
#include "game/core/MirraLockableStateModel.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class GameDressStateModel : public MirraLockableStateModel<GameDressStateData> {
public:
    using MirraLockableStateModel<GameDressStateData>::purchasedItemIds;
    // Replaces the owned list (the membership set follows) and saves.
    void set_purchasedItemIds(std::vector<std::string> itemIds);
    // The owned ids as a JSON array of strings, in list order ("[]" when none).
    std::string cdpJson();
    // Replaces the owned ids by those of a JSON array of strings, in order and without repeats.
    // Text that is not such an array is refused (false, logged) and the owned ids stay as they were.
    bool ResumeDataByJson(const std::string& json);
    // The ids of a cloud copy, in order and with repeats; none unless the text is a JSON array of strings.
    static std::optional<std::vector<std::string>> ReadCloudIds(const std::string& json);

    // Stores the role's worn items (replacing its entry) and saves.
    void UpdateRoleDressItems(const std::string& roleId, std::vector<std::string> itemIds) {
        Data().roleDressItemIds[roleId] = std::move(itemIds);
        Save();
    }
    // The role's worn items, or null when the role has none.
    const std::vector<std::string>* GetRoleDressItems(const std::string& roleId) {
        auto& roles = Data().roleDressItemIds;
        auto it = roles.find(roleId);
        return it == roles.end() ? nullptr : &it->second;
    }
};

} // namespace game
