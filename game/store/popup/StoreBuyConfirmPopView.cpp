/*
 * Fills and runs the confirmation popup of a store trade, and builds its template. The template
 * creates the text, image and button nodes and wires them to the view's references;
 * StoreBuyConfirmPopInit then stores the row and fills those nodes. A tap arrives by button name
 * in ClickChildBtn, and the confirm path hands the stored row to ConfirmBtnEvent before closing.
 */
#include "game/store/popup/StoreBuyConfirmPopView.h"

#include "game/map/GameUpgradeBuildingNeedGoodsPopupTool.h"
#include "game/store/popup/GameStoreItemConfigData.h"
#include "game/store/popup/GameStoreItemUINormal.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

namespace game {

// Call it once per opened popup, before the player can confirm: it sets the row that is handed
// back, and each call adds another icon under Content.
void StoreBuyConfirmPopView::StoreBuyConfirmPopInit(int count, StoreRewardType type, int price, int rank) {
    _row = StoreTradeRow{type, rank, count, price};
    if (engine::Text* text = ContentText.get()) {
        text->set_text(base::Format("{0}", count));
    }
    // Energy gets its own icon; every other type shows the coin.
    GameStoreItemUINormal::SetSprite(ContentImg.get(), type == StoreRewardType::energy ? "icon_energy" : "icon_Coin",
                                     "StoreBuyConfirmPopView->StoreBuyConfirmPopInit");
    if (engine::Text* label = DiamondCount.get()) {
        label->set_text(GameUpgradeBuildingNeedGoodsPopupTool::GetBuyButtonTextString(price));
        // The label's parent, the confirm button in this template, is widened to fit the price.
        // The width is read after the text is set, or it would measure the old text: a label 100
        // wide gives a parent of 265.
        if (auto* parent = dynamic_cast<engine::RectTransform*>(label->transform()->parent())) {
            engine::Vector2 size = parent->sizeDelta();
            size.x = label->preferredWidth() + 165.0f;
            parent->set_sizeDelta(size);
        }
    }
    if (engine::Transform* content = Content.get()) {
        if (engine::GameObject* source = engine::Templates::Load(kItemTemplatePath)) {
            engine::GameObject* item = engine::Object::Instantiate(source, content, false);
            item->transform()->set_localPosition(engine::Vector3::zero());
            item->transform()->set_localScale(engine::Vector3(1.0f, 1.0f, 0.0f));
            // Ranks count from 0 but icon paths from 1, so rank 0 asks for icon 1.
            GameStoreItemUINormal::SetSprite(item->GetComponentInChildren<engine::Image>(true),
                                             GameStoreItemConfigData::GetIconPath(type, rank + 1),
                                             "StoreBuyConfirmPopView->StoreBuyConfirmPopInit");
        }
    }
}

void StoreBuyConfirmPopView::ConfirmBtnClick() {
    if (_confirmed) {
        return;
    }
    // Set before the callback runs, so a second tap or a callback that leads back here cannot
    // trade the row twice.
    _confirmed = true;
    // The handler is moved to a local first, which keeps it alive while it runs even if it changes
    // ConfirmBtnEvent. The field is then cleared explicitly, as a moved-from std::function has no
    // specified content. Without a handler the popup just closes.
    if (auto confirm = std::move(ConfirmBtnEvent)) {
        ConfirmBtnEvent = nullptr;
        confirm(_row);
    }
    CloseBtnClick();
}

// Matches the node name given in the template below, so renaming the button there means changing
// it here too. Other names go to the base class.
void StoreBuyConfirmPopView::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "ConfirmBtn") {
        ConfirmBtnClick();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

} // namespace game

HF_REGISTER_COMPONENT(game::StoreBuyConfirmPopView)

HF_TEMPLATE("StoreBuyConfirmPop", [] {
    auto* root = engine::GameObject::Create("StoreBuyConfirmPop");
    auto* popup = root->AddComponent<game::StoreBuyConfirmPopView>();
    // The confirm button (its gem price on it) and the close button stand where a tap presses them.
    game::PopupTemplates::AddFrame(*popup, "txt_store_buy_confirm_title");
    engine::GameObject* body = game::PopupTemplates::Body(*popup)->gameObject();
    popup->ContentText = engine::Ref<engine::Text>(engine::GameObject::Create("ContentText", body->transform())
                                                       ->AddComponent<engine::Text>());
    popup->ContentImg = engine::Ref<engine::Image>(engine::GameObject::Create("ContentImg", body->transform())
                                                       ->AddComponent<engine::Image>());
    // Left empty here; the row's icon is instantiated under it when the popup is initialised.
    popup->Content = engine::Ref<engine::Transform>(engine::GameObject::Create("Content", body->transform())->transform());
    game::PopupTemplates::AddButton(*popup, "ConfirmBtn", "");
    // The button has to be added first, because Find looks it up by name to place the price label
    // inside it.
    popup->DiamondCount = engine::Ref<engine::Text>(game::PopupTemplates::AddText(
        body->transform()->Find("ConfirmBtn"), "DiamondCount", "", {400.0f, 120.0f}));
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
