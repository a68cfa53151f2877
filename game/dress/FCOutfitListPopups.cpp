/*
 * Fills three list popups with outfits or clothes, reports their opening to analytics and turns a
 * tap into a preview popup. The liked and used popups share a paging template: Start finds a
 * store, a coroutine asks it for a range, and arriving groups are appended to m_OutfitDatas, whose
 * size gives both the list's item count and the next start offset. The wardrobe popup instead gets
 * its rows in one go, from the local profile or the server, and both ways end in OnDressData.
 * Start reads m_UserID, so SetUserID has to come before it. The end of the file builds the object
 * trees registered under the paths that the Create methods show.
 */
#include "game/dress/FCOutfitListPopups.h"

#include "game/core/analytics/GameDDNAPopUpData.h"
#include "game/dress/FCOutfitButtons.h"
#include "game/dress/FCOutfitItemView.h"
#include "game/dress/FCOutfitPreviewPopup.h"
#include "game/dress/FCLoopListView.h"
#include "game/dress/GameProfileWardrobeTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "online/client/BaaSUtil.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::FCLikedOutfitsPopup)
HF_REGISTER_COMPONENT(game::FCUsedOutfitsPopup)
HF_REGISTER_COMPONENT(game::FCWardrobePopup)

namespace game {

namespace {

// The user id is added to the popup's parameters before the event goes out, because the event is
// sent with m_DDNAParamters as it stands at that moment.
void SendOpenEvent(ComPopupBase& popup, const char* popupKey, const std::string& userId) {
    popup.m_DDNAPopupName = popupKey;
    popup.AddDDNAParamters("multiplayerUserID", userId);
    game::GameDDNAPopUpData::LunchDDNA(popupKey, analytics::DDNAPopupResult::Open, nullptr, false,
                                            popup.m_DDNAParamters);
}

// Tags the preview with the key of the list it was opened from, so its analytics parameters carry
// that origin. The result is null when no preview could be created, which is why callers test it
// before filling it.
FCOutfitPreviewPopup* CreatePreview(const char* popupKey) {
    FCOutfitPreviewPopup* preview = FCOutfitPreviewPopup::Create();
    if (preview != nullptr) {
        preview->AddDDNAParamters("popUpLocation", std::string(popupKey));
    }
    return preview;
}

} // namespace

// The store comes from the cached record of m_UserID. Without a bridge or a record it stays null,
// and LoadRoutine is started all the same, because it is the one that then takes the loading
// indicator away.
template <class T> void FCStoredOutfitsPopup<T>::StartLoading(const char* popupKey) {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    std::shared_ptr<online::PlayerOutfitData> record =
        bridge != nullptr ? bridge->OutfitDataCache().GetOutfitData(this->m_UserID) : nullptr;
    m_StorageData = record ? StoreOf(*record) : nullptr;
    // Has to be set before the coroutine starts, since LoadRoutine reads it to size the first
    // request.
    m_InitLoad = true;
    this->StartCoroutine(LoadRoutine(), "FCStoredOutfitsPopup.Load");
    SendOpenEvent(*this, popupKey, this->m_UserID);
}

// The guard is the list's InLoading flag, which LoadRoutine sets at its start and clears at its
// end. Two loads at once would both start from the same m_OutfitDatas size and append the same
// range twice.
template <class T> void FCStoredOutfitsPopup<T>::LoadMore() {
    FCOutfitScrollView* list = this->m_OutfitUI.get();
    if (list != nullptr && list->InLoading) {
        return;
    }
    this->StartCoroutine(LoadRoutine(), "FCStoredOutfitsPopup.Load");
}

// Loads one range. The outfits come in through the onGroup callback and not as the task's result,
// which is void; waiting for the task only tells when InLoading can be cleared.
template <class T> engine::Routine FCStoredOutfitsPopup<T>::LoadRoutine() {
    FCOutfitScrollView* list = this->m_OutfitUI.get();
    if (list != nullptr) {
        list->SetInLoading(true);
    }
    // The local shared pointer keeps the store alive for the whole request, even if m_StorageData
    // changes while the coroutine is suspended.
    std::shared_ptr<online::FCStorageOutfitDataBase> store = m_StorageData;
    // With no store OnGroup never runs, so the indicator and the InLoading flag are both reset
    // here; otherwise the popup would show loading forever.
    if (!store) {
        fcoutfit::ShowLoading(this->m_Loading.get(), false);
        if (list != nullptr) {
            list->SetInLoading(false);
        }
        co_return;
    }
    // The first request covers at least everything already in saveList. With 150 saved outfits and
    // a load count of 64 it asks for 150, with 20 saved it asks for 64; later requests ask for 64
    // each.
    const int count = m_InitLoad ? std::max(static_cast<int>(store->saveList.size()), this->m_LoadCount)
                                 : this->m_LoadCount;
    m_InitLoad = false;
    // The offset is the number of outfits already held: with 64 loaded, the next range starts at
    // index 64. This works only as long as m_OutfitDatas is appended to in store order and never
    // trimmed.
    const int start = static_cast<int>(m_OutfitDatas.size());
    // The callback can fire after the popup is gone, so it holds a Ref and looks the popup up on
    // each call instead of capturing this.
    engine::Ref<FCStoredOutfitsPopup> self(this);
    online::FCStorageOutfitDataBase::GroupCallback onGroup = [self](online::FCStorageOutfitDataBase::OutfitGroup group,
                                                                    bool more) {
        if (FCStoredOutfitsPopup* popup = self.get()) {
            popup->OnGroup(std::move(group), more);
        }
    };
    async::Task<void> task = store->GetRangeWithRankAsync(start, count, onGroup);
    engine::Routine wait = online::BaaSWaiter::WaitForTask(std::move(task));
    co_yield std::move(wait);
    // The list is looked up again because the raw pointer taken before the wait may no longer be
    // valid.
    if (FCOutfitScrollView* after = this->m_OutfitUI.get()) {
        after->SetInLoading(false);
    }
}

// Takes in one arriving group. A null group only ends the loading indicator, while an empty one
// still reaches LoadUI, so the list learns the new value of more.
template <class T>
void FCStoredOutfitsPopup<T>::OnGroup(online::FCStorageOutfitDataBase::OutfitGroup group, bool more) {
    fcoutfit::ShowLoading(this->m_Loading.get(), false);
    if (!group) {
        return;
    }
    // Appended before LoadUI, because the list's row callback reads the outfits back through
    // GetItemData. The insert may move the vector's storage, so pointers from GetItemData must not
    // be kept across it.
    m_OutfitDatas.insert(m_OutfitDatas.end(), group->begin(), group->end());
    if (FCOutfitScrollView* list = this->m_OutfitUI.get()) {
        engine::Ref<FCStoredOutfitsPopup> self(this);
        // The count is the running total and not the size of the group: 64 held plus a group of 10
        // passes 74.
        list->LoadUI(static_cast<int>(m_OutfitDatas.size()), more, [self] {
            if (FCStoredOutfitsPopup* popup = self.get()) {
                popup->LoadMore();
            }
        });
    }
}

// The item is checked before the preview is created, so a cell without work data opens nothing
// rather than a blank preview.
template <class T>
void FCStoredOutfitsPopup<T>::OpenPreview(FCOutfitItemView* item, const char* popupKey, const std::string& userId) {
    if (item == nullptr || !item->WorkData()) {
        return;
    }
    if (FCOutfitPreviewPopup* preview = CreatePreview(popupKey)) {
        preview->SetDressupData(item->ClothesDataList());
        preview->SetWorkID(item->WorkData()->work_id);
        preview->SetUserID(userId);
    }
}

template class FCStoredOutfitsPopup<FCLikedOutfitsPopup>;
template class FCStoredOutfitsPopup<FCUsedOutfitsPopup>;

FCLikedOutfitsPopup* FCLikedOutfitsPopup::Create() {
    return ComPopupManager::ShowPopupOf<FCLikedOutfitsPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                             "FCLikedOutfitsPopup.Create");
}

