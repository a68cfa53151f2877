/*
 * Shows one contest as a list row: titles, premium mark, downloaded picture and time left. Init
 * stores the contest and wires the button, and Start then fills the texts from that stored copy
 * and starts the download, so Init has to come first. After that the popup's one-second loop calls
 * UpdateTime, which either rewrites the countdown or hides the row and reports the end through
 * OnTimeoutAction. The picture arrives later through a callback and belongs to the row until
 * OnDestroy.
 */
#include "game/dress/MapFashionContestItemView.h"

#include "framework/core/logging/ServerLoggerProvider.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/core/Templates.h"
#include "studio/core/util/MirraLoad.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::MapFashionContestItemView)

namespace game {

// Negative spans are clamped to 0 and fractions of a second are cut off. 90061 seconds gives "1
// days 1 hours", exactly 86400 gives "1 days 0 hours", and 3661 gives "01:01:01".
std::string MapFashionContestItemView::CountdownLabel(const base::TimeSpan& left) {
    const long long total = std::max<long long>(0, static_cast<long long>(left.TotalSeconds()));
    const long long days = total / 86400;
    const long long hours = (total / 3600) % 24;
    const long long minutes = (total / 60) % 60;
    const long long seconds = total % 60;
    if (total >= 86400) {
        return base::Format("{0} days {1} hours", days, hours);
    }
    return base::Format("{0:D2}:{1:D2}:{2:D2}", days * 24 + hours, minutes, seconds);
}

MapFashionContestItemView* MapFashionContestItemView::Create(engine::Transform* parent) {
    return studio::MirraLoad::Instantiate<MapFashionContestItemView>(kTemplate, parent,
                                                                      studio::MirraLoad::TransStayOption::Local);
}

void MapFashionContestItemView::Init(const online::FashionContestItemData& contest) {
    itemData = contest;
    // m_ButtonWired keeps a repeated Init from adding a second listener, which would run the
    // action twice per tap. OnClickAction is read at the tap, so the popup may assign it after
    // Init.
    if (engine::Button* button = m_Button.get(); button != nullptr && !m_ButtonWired) {
        m_ButtonWired = true;
        engine::Ref<MapFashionContestItemView> self(this);
        button->onClick().AddListener([self] {
            if (MapFashionContestItemView* row = self.get(); row != nullptr && row->OnClickAction) {
                row->OnClickAction(row);
            }
        });
    }
}

void MapFashionContestItemView::Start() {
    if (m_TextTitle1) {
        m_TextTitle1->set_text(itemData.name);
    }
    if (m_TextTitle2) {
        m_TextTitle2->set_text(itemData.subtitle);
    }
    if (m_PremiumRoot) {
        m_PremiumRoot->SetActive(itemData.ContestType() == online::FashionContestType::Premium);
    }
    // A contest that ended before Start hides the row and calls OnTimeoutAction right here.
    UpdateTime();
    // The download is created on the list container's object, which stays active when the row
    // hides itself; a row without a parent uses its own.
    engine::GameObject* parent = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    m_Download = CDNTextureDownload::Create(parent);
    if (!itemData.poster_image_url.empty()) {
        m_Download.PreGet(CDNTextureDownload::GetCdnUrl(itemData.poster_image_url));
    }
    engine::Ref<MapFashionContestItemView> self(this);
    m_Download.Get(
        itemData.image_url,
        [self](engine::Texture2D* texture) {
            // The callback receives a texture it must place or destroy. If the row is gone or has
            // no picture component, nothing else would hold the texture, so it is destroyed here.
            MapFashionContestItemView* view = self.get();
            if (view == nullptr || texture == nullptr || !view->m_RawIamge) {
                if (texture != nullptr) {
                    engine::Object::Destroy(texture);
                }
                return;
            }
            view->m_Texture2D = engine::Ref<engine::Texture2D>(texture);
            view->m_RawIamge->set_texture(texture);
        },
        [](const std::string& error) { fw::FCDebug::Log("MapFashionContestItemView: " + error); });
}

// IsTimeOut is set before the list is told. The popup's TimeCheck skips rows that carry it,
// because a further call after the end would report the timeout again.
bool MapFashionContestItemView::UpdateTime() {
    if (itemData.IsActive()) {
        if (m_TextEndTime) {
            m_TextEndTime->set_text(CountdownLabel(itemData.EndTime() - online::FashionContestItemData::ContestNow()));
        }
        return false;
    }
    IsTimeOut = true;
    gameObject()->SetActive(false);
    if (OnTimeoutAction) {
        OnTimeoutAction(this);
    }
    return true;
}

void MapFashionContestItemView::SetComplete() {
    m_Complete = true;
    if (m_PlayedMark) {
        m_PlayedMark->SetActive(true);
    }
}

engine::Texture2D* MapFashionContestItemView::Texture() const { return m_Texture2D.get(); }

// Frees the downloaded picture, so a pointer taken from Texture() must not be used after the row
// is destroyed.
void MapFashionContestItemView::OnDestroy() {
    if (engine::Texture2D* texture = m_Texture2D.get()) {
        engine::Object::Destroy(texture);
    }
    m_Texture2D = {};
}

} // namespace game

// Both marks start hidden: Start turns on the premium one by contest type, SetComplete the played
// one.
HF_TEMPLATE(game::MapFashionContestItemView::kTemplate, [] {
    auto* root = engine::GameObject::Create(game::MapFashionContestItemView::kTemplate);
    root->AddComponent<engine::RectTransform>();
    auto* row = root->AddComponent<game::MapFashionContestItemView>();
    auto text = [root](const char* name) {
        return engine::Ref<engine::Text>(
            engine::GameObject::Create(name, root->transform())->AddComponent<engine::Text>());
    };
    row->m_RawIamge = engine::GameObject::Create("Picture", root->transform())->AddComponent<engine::RawImage>();
    row->m_TextTitle1 = text("Title1");
    row->m_TextTitle2 = text("Title2");
    row->m_TextEndTime = text("EndTime");
    row->m_PlayedMark = engine::GameObject::Create("Played", root->transform());
    row->m_PlayedMark->SetActive(false);
    row->m_PremiumRoot = engine::GameObject::Create("Premium", root->transform());
    row->m_PremiumRoot->SetActive(false);
    row->m_Button = root->AddComponent<engine::Button>();
    return root;
})
