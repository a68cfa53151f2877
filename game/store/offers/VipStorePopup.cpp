/*
 * Shows the festival VIP store: a grid of outfit pack tiles, a countdown and a way to the gems
 * tab. The template builders at the end set m_VipStoreType, which then decides the pack list, the
 * save key and the festival whose end is counted down. Start fills the grid and begins a repeating
 * check that closes the popup when the festival is over. Closing goes through CloseBtnClick, which
 * restores the currency bars, and then ClosePopup, which opens the main store if goStore was set
 * on the way. Tiles are created from templates named after the pack tags.
 */
#include "game/store/offers/VipStorePopup.h"

#include "framework/data/LooseCommit.h"
#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"
#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/MirraRootData.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/store/core/MirraStoreKey.h"
#include "game/store/offers/OfferResourceLookup.h"
#include "game/store/offers/VipStoreItemPack.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/PopupTemplates.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/TextAnchor.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

bool InProgress(online::FestivalControl& festivals, online::FestivalName name) {
    return festivals.IsInFestival(name);
}

} // namespace

// Either of the two festivals is enough, whichever one a given popup was built for. Without a
// festival control the answer is false.
bool VipStorePopup::CheckShowVipStore() {
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    return festivals != nullptr && (InProgress(*festivals, online::FestivalName::VIPStore) ||
                                    InProgress(*festivals, online::FestivalName::VIPStore2));
}

std::vector<std::string> VipStorePopup::PackList() const {
    std::vector<std::string> tags;
    // Every type other than VIPStore2 falls to the first list.
    if (m_VipStoreType == online::FestivalName::VIPStore2) {
        tags.assign(MirraStoreKey::vipStore2Pack.begin(), MirraStoreKey::vipStore2Pack.end());
    } else {
        tags.assign(MirraStoreKey::vipStorePack.begin(), MirraStoreKey::vipStorePack.end());
    }
    return tags;
}

std::vector<VipStoreItemPack*> VipStorePopup::Tiles() const {
    std::vector<VipStoreItemPack*> tiles;
    engine::Transform* row = content.get();
    if (row == nullptr) {
        return tiles;
    }
    for (int i = 0; i < row->childCount(); ++i) {
        // Children without a VipStoreItemPack are passed over. The spacer at the end of the row is
        // one of these, so it never appears among the tiles.
        if (auto* tile = row->GetChild(i)->gameObject()->GetComponent<VipStoreItemPack>()) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

void VipStorePopup::Start() {
    ComPopupBase::Start();
    // The repeating call checks a Ref instead of using this directly, so a tick that comes after
    // the popup's destruction does nothing.
    engine::Ref<VipStorePopup> self(this);
    // First runs after 0.1 seconds, then every half second, so the countdown shows soon after
    // opening and an ended festival is noticed within about half a second.
    InvokeRepeating(
        [self] {
            if (VipStorePopup* popup = self.get()) {
                popup->UpdateUis();
            }
        },
        0.1f, 0.5f);
    InitUIs();
    // The three bars are raised above the popup so that the player sees the balance while buying.
    // CloseBtnClick puts them back, so a bar added here needs its counterpart there.
    if (UiEnergyControl* bar = UiEnergyControl::instance()) {
        bar->ShowUiAtTopLayer();
    }
    if (UiCoinControl* bar = UiCoinControl::instance()) {
        bar->ShowUiAtTopLayer();
    }
    if (UiDiamondControl* bar = UiDiamondControl::instance()) {
        bar->ShowUiAtTopLayer();
    }
    if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
        // The key is derived from the festival type, so each of the two stores is marked
        // separately. m_VipStoreType therefore has to be set before Start, which the template
        // builder does.
        const std::string key = global->GetSaveKey(online::FestivalNameText(m_VipStoreType));
        global->RemovePopupFromDic(key);
        if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
            const fw::LooseCommit shown(
                "the festival store's automatic popup is marked shown; it pays nothing");
            record->SetData(key, 2);
        }
    }
    game::GameDDNAShopEnterData::EnterVipPopup(IsAutoOpen() ? "auto_popUp" : "NewVipStore_Button");
}

// Answers null when the row is unset or no template bears the tag, so callers must check before
// using the tile.
engine::GameObject* VipStorePopup::AddTile(const std::string& tag) {
    engine::Transform* row = content.get();
    if (row == nullptr || !OfferResourceLookup::HasTemplate(tag, "VipStorePopup->InitUIs")) {
        return nullptr;
    }
    return engine::Object::Instantiate(engine::Templates::Load(tag), row);
}

