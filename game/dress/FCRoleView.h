#pragma once
// FCRoleView: shows a contest outfit: the photo of a submitted entry, downloaded from the contest
// image storage (other hosts are refused by the download), or a live girl drawn by a role camera.
// It owns the downloaded photo and destroys it with itself; SetDress changes any role's clothes to
// exactly a list. A component of the contest screens' templates.

#include "game/core/CDNTextureDownload.h"
#include "game/core/ClothesData.h"
#include "game/ui/RoleData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/EventInterfaces.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RawImage;
class RenderTexture;
class Texture2D;
} // namespace engine

namespace game {

class FCRoleCamera;
class GameRoleControl;

class FCRoleView : public engine::MonoBehaviour, public engine::IDragHandler {
    HF_COMPONENT(FCRoleView, "game::FCRoleView")
public:
    FCRoleView() = default;
    FCRoleView(const FCRoleView&) = default;

    engine::Ref<engine::RawImage> m_RawImage;
    engine::Ref<engine::GameObject> m_Loading;

    // Shows the photo at the URL; an empty URL shows nothing and runs endAction at once. On a
    // failed download the error goes to the contest debug log and endAction is not run.
    void LoadRole2D(const std::string& url, std::function<void()> endAction = {});
    void SetLoadActive(bool active);
    // Destroys the render texture, the camera object (its slot given back) and the photo, and hides
    // the picture.
    void ClearTexture();
    // A new camera from the template at the path (the previous one destroyed) drawing into a new
    // render texture of the picture's size (or the given one), shown in the picture.
    void LoadCamera(const std::string& cameraPath);
    void LoadCamera(const std::string& cameraPath, int width, int height);
    // The camera's role made from the data, posed standing, animating off screen too; the picture
    // shown. Nothing without a camera.
    void LoadRole(const RoleData& roleData);
    // Takes off what the list does not hold (in worn order), then puts on the rest (in list order).
    static void SetDress(GameRoleControl* role, const std::vector<ClothesDataPtr>& clothes);

    bool InLoadingRole() const { return m_InLoadingRole; }
    GameRoleControl* RoleControl() const;
    FCRoleCamera* RoleCamera() const;
    engine::RawImage* RawImage() const;
    engine::RenderTexture* RenderTexture() const;
    engine::Texture2D* Texture() const { return m_Texture2D.get(); }
    const std::string& Role2DUrl() const { return m_Role2DUrl; }

    // Takes drags so that they do not reach what lies under the view.
    void OnDrag(engine::PointerEventData& /*eventData*/) override {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::RenderTexture> m_RenderTextrue;
    engine::Ref<FCRoleCamera> m_Camera;
    engine::Ref<engine::Texture2D> m_Texture2D;
    bool m_InLoadingRole = false;
    bool m_NeedLoadRole2D = false;
    std::string m_Role2DUrl;
    CDNTextureDownload m_TextureDownload;
};

} // namespace game
