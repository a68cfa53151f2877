#pragma once
// FCRankEventPage: one finished contest's final ranking: a line per rank record (the player's own
// record may follow the top 100), one line selected at a time with its entry photo shown large.
// A copy of the rank layer's page template; the engine owns it.

#include "online/contest/game/FCRankLayerData.h"
#include "online/contest/game/MPContestBridge.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/ui/ScrollRect.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class FCLoadingButton;
class FCLoopListView;
class FCRankEventItemView;
class FCRoleView;

// What the FCRankEventPage holds once it runs; a clone of its template starts without it.
struct FCRankEventPageHeld {
    std::optional<online::FashionContestItemData> m_ContestData;
    std::shared_ptr<online::FCRankLayerData> m_LayerData;
    engine::Ref<FCRankEventItemView> m_SelectItem;
    int m_SelectIndex = 1;
    bool m_Loaded = false;
    std::string m_RoleUrl;
    bool m_ProfileReady = false;
    bool m_OutfitReady = false;
    // Entries of the selected lines, by work id.
    std::map<std::string, online::FashionContestWorkData> m_Entries;
};

class FCRankEventPage : public engine::MonoBehaviour, private base::FreshOnCopyFields<FCRankEventPageHeld> {
    HF_COMPONENT(FCRankEventPage, "game::FCRankEventPage")
public:
    FCRankEventPage() = default;
    FCRankEventPage(const FCRankEventPage& other);

    static constexpr const char* kLineItem = "row_item";

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<FCRoleView> m_RoleView;
    // The lines: "row_item" items made by index.
    engine::Ref<FCLoopListView> m_ListView;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::Button> m_ButtonRewards;
    engine::Ref<FCLoadingButton> m_ButtonProfile;
    engine::Ref<FCLoadingButton> m_ButtonOutfit;
    engine::Ref<engine::GameObject> m_Loading;

    void SetContestData(const online::FashionContestItemData& contest);
    // Shows the layer once; a null layer only hides the loading indicator (the page stays unloaded).
    void LoadPage(const std::shared_ptr<online::FCRankLayerData>& layer);
    // Shows the entry of that rank.
    void LoadRoleByIndex(int rank);
    void OnItemClick(FCRankEventItemView* line);
    // The page's buttons: the selected entrant's profile and outfit once loaded, the reward rules.
    void OnClickProfile();
    void OnClickOutfit();
    void OnClickRewards();
    bool ProfileReady() const { return m_ProfileReady; }
    bool OutfitReady() const { return m_OutfitReady; }

    engine::ScrollRect* scrollRect() const { return m_ScrollRect.get(); }
    std::string leaderboard_id() const { return m_ContestData ? m_ContestData->leaderboard_id : std::string(); }
    const std::optional<online::FashionContestItemData>& ContestData() const { return m_ContestData; }
    const std::shared_ptr<online::FCRankLayerData>& LayerData() const { return m_LayerData; }
    bool Loaded() const { return m_Loaded; }
    int SelectIndex() const { return m_SelectIndex; }
    // The entry photo shown large: the selected record's work_url.
    const std::string& RoleUrl() const { return m_RoleUrl; }
    std::vector<FCRankEventItemView*> Lines() const;
    // Shows the selected entry again while its photo is still loading.
    void ReLoadRole();

    void Start() override;

private:
    engine::GameObject* OnGetItemByIndex(FCLoopListView* list, int index);
    void SetProfileReady(bool ready);
    void SetOutfitReady(bool ready);
    online::FCRankLayerItemData* FindByRank(int rank) const;
    void LoadRoleView(online::FCRankLayerItemData* item);
    engine::Routine RequestProfile(std::string userId);
    engine::Routine RequestEntry(std::string userId, std::string workId);
    // The entry's girl clothes ids; none for an entry whose look cannot be read.
    static std::optional<std::vector<std::string>> GirlClothes(const std::string& roleData);
};

} // namespace game