void FCLikedOutfitsPopup::Start() {
    // The base Start goes first: it sets the list's click and row callbacks, which the first
    // loaded group needs to fill its cells.
    FCStoredOutfitsPopup::Start();
    StartLoading(popupKeyName);
}

void FCLikedOutfitsPopup::OnClickItem(FCOutfitItemView* item) {
    // Liked outfits can come from different players, so the owner is read from the item and not
    // from m_UserID. It stays empty when the item carries no outfit data.
    const std::string owner = item != nullptr && item->OutfitItemData() ? item->OutfitItemData()->userID : std::string();
    OpenPreview(item, popupKeyName, owner);
}

FCUsedOutfitsPopup* FCUsedOutfitsPopup::Create() {
    return ComPopupManager::ShowPopupOf<FCUsedOutfitsPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                            "FCUsedOutfitsPopup.Create");
}

void FCUsedOutfitsPopup::Start() {
    FCStoredOutfitsPopup::Start();
    StartLoading(popupKeyName);
    // Only a masked form of the account id reaches the log.
    engine::Debug::Log("FCUsedOutfitsPopup: signed in as " + online::BaaSUtil::Mask(fcoutfit::OwnUserID()));
}

// All entries here belong to the listed player, so m_UserID serves as the owner.
void FCUsedOutfitsPopup::OnClickItem(FCOutfitItemView* item) { OpenPreview(item, popupKeyName, m_UserID); }

