#pragma once
// PlayerProfilePopup: another contestant's profile, opened from a leaderboard row: avatar, names,
// level, wins and skills, and buttons to that player's used outfits, wardrobe and liked outfits.
// Template "PlayerProfilePopup" (hide type HideAll); owned by the engine on the popup stack.

#include "game/ui/ComPopupBase.h"
#include "online/contest/game/FCRankLayerItemData.h"
#include "runtime/base/FreshOnCopy.h"

#include <optional>
#include <string>

namespace engine {
class Button;
}

namespace game {

class PlayerProfileInfoView;

// What a PlayerProfilePopup holds once it runs; a clone of its template starts without it.
struct PlayerProfilePopupHeld {
    std::string m_UserID;
    std::optional<online::FCRankLayerItemData> m_UserData;
};

class PlayerProfilePopup : public ComPopupBase, private base::FreshOnCopyFields<PlayerProfilePopupHeld> {
    HF_COMPONENT(PlayerProfilePopup, "game::PlayerProfilePopup")
public:
    static constexpr const char* kTemplatePath = "PlayerProfilePopup";
    static constexpr const char* popupKeyName = "fashioncontest_player_profile";

    PlayerProfilePopup() = default;
    PlayerProfilePopup(const PlayerProfilePopup&) = default;

    static PlayerProfilePopup* Create();

    engine::Ref<engine::Button> m_ButtonUsedOutfits;
    engine::Ref<engine::Button> m_ButtonLikedOutfits;
    engine::Ref<engine::Button> m_ButtonWardrobe;
    engine::Ref<PlayerProfileInfoView> m_InfoView;

    // The player's outfit lists, each given the player's id and look photo.
    void OpenUsedOutfits();
    void OpenWardrobe();
    void OpenLikedOutfits();

    void SetUserData(const online::FCRankLayerItemData& row);
    void SetUserID(const std::string& userId) { m_UserID = userId; }
    const std::string& UserID() const { return m_UserID; }
    // The photo the outfit lists show: the row's work photo, else the profile's.
    std::string WorkUrl() const { return m_UserData ? m_UserData->ProfileWorkUrl() : std::string(); }

    void Init() override;
    void Start() override;
};

} // namespace game
