#include "game/dress/FCRoleView.h"

#include "framework/core/logging/ServerLoggerProvider.h"
#include "game/core/TextureDownload.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::FCRoleView)

namespace game {

void FCRoleView::Awake() {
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

void FCRoleView::ClearTexture() {
    if (engine::Texture2D* texture = m_Texture2D.get()) {
        engine::Object::Destroy(texture);
    }
    m_Texture2D = {};
    if (m_RawImage) {
        m_RawImage->set_texture(static_cast<engine::Texture2D*>(nullptr));
        m_RawImage->gameObject()->SetActive(false);
    }
}

void FCRoleView::LoadRole2D(const std::string& url, std::function<void()> endAction) {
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
    engine::Ref<FCRoleView> self(this);
    m_TextureDownload.Get(
        url,
        [self, endAction](engine::Texture2D* texture) {
            FCRoleView* view = self.get();
            if (view == nullptr) {
                if (texture != nullptr) {
                    engine::Object::Destroy(texture);
                }
                return;
            }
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

void FCRoleView::OnDisable() { m_NeedLoadRole2D = !m_Texture2D && !m_Role2DUrl.empty(); }

void FCRoleView::OnEnable() {
    if (m_NeedLoadRole2D) {
        m_NeedLoadRole2D = false;
        LoadRole2D(m_Role2DUrl);
    }
}

void FCRoleView::OnDestroy() { ClearTexture(); }

void FCRoleView::SetDress(GameRoleControl* role, const std::vector<ClothesDataPtr>& clothes) {
    if (role == nullptr) {
        return;
    }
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
