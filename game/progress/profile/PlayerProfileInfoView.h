#pragma once
// PlayerProfileInfoView: the profile panel of a fashion-contest player, the player's own or
// another's: the girl and horse pictures, names, level, competition wins, the three skills with
// their bars and the contest score and likes. The contest player profile popup hands it the profile
// read from the game server. The player's own pictures come from the local picture files and are
// reloaded when they are rewritten; other players' pictures are downloaded through the checked
// avatar download, and any refusal or failure shows the default picture.
//
// Owned by the engine with its popup; the textures it shows belong to it.

#include "framework/kernel/injection/GameView.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/BuildingType.h"
#include "game/ui/RoleData.h"
#include "online/contest/game/MPPlayerProfileData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <map>
#include <string>

namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
class Texture2D;
} // namespace engine

namespace game {

// What the PlayerProfileInfoView is shown and loads once it runs; a clone of its template starts
// without it.
struct PlayerProfileInfoViewRun {
    online::MPPlayerProfileData m_ProfileData;
};

struct PlayerProfileInfoViewHeld {
    engine::Ref<engine::Texture2D> m_TextureGirl, m_TextureHorse;
    inject::ListenerId textureListener_{};
};

class PlayerProfileInfoView : public fw::GameView,
                              public base::FreshOnCopyFields<PlayerProfileInfoViewRun>,
                              private base::FreshOnCopyFields<PlayerProfileInfoViewHeld> {
    HF_COMPONENT(PlayerProfileInfoView, "game::PlayerProfileInfoView")
public:
    PlayerProfileInfoView() = default;
    // A copy takes the template's widgets, not the textures or the profile shown.
    PlayerProfileInfoView(const PlayerProfileInfoView& other);

    engine::Ref<engine::RawImage> m_HeadGirl, m_HeadHorse;
    engine::Ref<engine::GameObject> m_HeadGirl_loading, m_HeadHorse_loading;
    engine::Ref<engine::GameObject> m_HeadGirl_Default, m_HeadHorse_Default;
    engine::Ref<engine::Text> m_TextGirlName, m_TextHorseName, m_TextLevel, m_TextCompetitionWin;
    engine::Ref<engine::Text> m_TextCompetition, m_TextStyleValue;
    engine::Ref<engine::Text> m_TextAchievement, m_TextAwesome;
    engine::Ref<engine::Text> m_TextJumpLv, m_TextJumpXp;
    engine::Ref<engine::Image> m_JumpBar;
    engine::Ref<engine::Text> m_TextSpeedLv, m_TextSpeedXp;
    engine::Ref<engine::Image> m_SpeedBar;
    engine::Ref<engine::Text> m_TextStaminaLv, m_TextStaminaXp;
    engine::Ref<engine::Image> m_StaminaBar;

    // Fills the panel from the profile.
    void Init(const online::MPPlayerProfileData& data);
    // The highest level of the jump table allowed by the viewing player's building; 0 without it.
    int GetMaxLevel(BuildingType type);
    // lvNeedXp of the level, else of maxLv; 0 when neither is in the table.
    static int GetMaxXp(int level, int maxLv, const std::map<int, SkillLevelData>& table);
    // Reloads a local picture; only for the player's own profile.
    void UpdateRoleTexture(RoleType type);

    engine::Texture2D* TextureGirl() const;
    engine::Texture2D* TextureHorse() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsOwnProfile() const;
    void LoadPictures();
    void Download(RoleType type, const std::string& address);
    void ShowPicture(RoleType type, engine::Texture2D* texture);
    void ShowDefault(RoleType type);
};

} // namespace game
