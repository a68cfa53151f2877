/*
 * Fills one cell either with a contest entry or with a wardrobe icon. SetOutfitData feeds the
 * photo and rank setters; the photo arrives later through a callback, which checks that the cell
 * still wants it and passes it to SwitchTexture. Textures held in m_Texture2D are destroyed by the
 * view, while wardrobe icons bypass that field. Init must run before taps reach OnClickAction.
 */
#include "game/dress/FCOutfitItemView.h"

#include "framework/core/logging/ServerLoggerProvider.h"
#include "game/core/TextureDownload.h"
#include "game/dress/FCTool.h"
#include "runtime/base/Format.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"

#include <algorithm>

namespace game {

// The photo texture belongs to this view only, never to its copy.
FCOutfitItemView::FCOutfitItemView(const FCOutfitItemView&) = default;

std::string FCOutfitItemView::LikeText(std::optional<int> likes) {
    // A known count of 0 reads "0 Likes"; the question mark is kept for a missing one.
    return likes ? base::Format("{0} Likes", *likes) : std::string("? Likes");
}

std::string FCOutfitItemView::RankText(std::optional<int> rank) {
    if (!rank) {
        return "Pos ?";
    }
    return *rank < 1 ? std::string("In Voting") : base::Format("Pos #{0}", *rank);
}

float FCOutfitItemView::IconScale(float width, float height) {
    if (width <= kIconMaxWidth && height <= kIconMaxHeight) {
        return 1.0f;
    }
    // The tighter side decides. An icon of 216 by 160 gives 0.5 and 0.8, so it is scaled by 0.5 to
    // 108 by 80. Small icons returned above are never enlarged.
    return std::min(kIconMaxWidth / width, kIconMaxHeight / height);
}

void FCOutfitItemView::Init() {
    if (m_Inited) {
        return;
    }
    m_Inited = true;
    if (engine::Button* button = m_Button.get()) {
        engine::Ref<FCOutfitItemView> self(this);
        button->onClick().AddListener([self] {
            if (FCOutfitItemView* view = self.get(); view != nullptr && view->OnClickAction) {
                view->OnClickAction(view);
            }
        });
    }
}

void FCOutfitItemView::SetRankData(std::optional<int> rank, std::optional<int> likes) {
    if (m_TitleLike) {
        m_TitleLike->set_text(LikeText(likes));
    }
    if (m_TitleRank) {
        m_TitleRank->set_text(RankText(rank));
    }
}

void FCOutfitItemView::SetOutfitData(const online::FCOutfitItemData* outfit) {
    // Only the stored outfit is dropped; the photo, the texts and the work data stay as they were.
    if (outfit == nullptr) {
        m_OutfitData.reset();
        return;
    }
    m_OutfitData = *outfit;
    // The cached clothes belong to the previous entry. Dropping them makes the next
    // ClothesDataList call read the new look, and ends the life of the vector an earlier call
    // returned by reference.
    m_ClothesDataList.reset();
    SetPhotoItemData(outfit->workData);
    SetRankData(outfit->rankData);
}

void FCOutfitItemView::SetPhotoItemData(const online::FashionContestWorkData& entry) {
    // Must be worked out before m_ItemData is overwritten. It also asks for a texture in hand, so
    // an entry whose photo has not arrived is requested again.
    const bool samePhoto = m_ItemData && m_ItemData->fileUrl == entry.fileUrl && m_Texture2D;
    m_ItemData = entry;
    if (m_TextTitle) {
        m_TextTitle->set_text(entry.contest_name);
    }
    if (samePhoto) {
        return;
    }
    if (!m_Download.download) {
        m_Download = CDNTextureDownload::Create(this);
    }
    engine::Ref<FCOutfitItemView> self(this);
    const std::string url = entry.fileUrl;
    m_Download.Get(
        url,
        [self, url](engine::Texture2D* texture) {
            FCOutfitItemView* view = self.get();
            // A recycled cell that shows another entry by now drops the late picture.
            if (view == nullptr || !view->m_ItemData || view->m_ItemData->fileUrl != url) {
                if (texture != nullptr) {
                    // The callback has to dispose of a texture it doesn't pass on, as no view will
                    // own it.
                    engine::Object::Destroy(texture);
                }
                return;
            }
            view->SwitchTexture(texture);
        },
        [](const std::string& error) { fw::FCDebug::Log("FCOutfitItemView: " + error); });
}

void FCOutfitItemView::SetRankData(const std::optional<online::FCOutfitRankData>& rankData) {
    if (!rankData) {
        SetRankData(std::nullopt, std::nullopt);
        return;
    }
    SetRankData(rankData->rank, rankData->likes);
}

void FCOutfitItemView::SetDressItemData(const ClothesDataPtr& row) {
    m_ClothesData = row;
    if (engine::RawImage* image = m_RawImage.get()) {
        engine::Texture2D* icon = row ? engine::Resources::Load<engine::Texture2D>(row->id) : nullptr;
        // Set directly rather than through SwitchTexture, which would make the view destroy an
        // icon loaded from the shared resources.
        image->set_texture(icon);
        image->gameObject()->SetActive(icon != nullptr);
    }
}

void FCOutfitItemView::UpdateIconScale() {
    engine::RawImage* image = m_RawImage.get();
    if (image == nullptr) {
        return;
    }
    // The native size has to be applied first, because the scale is computed from it. Only the
    // local scale changes afterwards, so repeated calls don't shrink the icon further.
    image->SetNativeSize();
    auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
    const engine::Vector2 size = rect != nullptr ? rect->sizeDelta() : engine::Vector2::zero();
    const float scale = IconScale(size.x, size.y);
    image->transform()->set_localScale(engine::Vector3(scale, scale, 1.0f));
}

engine::RawImage* FCOutfitItemView::RawImage() const { return m_RawImage.get(); }

engine::Texture2D* FCOutfitItemView::Texture() const { return m_Texture2D.get(); }

void FCOutfitItemView::SetClickEnable(bool enabled) {
    if (engine::Button* button = m_Button.get()) {
        button->set_interactable(enabled);
    }
}

const std::vector<ClothesDataPtr>& FCOutfitItemView::ClothesDataList() {
    if (!m_ClothesDataList) {
        std::optional<std::vector<ClothesDataPtr>> read;
        if (m_ItemData) {
            read = FCTool::GetClothesDataList(m_ItemData->roleData);
        }
        // A failed read is stored as an empty list, so it isn't tried again on each call. An unset
        // optional means not read yet, an empty vector means nothing found.
        m_ClothesDataList = read ? std::move(*read) : std::vector<ClothesDataPtr>();
    }
    return *m_ClothesDataList;
}

void FCOutfitItemView::SwitchTexture(engine::Texture2D* texture) {
    // Without this check, passing the current texture again would destroy it and then show it.
    // Null goes on, which clears and hides the image.
    if (texture != nullptr && m_Texture2D.get() == texture) {
        return;
    }
    if (engine::Texture2D* old = m_Texture2D.get()) {
        engine::Object::Destroy(old);
    }
    m_Texture2D = engine::Ref<engine::Texture2D>(texture);
    if (engine::RawImage* image = m_RawImage.get()) {
        image->set_texture(texture);
        image->gameObject()->SetActive(texture != nullptr);
    }
}

void FCOutfitItemView::OnDestroy() {
    if (engine::Texture2D* old = m_Texture2D.get()) {
        engine::Object::Destroy(old);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCOutfitItemView)
