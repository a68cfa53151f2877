/*
 * Shows one contest's rank list next to the role of the selected entry, with buttons for that
 * entry's profile, its outfit and the contest's rewards. SetContestData comes first and shows the
 * loading sign; LoadPage then takes the layer, builds the list and selects rank 1. The selection
 * is kept as a rank in m_SelectIndex, and LoadRoleView turns the matching item into a picture and
 * starts RequestProfile and RequestEntry for details not held yet. Their answers are stored in the
 * layer's items and in m_Entries, and enable a button only if they fit the entry selected at that
 * moment.
 */
#include "game/dress/FCRankEventPage.h"

#include "game/core/GameRecordStateModel.h"
#include "game/dress/FCOutfitPreviewPopup.h"
#include "game/world/GameRoleControl.h"
#include "game/dress/FCLoopListView.h"
#include "game/dress/FCOutfitButtons.h"
#include "game/dress/FCRankEventItemView.h"
#include "game/dress/FCRoleView.h"
#include "runtime/engine/ui/Button.h"
#include "game/dress/FCRankRewardRulePopup.h"
#include "game/dress/PlayerProfilePopup.h"
#include "game/ui/ComPopupManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/MPSubmitRoleData.h"
#include "runtime/json/JsonMapper.h"
#include "game/dress/FashionContestModule.h"
#include "online/contest/game/FCNakamaKey.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

