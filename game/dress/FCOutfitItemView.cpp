#include "game/dress/FCOutfitItemView.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"

#include <algorithm>

namespace game {

// The photo texture belongs to this view only, never to its copy.
FCOutfitItemView::FCOutfitItemView(const FCOutfitItemView& other)
    : engine::MonoBehaviour(other), m_RawImage(other.m_RawImage), m_TextTitle(other.m_TextTitle),
      m_TitleLike(other.m_TitleLike), m_TitleRank(other.m_TitleRank), m_Button(other.m_Button) {}

std::string FCOutfitItemView::LikeText(std::optional<int> likes) {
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
    return std::min(kIconMaxWidth / width, kIconMaxHeight / height);
}

void FCOutfitItemView::Init() {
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

void FCOutfitItemView::SetDressItemData(const ClothesDataPtr& row) { m_ClothesData = row; }

void FCOutfitItemView::SwitchTexture(engine::Texture2D* texture) {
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