void VipStorePopup::InitUIs() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Bought packs are held back and added after the others, so what can still be sold comes
    // first. With A bought and B and C not, the row reads B, C, A and then the spacer; within each
    // group the order of the list is kept.
    std::vector<SpecialOfferPackDataPtr> bought;
    for (const std::string& tag : PackList()) {
        SpecialOfferPackDataPtr pack = GameAssetsControl::GetSpecialOfferPackData(tag);
        if (!pack) {
            engine::Debug::LogError("VipStorePopup->InitUIs: no \"SpecialOfferPack\" row for [" + tag +
                                    "]; the row ends there");
            return;
        }
        if (record && record->IsSpecialOfferPackPurches(tag)) {
            bought.push_back(pack);
            continue;
        }
        if (engine::GameObject* tile = AddTile(tag)) {
            // InitPack must follow the creation directly: a tile without it has no price or title
            // and ignores presses.
            if (auto* item = tile->GetComponent<VipStoreItemPack>()) {
                item->InitPack(*pack);
            }
        }
    }
    for (const SpecialOfferPackDataPtr& pack : bought) {
        if (engine::GameObject* tile = AddTile(pack->specialOfferTag)) {
            if (auto* item = tile->GetComponent<VipStoreItemPack>()) {
                item->InitPack(*pack);
            }
        }
    }
    // The spacer goes through the same path as a tile but gets no InitPack, since it is a bare
    // object.
    AddTile(kSpacer);
}

// Either refreshes the countdown and returns early, or falls through to the close at the bottom.
// The festival control, the festival's data and the record are all needed to stay open.
void VipStorePopup::UpdateUis() {
    if (isClosed()) {
        return;
    }
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    online::EachFestivalData* main = festivals ? festivals->GetFestivalMainData(m_VipStoreType) : nullptr;
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (CheckShowVipStore() && main != nullptr && record) {
        const base::TimeSpan remaining = main->TimeData.EndTime - record->nowTime();
        // Zero ticks left still counts as open; only a negative remainder closes the store.
        if (remaining.Ticks() >= 0) {
            if (engine::Text* text = timeText.get()) {
                text->set_text(GameGlobalData::GetTimeStr(remaining));
            }
            return;
        }
    }
    // CloseBtnClick does nothing while handleBackEvent is off, so a close refused now is tried
    // again on the next tick.
    CloseBtnClick();
}

void VipStorePopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == kGetMoreGemsButton) {
        // CloseBtnClick makes the same check, but it has to be made here as well: otherwise a
        // press during closing would set goStore, report a second click and turn a plain close
        // into a trip to the store.
        if (!handleBackEvent || isClosed()) {
            return;
        }
        // Must be set before CloseBtnClick, because both that method and ClosePopup read it to
        // tell this exit from an ordinary close.
        goStore = true;
        game::GameDDNAShopClickData::LunchDDNA("GetMoreGemsButton");
        CloseBtnClick();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

void VipStorePopup::CloseBtnClick() {
    if (!handleBackEvent || isClosed()) {
        return;
    }
    // Each bar may be missing, so each pointer is checked. The guard above keeps a repeated press
    // from lowering bars that another view may have raised since.
    for (ComUiBarBase* bar : std::initializer_list<ComUiBarBase*>{
             UiEnergyControl::instance(), UiCoinControl::instance(), UiDiamondControl::instance()}) {
        if (bar != nullptr) {
            bar->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
        }
    }
    if (engine::GameObject* arrows = leftRight.get()) {
        arrows->SetActive(false);
    }
    ComPopupBase::CloseBtnClick();
    // Leaving for the gems tab has already been reported as its own click, so it is not also
    // counted as X.
    if (!goStore) {
        game::GameDDNAShopClickData::LunchDDNA("X");
    }
}

void VipStorePopup::ClosePopup() {
    // Read before the base call, which can change the closed state. It lets only the first close
    // open the main store, however often ClosePopup is called.
    const bool first = !isClosed();
    ComPopupBase::ClosePopup();
    if (first && goStore) {
        // Comes after the base close, so this popup is on its way out before the main store opens
        // on its diamonds tab.
        GameStorePopup::Open(StoreOpenType::Diamonds, PrePopHideType::HideAll, "VipStorePopup");
        game::GameDDNAShopEnterData::Enter("Main store", "Main store", shopSource);
    }
}

void VipStorePopup::OnDestroy() {
    game::GameDDNAShopDataBase::ClearCache();
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::VipStorePopup)

namespace {

// One size serves the grid cell, the tile's root and its done mark; changing it moves all three
// together, and the row widths in BuildVipStorePopup have to be checked again.
constexpr engine::Vector2 kVipTileSize{200.0f, 280.0f};

// Adds a new RectTransform each time, so it is meant for an object just created and for one call
// per object.
void PlaceVip(engine::GameObject* go, engine::Vector2 size, engine::Vector2 at) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
}

engine::GameObject* BuildVipStorePopup(const char* path, online::FestivalName festival) {
    auto* root = engine::GameObject::Create(path);
    auto* popup = root->AddComponent<game::VipStorePopup>();
    // Set on the template itself, so that each popup made from it knows its festival before Start
    // runs.
    popup->m_VipStoreType = festival;
    // The time left and the packs on the body; the more-gems button and the close button stand
    // where a tap presses them.
    game::PopupTemplates::AddFrame(*popup, "txt_vip_store_title");
    engine::Transform* body = game::PopupTemplates::Body(*popup);
    // Left empty here; UpdateUis writes the time left on its first tick.
    popup->timeText = engine::Ref<engine::Text>(
        game::PopupTemplates::AddText(body, "TimeText", "", {800.0f, 100.0f}, {0.0f, 380.0f}));
    // The packs stand in rows of four across the body's middle, the more-gems button below them.
    auto* scroll = engine::GameObject::Create("Scroll", body);
    PlaceVip(scroll, {860.0f, 600.0f}, {0.0f, 20.0f});
    auto* content = engine::GameObject::Create("Content", scroll->transform());
    PlaceVip(content, {860.0f, 600.0f}, {});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->set_cellSize(kVipTileSize);
    // Four tiles of 200 with three gaps of 15 take 845 of the 860 width, and two rows of 280 with
    // one gap take 575 of the 600 height. A fifth column or a third row would not fit inside the
    // frame.
    grid->set_spacing({15.0f, 15.0f});
    grid->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->set_constraintCount(4);
    grid->set_childAlignment(engine::TextAnchor::UpperCenter);
    // AddTile and Tiles work only through this reference; without it the store opens with no
    // packs.
    popup->content = engine::Ref<engine::Transform>(content->transform());
    popup->leftRight = engine::Ref<engine::GameObject>(engine::GameObject::Create("LeftRight", body));
    game::PopupTemplates::AddButton(*popup, game::VipStorePopup::kGetMoreGemsButton,
                                    "txt_vip_store_more_gems");
    // AddButton chooses its own place, so the button is looked up by name and moved. The scroll
    // area is 600 high around 20 and ends at -280, which leaves -450 clear below the packs.
    if (engine::Transform* more = body->Find(game::VipStorePopup::kGetMoreGemsButton)) {
        more->GetComponent<engine::RectTransform>()->set_anchoredPosition({0.0f, -450.0f});
    }
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
}

// A tile: its title and price, the done mark of a bought pack, and the buy button over its lower
// part, a picture a touch hits.
engine::GameObject* BuildVipTile(const std::string& tag) {
    auto* root = engine::GameObject::Create(tag);
    PlaceVip(root, kVipTileSize, {});
    auto* tile = root->AddComponent<game::VipStoreItemPack>();
    tile->titleText = engine::Ref<engine::Text>(
        game::PopupTemplates::AddText(root->transform(), "TitleText", "", {190.0f, 60.0f}, {0.0f, 90.0f}));
    auto* buy = engine::GameObject::Create("BuyBtn", root->transform());
    // With a height of 90 around -80 the button spans -125 to -35, just inside the tile's lower
    // edge at -140.
    PlaceVip(buy, {180.0f, 90.0f}, {0.0f, -80.0f});
    buy->AddComponent<engine::Image>();
    buy->AddComponent<engine::Button>();
    // Awake attaches the purchase to this object, so the reference must be part of the template.
    tile->buyButton = engine::Ref<engine::GameObject>(buy);
    tile->gemText = engine::Ref<engine::Text>(
        game::PopupTemplates::AddText(buy->transform(), "GemText", "", {180.0f, 90.0f}));
    auto* done = engine::GameObject::Create("Done", root->transform());
    PlaceVip(done, kVipTileSize, {});
    // Starts off so that a tile does not look bought before InitPack has read the record.
    // PlayUnlockEffect also relies on the mark being on only for bought packs.
    done->SetActive(false);
    tile->doneObj = engine::Ref<engine::GameObject>(done);
    return root;
}

// One tile template per pack tag of both VIP lists.
const bool kVipTilesRegistered = [] {
    // The constant exists for the work its initializer does: the templates are registered while
    // the program's static objects are set up, before any popup asks for them. A tag added to
    // either list gets its tile here without further code.
    for (const auto& list : {game::MirraStoreKey::vipStorePack, game::MirraStoreKey::vipStore2Pack}) {
        for (const char* tag : list) {
            std::string name = tag;
            // The name is captured by value because the builder runs later, when the loop variable
            // is gone.
            engine::Templates::Register(name, [name] { return BuildVipTile(name); });
        }
    }
    return true;
}();

} // namespace

// Both templates share one builder and differ only in path and festival; the festival given here
// is what leads PackList to the matching packs.
HF_TEMPLATE(game::VipStorePopup::kTemplatePath, [] {
    return BuildVipStorePopup(game::VipStorePopup::kTemplatePath, online::FestivalName::VIPStore);
})
HF_TEMPLATE(game::VipStorePopup::kTemplatePath2, [] {
    return BuildVipStorePopup(game::VipStorePopup::kTemplatePath2, online::FestivalName::VIPStore2);
})
HF_TEMPLATE(game::VipStorePopup::kSpacer,
            [] { return engine::GameObject::Create(game::VipStorePopup::kSpacer); })
HF_TEMPLATE(game::VipStoreItemPack::kDoneEffect, [] {
    auto* root = engine::GameObject::Create(game::VipStoreItemPack::kDoneEffect);
    // PlayUnlockEffect looks for this Animator on the effect's root; without it the effect would
    // appear but not play.
    root->AddComponent<engine::Animator>();
    return root;
})
