#include "game/dress/FCRankEventItemView.h"

#include "game/ui/RichTextEscape.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

namespace game {

std::string FCRankEventItemView::NameText(bool own, const std::string& ownName,
                                          const std::optional<std::string>& roleName) {
    if (own) {
        return RichTextEscape::Escape(ownName) + "<color=#BAA73C> | You!</color>";
    }
    if (!roleName) {
        return kOtherPlayerName;
    }
    return RichTextEscape::Escape(*roleName);
}

std::string FCRankEventItemView::RankText(int rank) { return base::Format("# {0}", rank); }

void FCRankEventItemView::SetLine(bool own, const std::string& ownName, const std::optional<std::string>& roleName,
                                  int rank, std::int64_t score) {
    if (m_TextRoleName) {
        m_TextRoleName->set_text(NameText(own, ownName, roleName));
    }
    if (m_TextLikes) {
        m_TextLikes->set_text(base::Format("{0}", score));
    }
    m_RankIndex = rank;
    SetSelect(false);
    const bool badge = rank >= 1 && rank <= 3;
    if (engine::Image* image = m_ImageRank.get()) {
        image->gameObject()->SetActive(badge);
        if (badge && static_cast<size_t>(rank) <= m_SriteArray.size()) {
            image->set_sprite(m_SriteArray[rank - 1]);
        }
    }
    if (engine::Image* star = m_ImageRankStar.get()) {
        star->gameObject()->SetActive(badge);
    }
    if (engine::Text* text = m_TextRank.get()) {
        text->gameObject()->SetActive(!badge);
        if (!badge) {
            text->set_text(RankText(rank));
        }
    }
}

void FCRankEventItemView::SetSelect(bool selected) {
    if (engine::Image* background = m_ImageBackground.get()) {
        background->set_color(selected ? color_select : (m_RankIndex % 2 != 0 ? color_1 : color_2));
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCRankEventItemView)