FCWardrobePopup* FCWardrobePopup::Create() {
    return ComPopupManager::ShowPopupOf<FCWardrobePopup>(kTemplatePath, PrePopHideType::HideAll,
                                                         "FCWardrobePopup.Create");
}

// An empty id counts as the own player. With the own id "a", both "" and "a" give false and "b"
// gives true.
bool FCWardrobePopup::NeedsServer(const std::string& userId, const std::string& ownId) {
    return !userId.empty() && userId != ownId;
}

// This popup doesn't derive from FCOutfitsListPopup, so its list callbacks are not set by the base
// Start but in OnDressData, once there are rows.
void FCWardrobePopup::Start() {
    FCOutfitPopupBase::Start();
    InitDressUI();
    SendOpenEvent(*this, popupKeyName, m_UserID);
}

// Does for m_DressUI what FCOutfitsListPopup does for m_OutfitUI: list refresh stops before the
// base class starts hiding the popup.
void FCWardrobePopup::HideUis() {
    if (FCOutfitScrollView* list = m_DressUI.get()) {
        list->EnableListRefresh(false);
    }
    FCOutfitPopupBase::HideUis();
}

void FCWardrobePopup::InitDressUI() {
    if (NeedsServer(m_UserID, fcoutfit::OwnUserID())) {
        StartCoroutine(RequestWardrobe(m_UserID), "FCWardrobePopup.RequestWardrobe");
        return;
    }
    // The local rows are there at once, so the list is filled before Start returns and no
    // coroutine is needed.
    OnDressData(GameProfileWardrobeTool::GetClothesData(std::string("girl")));
}

// The id is taken by value so that the coroutine owns its copy; a reference to m_UserID could
// change or dangle while the request is pending.
engine::Routine FCWardrobePopup::RequestWardrobe(std::string userId) {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        // An empty optional makes OnDressData hide the loading indicator and leave the list alone.
        OnDressData(std::nullopt);
        co_return;
    }
    using IdsPtr = std::shared_ptr<std::vector<std::string>>;
    async::Task<IdsPtr> request = bridge->ProfileBridge().RequestWardrobeDataAsync(userId);
    engine::Ref<FCWardrobePopup> self(this);
    std::function<void(IdsPtr)> onIds = [self](IdsPtr ids) {
        if (FCWardrobePopup* popup = self.get()) {
            // A null answer stays an empty optional, which keeps it apart from an answer with zero
            // ids when it is handed to GetClothesData.
            std::optional<std::vector<std::string>> list;
            if (ids) {
                list = *ids;
            }
            popup->OnDressData(GameProfileWardrobeTool::GetClothesData(list));
        }
    };
    engine::Routine wait = online::BaaSWaiter::WaitForTask(std::move(request), onIds);
    co_yield std::move(wait);
}

