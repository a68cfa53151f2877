/*
 * Shows one of two things in a raw image: a downloaded photo, or the output of a role camera. For
 * a live role, LoadCamera must come first, since it makes the camera and its render texture;
 * LoadRole then fills it. LoadRole2D clears both kinds of content before it starts a download and
 * finishes in a callback. A load that has left no photo when the view is disabled is repeated on
 * enabling.
 */
#include "game/dress/FCRoleView.h"

#include "framework/core/logging/ServerLoggerProvider.h"
#include "game/core/TextureDownload.h"
#include "game/dress/FCRoleCamera.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/core/util/MirraLoad.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::FCRoleView)

namespace game {

void FCRoleView::Awake() {
    // SetLoadActive may have run before Awake; a load already under way keeps its indicator.
    if (m_Loading && !m_InLoadingRole) {
        m_Loading->SetActive(false);
    }
}

void FCRoleView::SetLoadActive(bool active) {
    m_InLoadingRole = active;
    if (m_Loading) {
        m_Loading->SetActive(active);
    }
}

namespace {

void DestroyCamera(engine::Ref<FCRoleCamera>& camera) {
    if (FCRoleCamera* old = camera.get()) {
        // The slot is given back here at once, without waiting for the object's OnDestroy, which
        // then finds none held.
        old->ClearPos();
        if (engine::Camera* c = old->Camera()) {
            c->set_targetTexture(nullptr);
        }
        engine::Object::Destroy(old->gameObject());
    }
    camera = {};
}

void DestroyRenderTexture(engine::Ref<engine::RenderTexture>& texture) {
    if (engine::RenderTexture* old = texture.get()) {
        old->Release();
        engine::Object::Destroy(old);
    }
    texture = {};
}

} // namespace

FCRoleCamera* FCRoleView::RoleCamera() const { return m_Camera.get(); }

engine::RawImage* FCRoleView::RawImage() const { return m_RawImage.get(); }

engine::RenderTexture* FCRoleView::RenderTexture() const { return m_RenderTextrue.get(); }

GameRoleControl* FCRoleView::RoleControl() const {
    FCRoleCamera* camera = m_Camera.get();
    return camera != nullptr ? camera->Role() : nullptr;
}

void FCRoleView::LoadCamera(const std::string& cameraPath) {
    int width = 0;
    int height = 0;
    if (m_RawImage) {
        if (engine::RectTransform* rt = m_RawImage->rectTransform()) {
            // The fraction is dropped, so 0.6 becomes 0. Without a picture both sizes stay 0, and
            // the overload below then makes no render texture.
            width = static_cast<int>(rt->rect().width);
            height = static_cast<int>(rt->rect().height);
        }
    }
    LoadCamera(cameraPath, width, height);
}

void FCRoleView::LoadCamera(const std::string& cameraPath, int width, int height) {
    DestroyCamera(m_Camera);
    DestroyRenderTexture(m_RenderTextrue);
    FCRoleCamera* camera =
        studio::MirraLoad::Instantiate<FCRoleCamera>(cameraPath, nullptr, studio::MirraLoad::TransStayOption::Local);
    if (camera == nullptr) {
        engine::Debug::LogError("FCRoleView->LoadCamera: no role camera template " + cameraPath);
        return;
    }
    m_Camera = engine::Ref<FCRoleCamera>(camera);
    // The camera is kept without a render texture, so LoadRole still finds it.
    if (width < 1 || height < 1) {
        engine::Debug::LogError("FCRoleView->LoadCamera: the picture has no size; the camera draws nothing");
        return;
    }
    engine::RenderTexture* target = engine::RenderTexture::Create(width, height, 24);
    m_RenderTextrue = engine::Ref<engine::RenderTexture>(target);
    if (engine::Camera* c = camera->Camera()) {
        c->set_targetTexture(target);
    }
    if (m_RawImage) {
        m_RawImage->set_texture(target);
    }
}

void FCRoleView::LoadRole(const RoleData& roleData) {
    FCRoleCamera* camera = m_Camera.get();
    if (camera == nullptr) {
        engine::Debug::LogError("FCRoleView->LoadRole: no role camera; LoadCamera first");
        return;
    }
    camera->LoadRole(roleData);
    // Null when the role could not be made; the picture is still shown below.
    if (GameRoleControl* role = camera->Role()) {
        if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>("FashionContest_girl_standby")) {
            role->SetAnimController(controller);
        }
        for (engine::Animator* animator : role->gameObject()->GetComponentsInChildren<engine::Animator>(true)) {
            animator->set_cullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
        }
    }
    if (m_RawImage) {
        m_RawImage->gameObject()->SetActive(true);
    }
}

