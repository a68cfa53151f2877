/*
 * Fills one rank line from a rank item and looks after the head picture it downloads. SetItemData
 * copies the item, passes the text parts to SetLine and starts LoadHeadIcon when the picture has
 * to change; the download ends in ShowHead, which swaps the textures. The rank page reuses lines
 * for other items, so a picture that arrives is first checked against the address the line wants
 * now. A load asked for while the object is inactive is remembered in m_NeedLoad and picked up by
 * OnEnable.
 */
#include "game/dress/FCRankEventItemView.h"

#include "framework/core/logging/ServerLoggerProvider.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/TextureDownload.h"
#include "game/dress/FashionContestModule.h"
#include "game/ui/RichTextEscape.h"
#include "online/contest/game/FCNakamaKey.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

namespace game {

// The marker is added after escaping, so its own colour markup still works. For other players a
// missing name gives kOtherPlayerName, while a name that is present but empty is not replaced.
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

namespace {

// Gives an empty string when the module, its record or the girl is absent; the own line then shows
// just the marker.
std::string OwnGirlName() {
    FashionContestModule* module = FashionContestModule::Instance();
    std::shared_ptr<GameRecordStateModel> record = module != nullptr ? module->recordStateModel() : nullptr;
    if (record && record->girl0()) {
        return record->girl0()->name;
    }
    return {};
}

} // namespace

void FCRankEventItemView::Init() {
    if (m_Inited) {
        return;
    }
    // Set before the listener is added, so a second call cannot add another one and run
    // OnClickAction twice per tap.
    m_Inited = true;
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener reads OnClickAction at tap time, so it may be set after Init, as the rank
        // page does.
        engine::Ref<FCRankEventItemView> self(this);
        button->onClick().AddListener([self] {
            if (FCRankEventItemView* line = self.get(); line != nullptr && line->OnClickAction) {
                line->OnClickAction(line);
            }
        });
    }
}

void FCRankEventItemView::SetItemData(const online::FCRankLayerItemData* item) {
    if (item == nullptr) {
        return;
    }
    // Must be worked out before m_ItemData is overwritten below. It holds only when both items
    // have metadata with the same avatar address and a texture is already there, so refreshing the
    // same player does not download again.
    const bool sameHead = m_ItemData && item->rankMetadata && m_ItemData->rankMetadata &&
                          m_ItemData->rankMetadata->avatar_url == item->rankMetadata->avatar_url && m_HeadTexture;
    m_ItemData = *item;
    const std::string ownId = online::FCNakamaKey::UserID();
    // Without the empty test, an item with an empty user id would be marked as the player's while
    // no id is known.
    const bool own = !ownId.empty() && item->UserID() == ownId;
    std::optional<std::string> roleName;
    if (item->profileRankData && item->profileRankData->mainData) {
        roleName = item->profileRankData->mainData->roleName;
    }
    // An item without rank data counts as rank 0 with score 0, which SetLine shows as "# 0".
    const int rank = item->rankData ? static_cast<int>(item->rankData->rank) : 0;
    SetLine(own, own ? OwnGirlName() : std::string(), roleName, rank, item->rankData ? item->rankData->score : 0);
    if (!sameHead && item->rankMetadata) {
        LoadHeadIcon();
    }
}