// Common end of the local and the server path. Missing rows only end the loading indicator, while
// an empty vector still sets up the list, with a count of 0.
void FCWardrobePopup::OnDressData(const std::optional<std::vector<ClothesDataPtr>>& rows) {
    fcoutfit::ShowLoading(m_Loading.get(), false);
    if (!rows) {
        return;
    }
    // Stored before LoadUI, because the row callback below reads the rows by index from this
    // member.
    m_DressDataList = *rows;
    FCOutfitScrollView* list = m_DressUI.get();
    if (list == nullptr) {
        return;
    }
    engine::Ref<FCWardrobePopup> self(this);
    // Both callbacks are assigned, not added, so a second call replaces them instead of handling a
    // tap twice.
    list->OnClickAction = [self](FCOutfitItemView* item) {
        if (FCWardrobePopup* popup = self.get()) {
            popup->OnClickItem(item);
        }
    };
    list->OnSetItemDataAction = [self](FCOutfitItemView* item, int index) {
        FCWardrobePopup* popup = self.get();
        // The index is checked against the current rows: with 10 rows, 0 to 9 pass and a cell
        // asked for index 10 is left as it is.
        if (popup == nullptr || item == nullptr || index < 0 ||
            index >= static_cast<int>(popup->m_DressDataList.size())) {
            return;
        }
        item->SetDressItemData(popup->m_DressDataList[static_cast<size_t>(index)]);
        item->UpdateIconScale();
    };
    // All rows are handed over together, so there is nothing more to load and no load-more
    // callback.
    list->LoadUI(static_cast<int>(m_DressDataList.size()), false, {});
}

// WorkData is not required here as it is in OpenPreview, since the preview is filled from the
// stored rows and takes nothing from the tapped item.
void FCWardrobePopup::OnClickItem(FCOutfitItemView* item) {
    if (item == nullptr) {
        return;
    }
    if (FCOutfitPreviewPopup* preview = CreatePreview(popupKeyName)) {
        preview->SetDressupData(m_DressDataList);
        preview->SetUserID(m_UserID);
    }
}

} // namespace game

