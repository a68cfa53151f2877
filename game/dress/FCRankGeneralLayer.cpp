/*
 * Fills a leaderboard tab with one titled group of player heads per board and shows the selected
 * player's photo large. LoadUI starts LoadRoutine, which gathers the boards into m_LayerDataList;
 * Layout then copies them into m_Groups and BuildGroupViews clones the matching views. Selection
 * is a pair of indexes, group and player, that must mean the same in m_Groups and in m_GroupViews,
 * so both are built with the same filter. OnGeneralItemClick moves the selection, puts the buttons
 * in their loading state and asks for the profile, and OnRoleData ends that state when the profile
 * belongs to the player still selected.
 */
#include "game/dress/FCRankGeneralLayer.h"

#include "framework/core/logging/ServerLoggerProvider.h"
#include "game/core/TextureDownload.h"
#include "game/dress/FCOutfitButtons.h"
#include "game/dress/FCOutfitPopupBase.h"
#include "game/dress/FCOutfitPreviewPopup.h"
#include "game/dress/FCRoleView.h"
#include "game/dress/FCTool.h"
#include "game/dress/PlayerProfilePopup.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/MPProfileBridge.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/LayoutRebuilder.h"
#include "runtime/engine/ui/LayoutUtility.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"

#include <algorithm>

