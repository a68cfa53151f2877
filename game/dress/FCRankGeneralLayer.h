#pragma once
// FCRankGeneralLayer: the general tab of the leaderboards popup: the standing leaderboards (likes of
// the month, achievements, closet), each a titled group of its top players; tapping a player shows
// the photo of the player's current look. Layers are fetched once per layer object and laid out in
// configuration order however they arrive. A component of the leaderboards popup's template.

#include "game/core/CDNTextureDownload.h"
#include "game/dress/FCDataRequestPool.h"
#include "online/contest/game/FCRankLayerData.h"
#include "online/contest/game/MPPlayerProfileData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/ui/ScrollRect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
class Texture2D;
class Transform;
} // namespace engine

namespace game {

class FCLoadingButton;
class FCRoleView;

class FCRankGeneralItemView;

// What a FCRankGeneralItemView holds once it runs; a clone of its template starts without it.
struct FCRankGeneralItemViewRun {
    online::FCRankLayerItemData itemData;
    std::function<void(FCRankGeneralItemView*)> OnClickAction;
};

struct FCRankGeneralItemViewHeld {
    engine::Ref<engine::Texture2D> m_HeadTexture;
    CDNTextureDownload m_Download;
    bool m_NeedLoadHeadIcon = false;
};

// One player of a general leaderboard: the head icon of the player's current look (downloaded
// from the contest image storage; other hosts are refused) and its normal or selected look. It
// owns the head texture it shows.
class FCRankGeneralItemView : public engine::MonoBehaviour,
                              public base::FreshOnCopyFields<FCRankGeneralItemViewRun>,
                              private base::FreshOnCopyFields<FCRankGeneralItemViewHeld> {
    HF_COMPONENT(FCRankGeneralItemView, "game::FCRankGeneralItemView")
public:
    FCRankGeneralItemView() = default;
    FCRankGeneralItemView(const FCRankGeneralItemView&) = default;

    engine::Ref<engine::RawImage> m_ImageHead;
    engine::Ref<engine::GameObject> m_HeadLoading;
    engine::Ref<engine::GameObject> m_Normal;
    engine::Ref<engine::GameObject> m_Select;
    engine::Ref<engine::Button> m_Button;

    // Keeps the rank item and loads its head icon.
    void SetItemData(const online::FCRankLayerItemData& item);
    void LoadHeadIcon();
    void SetSelect(bool selected);
    engine::Texture2D* HeadTexture() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// What a FCRankGeneralGroup holds once it runs; a clone of its template starts without it.
struct FCRankGeneralGroupRun {
    std::vector<engine::Ref<FCRankGeneralItemView>> itemList;
    std::string title;
};

// One general leaderboard: its title and a player view per player whose look is known.
class FCRankGeneralGroup : public engine::MonoBehaviour,
                           public base::FreshOnCopyFields<FCRankGeneralGroupRun> {
    HF_COMPONENT(FCRankGeneralGroup, "game::FCRankGeneralGroup")
public:
    FCRankGeneralGroup() = default;
    FCRankGeneralGroup(const FCRankGeneralGroup&) = default;

    engine::Ref<FCRankGeneralItemView> m_ItemTemplate;
    engine::Ref<engine::Text> m_TextTitle;

    void SetTitle(const std::string& text);
    void LoadRoleData(const std::vector<online::FCRankLayerItemData>& items,
                      std::function<void(FCRankGeneralItemView*, const std::string&)> onClick);
};

// What a FCRankGeneralLayer holds once it runs; a clone of its template starts without it.
struct FCRankGeneralLayerHeld {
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

    using LayerPool = FCDataRequestPool<online::FCGeneralRankConfigData, std::shared_ptr<online::FCRankLayerData>>;
    using ProfilePool = FCStringDataRequestPool<std::shared_ptr<online::MPPlayerProfileData>>;

    std::vector<online::FCRankLayerData> m_LayerDataList;
    std::vector<Group> m_Groups;
    std::vector<engine::Ref<FCRankGeneralGroup>> m_GroupViews;
    bool hasDataUpdated = false;
    bool m_InLoading = false;
    int m_Requests = 0;
    int m_Layouts = 0;
    int m_SelectGroup = -1;
    int m_SelectPlayer = -1;
    std::string m_RoleUrl;
    std::unique_ptr<LayerPool> m_RequestPool;
    std::unique_ptr<ProfilePool> m_RequestRoleDataPool;
};

class FCRankGeneralLayer : public engine::MonoBehaviour,
                           private base::FreshOnCopyFields<FCRankGeneralLayerHeld> {
    HF_COMPONENT(FCRankGeneralLayer, "game::FCRankGeneralLayer")
public:
    using Player = FCRankGeneralLayerHeld::Player;
    using Group = FCRankGeneralLayerHeld::Group;
    using LayerPool = FCRankGeneralLayerHeld::LayerPool;
    using ProfilePool = FCRankGeneralLayerHeld::ProfilePool;

    FCRankGeneralLayer() = default;
    FCRankGeneralLayer(const FCRankGeneralLayer&) = default;

    engine::Ref<engine::GameObject> m_ActiveRoot;
    engine::Ref<engine::Text> m_RoleTitle;
    // The group views (when the template has them): made under the vertical root from the template.
    engine::Ref<engine::Transform> m_VerticalRoot;
    engine::Ref<FCRankGeneralGroup> m_GroupTemplate;
    engine::Ref<FCRoleView> m_RoleView;
    engine::Ref<FCLoadingButton> m_ButtonProfile;
    engine::Ref<FCLoadingButton> m_ButtonOutfit;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    // Shown while the leaderboards are fetched.
    engine::Ref<engine::GameObject> m_Loading;
    // The player views of the last layout, by group.
    std::vector<std::vector<FCRankGeneralItemView*>> GroupViews() const;

    static const std::vector<online::FCGeneralRankConfigData>& RequestConfigList();

    // Fetches the missing layers, then lays the groups out again when new data arrived.
    void LoadUI();
    void SetActive(bool active);
    void SetScrollEnable(bool enabled);
    // Selects a player of a group (nothing for the one already selected), shows the photo of the
    // player's look and asks for the player's full profile; the buttons wait for it.
    void OnGeneralItemClick(int group, int player);
    // The other player's profile popup, and the preview of the player's current look.
    void OnClickProfile();
    void OnClickOutfit();
    // The selected player, or none.
    const Player* Selected() const;

    const std::vector<Group>& Groups() const { return m_Groups; }
    const std::string& RoleUrl() const { return m_RoleUrl; }
    int Requests() const { return m_Requests; }
    int Layouts() const { return m_Layouts; }
    bool InLoading() const { return m_InLoading; }

    void Start() override;
    void OnDisable() override;

private:
    engine::Routine LoadRoutine();
    // Asks for every leaderboard through the pool (held ones answer from its cache) and waits for
    // all; the boards received join the list, in configuration order.
    engine::Routine RequestRoutine();
    static engine::Routine FetchLayer(online::FCGeneralRankConfigData config,
                                      std::function<void(std::optional<std::shared_ptr<online::FCRankLayerData>>)> done);
    void SetLoadingShown(bool shown);
    // The vertical root takes the height its groups ask for.
    void FitVerticalRoot();
    void RequestRoleData();
    void OnRoleData(std::shared_ptr<online::MPPlayerProfileData> profile);
    void SetButtonsInLoading(bool loading);
    static engine::Routine FetchProfile(std::string userId,
                                        std::function<void(std::optional<std::shared_ptr<online::MPPlayerProfileData>>)> done);
    void Layout();
    void BuildGroupViews();
};

} // namespace game
