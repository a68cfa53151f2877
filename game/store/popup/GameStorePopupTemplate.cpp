// The shipped template of the in-game store: counters, tab buttons, a scroll content with the offer
// places and the gem, energy and coin sections, one row per entry of the shipped "IAPLinked".

#include "game/store/popup/GameStoreItemButton.h"
#include "game/store/popup/GameStoreItemConfigData.h"
#include "game/store/popup/GameStoreItemUIBE.h"
#include "game/store/popup/GameStoreItemUIFestival.h"
#include "game/store/popup/GameStoreItemUINormal.h"
#include "game/store/popup/GameStoreItemUIView.h"
#include "game/store/popup/GameStorePopup.h"
#include "runtime/engine/anim/Animator.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUINormalButton.h"

namespace {

constexpr engine::Vector2 kRowSize{280.0f, 500.0f};
// Rows are 280 wide, so this step leaves 20 between neighbours.
constexpr float kRowStep = 300.0f;

engine::Transform* Child(engine::Transform* parent, const char* name) {
    return engine::GameObject::Create(name, parent)->transform();
}

engine::Text* AddLabel(engine::Transform* parent, const char* name) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

// Gives a child with a RectTransform, for places whose size the popup reads or changes; the height
// is the same 600 for all of them.
engine::RectTransform* AddRect(engine::Transform* parent, const char* name, float width) {
    auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(engine::Vector2(width, 600.0f));
    return rect;
}

// Builds one tappable row. The number starts at 1 and goes into the name, the button key and the
// view's m_Index, while pack ranks and the festival Index start at 0.
void AddRow(engine::Transform* section, game::StoreRewardType type, const char* kind, int number) {
    const std::string name = base::Format("{0}-{1}", kind, number);
    auto* row = engine::GameObject::Create(name, section);
    // The row's rectangle and picture are what a finger taps, where the scroll shows the row.
    row->AddComponent<engine::RectTransform>()->set_sizeDelta(kRowSize);
    row->AddComponent<engine::Image>();
    // Row 1 sits at the section's origin, row 3 at 600.
    row->transform()->set_localPosition(engine::Vector3((number - 1) * kRowStep, 0.0f, 0.0f));
    // A gem row's button buys its gem pack; the others only report the press.
    studio::MirraUINormalButton* button = nullptr;
    if (type == game::StoreRewardType::Diamond) {
        auto* gems = row->AddComponent<game::GameStoreItemButton>();
        // The pack is fixed here from the zero-based rank; BuyBtnClickCallBack fills it in only
        // for a button that has none.
        gems->m_StoreID = game::GameStoreItemConfigData::GemsPackOfRank(number - 1);
        button = gems;
    } else {
        button = row->AddComponent<studio::MirraUINormalButton>();
    }
    button->set_requiresContext(false);
    // The key has the form StoreBtnClick takes apart: "Gems-2" is read as the gem type and rank 1.
    // Changing the format or the kind words means changing the parsing as well.
    button->set_ButtonKey(name);
    auto* normal = row->AddComponent<game::GameStoreItemUINormal>();
    normal->m_ImageIcon = engine::Ref<engine::Image>(engine::GameObject::Create("Icon", row->transform())->AddComponent<engine::Image>());
    auto* reward = AddLabel(Child(row->transform(), "RewardParent"), "RewardText");
    normal->m_TextReward = engine::Ref<engine::Text>(reward);
    auto* price = AddLabel(row->transform(), "PriceText");
    normal->m_TextPrice = engine::Ref<engine::Text>(price);
    auto* view = row->AddComponent<game::GameStoreItemUIView>();
    view->m_RewardType = type;
    // One-based, and BuyBtnClickCallBack subtracts 1 when it looks for the pressed row.
    view->m_Index = number;
    view->m_UINormal = engine::Ref<game::GameStoreItemUINormal>(normal);
    // Only gem rows get the festival and BE displays; on energy and coin rows m_UIFestival and
    // m_UIBE stay unset.
    if (type == game::StoreRewardType::Diamond) {
        auto* festival = row->AddComponent<game::GameStoreItemUIFestival>();
        festival->Index = number - 1;
        festival->_bg = engine::Ref<engine::Image>(engine::GameObject::Create("Bg", row->transform())->AddComponent<engine::Image>());
        auto* oldPlane = engine::GameObject::Create("OldAwardPlane", row->transform());
        // Starts hidden, like both discount roots below, so a fresh row shows just its reward and
        // price.
        oldPlane->SetActive(false);
        festival->_oldAwardPlane = engine::Ref<engine::GameObject>(oldPlane);
        festival->_oldAwardText = engine::Ref<engine::Text>(AddLabel(Child(oldPlane->transform(), "OldParent"), "OldAwardText"));
        // The festival display writes to the same reward and price labels as the normal one, so
        // whichever display wrote last is what the row shows.
        festival->_curAwardText = engine::Ref<engine::Text>(reward);
        auto* discount = Child(row->transform(), "DiscountRoot");
        discount->gameObject()->SetActive(false);
        festival->_discountRoot = engine::Ref<engine::Transform>(discount);
        festival->_priceText = engine::Ref<engine::Text>(price);
        view->m_UIFestival = engine::Ref<game::GameStoreItemUIFestival>(festival);
        auto* be = row->AddComponent<game::GameStoreItemUIBE>();
        // The BE display borrows the festival's background, labels and old award plane, and the
        // normal icon. Only its discount root is its own, so the two discount marks can be
        // switched separately.
        be->m_ImageBG = festival->_bg;
        be->m_ImageIcon = normal->m_ImageIcon;
        be->m_TextPrice = festival->_priceText;
        be->m_CurAwardText = festival->_curAwardText;
        be->m_OldAwardPlane = festival->_oldAwardPlane;
        be->m_OldAwardText = festival->_oldAwardText;
        be->m_DiscountRoot = engine::Ref<engine::Transform>(Child(row->transform(), "BEDiscountRoot"));
        be->m_DiscountRoot->gameObject()->SetActive(false);
        view->m_UIBE = engine::Ref<game::GameStoreItemUIBE>(be);
    }
}

// Builds the tree and hands the popup references to the parts it works with. Those references, and
// the child names and depths the popup searches by, are the contract between this template and the
// popup's code.
engine::GameObject* BuildStorePopup() {
    auto* root = engine::GameObject::Create("GameStorePopup");
    auto* popup = root->AddComponent<game::GameStorePopup>();
    auto* body = engine::GameObject::Create("Body", root->transform())->AddComponent<engine::CanvasGroup>();
    popup->scaleCanvas = engine::Ref<engine::CanvasGroup>(body);
    engine::Transform* b = body->transform();
    auto* restore = engine::GameObject::Create("RestoreBtn", b);
    popup->m_RestoreBtn = engine::Ref<engine::GameObject>(restore);
    engine::Transform* counters = Child(b, "TopLeft");
    // Each counter: its group holds the framed text first and the pulsing icon second.
    auto counter = [counters, popup](const char* name, const char* text, int icon) {
        engine::Transform* group = Child(counters, name);
        engine::Transform* frame = Child(group, "Frame");
        engine::GameObject* iconObject = engine::GameObject::Create("Icon", group);
        // The icon number is the slot in rewardAni: 0 for gems, 1 for energy, 2 for coins. Each
        // counter must keep its own slot.
        popup->rewardAni[icon] = engine::Ref<engine::Animator>(iconObject->AddComponent<engine::Animator>());
        return AddLabel(frame, text);
    };
    popup->GemsText = engine::Ref<engine::Text>(counter("Gems", "GemsText", 0));
    popup->EnergyText = engine::Ref<engine::Text>(counter("Energy", "EnergyText", 1));
    popup->EnergyFillBar = engine::Ref<engine::Image>(engine::GameObject::Create("EnergyFillBar", counters)->AddComponent<engine::Image>());
    popup->CoinsText = engine::Ref<engine::Text>(counter("Coins", "CoinsText", 2));
    auto* gray = engine::GameObject::Create("TempGrayBg", b);
    engine::GameObject::Create("Panel", gray->transform());
    gray->SetActive(false);
    popup->tempGrayBg = engine::Ref<engine::GameObject>(gray);
    engine::Transform* tabs = Child(b, "Tabs");
    // The order gives the tab index, from 0 for offers to 3 for coins. SelectTabButton scales the
    // "Grow" object, so the nesting of tab, button and grown part must stay as it is.
    for (const char* tab : {"TabOffers", "TabGems", "TabEnergy", "TabCoins"}) {
        Child(Child(Child(tabs, tab), "Button"), "Grow");
    }
    popup->tabBtnParent = engine::Ref<engine::Transform>(tabs);
    engine::RectTransform* viewport = AddRect(b, "ScrollView", 1280.0f);
    popup->scrollViewport = engine::Ref<engine::Transform>(viewport);
    // The difference between the content and viewport widths sets how far MoveScroll can go;
    // content that gets longer needs a larger width here, or its end can't be reached.
    engine::RectTransform* content = AddRect(viewport, "Content", 4200.0f);
    popup->scrollContent = engine::Ref<engine::Transform>(content);
    // Festival pack tiles are placed under this parent when the store fills.
    popup->itemsParent = engine::Ref<engine::Transform>(AddRect(content, "Items", 0.0f));
    popup->specialOfferParent = engine::Ref<engine::Transform>(Child(content, "SpecialOffer"));
    // Needs to be a RectTransform, since SetOutfitParentWidth sets the width only on one. It
    // starts at 0 because no outfit tile exists yet.
    popup->specialOfferOutfitParent = engine::Ref<engine::Transform>(AddRect(content, "SpecialOfferOutfit", 0.0f));
    popup->dailyDealParent = engine::Ref<engine::Transform>(Child(content, "DailyDeal"));
    // One shelf of rows: the object name the scroll looks for, the reward type and key word of its
    // rows, their number and its x in the content.
    struct Section {
        const char* name;
        game::StoreRewardType type;
        const char* kind;
        int rows;
        float x;
    };
    // The names come from the constants MoveScrollViewByIndex searches for, and the section must
    // be a direct child of the content there. The kind words must be ones
    // GetStoreRewardTypeFromString knows, or presses on the rows won't be taken as store rows.
    const Section sections[] = {
        {game::GameStorePopup::kGemsSection, game::StoreRewardType::Diamond, "Gems", 6, 1000.0f},
        {game::GameStorePopup::kEnergySection, game::StoreRewardType::energy, "Energy", 3, 2900.0f},
        {game::GameStorePopup::kCoinsSection, game::StoreRewardType::Coin, "Coins", 3, 3500.0f},
    };
    for (const Section& s : sections) {
        engine::Transform* section = Child(content, s.name);
        section->set_localPosition(engine::Vector3(s.x, 0.0f, 0.0f));
        // Counts from 1 because the number becomes part of the row's key, and StoreBtnClick
        // refuses a number below 1.
        for (int n = 1; n <= s.rows; ++n) {
            AddRow(section, s.type, s.kind, n);
        }
    }
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
}

} // namespace

// Ties the template name to its builder, so the tree is made by BuildStorePopup when the name is
// asked for.
HF_TEMPLATE("GameStorePopup", BuildStorePopup)