namespace game {

// OnClickAction is looked up at the moment of the click, so it may be set or replaced after Start.
// The Ref covers a view that is gone by then.
void FCRankGeneralItemView::Start() {
    if (engine::Button* button = m_Button.get()) {
        engine::Ref<FCRankGeneralItemView> self(this);
        button->onClick().AddListener([self] {
            if (FCRankGeneralItemView* view = self.get(); view != nullptr && view->OnClickAction) {
                view->OnClickAction(view);
            }
        });
    }
}

void FCRankGeneralItemView::SetItemData(const online::FCRankLayerItemData& item) {
    itemData = item;
    LoadHeadIcon();
}

// Loads the head picture now if the view is visible, or leaves m_NeedLoadHeadIcon set for OnEnable
// to pick up. A record without a current look has no picture address, so nothing happens for it.
void FCRankGeneralItemView::LoadHeadIcon() {
    if (!itemData.profileRankData || !itemData.profileRankData->workData) {
        return;
    }
    if (!gameObject()->activeInHierarchy()) {
        m_NeedLoadHeadIcon = true;
        return;
    }
    m_NeedLoadHeadIcon = false;
    if (m_HeadLoading) {
        m_HeadLoading->SetActive(true);
    }
    // One download object is made on first use and kept for later loads of this view.
    if (!m_Download.download) {
        m_Download = CDNTextureDownload::Create(this);
    }
    engine::Ref<FCRankGeneralItemView> self(this);
    // Both the success and the error callback end here; a null texture means the load failed. The
    // view owns the texture it receives, so whichever path is taken must either keep it or destroy
    // it.
    auto done = [self](engine::Texture2D* texture) {
        FCRankGeneralItemView* view = self.get();
        if (view == nullptr) {
            // The view went away during the download, so nobody is left to own the texture and it
            // is destroyed here.
            if (texture != nullptr) {
                engine::Object::Destroy(texture);
            }
            return;
        }
        if (view->m_HeadLoading) {
            view->m_HeadLoading->SetActive(false);
        }
        if (texture != nullptr) {
            // The replaced picture is freed before the Ref moves on, as OnDestroy would free just
            // the last one. The comparison keeps a texture that was delivered twice from being
            // destroyed while in use.
            if (engine::Texture2D* old = view->m_HeadTexture.get(); old != nullptr && old != texture) {
                engine::Object::Destroy(old);
            }
            view->m_HeadTexture = engine::Ref<engine::Texture2D>(texture);
        }
        // The head is shown after a failure too, with whatever texture it already had, so the
        // loading mark does not give way to a gap.
        if (engine::RawImage* head = view->m_ImageHead.get()) {
            if (texture != nullptr) {
                head->set_texture(texture);
            }
            head->gameObject()->SetActive(true);
        }
    };
    m_Download.Get(
        itemData.profileRankData->workData->headicon_girl, [done](engine::Texture2D* texture) { done(texture); },
        [done](const std::string& error) {
            fw::FCDebug::Log("FCRankGeneralItemView: " + error);
            done(nullptr);
        });
}

void FCRankGeneralItemView::SetSelect(bool selected) {
    if (m_Select) {
        m_Select->SetActive(selected);
    }
    if (m_Normal) {
        m_Normal->SetActive(!selected);
    }
}

engine::Texture2D* FCRankGeneralItemView::HeadTexture() const { return m_HeadTexture.get(); }

// Starts a load that was put off while the view was hidden. A view that already has its picture
// does not load again.
void FCRankGeneralItemView::OnEnable() {
    if (m_NeedLoadHeadIcon && !m_HeadTexture) {
        LoadHeadIcon();
    }
}

// A view hidden before its picture arrived, or after a failed load, is marked so that the next
// OnEnable tries again.
void FCRankGeneralItemView::OnDisable() {
    if (!m_HeadTexture && itemData.profileRankData && itemData.profileRankData->workData) {
        m_NeedLoadHeadIcon = true;
    }
}

// The downloaded texture belongs to this view and is not freed with the game object, so it is
// destroyed by hand.
void FCRankGeneralItemView::OnDestroy() {
    if (engine::Texture2D* old = m_HeadTexture.get()) {
        engine::Object::Destroy(old);
    }
    m_HeadTexture = {};
}

// The text is also kept in title, which LoadRoleData's click callback falls back on when the group
// has no text component.
void FCRankGeneralGroup::SetTitle(const std::string& text) {
    title = text;
    if (m_TextTitle) {
        m_TextTitle->set_text(text);
    }
}

// Clones the item template once per record that has a current look and adds the views to itemList
// in record order. The list is not emptied first, so a second call on the same group would append;
// BuildGroupViews calls it once on each fresh group.
void FCRankGeneralGroup::LoadRoleData(const std::vector<online::FCRankLayerItemData>& items,
                                      std::function<void(FCRankGeneralItemView*, const std::string&)> onClick) {
    FCRankGeneralItemView* templ = m_ItemTemplate.get();
    if (templ == nullptr) {
        return;
    }
    templ->gameObject()->SetActive(false);
    engine::Ref<FCRankGeneralGroup> self(this);
    for (const online::FCRankLayerItemData& item : items) {
        // Must stay the same test as in Layout. If one let through a record that the other drops,
        // position p in itemList would no longer be position p in the group's players, and a click
        // would select the wrong player.
        if (!item.profileRankData || !item.profileRankData->workData) {
            continue;
        }
        engine::GameObject* copy = engine::Object::Instantiate(templ->gameObject(), templ->transform()->parent());
        // The template is inactive, so the copy is switched on before it gets its data;
        // LoadHeadIcon can then start at once, unless a parent is hidden.
        copy->SetActive(true);
        auto* view = copy->GetComponent<FCRankGeneralItemView>();
        view->SetItemData(item);
        view->OnClickAction = [self, onClick](FCRankGeneralItemView* clicked) {
            FCRankGeneralGroup* group = self.get();
            if (group != nullptr && onClick) {
                onClick(clicked, group->m_TextTitle ? group->m_TextTitle->text() : group->title);
            }
        };
        itemList.emplace_back(view);
    }
}

void FCRankGeneralLayer::Start() {
    engine::Ref<FCRankGeneralLayer> self(this);
    if (FCLoadingButton* profile = m_ButtonProfile.get()) {
        profile->OnClickAction = [self] {
            if (FCRankGeneralLayer* layer = self.get()) {
                layer->OnClickProfile();
            }
        };
    }
    if (FCLoadingButton* outfit = m_ButtonOutfit.get()) {
        outfit->OnClickAction = [self] {
            if (FCRankGeneralLayer* layer = self.get()) {
                layer->OnClickOutfit();
            }
        };
    }
    if (m_GroupTemplate) {
        m_GroupTemplate->gameObject()->SetActive(false);
    }
}

// An outer row is added even for a group that is gone, so the outer index still matches m_Groups.
std::vector<std::vector<FCRankGeneralItemView*>> FCRankGeneralLayer::GroupViews() const {
    std::vector<std::vector<FCRankGeneralItemView*>> views;
    for (const auto& group : m_GroupViews) {
        std::vector<FCRankGeneralItemView*> row;
        if (group) {
            for (const auto& view : group->itemList) {
                if (view) {
                    row.push_back(view.get());
                }
            }
        }
        views.push_back(std::move(row));
    }
    return views;
}

// Throws away the old group views and makes one per entry of m_Groups, in the same order, so
// m_GroupViews[g] shows m_Groups[g]. Layout must have refilled m_Groups before this runs.
void FCRankGeneralLayer::BuildGroupViews() {
    for (auto& group : m_GroupViews) {
        if (group) {
            engine::Object::Destroy(group->gameObject());
        }
    }
    m_GroupViews.clear();
    FCRankGeneralGroup* templ = m_GroupTemplate.get();
    if (templ == nullptr) {
        return;
    }
    // Without a vertical root the groups are placed beside their template.
    engine::Transform* parent = m_VerticalRoot ? m_VerticalRoot.get() : templ->transform()->parent();
    engine::Ref<FCRankGeneralLayer> self(this);
    for (int g = 0; g < static_cast<int>(m_Groups.size()); ++g) {
        engine::GameObject* copy = engine::Object::Instantiate(templ->gameObject(), parent);
        copy->SetActive(true);
        auto* group = copy->GetComponent<FCRankGeneralGroup>();
        group->SetTitle(m_Groups[g].title);
        std::vector<online::FCRankLayerItemData> items;
        for (const Player& player : m_Groups[g].players) {
            items.push_back(player.itemData);
        }
        // The group index is fixed when the view is built, while the player index is found by
        // searching itemList for the clicked view. For example, the third head of the second group
        // leads to OnGeneralItemClick(1, 2).
        group->LoadRoleData(items, [self, g](FCRankGeneralItemView* view, const std::string&) {
            FCRankGeneralLayer* layer = self.get();
            if (layer == nullptr || g >= static_cast<int>(layer->m_GroupViews.size())) {
                return;
            }
            auto& list = layer->m_GroupViews[g]->itemList;
            for (int p = 0; p < static_cast<int>(list.size()); ++p) {
                if (list[p].get() == view) {
                    layer->OnGeneralItemClick(g, p);
                }
            }
        });
        m_GroupViews.emplace_back(group);
    }
}

// The boards this tab asks for. The length of this list is also LoadRoutine's test for being
// complete: with three entries, loading is attempted until m_LayerDataList holds three boards.
const std::vector<online::FCGeneralRankConfigData>& FCRankGeneralLayer::RequestConfigList() {
    static const std::vector<online::FCGeneralRankConfigData> configs = {
        {"top_likes_month", "Top Liked of the Month", 1},
        {"top_achievements", "Top Achievements", 2},
        {"top_closet", "Top Closet", 3},
    };
    return configs;
}

void FCRankGeneralLayer::OnDisable() {
    // Profile requests are dropped as well; a profile that was not stored is asked for again when
    // its player is next selected.
    if (m_RequestRoleDataPool) {
        m_RequestRoleDataPool->Clear();
    }
    // Hiding the tab stops its routines: the boards on their way are forgotten (what arrived stays
    // cached) and the next showing loads again.
    if (m_RequestPool) {
        m_RequestPool->Clear();
    }
    // The stopped LoadRoutine never reaches its own reset. Left set, m_InLoading would make each
    // later LoadUI return at once.
    if (m_InLoading) {
        m_InLoading = false;
        SetLoadingShown(false);
    }
}

void FCRankGeneralLayer::SetScrollEnable(bool enabled) { fcoutfit::SetScrollEnabled(m_ScrollRect.get(), enabled); }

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

// Fetches boards if some are still lacking, then lays out if anything new came. With all boards
// held and no update pending, a call changes nothing, so the selection survives showing the tab
// again.
engine::Routine FCRankGeneralLayer::LoadRoutine() {
    if (m_LayerDataList.size() != RequestConfigList().size()) {
        m_InLoading = true;
        SetLoadingShown(true);
        if (!m_RequestPool) {
            m_RequestPool = std::make_unique<LayerPool>(this);
        }
        // Requests already under way are waited for instead of being sent a second time.
        if (m_RequestPool->InRequest()) {
            LayerPool* pool = m_RequestPool.get();
            engine::WaitWhile idle{[pool] { return pool->InRequest(); }};
            co_yield std::move(idle);
        } else {
            engine::Routine requests = RequestRoutine();
            co_yield std::move(requests);
        }
        SetLoadingShown(false);
        m_InLoading = false;
    }
    // While the active root is switched off, hasDataUpdated stays set, and a later LoadUI does the
    // layout.
    if ((!m_ActiveRoot || m_ActiveRoot->activeSelf()) && hasDataUpdated) {
        hasDataUpdated = false;
        Layout();
        // The groups made and the old ones gone, the list takes its height.
        co_yield nullptr;
        FitVerticalRoot();
    }
}

// Asks the pool for all configured boards at once and waits until it is idle. Boards are added as
// they arrive, so one failure does not hold back the others.
engine::Routine FCRankGeneralLayer::RequestRoutine() {
    LayerPool* pool = m_RequestPool.get();
    if (pool == nullptr) {
        co_return;
    }
    engine::Ref<FCRankGeneralLayer> self(this);
    // Shared with the callbacks, which run while this routine is suspended; it tells afterwards
    // whether this round brought anything to sort.
    auto added = std::make_shared<bool>(false);
    LayerPool::RequestDelegate fetch =
        [self](const online::FCGeneralRankConfigData& config,
               std::function<void(std::optional<std::shared_ptr<online::FCRankLayerData>>)> done) {
            if (FCRankGeneralLayer* layer = self.get()) {
                ++layer->m_Requests;
            }
            return FetchLayer(config, std::move(done));
        };
    for (const online::FCGeneralRankConfigData& config : RequestConfigList()) {
        pool->Request(config, fetch, [self, added](std::optional<std::shared_ptr<online::FCRankLayerData>> layer) {
            FCRankGeneralLayer* owner = self.get();
            if (owner == nullptr || !layer || !*layer) {
                return;
            }
            auto& list = owner->m_LayerDataList;
            const std::string& id = (*layer)->id;
            // A retry asks for all the boards again, including those already held. If two of three
            // arrived earlier, those two are recognised by id and skipped, and just the third is
            // added.
            if (std::none_of(list.begin(), list.end(),
                             [&](const online::FCRankLayerData& l) { return l.id == id; })) {
                list.push_back(**layer);
                owner->hasDataUpdated = true;
                *added = true;
            }
        });
    }
    engine::WaitWhile busy{[pool] { return pool->InRequest(); }};
    co_yield std::move(busy);
    if (*added) {
        // Answers come in any order, so boards arriving with index 3, 1, 2 are put back to 1, 2, 3
        // before Layout reads them.
        std::stable_sort(m_LayerDataList.begin(), m_LayerDataList.end(),
                         [](const online::FCRankLayerData& a, const online::FCRankLayerData& b) {
                             return a.index < b.index;
                         });
    }
}

// The parameters are taken by value because the routine is suspended while it waits, and
// references to the caller's objects might not last that long.
engine::Routine FCRankGeneralLayer::FetchLayer(
    online::FCGeneralRankConfigData config,
    std::function<void(std::optional<std::shared_ptr<online::FCRankLayerData>>)> done) {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    // A missing bridge is reported through done as nothing, just like a failed request.
    if (bridge == nullptr) {
        done(std::nullopt);
        co_return;
    }
    async::Task<std::shared_ptr<online::FCRankLayerData>> request =
        bridge->LeaderboardBridge().RequestRankDataAsync(config);
    // A failed or faulted request ends with nothing: that board is asked again next time.
    std::function<void(std::shared_ptr<online::FCRankLayerData>)> onLayer =
        [done](std::shared_ptr<online::FCRankLayerData> layer) {
            if (layer) {
                done(layer);
            } else {
                done(std::nullopt);
            }
        };
    engine::Routine wait = online::BaaSWaiter::WaitForTask(std::move(request), onLayer);
    co_yield std::move(wait);
}

void FCRankGeneralLayer::SetLoadingShown(bool shown) {
    if (engine::GameObject* loading = m_Loading.get()) {
        loading->SetActive(shown);
    }
}

// Sets the list's height to what its content prefers and leaves the width alone. The rebuild comes
// first so that the height is measured on the new groups.
void FCRankGeneralLayer::FitVerticalRoot() {
    auto* rect = dynamic_cast<engine::RectTransform*>(m_VerticalRoot.get());
    if (rect == nullptr) {
        return;
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    engine::Vector2 size = rect->sizeDelta();
    size.y = engine::LayoutUtility::GetPreferredHeight(rect);
    rect->set_sizeDelta(size);
}

// Rebuilds m_Groups from the boards, then the views, and selects the first player found. A board
// with no records gets no group, so a group index is not an index into m_LayerDataList.
void FCRankGeneralLayer::Layout() {
    ++m_Layouts;
    m_Groups.clear();
    // The selection is cleared together with m_Groups. Otherwise OnGeneralItemClick could treat
    // the first player as already selected and skip loading, or use an old index on the new
    // groups.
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
    BuildGroupViews();
    // A group can have a title but no players if none of its records has a look. With 0 players in
    // the first group and 4 in the second, the selection starts at (1, 0).
    for (int g = 0; g < static_cast<int>(m_Groups.size()); ++g) {
        if (!m_Groups[g].players.empty()) {
            OnGeneralItemClick(g, 0);
            break;
        }
    }
}

// Pairs out of range are ignored, and so is the current selection, which keeps a repeated click
// from loading the photo and profile again.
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
    // Both optional parts are present here, because Layout admits no player without them.
    m_RoleUrl = chosen.itemData.profileRankData->workData->workUrl;
    if (engine::Text* title = m_RoleTitle.get()) {
        title->set_text(m_Groups[group].title);
    }
    const auto views = GroupViews();
    for (int g = 0; g < static_cast<int>(views.size()); ++g) {
        for (int p = 0; p < static_cast<int>(views[g].size()); ++p) {
            views[g][p]->SetSelect(g == group && p == player);
        }
    }
    if (FCRoleView* role = m_RoleView.get()) {
        role->LoadRole2D(m_RoleUrl);
    }
    // The loading state has to be set before the request: for a profile already stored,
    // RequestRoleData calls OnRoleData directly, which clears it within this same call.
    SetButtonsInLoading(true);
    RequestRoleData();
}

void FCRankGeneralLayer::SetButtonsInLoading(bool loading) {
    for (FCLoadingButton* button : {m_ButtonProfile.get(), m_ButtonOutfit.get()}) {
        if (button != nullptr) {
            button->SetInLoading(loading);
        }
    }
}

// The pointer leads into m_Groups and is good until the next Layout clears that list, so callers
// should not keep it across a wait. Null means nothing is selected.
const FCRankGeneralLayer::Player* FCRankGeneralLayer::Selected() const {
    if (m_SelectGroup < 0 || m_SelectGroup >= static_cast<int>(m_Groups.size()) || m_SelectPlayer < 0 ||
        m_SelectPlayer >= static_cast<int>(m_Groups[m_SelectGroup].players.size())) {
        return nullptr;
    }
    return &m_Groups[m_SelectGroup].players[m_SelectPlayer];
}

engine::Routine FCRankGeneralLayer::FetchProfile(
    std::string userId, std::function<void(std::optional<std::shared_ptr<online::MPPlayerProfileData>>)> done) {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        done(std::nullopt);
        co_return;
    }
    async::Task<std::shared_ptr<online::MPPlayerProfileData>> request = bridge->ProfileBridge().RequestProfileData(userId);
    // A failed or faulted request ends with nothing; the next selection asks again.
    std::function<void(std::shared_ptr<online::MPPlayerProfileData>)> onProfile =
        [done](std::shared_ptr<online::MPPlayerProfileData> profile) {
            if (profile) {
                done(profile);
            } else {
                done(std::nullopt);
            }
        };
    engine::Routine wait = online::BaaSWaiter::WaitForTask(std::move(request), onProfile);
    co_yield std::move(wait);
}

