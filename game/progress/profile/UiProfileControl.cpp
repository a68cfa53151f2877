/*
 * Keeps the avatar pictures going from camera to file to screen. A shot renders the role twice, on
 * black and on red, recovers the transparency from the difference, writes the PNG and then signals
 * the views to reload it. At start the button shows the girl's picture from the last saved file,
 * if there is one. The registered control and the press event live in per-world storage, and a
 * duplicate control must leave both untouched.
 */
#include "game/progress/profile/UiProfileControl.h"

#include "game/core/GameGlobalData.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/FashionContestModule.h"
#include "game/progress/profile/UpdateRoleTextureSingal.h"
#include "game/ui/ComPopupManager.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <filesystem>
#include <system_error>

namespace game {

namespace {

// A press at a lower flow step raises the icon event but opens no popup.
constexpr int kFlowStepDone = 6;

struct ProfileControlWorld {
    engine::Ref<UiProfileControl> instance;
    base::Event<> onIconClick;
};

ProfileControlWorld& World() {
    return studio::detail::World<ProfileControlWorld>();
}

void SizeImage(engine::RawImage* image, float side) {
    if (image == nullptr) {
        return;
    }
    if (engine::RectTransform* rt = image->rectTransform()) {
        rt->set_sizeDelta(engine::Vector2{side, side});
    }
}

} // namespace

UiProfileControl* UiProfileControl::instance() {
    return World().instance.get();
}

base::Event<>& UiProfileControl::onIconClickAc() {
    return World().onIconClick;
}

std::string UiProfileControl::girlTexPath() {
    return engine::Application::persistentDataPath() + "/girlAvatar.png";
}

std::string UiProfileControl::horseTexPath() {
    return engine::Application::persistentDataPath() + "/horseAvatar.png";
}

std::string UiProfileControl::TexPathOf(RoleType type) {
    switch (type) {
    case RoleType::Girl_0:
        return girlTexPath();
    case RoleType::Horse_0:
        return horseTexPath();
    default:
        return {};
    }
}

// A duplicate returns before registered_ is set and before the view's own Awake. Start and
// OnDestroy check that flag, so a duplicate neither loads a picture nor clears the first control's
// registration while it is being destroyed.
void UiProfileControl::Awake() {
    ProfileControlWorld& w = World();
    if (w.instance.IsAlive() && w.instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    w.instance = engine::Ref<UiProfileControl>(this);
    registered_ = true;
    fw::GameView::Awake();
}

void UiProfileControl::Start() {
    fw::GameView::Start();
    if (!registered_) {
        return;
    }
    const std::string path = girlTexPath();
    if (!engine::File::Exists(path)) {
        return; // the button keeps its template picture until the map takes the first one
    }
    if (engine::Texture2D* texture = LoadAvatarPicture(path)) {
        ShowOnButton(texture);
    }
}

void UiProfileControl::OnDestroy() {
    if (registered_) {
        ProfileControlWorld& w = World();
        // The reference is cleared only if it still points here, so a control registered later
        // keeps its place.
        if (w.instance.get() == this) {
            w.instance.Reset();
        }
        if (engine::Texture2D* shown = shownTexture_.get()) {
            engine::Object::Destroy(shown);
        }
        shownTexture_.Reset();
    }
    fw::GameView::OnDestroy();
}

// Takes ownership of the texture, even when there is no image to show it on. The previous texture
// is destroyed unless the same one is passed again, which would otherwise destroy the picture
// about to be shown.
void UiProfileControl::ShowOnButton(engine::Texture2D* texture) {
    engine::RawImage* image = roleImage.get();
    SizeImage(image, static_cast<float>(avatarSize));
    if (engine::Texture2D* old = shownTexture_.get(); old != nullptr && old != texture) {
        engine::Object::Destroy(old);
    }
    shownTexture_ = engine::Ref<engine::Texture2D>(texture);
    if (image != nullptr) {
        image->set_texture(texture);
    }
}

engine::Texture2D* UiProfileControl::LoadAvatarPicture(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        return nullptr;
    }
    // Checked before reading, so an oversized file is never loaded into memory.
    if (size > kMaxPictureFileBytes) {
        engine::Debug::LogError("UiProfileControl: the picture " + path + " is larger than " +
                                std::to_string(kMaxPictureFileBytes) + " bytes; not shown");
        return nullptr;
    }
    const auto bytes = engine::File::ReadAllBytes(path);
    if (!bytes) {
        engine::Debug::LogError("UiProfileControl: the picture " + path + " could not be read");
        return nullptr;
    }
    // The 2 x 2 size is a placeholder: LoadImage resizes the texture to the decoded picture. The
    // sides are therefore checked after decoding, as a small compressed file can still hold a very
    // large picture.
    engine::Texture2D* texture = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
    if (!texture->LoadImage(*bytes) || texture->width() > kMaxPictureSide || texture->height() > kMaxPictureSide) {
        engine::Debug::LogError("UiProfileControl: the picture " + path + " is not a PNG of at most " +
                                std::to_string(kMaxPictureSide) + " pixels a side; not shown");
        engine::Object::Destroy(texture);
        return nullptr;
    }
    return texture;
}

// The event is raised before the conditions are checked, so listeners hear presses that open
// nothing. The popup then needs a far enough flow step, no other popup and the map as the current
// scene.
void UiProfileControl::ClickAvatarBtn() {
    onIconClickAc().Invoke();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record || record->FlowStep() < kFlowStepDone) {
        return;
    }
    ComPopupManager* popups = ComPopupManager::Instance();
    if (popups == nullptr || popups->hasPopup()) {
        return;
    }
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    if (!global || global->CurSceneID() != studio::MirraSceneID::Map) {
        return;
    }
    popups->ShowPopupWithBase(FashionContestModule::ABTestEnable() ? kProfilePopupFashionContest : kProfilePopup,
                              PrePopHideType::HideAll);
    MainSceneBuildingTag::forceHideUiEvent().Invoke();
}

