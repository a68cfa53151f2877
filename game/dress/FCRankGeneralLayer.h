#pragma once
// FCRankGeneralLayer: the general tab of the leaderboards popup: the standing leaderboards (likes of
// the month, achievements, closet), each a titled group of its top players; tapping a player shows
// the photo of the player's current look. Layers are fetched once per layer object and laid out in
// configuration order however they arrive. A component of the leaderboards popup's template.

#include "online/contest/FCRankLayerData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class FCRankGeneralLayer : public engine::MonoBehaviour {
    HF_COMPONENT(FCRankGeneralLayer, "game::FCRankGeneralLayer")
public:
    // One player of a group.
    struct Player {
        online::FCRankLayerItemData itemData;
        bool selected = false;
    };
    // One leaderboard shown.
    struct Group {
        std::string title;
        std::vector<Player> players;
    };

    FCRankGeneralLayer() = default;
    FCRankGeneralLayer(const FCRankGeneralLayer& other)
        : engine::MonoBehaviour(other), m_ActiveRoot(other.m_ActiveRoot), m_RoleTitle(other.m_RoleTitle) {}

    engine::Ref<engine::GameObject> m_ActiveRoot;
    engine::Ref<engine::Text> m_RoleTitle;

    static const std::vector<online::FCGeneralRankConfigData>& RequestConfigList();

    // Fetches the missing layers, then lays the groups out again when new data arrived.
    void LoadUI();
    void SetActive(bool active);
    // Selects a player of a group (nothing for the one already selected).
    void OnGeneralItemClick(int group, int player);

    const std::vector<Group>& Groups() const { return m_Groups; }
    const std::string& RoleUrl() const { return m_RoleUrl; }
    int Requests() const { return m_Requests; }
    int Layouts() const { return m_Layouts; }
    bool InLoading() const { return m_InLoading; }

private:
    engine::Routine LoadRoutine();
    void Layout();

    std::vector<online::FCRankLayerData> m_LayerDataList;
    std::vector<Group> m_Groups;
    bool hasDataUpdated = false;
    bool m_InLoading = false;
    int m_Requests = 0;
    int m_Layouts = 0;
    int m_SelectGroup = -1;
    int m_SelectPlayer = -1;
    std::string m_RoleUrl;
};

} // namespace game