void FCRankEventItemView::LoadHeadIcon() {
    if (!m_ItemData || !m_ItemData->rankMetadata) {
        return;
    }
    // A line switched off while waiting loads again when it shows.
    if (!gameObject()->activeInHierarchy()) {
        m_NeedLoad = true;
        return;
    }
    m_NeedLoad = false;
    if (m_HeadLoading) {
        m_HeadLoading->SetActive(true);
    }
    if (!m_Download.download) {
        m_Download = CDNTextureDownload::Create(this);
    }
    // Copied for the callback, because m_ItemData may hold another item by the time the picture
    // arrives.
    const std::string url = m_ItemData->rankMetadata->avatar_url;
    engine::Ref<FCRankEventItemView> self(this);
    m_Download.Get(
        url,
        [self, url](engine::Texture2D* texture) {
            FCRankEventItemView* line = self.get();
            const bool current = line != nullptr && line->m_ItemData && line->m_ItemData->rankMetadata &&
                                 line->m_ItemData->rankMetadata->avatar_url == url;
            if (!current) {
                // The texture was not handed to any line, so nothing else would release it.
                if (texture != nullptr) {
                    engine::Object::Destroy(texture);
                }
                return;
            }
            line->ShowHead(texture);
        },
        [self](const std::string& error) {
            fw::FCDebug::Log("FCRankEventItemView: " + error);
            if (FCRankEventItemView* line = self.get()) {
                line->ShowHead(nullptr);
            }
        });
}

void FCRankEventItemView::ShowHead(engine::Texture2D* texture) {
    if (m_HeadLoading) {
        m_HeadLoading->SetActive(false);
    }
    // A null texture means the load failed: the default head is switched on and m_HeadTexture
    // stays as it was.
    if (texture == nullptr) {
        if (m_HeadDefault) {
            m_HeadDefault->SetActive(true);
        }
        return;
    }
    // The replaced texture belongs to this line and goes with it; the comparison keeps a texture
    // passed in twice from being destroyed while it is shown.
    if (engine::Texture2D* old = m_HeadTexture.get(); old != nullptr && old != texture) {
        engine::Object::Destroy(old);
    }
    m_HeadTexture = engine::Ref<engine::Texture2D>(texture);
    if (m_HeadDefault) {
        m_HeadDefault->SetActive(false);
    }
    if (engine::RawImage* head = m_ImageHead.get()) {
        head->set_texture(texture);
        head->gameObject()->SetActive(true);
        // The parent is switched on too, since a child of an inactive object stays invisible.
        if (engine::Transform* parent = head->transform()->parent()) {
            parent->gameObject()->SetActive(true);
        }
    }
}

engine::Texture2D* FCRankEventItemView::HeadTexture() const { return m_HeadTexture.get(); }

void FCRankEventItemView::OnEnable() {
    if (m_NeedLoad && !m_HeadTexture) {
        LoadHeadIcon();
    }
}

// Marks a head that has not arrived yet, so that OnEnable asks for it again.
void FCRankEventItemView::OnDisable() {
    if (!m_HeadTexture && m_ItemData && m_ItemData->rankMetadata) {
        m_NeedLoad = true;
    }
}

void FCRankEventItemView::OnDestroy() {
    if (engine::Texture2D* old = m_HeadTexture.get()) {
        engine::Object::Destroy(old);
    }
    m_HeadTexture = {};
}

void FCRankEventItemView::SetLine(bool own, const std::string& ownName, const std::optional<std::string>& roleName,
                                  int rank, std::int64_t score) {
    if (m_TextRoleName) {
        m_TextRoleName->set_text(NameText(own, ownName, roleName));
    }
    if (m_TextLikes) {
        m_TextLikes->set_text(base::Format("{0}", score));
    }
    // Stored before SetSelect, which picks the background from it.
    m_RankIndex = rank;
    SetSelect(false);
    // Ranks 1 to 3 show a sprite instead of text: rank 2 takes m_SriteArray[1], provided the array
    // holds at least two sprites. Rank 4 hides badge and star and shows "# 4".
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

// Unselected lines alternate by rank: rank 5 is odd and gets color_1, rank 6 gets color_2. SetLine
// clears the highlight, so a caller has to select the line again after filling it.
void FCRankEventItemView::SetSelect(bool selected) {
    if (engine::Image* background = m_ImageBackground.get()) {
        background->set_color(selected ? color_select : (m_RankIndex % 2 != 0 ? color_1 : color_2));
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCRankEventItemView)
