#pragma once
// UiProfileControl: the profile button of the map's heads-up layout. It renders the small pictures
// of the rider girl and the horse from their 3D avatars with a dedicated camera (transparent
// background, recovered from two renders), writes them as PNG files in the persistent data folder
// (the only copy of the pictures), shows the girl on the button and opens the profile popup when the
// button is pressed. The capture functions are class-wide so other scenes take their own pictures
// with them; LoadAvatarPicture is the one reader of the picture files for every view that shows
// them.
//
// One control is registered (instance()); a second one destroys itself. The engine owns the
// control; the texture the button shows belongs to the control.

#include "framework/kernel/injection/GameView.h"
#include "game/ui/RoleData.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Rect.h"

#include <string>

namespace engine {
class Camera;
class RawImage;
class Texture2D;
} // namespace engine

namespace game {

class GameRoleControl;

// What a UiProfileControl holds once it runs; a clone of its template starts without it.
struct UiProfileControlHeld {
    engine::Ref<engine::Texture2D> shownTexture_;
    bool registered_ = false;
};

class UiProfileControl : public fw::GameView, private base::FreshOnCopyFields<UiProfileControlHeld> {
    HF_COMPONENT(UiProfileControl, "game::UiProfileControl")
public:
    static constexpr const char* kProfilePopup = "ComProfilePopup";
    static constexpr const char* kProfilePopupFashionContest = "ComProfilePopup_FashionContest";
    // A picture file larger than this is refused before decoding (a 200 x 200 PNG is far smaller).
    static constexpr std::size_t kMaxPictureFileBytes = 1024 * 1024;
    static constexpr int kMaxPictureSide = 1024;

    UiProfileControl() = default;
    UiProfileControl(const UiProfileControl&) = default;

    // The registered control, or null.
    static UiProfileControl* instance();
    // Raised first on every press of the profile button.
    static base::Event<>& onIconClickAc();

    engine::Ref<engine::RawImage> roleImage;
    int girlTexSize = 200;
    int horseTexSize = 200;
    int avatarSize = 150;

    // The persistent data folder joined with "/girlAvatar.png" and "/horseAvatar.png".
    static std::string girlTexPath();
    static std::string horseTexPath();
    // The picture file of the girl or the horse; empty for another role type.
    static std::string TexPathOf(RoleType type);

    // Renders the role's avatar with the camera and writes its picture file. The horse's texture
    // belongs to the caller; the girl's is shown on the button and belongs to the control. Null for
    // a role that is neither; the picture signal is dispatched with the role's type in every case.
    engine::Texture2D* TakeShotAvatar(GameRoleControl* role, engine::Camera* camera);

    // A new texture of the rect's size with transparency recovered from renders on black and on
    // red; the caller owns it. Null without a camera or for an empty rect.
    static engine::Texture2D* CaptureAlphaScreenBySize(engine::Camera* camera, engine::Rect rect);
    // One render on a solid background colour; the caller owns the texture.
    static engine::Texture2D* CaptureScreenBySize(engine::Camera* camera, engine::Rect rect,
                                                  engine::Color background);
    // The same with a 32-bit depth buffer.
    static engine::Texture2D* CaptureScreenBySizeForEditor(engine::Camera* camera, engine::Rect rect,
                                                           engine::Color background);
    // The straight colour and the alpha of a pixel from its colour on black and on red. A pixel no
    // render covered (alpha 0) gives clear black.
    static engine::Color getColor(engine::Color onBlack, engine::Color onRed);
    static float getAlpha(float onBlack, float onRed);

    // Reads and decodes a picture file into a new texture the caller owns. Null, logged, when the
    // file is missing, too large, not a PNG or larger than kMaxPictureSide on a side.
    static engine::Texture2D* LoadAvatarPicture(const std::string& path);

    // The profile button.
    void ClickAvatarBtn();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Texture2D* Capture(engine::Camera* camera, engine::Rect rect, engine::Color background,
                                      int depthBuffer);
    void ShowOnButton(engine::Texture2D* texture);

    // The control's own flag, not the view's of the same name.
    using base::FreshOnCopyFields<UiProfileControlHeld>::registered_;
};

} // namespace game