engine::Texture2D* UiProfileControl::TakeShotAvatar(GameRoleControl* role, engine::Camera* camera) {
    if (role == nullptr || camera == nullptr) {
        engine::Debug::LogError("UiProfileControl->TakeShotAvatar: no role or no camera");
        return nullptr;
    }
    const RoleType type = role->selfRoleData.roleType;
    engine::Transform* camTransform = camera->transform();
    // Parenting without keeping the world position makes the poses below offsets from the role, so
    // the framing is the same wherever the role stands or faces.
    camTransform->SetParent(role->transform(), false);
    SizeImage(roleImage.get(), static_cast<float>(avatarSize));
    camera->set_fieldOfView(25.0f);

    engine::Texture2D* result = nullptr;
    if (type == RoleType::Horse_0) {
        camTransform->set_localPosition(engine::Vector3{-0.739f, 1.735f, 2.264f});
        camTransform->set_localEulerAngles(engine::Vector3{2.286542f, 150.3432f, 0.0f});
        const auto side = static_cast<float>(horseTexSize);
        result = CaptureAlphaScreenBySize(camera, engine::Rect(0.0f, 0.0f, side, side));
    } else if (type == RoleType::Girl_0) {
        camTransform->set_localPosition(engine::Vector3{0.027f, 1.418f, 0.904f});
        camTransform->set_localEulerAngles(engine::Vector3{-1.984589f, 176.5981f, 0.6481323f});
        const auto side = static_cast<float>(girlTexSize);
        result = CaptureAlphaScreenBySize(camera, engine::Rect(0.0f, 0.0f, side, side));
        if (result != nullptr) {
            // From here the control owns the girl's texture and destroys it when the next one
            // replaces it; a caller must not destroy the returned pointer.
            ShowOnButton(result);
        }
    }
    if (result != nullptr) {
        // The file is written before the signal goes out, because listeners reload the picture
        // from disk. A failed write is logged, and the texture is still returned.
        const std::string path = TexPathOf(type);
        if (!engine::File::WriteAllBytes(path, result->EncodeToPNG())) {
            engine::Debug::LogError("UiProfileControl->TakeShotAvatar: could not write " + path);
        }
    }
    UpdateRoleTextureSingal::Current().Dispatch(type);
    // Detached with its world pose kept, so the camera does not stay a child of the role and get
    // destroyed along with it.
    camTransform->SetParent(nullptr, true);
    return result;
}

