#include "game/dress/FCRankGeneralLayer.h"

#include "online/client/BaaSWaiter.h"
#include "online/contest/BaaSMPBridge.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"

#include <algorithm>

namespace game {

const std::vector<online::FCGeneralRankConfigData>& FCRankGeneralLayer::RequestConfigList() {
    static const std::vector<online::FCGeneralRankConfigData> configs = {
        {"top_likes_month", "Top Liked of the Month", 1},
        {"top_achievements", "Top Achievements", 2},
        {"top_closet", "Top Closet", 3},
    };
    return configs;
}

void FCRankGeneralLayer::SetActive(bool active) {
    if (engine::GameObject* root = m_ActiveRoot.get()) {
        root->SetActive(active);
    }
}

void FCRankGeneralLayer::LoadUI() {
    if (m_InLoading) {
        return;
    }
    StartCoroutine(LoadRoutine(), "FCRankGeneralLayer.LoadUI");
}

engine::Routine FCRankGeneralLayer::LoadRoutine() {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge != nullptr && m_LayerDataList.size() != RequestConfigList().size()) {
        m_InLoading = true;
        engine::Ref<FCRankGeneralLayer> self(this);
        auto pending = std::make_shared<int>(0);
        for (const online::FCGeneralRankConfigData& config : RequestConfigList()) {
            const bool held = std::any_of(m_LayerDataList.begin(), m_LayerDataList.end(),
                                          [&](const online::FCRankLayerData& l) { return l.id == config.id; });
            if (held) {
                continue;
            }
            ++m_Requests;
            ++*pending;
            async::Task<std::shared_ptr<online::FCRankLayerData>> request =
                bridge->LeaderboardBridge().RequestRankDataAsync(config);
            // A failed or faulted request ends with nothing: that board is asked again next time.
            std::function<void(std::shared_ptr<online::FCRankLayerData>)> onLayer =
                [self, pending](std::shared_ptr<online::FCRankLayerData> layer) {
                    --*pending;
                    FCRankGeneralLayer* owner = self.get();
                    if (owner == nullptr || !layer) {
                        return;
                    }
                    auto& list = owner->m_LayerDataList;
                    if (std::none_of(list.begin(), list.end(),
                                     [&](const online::FCRankLayerData& l) { return l.id == layer->id; })) {
                        list.push_back(*layer);
                        owner->hasDataUpdated = true;
                    }
                };
            StartCoroutine(online::BaaSWaiter::WaitForTask(std::move(request), onLayer), "FCRankGeneralLayer.Request");
        }
        engine::WaitWhile busy{[pending] { return *pending > 0; }};
        co_yield std::move(busy);
        std::stable_sort(m_LayerDataList.begin(), m_LayerDataList.end(),
                         [](const online::FCRankLayerData& a, const online::FCRankLayerData& b) {
                             return a.index < b.index;
                         });
        m_InLoading = false;
    }
    if ((!m_ActiveRoot || m_ActiveRoot->activeSelf()) && hasDataUpdated) {
        hasDataUpdated = false;
        Layout();
    }
}

void FCRankGeneralLayer::Layout() {
    ++m_Layouts;
    m_Groups.clear();
    m_SelectGroup = -1;
    m_SelectPlayer = -1;
    for (const online::FCRankLayerData& layer : m_LayerDataList) {
        if (layer.rankDataList.empty()) {
            continue;
        }
        Group group;
        group.title = layer.name;
        for (const online::FCRankLayerItemData& item : layer.rankDataList) {
            // Only players whose current look is known get a place.
            if (item.profileRankData && item.profileRankData->workData) {
                group.players.push_back({item, false});
            }
        }
        m_Groups.push_back(std::move(group));
    }
    for (int g = 0; g < static_cast<int>(m_Groups.size()); ++g) {
        if (!m_Groups[g].players.empty()) {
            OnGeneralItemClick(g, 0);
            break;
        }
    }
}

void FCRankGeneralLayer::OnGeneralItemClick(int group, int player) {
    if (group < 0 || group >= static_cast<int>(m_Groups.size()) || player < 0 ||
        player >= static_cast<int>(m_Groups[group].players.size())) {
        return;
    }
    if (group == m_SelectGroup && player == m_SelectPlayer) {
        return;
    }
    if (m_SelectGroup >= 0) {
        m_Groups[m_SelectGroup].players[m_SelectPlayer].selected = false;
    }
    m_SelectGroup = group;
    m_SelectPlayer = player;
    Player& chosen = m_Groups[group].players[player];
    chosen.selected = true;
    m_RoleUrl = chosen.itemData.profileRankData->workData->workUrl;
    if (engine::Text* title = m_RoleTitle.get()) {
        title->set_text(m_Groups[group].title);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCRankGeneralLayer)