// Uses the profile stored with the selected record if there is one, and otherwise asks for it
// through a pool by user id.
void FCRankGeneralLayer::RequestRoleData() {
    const Player* selected = Selected();
    if (selected == nullptr) {
        return;
    }
    if (selected->itemData.profileData) {
        OnRoleData(std::make_shared<online::MPPlayerProfileData>(*selected->itemData.profileData));
        return;
    }
    if (!m_RequestRoleDataPool) {
        m_RequestRoleDataPool = std::make_unique<ProfilePool>(this);
    }
    engine::Ref<FCRankGeneralLayer> self(this);
    ProfilePool::RequestDelegate fetch =
        [](const std::string& userId,
           std::function<void(std::optional<std::shared_ptr<online::MPPlayerProfileData>>)> done) {
            return FetchProfile(userId, std::move(done));
        };
    m_RequestRoleDataPool->Request(selected->itemData.UserID(), fetch,
                                   [self](std::optional<std::shared_ptr<online::MPPlayerProfileData>> profile) {
                                       FCRankGeneralLayer* layer = self.get();
                                       if (layer != nullptr && profile && *profile) {
                                           layer->OnRoleData(*profile);
                                       }
                                   });
}

// Stores an arrived profile and refreshes the display if its player is still selected.
void FCRankGeneralLayer::OnRoleData(std::shared_ptr<online::MPPlayerProfileData> profile) {
    if (!profile) {
        return;
    }
    online::MPProfileBridge::CoverOwnProfileData(*profile);
    // One player may stand on several boards. Filling in all records with this user id means that
    // selecting the same player in another group needs no further request.
    for (Group& group : m_Groups) {
        for (Player& player : group.players) {
            if (player.itemData.UserID() == profile->userID) {
                player.itemData.profileData = *profile;
            }
        }
    }
    const Player* selected = Selected();
    // The player may have clicked elsewhere while the request ran. The late profile is stored
    // above, but the photo and buttons stay with the newer selection.
    if (selected == nullptr || selected->itemData.UserID() != profile->userID) {
        return;
    }
    SetButtonsInLoading(false);
    // The photo from the profile replaces the one from the rank record that was shown meanwhile. A
    // profile without a work leaves the earlier photo in place.
    if (profile->workData) {
        m_RoleUrl = profile->workData->workUrl;
        if (FCRoleView* role = m_RoleView.get()) {
            role->LoadRole2D(m_RoleUrl);
        }
    }
}