// Renders once into a temporary target and copies the pixels into a new texture. The camera's
// target and the active target are put back afterwards, but the clear flags are left at Depth and
// the background colour stays as passed, whatever they were before.
engine::Texture2D* UiProfileControl::Capture(engine::Camera* camera, engine::Rect rect, engine::Color background,
                                             int depthBuffer) {
    const int width = static_cast<int>(rect.width);
    const int height = static_cast<int>(rect.height);
    if (camera == nullptr || width < 1 || height < 1) {
        engine::Debug::LogError("UiProfileControl->CaptureScreenBySize: no camera or an empty rectangle");
        return nullptr;
    }
    camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
    camera->set_backgroundColor(background);
    engine::Texture2D* texture = engine::Texture2D::Create(width, height, engine::TextureFormat::ARGB32, false);
    engine::RenderTexture* target = engine::RenderTexture::GetTemporary(
        width, height, depthBuffer, engine::RenderTextureFormat::ARGB32, engine::RenderTextureReadWrite::Default, 1);
    engine::RenderTexture* oldTarget = camera->targetTexture();
    engine::RenderTexture* oldActive = engine::RenderTexture::active();
    camera->set_targetTexture(target);
    camera->Render();
    // ReadPixels copies from the active render target, so the temporary one must be active before
    // the copy and may be released only after both old targets are back.
    engine::RenderTexture::set_active(target);
    texture->ReadPixels(rect, 0, 0, false);
    camera->set_targetTexture(oldTarget);
    engine::RenderTexture::set_active(oldActive);
    engine::RenderTexture::ReleaseTemporary(target);
    texture->Apply();
    camera->set_clearFlags(engine::CameraClearFlags::Depth);
    return texture;
}

engine::Texture2D* UiProfileControl::CaptureScreenBySize(engine::Camera* camera, engine::Rect rect,
                                                         engine::Color background) {
    return Capture(camera, rect, background, 24);
}

engine::Texture2D* UiProfileControl::CaptureScreenBySizeForEditor(engine::Camera* camera, engine::Rect rect,
                                                                  engine::Color background) {
    return Capture(camera, rect, background, 32);
}

// A pixel of colour c and alpha a shows a*c on black and a*c + (1 - a) in the red channel on red;
// subtracting the two leaves a. With c = 0.8 and a = 0.5 that is 0.4 and 0.9, and 0.4 + 1 - 0.9 =
// 0.5.
float UiProfileControl::getAlpha(float onBlack, float onRed) {
    return onBlack + 1.0f - onRed;
}

// The colour on black is already multiplied by alpha, so dividing restores it: 0.4 / 0.5 = 0.8.
// Red alone gives the alpha, since the two backgrounds differ in no other channel. The zero check
// also prevents a division by zero.
engine::Color UiProfileControl::getColor(engine::Color onBlack, engine::Color onRed) {
    const float a = getAlpha(onBlack.r, onRed.r);
    if (a <= 0.0f) {
        return engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    return engine::Color(onBlack.r / a, onBlack.g / a, onBlack.b / a, a > 1.0f ? 1.0f : a);
}

// Both renders must see the same scene and pose, as they are compared pixel by pixel. The red
// render is overwritten in place and becomes the result; the black one is destroyed here.
engine::Texture2D* UiProfileControl::CaptureAlphaScreenBySize(engine::Camera* camera, engine::Rect rect) {
    engine::Texture2D* onBlack = CaptureScreenBySize(camera, rect, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    if (onBlack == nullptr) {
        return nullptr;
    }
    engine::Texture2D* onRed = CaptureScreenBySize(camera, rect, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    const int width = onRed->width();
    const int height = onRed->height();
    const engine::Color clear(0.0f, 0.0f, 0.0f, 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color b = onBlack->GetPixel(x, y);
            if (b == clear) {
                continue;
            }
            onRed->SetPixel(x, y, getColor(b, onRed->GetPixel(x, y)));
        }
    }
    onRed->Apply();
    engine::Object::DestroyImmediate(onBlack);
    return onRed;
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiProfileControl)