void FCRoleView::ClearTexture() {
    DestroyRenderTexture(m_RenderTextrue);
    DestroyCamera(m_Camera);
    if (engine::Texture2D* texture = m_Texture2D.get()) {
        engine::Object::Destroy(texture);
    }
    m_Texture2D = {};
    if (m_RawImage) {
        // The picture must not keep pointing at a texture destroyed above.
        m_RawImage->set_texture(static_cast<engine::Texture2D*>(nullptr));
        m_RawImage->gameObject()->SetActive(false);
    }
}

void FCRoleView::LoadRole2D(const std::string& url, std::function<void()> endAction) {
    // Stored first, so that OnDisable and OnEnable can repeat this load if it has not produced a
    // photo.
    m_Role2DUrl = url;
    ClearTexture();
    if (url.empty()) {
        SetLoadActive(false);
        if (endAction) {
            endAction();
        }
        return;
    }
    if (!m_TextureDownload.download) {
        m_TextureDownload = CDNTextureDownload::Create(gameObject());
    }
    if (TextureDownload* download = m_TextureDownload.download.get()) {
        download->Clear();
    }
    SetLoadActive(true);
    // The download can outlast the view, so the callbacks hold a Ref and look the view up again
    // instead of using this.
    engine::Ref<FCRoleView> self(this);
    m_TextureDownload.Get(
        url,
        [self, endAction](engine::Texture2D* texture) {
            FCRoleView* view = self.get();
            if (view == nullptr) {
                // No view is left to own the photo, so it is destroyed here; endAction is not run
                // in this case.
                if (texture != nullptr) {
                    engine::Object::Destroy(texture);
                }
                return;
            }
            // From here the view owns the texture, and ClearTexture destroys it. A null texture
            // skips this step, yet the indicator is still hidden and endAction still runs.
            if (texture != nullptr) {
                view->m_Texture2D = engine::Ref<engine::Texture2D>(texture);
                if (view->m_RawImage) {
                    view->m_RawImage->set_texture(texture);
                    view->m_RawImage->gameObject()->SetActive(true);
                }
            }
            view->SetLoadActive(false);
            if (endAction) {
                endAction();
            }
        },
        [self](const std::string& error) {
            if (FCRoleView* view = self.get()) {
                view->SetLoadActive(false);
            }
            fw::FCDebug::Log("FCRoleView: " + error);
        });
}

// True for a URL whose photo has not arrived, whether the download is running or has failed; a
// photo already held, or an empty URL, needs no reload.
void FCRoleView::OnDisable() { m_NeedLoadRole2D = !m_Texture2D && !m_Role2DUrl.empty(); }

void FCRoleView::OnEnable() {
    if (m_NeedLoadRole2D) {
        m_NeedLoadRole2D = false;
        LoadRole2D(m_Role2DUrl);
    }
}

void FCRoleView::OnDestroy() { ClearTexture(); }

// Compares by id and touches only the differences: worn A and B with a list of B and C takes off
// A, puts on C and leaves B alone. Null entries are ignored.
void FCRoleView::SetDress(GameRoleControl* role, const std::vector<ClothesDataPtr>& clothes) {
    if (role == nullptr) {
        return;
    }
    // Copied out first, so that the role's own container is not being iterated while clothes are
    // removed.
    std::vector<ClothesDataPtr> worn;
    for (const auto& [type, item] : role->dressedClothesData) {
        if (item) {
            worn.push_back(item);
        }
    }
    const auto sameId = [](const ClothesDataPtr& a, const ClothesDataPtr& b) { return a && b && a->id == b->id; };
    std::vector<ClothesDataPtr> putOn;
    for (const ClothesDataPtr& item : clothes) {
        if (item && std::none_of(worn.begin(), worn.end(), [&](const ClothesDataPtr& w) { return sameId(w, item); })) {
            putOn.push_back(item);
        }
    }
    // Removal goes by type, so it has to precede putting on: a new top put on first would be hit
    // by the removal of the old top.
    for (const ClothesDataPtr& item : worn) {
        if (std::none_of(clothes.begin(), clothes.end(), [&](const ClothesDataPtr& c) { return sameId(c, item); })) {
            role->RemoveDressData(item->type);
        }
    }
    for (const ClothesDataPtr& item : putOn) {
        role->TakeOnCloth(item, true);
    }
}

} // namespace game
