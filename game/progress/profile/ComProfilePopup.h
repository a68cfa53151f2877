#pragma once
// ComProfilePopup: the player's profile, opened from the profile button on the map: the rider's and
// the horse's names and pictures, the player level, competition wins, the three skills with their
// bars, the style value and, with the fashion contest on, the contest score and likes. Its buttons
// rename the girl or the horse, start choosing another horse on the map (from a level on) and open
// the contest wardrobe screens. Two templates use it ("ComProfilePopup" and
// "ComProfilePopup_FashionContest"). Owned by the engine while shown; it owns the textures it shows.

#include "game/ui/ComPopupBase.h"
#include "game/ui/RoleData.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/math/AnimationCurve.h"

#include <string>

namespace engine {
class Image;
class RawImage;
class Text;
class Texture2D;
} // namespace engine

namespace game {

// What the ComProfilePopup loads and listens to once it opens; a clone of its template starts without
// it.
struct ComProfilePopupHeld {
    engine::Ref<engine::Texture2D> girlTex_, horseTex_;
    inject::ListenerId textureListener_{};
    base::EventToken nameToken_{};
    bool nameSubscribed_ = false;
};

class ComProfilePopup : public ComPopupBase,
                        private base::FreshOnCopyFields<ComProfilePopupHeld> {
    HF_COMPONENT(ComProfilePopup, "game::ComProfilePopup")
public:
    static constexpr const char* kChangeNamePopup = "ProfileChangeNamePopup";

    ComProfilePopup() = default;
    // A copy takes the template's widgets and settings, not the textures or listeners.
    ComProfilePopup(const ComProfilePopup& other);

    // Raised when an info button asks to act on the girl or the horse (the map listens).
    static base::Event<RoleType>& clickAvatarEvent();

    engine::Ref<engine::Text> levelText, competitionWinText, competitionText;
    engine::Ref<engine::Text> m_TextAchievement, m_TextAwesome;
    engine::Ref<engine::RawImage> girlAvatar, horseAvatar;
    engine::Ref<engine::Text> girlNameText, horseNameText;
    engine::Ref<engine::Text> skillJumpLvText, skillJumpXpText;
    engine::Ref<engine::Image> skillJumpBar;
    engine::Ref<engine::Text> skillSpeedLvText, skillSpeedXpText;
    engine::Ref<engine::Image> skillSpeedBar;
    engine::Ref<engine::Text> skillStaminaLvText, skillStaminaXpText;
    engine::Ref<engine::Image> skillStaminaBar;
    engine::Ref<engine::Text> styleValueText;
    engine::AnimationCurve shakeCurve;
    std::string horseBodyId;
    engine::Ref<engine::Text> selectHorseLvLimitText;
    int selectHorseLimitLv = 3;

    engine::Texture2D* girlTex() const { return girlTex_.get(); }
    engine::Texture2D* horseTex() const { return horseTex_.get(); }

    void ClickChildBtn(const std::string& buttonName) override;
    // A renamed horse also keeps its name under its body id.
    void OnNameChangeEvent(const std::string& newName);

protected:
    void Init() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void LoadPicture(RoleType type);
    void RefreshNames();
    void OpenRename(RoleType type);
    void RaiseAvatar(RoleType type);
    engine::Routine Shake(engine::Ref<engine::Transform> target);
};

} // namespace game