namespace game {

FCRankEventPage::FCRankEventPage(const FCRankEventPage&) = default;

void FCRankEventPage::Start() {
    // The handlers share a Ref instead of a bare pointer, so a click that comes after the page is
    // gone does nothing.
    engine::Ref<FCRankEventPage> self(this);
    if (engine::Button* rewards = m_ButtonRewards.get()) {
        rewards->onClick().AddListener([self] {
            if (FCRankEventPage* page = self.get()) {
                page->OnClickRewards();
            }
        });
    }
    if (FCLoadingButton* profile = m_ButtonProfile.get()) {
        profile->OnClickAction = [self] {
            if (FCRankEventPage* page = self.get()) {
                page->OnClickProfile();
            }
        };
    }
    if (FCLoadingButton* outfit = m_ButtonOutfit.get()) {
        outfit->OnClickAction = [self] {
            if (FCRankEventPage* page = self.get()) {
                page->OnClickOutfit();
            }
        };
    }
}

// The button shows its loading state as long as the profile is not ready.
void FCRankEventPage::SetProfileReady(bool ready) {
    m_ProfileReady = ready;
    if (FCLoadingButton* button = m_ButtonProfile.get()) {
        button->SetInLoading(!ready);
    }
}

void FCRankEventPage::SetOutfitReady(bool ready) {
    m_OutfitReady = ready;
    if (FCLoadingButton* button = m_ButtonOutfit.get()) {
        button->SetInLoading(!ready);
    }
}

// Called when the tab is opened again. Only a role that is still loading is started anew; a
// finished one is left alone.
void FCRankEventPage::ReLoadRole() {
    if (FCRoleView* view = m_RoleView.get(); view != nullptr && view->InLoadingRole()) {
        LoadRoleView(FindByRank(m_SelectIndex));
    }
}

engine::GameObject* FCRankEventPage::OnGetItemByIndex(FCLoopListView* list, int index) {
    // Returning null tells the list there is no item: the index is out of range or no layer has
    // been loaded.
    if (index < 0 || !m_LayerData || index >= static_cast<int>(m_LayerData->rankDataList.size())) {
        return nullptr;
    }
    engine::GameObject* object = list->NewListViewItem(kLineItem);
    auto* line = object != nullptr ? object->GetComponent<FCRankEventItemView>() : nullptr;
    if (line == nullptr) {
        return object;
    }
    auto* item = object->GetComponent<FCLoopListItem>();
    // The list hands out used items again, so the click is hooked up only the first time an object
    // appears; otherwise one tap would be handled several times.
    if (item != nullptr && !item->IsInitHandlerCalled) {
        item->IsInitHandlerCalled = true;
        line->Init();
        engine::Ref<FCRankEventPage> self(this);
        line->OnClickAction = [self](FCRankEventItemView* clicked) {
            if (FCRankEventPage* page = self.get()) {
                page->OnItemClick(clicked);
            }
        };
    }
    object->SetActive(true);
    // Has to come before the selection is tested: it sets the line's RankIndex and also clears its
    // highlight.
    line->SetItemData(&m_LayerData->rankDataList[static_cast<size_t>(index)]);
    const bool selected = line->RankIndex() == m_SelectIndex;
    line->SetSelect(selected);
    // The selected rank may come back on a different object after scrolling, so the Ref is moved
    // to the one that shows it now.
    if (selected) {
        m_SelectItem = engine::Ref<FCRankEventItemView>(line);
    }
    return object;
}

void FCRankEventPage::SetContestData(const online::FashionContestItemData& contest) {
    m_ContestData = contest;
    if (m_TextTitle) {
        m_TextTitle->set_text(contest.name);
    }
    if (m_Loading) {
        m_Loading->SetActive(true);
    }
}

// The first real layer wins and later ones are ignored. A null layer only hides the loading sign
// and leaves m_Loaded false, so a later answer can still fill the page.
void FCRankEventPage::LoadPage(const std::shared_ptr<online::FCRankLayerData>& layer) {
    if (m_Loaded) {
        return;
    }
    if (layer) {
        m_Loaded = true;
        // Selection and data are set before InitListView, because OnGetItemByIndex reads both: the
        // line with rank 1 is highlighted as it is built.
        m_SelectIndex = 1;
        m_LayerData = layer;
        if (FCLoopListView* list = m_ListView.get()) {
            engine::Ref<FCRankEventPage> self(this);
            list->InitListView(static_cast<int>(layer->rankDataList.size()),
                               [self](FCLoopListView* from, int index) -> engine::GameObject* {
                                   FCRankEventPage* page = self.get();
                                   return page != nullptr ? page->OnGetItemByIndex(from, index) : nullptr;
                               });
        }
        LoadRoleView(FindByRank(1));
    }
    if (m_Loading) {
        m_Loading->SetActive(false);
    }
}

std::vector<FCRankEventItemView*> FCRankEventPage::Lines() const {
    std::vector<FCRankEventItemView*> lines;
    const FCLoopListView* list = m_ListView.get();
    if (list == nullptr) {
        return lines;
    }
    // Walks all indexes but keeps only those the list has an object for, so the result covers the
    // lines on show, not the whole ranking.
    for (int index = 0; index < list->ItemTotalCount(); ++index) {
        engine::GameObject* object = list->GetShownItemByItemIndex(index);
        if (auto* line = object != nullptr ? object->GetComponent<FCRankEventItemView>() : nullptr) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Compares the stored rank, not the list position: rank 1 is found even if it is not the first
// item, and of equal ranks the first is taken. The pointer leads into m_LayerData's own list, so
// changes through it last, and it must not be kept once that list is replaced or resized.
online::FCRankLayerItemData* FCRankEventPage::FindByRank(int rank) const {
    if (!m_LayerData) {
        return nullptr;
    }
    for (online::FCRankLayerItemData& item : m_LayerData->rankDataList) {
        if (item.rankData && item.rankData->rank == rank) {
            return &item;
        }
    }
    return nullptr;
}

void FCRankEventPage::LoadRoleView(online::FCRankLayerItemData* item) {
    // Both buttons go back to loading first, so they cannot offer the previous entry's details
    // while the new ones are on their way.
    SetProfileReady(false);
    SetOutfitReady(false);
    if (item == nullptr) {
        engine::Debug::Log("LoadRoleView : rankItemData == null");
        if (FCRoleView* view = m_RoleView.get()) {
            view->SetLoadActive(false);
        }
        return;
    }
    m_RoleUrl = item->rankMetadata ? item->rankMetadata->work_url : std::string();
    if (FCRoleView* view = m_RoleView.get()) {
        view->gameObject()->SetActive(true);
        view->LoadRole2D(m_RoleUrl);
    }
    // A profile fetched earlier is still stored in the item, so choosing the same player again
    // needs no request. Without profileRankData nothing is asked for and the button keeps its
    // loading state.
    if (item->profileData) {
        SetProfileReady(true);
    } else if (item->profileRankData) {
        StartCoroutine(RequestProfile(item->UserID()), "FCRankEventPage.RequestProfile");
    }
    if (std::optional<std::string> workId = item->EventWorkID()) {
        // Works already fetched are kept by work id; an item without a work id leaves the outfit
        // button in its loading state.
        if (m_Entries.count(*workId) > 0) {
            SetOutfitReady(true);
        } else {
            StartCoroutine(RequestEntry(item->UserID(), *workId), "FCRankEventPage.RequestEntry");
        }
    }
}

// The user id is taken by value because the routine goes on after the caller's string is gone.
engine::Routine FCRankEventPage::RequestProfile(std::string userId) {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        co_return;
    }
    engine::Ref<FCRankEventPage> self(this);
    async::Task<std::shared_ptr<online::MPPlayerProfileData>> request = bridge->ProfileBridge().RequestProfileData(userId);
    std::function<void(std::shared_ptr<online::MPPlayerProfileData>)> onProfile =
        [self, userId](std::shared_ptr<online::MPPlayerProfileData> profile) {
            FCRankEventPage* page = self.get();
            if (page == nullptr || !profile || !page->m_LayerData) {
                return;
            }
            // The profile is stored in every item of that user, even if the player has moved on,
            // so a later selection finds it at once.
            for (online::FCRankLayerItemData& item : page->m_LayerData->rankDataList) {
                if (item.UserID() == userId) {
                    item.profileData = *profile;
                }
            }
            // Only the line still selected makes the button ready.
            const online::FCRankLayerItemData* selected = page->FindByRank(page->m_SelectIndex);
            // Suppose rank 5 is tapped and then rank 2 before the answer arrives: the answer for
            // rank 5 is stored, but the user ids differ and the button keeps waiting for rank 2.
            if (selected != nullptr && selected->UserID() == profile->userID) {
                page->SetProfileReady(true);
            }
        };
    engine::Routine wait = online::BaaSWaiter::WaitForTask(std::move(request), onProfile);
    co_yield std::move(wait);
}

engine::Routine FCRankEventPage::RequestEntry(std::string userId, std::string workId) {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        co_return;
    }
    engine::Ref<FCRankEventPage> self(this);
    async::Task<std::shared_ptr<online::FashionContestWorkData>> request =
        bridge->ContestBridge().RequestContestWorkAsync(userId, workId);
    std::function<void(std::shared_ptr<online::FashionContestWorkData>)> onEntry =
        [self, userId, workId](std::shared_ptr<online::FashionContestWorkData> entry) {
            FCRankEventPage* page = self.get();
            if (page == nullptr || !entry) {
                return;
            }
            // Stored before the selection is tested, so an answer that comes late still saves a
            // request the next time.
            page->m_Entries[workId] = *entry;
            const online::FCRankLayerItemData* selected = page->FindByRank(page->m_SelectIndex);
            if (selected != nullptr && selected->UserID() == userId) {
                page->SetOutfitReady(true);
            }
        };
    engine::Routine wait = online::BaaSWaiter::WaitForTask(std::move(request), onEntry);
    co_yield std::move(wait);
}

// Keeps two cases apart: nullopt when the text cannot be parsed, and an empty list when it parses
// but holds no girl. The log gives only the size of the text, not its content.
std::optional<std::vector<std::string>> FCRankEventPage::GirlClothes(const std::string& roleData) {
    auto read = json::FromJson<online::MPSubmitRoleData>(roleData);
    if (!read.ok()) {
        engine::Debug::LogError("FCRankEventPage - an entry's look of " + std::to_string(roleData.size()) +
                                " bytes cannot be read");
        return std::nullopt;
    }
    if (!read.value().girl) {
        return std::vector<std::string>();
    }
    return read.value().girl->dress;
}

void FCRankEventPage::OnClickProfile() {
    const online::FCRankLayerItemData* selected = FindByRank(m_SelectIndex);
    // Tests the data itself, so a click before the profile has arrived does nothing.
    if (selected == nullptr || !selected->profileData) {
        return;
    }
    if (PlayerProfilePopup* popup = PlayerProfilePopup::Create()) {
        popup->SetUserData(*selected);
    }
}

void FCRankEventPage::OnClickOutfit() {
    const online::FCRankLayerItemData* selected = FindByRank(m_SelectIndex);
    std::optional<std::string> workId = selected != nullptr ? selected->EventWorkID() : std::nullopt;
    // A work id can only come from a selected item, so selected is not null past this point.
    if (!workId) {
        return;
    }
    auto entry = m_Entries.find(*workId);
    // The entry is not here until RequestEntry has answered; until then the click has no effect.
    if (entry == m_Entries.end()) {
        return;
    }
    if (FCOutfitPreviewPopup* preview = FCOutfitPreviewPopup::Create()) {
        preview->AddDDNAParamters("popUpLocation", std::string("fashioncontest_leaderboard_eventlayer"));
        preview->SetDressupData(GirlClothes(entry->second.roleData));
        preview->SetWorkID(*workId);
        preview->SetUserID(selected->UserID());
    }
}

void FCRankEventPage::OnClickRewards() {
    // Set by SetContestData, so the rewards can be opened before the rank data has loaded.
    if (!m_ContestData) {
        return;
    }
    ComPopupManager* manager = ComPopupManager::Instance();
    ComPopupBase* popup =
        manager != nullptr ? manager->ShowPopupWithBase(FCRankRewardRulePopup::kTemplatePath, PrePopHideType::NotHide)
                           : nullptr;
    if (popup == nullptr) {
        return;
    }
    popup->m_DDNAPopupName = "fashioncontest_leaderboards_rewards";
    if (auto* rules = popup->GetComponent<FCRankRewardRulePopup>()) {
        rules->SetRewardData(m_ContestData->reward_rules);
    }
}

// Takes a rank, so 1 means first place and not the second item of the list. It leaves
// m_SelectIndex and the highlight as they are.
void FCRankEventPage::LoadRoleByIndex(int rank) { LoadRoleView(FindByRank(rank)); }

void FCRankEventPage::OnItemClick(FCRankEventItemView* line) {
    // Tapping the selected line again must not start its role and requests over.
    if (line == nullptr || line == m_SelectItem.get()) {
        return;
    }
    // The old line may be gone by now, in which case there is no highlight to remove.
    if (FCRankEventItemView* old = m_SelectItem.get()) {
        old->SetSelect(false);
    }
    line->SetSelect(true);
    m_SelectItem = engine::Ref<FCRankEventItemView>(line);
    // Updated before LoadRoleView, because the answers it asks for are compared with the entry at
    // m_SelectIndex.
    m_SelectIndex = line->RankIndex();
    LoadRoleView(FindByRank(m_SelectIndex));
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCRankEventPage)