void FCRankGeneralLayer::OnClickProfile() {
    const Player* selected = Selected();
    if (selected == nullptr) {
        return;
    }
    if (PlayerProfilePopup* popup = PlayerProfilePopup::Create()) {
        popup->SetUserData(selected->itemData);
    }
}

// Opens the preview with the outfit from the rank record, not from the fetched profile, so it does
// not depend on the profile having arrived.
void FCRankGeneralLayer::OnClickOutfit() {
    const Player* selected = Selected();
    if (selected == nullptr || !selected->itemData.profileRankData || !selected->itemData.profileRankData->workData) {
        return;
    }
    const online::GameProfileWorkData& work = *selected->itemData.profileRankData->workData;
    if (FCOutfitPreviewPopup* preview = FCOutfitPreviewPopup::Create()) {
        preview->AddDDNAParamters("popUpLocation", std::string("fashioncontest_leaderboard_generallayer"));
        preview->SetUserID(selected->itemData.UserID());
        preview->SetWorkID(work.workID);
        // Role data that yields no clothes list opens the preview with an empty one.
        preview->SetDressupData(FCTool::GetClothesDataList(work.roleData).value_or(std::vector<ClothesDataPtr>()));
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCRankGeneralLayer)
HF_REGISTER_COMPONENT(game::FCRankGeneralGroup)
HF_REGISTER_COMPONENT(game::FCRankGeneralItemView)
