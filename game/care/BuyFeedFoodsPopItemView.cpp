/*
 * Fills one popup row in one of two ways: with a goods name and its amount, or with a store pack
 * chosen by button rank and reward type. The image and the label are checked separately, so a row
 * with one of them unset still shows the other. The template builds the row in code and binds its
 * two children to those references.
 */
#include "game/care/BuyFeedFoodsPopItemView.h"

#include "game/core/GameGoodsConfig.h"
#include "game/core/StoreRewardType.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraSprite.h"

namespace game {

void BuyFeedFoodsPopItemView::InitItem(const std::string& name, const std::string& text) {
    const auto& icons = GameGoodsConfig::goodsMapingIcon();
    // A name with no icon entry leaves the picture as it was; the label below is still written.
    if (auto it = icons.find(name); it != icons.end() && img) {
        studio::MirraSprite::SetSprite(img.get(), it->second);
    }
    if (engine::Text* label = Text.get()) {
        label->set_text("X" + text);
    }
}

std::string BuyFeedFoodsPopItemView::StorePackSprite(int btnRank, StoreRewardType rewardType) {
    switch (rewardType) {
    // The zero is part of the pattern, not padding: rank 0 gives "Coins01" and rank 2 gives
    // "Coins03".
    case StoreRewardType::Coin:
        return base::Format("Coins0{0}", btnRank + 1);
    case StoreRewardType::energy:
        return base::Format("Energy0{0}", btnRank + 1);
    default:
        return {};
    }
}

void BuyFeedFoodsPopItemView::StoreInitItem(int btnRank, StoreRewardType rewardType) {
    const std::string sprite = StorePackSprite(btnRank, rewardType);
    if (!sprite.empty() && img) {
        studio::MirraSprite::SetSprite(img.get(), sprite, true);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::BuyFeedFoodsPopItemView)

HF_TEMPLATE(game::BuyFeedFoodsPopItemView::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::BuyFeedFoodsPopItemView::kTemplatePath);
    auto* item = root->AddComponent<game::BuyFeedFoodsPopItemView>();
    item->img = engine::GameObject::Create("Icon", root->transform())->AddComponent<engine::Image>();
    item->Text = engine::GameObject::Create("Count", root->transform())->AddComponent<engine::Text>();
    return root;
})
