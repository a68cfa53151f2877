/*
 * Rebuilds the store's decoration from the arts attached to the active events' items. InitUI walks
 * the sale, new pack and new IAP items of each event, lets ParseDecorateArtId pick out the
 * decoration ids and their anchors, and has GameStoreArtView build one object for each accepted
 * art. m_Arts holds the objects so the next InitUI can destroy them, while m_Placed holds their
 * names to stop duplicates and to decide m_HasDecorate.
 */
#include "game/store/popup/GameBEStoreDecorateView.h"

#include "game/store/popup/GameStoreArtView.h"
#include "game/store/popup/GameStoreItemConfigData.h"

#include "online/liveops/BEEventControl.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

HF_REGISTER_COMPONENT(game::GameBEStoreDecorateView)

namespace game {

namespace {
constexpr const char* kPrefix = "decorate_";
const std::pair<const char*, online::BEAnchorType> kAnchors[] = {
    {"Center", online::BEAnchorType::Center},     {"Top", online::BEAnchorType::Top},
    {"Bottom", online::BEAnchorType::Bottom},     {"Left", online::BEAnchorType::Left},
    {"Right", online::BEAnchorType::Right},       {"TopLeft", online::BEAnchorType::TopLeft},
    {"TopRight", online::BEAnchorType::TopRight}, {"BottomLeft", online::BEAnchorType::BottomLeft},
    {"BottomRight", online::BEAnchorType::BottomRight},
};
} // namespace

// Matches the prefix at position 0 only, then compares the rest with the table, case included:
// \"decorate_TopLeft\" gives TopLeft, \"decorate_topleft\" gives false. On false the caller's
// anchor is left unchanged.
bool GameBEStoreDecorateView::ParseDecorateArtId(const std::string& artId, online::BEAnchorType& anchor) {
    if (artId.rfind(kPrefix, 0) != 0) {
        return false;
    }
    const std::string name = artId.substr(std::char_traits<char>::length(kPrefix));
    for (const auto& [text, type] : kAnchors) {
        if (name == text) {
            anchor = type;
            return true;
        }
    }
    return false;
}

void GameBEStoreDecorateView::InitUI() {
    // Objects of an earlier call go first, otherwise each refresh would stack a new set on the old
    // one. Those already destroyed elsewhere are skipped.
    for (auto& art : m_Arts) {
        if (art.IsAlive()) {
            engine::Object::Destroy(art.get());
        }
    }
    m_Arts.clear();
    m_Placed.clear();
    for (const auto& event : online::BEEventControl::Instance()->m_EventData.m_ActiveDataList) {
        for (const auto* items : {&event.saleItems, &event.newpackItems, &event.newIapItems}) {
            for (const auto& item : *items) {
                for (const auto& art : item.arts) {
                    online::BEAnchorType anchor = online::BEAnchorType::Center;
                    // Duplicates are judged by art name alone, so the same picture wanted at two
                    // anchors appears at the first one found.
                    if (!ParseDecorateArtId(art.artId, anchor) ||
                        std::find(m_Placed.begin(), m_Placed.end(), art.name) != m_Placed.end()) {
                        continue;
                    }
                    // The name comes from the backend: it only ever names a sprite of ours.
                    if (!game::GameStoreItemConfigData::IsSafeResourceName(art.name,
                                                                           "GameBEStoreDecorateView->InitUI")) {
                        continue;
                    }
                    game::GameStoreArtView* view = game::GameStoreArtView::Create(transform(), &art, anchor);
                    if (view == nullptr) {
                        continue;
                    }
                    m_Arts.emplace_back(view->gameObject());
                    // Recorded only after the view exists; a name whose creation failed can be
                    // tried again by a later item.
                    m_Placed.push_back(art.name);
                }
            }
        }
    }
    m_HasDecorate = !m_Placed.empty();
}

bool GameBEStoreDecorateView::HasUISign() const {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    // Long side over short side makes the test independent of orientation: 2048 by 1536 gives
    // about 1.333 and counts as a pad, 1920 by 1080 gives about 1.78 and does not. A zero size
    // skips the division and counts as no pad.
    const bool pad = w > 0 && h > 0 && static_cast<float>(std::max(w, h)) / static_cast<float>(std::min(w, h)) <= 1.34f;
    return m_Sign.IsAlive() && !pad;
}

} // namespace game