namespace {

// A list popup's template: frame, role view, loading indicator and a scroll view whose list view
// holds the row, load-more and pull-tip templates.
template <class Popup> engine::GameObject* BuildOutfitPopup(const char* name, engine::Ref<game::FCOutfitScrollView>& scrollOut) {
    auto* root = engine::GameObject::Create(name);
    auto* popup = root->AddComponent<Popup>();
    game::PopupTemplates::AddFrame(*popup, "", "");
    engine::Transform* body = popup->scaleCanvas->transform();
    auto* role = engine::GameObject::Create("RoleView", body);
    auto* roleView = role->AddComponent<game::FCRoleView>();
    roleView->m_RawImage = engine::GameObject::Create("Photo", role->transform())->AddComponent<engine::RawImage>();
    roleView->m_Loading = engine::GameObject::Create("Loading", role->transform());
    popup->m_RoleView = engine::Ref<game::FCRoleView>(roleView);
    popup->m_Loading = engine::GameObject::Create("Loading", body);

    auto* scroll = engine::GameObject::Create("Scroll", body);
    auto* scrollRect = scroll->AddComponent<engine::RectTransform>();
    // At 1000 high the area has room for four rows of 250, spacing aside; the 900 width is the
    // same as that of the item templates below.
    scrollRect->set_sizeDelta(engine::Vector2(900.0f, 1000.0f));
    popup->m_ScrollRect = scroll->AddComponent<engine::ScrollRect>();
    auto* content = engine::GameObject::Create("Content", scroll->transform())->AddComponent<engine::RectTransform>();
    popup->m_ScrollRect->set_content(content);
    popup->m_ScrollRect->set_viewport(scrollRect);
    auto* listView = scroll->AddComponent<game::FCLoopListView>();
    listView->m_ScrollRect = popup->m_ScrollRect;
    listView->m_Content = engine::Ref<engine::RectTransform>(content);
    listView->m_Viewport = engine::Ref<engine::RectTransform>(scrollRect);
    auto* outfitUI = scroll->AddComponent<game::FCOutfitScrollView>();
    outfitUI->m_ListView = engine::Ref<game::FCLoopListView>(listView);
    // Handed back through the parameter because the popups keep it in different fields, m_OutfitUI
    // or m_DressUI, which this shared template can't name.
    scrollOut = engine::Ref<game::FCOutfitScrollView>(outfitUI);

    // The item templates are named by FCOutfitScrollView's own constants, so both sides keep using
    // the same names.
    auto* row = engine::GameObject::Create(game::FCOutfitScrollView::kRowItem, scroll->transform());
    row->AddComponent<engine::RectTransform>()->set_sizeDelta(engine::Vector2(900.0f, 250.0f));
    auto* group = row->AddComponent<game::FCOutfitGroup>();
    for (int column = 0; column < 4; ++column) {
        auto* cell = engine::GameObject::Create("Cell", row->transform());
        cell->AddComponent<engine::RectTransform>();
        auto* view = cell->AddComponent<game::FCOutfitItemView>();
        auto* photo = engine::GameObject::Create("Photo", cell->transform());
        photo->AddComponent<engine::RectTransform>();
        view->m_RawImage = photo->AddComponent<engine::RawImage>();
        auto text = [cell](const char* textName) {
            return engine::Ref<engine::Text>(
                engine::GameObject::Create(textName, cell->transform())->AddComponent<engine::Text>());
        };
        view->m_TextTitle = text("Title");
        view->m_TitleLike = text("Likes");
        view->m_TitleRank = text("Rank");
        view->m_Button = cell->AddComponent<engine::Button>();
        // Cells join ItemArray from left to right, so its index is the column, 0 to 3.
        group->ItemArray.emplace_back(view);
    }
    auto* more = engine::GameObject::Create(game::FCOutfitScrollView::kLoadMoreItem, scroll->transform());
    more->AddComponent<engine::RectTransform>()->set_sizeDelta(engine::Vector2(900.0f, 100.0f));
    auto* moreButton = more->AddComponent<game::FCLoadMoreButton>();
    moreButton->m_Button = more->AddComponent<engine::Button>();
    moreButton->m_Loading = engine::GameObject::Create("Loading", more->transform());
    moreButton->m_Click = engine::GameObject::Create("Click", more->transform());
    auto* tip = engine::GameObject::Create(game::FCOutfitScrollView::kLoadMoreTipItem, scroll->transform());
    tip->AddComponent<engine::RectTransform>()->set_sizeDelta(engine::Vector2(900.0f, 0.0f));
    auto* tipView = tip->AddComponent<game::FCOutfitLoadMoreTip>();
    tipView->mRoot = engine::GameObject::Create("Root", tip->transform());
    tipView->mText = engine::GameObject::Create("Text", tipView->mRoot->transform())->AddComponent<engine::Text>();
    tipView->mArrow = engine::GameObject::Create("Arrow", tipView->mRoot->transform());
    tipView->mWaitingIcon = engine::GameObject::Create("Waiting", tipView->mRoot->transform());
    listView->m_ItemPrefabs = {engine::Ref<engine::GameObject>(row), engine::Ref<engine::GameObject>(more),
                               engine::Ref<engine::GameObject>(tip)};
    // The item templates sit under the scroll object itself, so while active they would show up as
    // stray items beside the real rows.
    for (auto& prefab : listView->m_ItemPrefabs) {
        prefab->SetActive(false);
    }
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
}

} // namespace

HF_TEMPLATE(game::FCLikedOutfitsPopup::kTemplatePath, [] {
    engine::Ref<game::FCOutfitScrollView> list;
    engine::GameObject* root = BuildOutfitPopup<game::FCLikedOutfitsPopup>(game::FCLikedOutfitsPopup::kTemplatePath, list);
    // Without this link Start would set no list callbacks and OnGroup would collect outfits
    // without showing them.
    root->GetComponent<game::FCLikedOutfitsPopup>()->m_OutfitUI = list;
    return root;
})

HF_TEMPLATE(game::FCUsedOutfitsPopup::kTemplatePath, [] {
    engine::Ref<game::FCOutfitScrollView> list;
    engine::GameObject* root = BuildOutfitPopup<game::FCUsedOutfitsPopup>(game::FCUsedOutfitsPopup::kTemplatePath, list);
    root->GetComponent<game::FCUsedOutfitsPopup>()->m_OutfitUI = list;
    return root;
})

HF_TEMPLATE(game::FCWardrobePopup::kTemplatePath, [] {
    engine::Ref<game::FCOutfitScrollView> list;
    engine::GameObject* root = BuildOutfitPopup<game::FCWardrobePopup>(game::FCWardrobePopup::kTemplatePath, list);
    // OnDressData returns before LoadUI when this reference is empty, so the wardrobe shows rows
    // only if it is set here.
    root->GetComponent<game::FCWardrobePopup>()->m_DressUI = list;
    return root;
})
