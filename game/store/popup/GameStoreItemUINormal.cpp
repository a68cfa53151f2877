/*
 * Fills a store row from its design entry and supplies the label and sprite helpers that the sale
 * and festival looks share. Init() fetches the price entry and the icon name before it changes
 * anything, so a row that fails keeps its former content.
 */
#include "game/store/popup/GameStoreItemUINormal.h"

#include "game/store/popup/GameStoreItemConfigData.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

#include <cmath>

namespace game {

bool GameStoreItemUINormal::Init(StoreRewardType type, int index) {
    const auto price = GameStoreItemConfigData::GetPriceData(type, index);
    // The table counts rows from 0 and the icons from 1: coin row 2 reads entry 2 and shows
    // "Coins03".
    const std::string icon = GameStoreItemConfigData::GetIconPath(type, index + 1);
    if (!price || icon.empty()) {
        return false;
    }
    SetSprite(m_ImageIcon.get(), icon, "GameStoreItemUINormal->Init");
    if (engine::Text* reward = m_TextReward.get()) {
        reward->set_text(base::Format("{0}", price->RewardsCount));
        CenterLabel(reward, centerLeftX, 40.0f);
    }
    if (type != StoreRewardType::Diamond) {
        if (engine::Text* label = m_TextPrice.get()) {
            // Prices are shown as whole numbers, rounded to the nearest: 19.6 becomes 20.
            label->set_text(base::Format("{0}", static_cast<int>(std::lround(price->Price))));
        }
    }
    return true;
}

void GameStoreItemUINormal::CenterLabel(engine::Text* label, float leftX, float margin) {
    if (label == nullptr || label->transform()->parent() == nullptr) {
        return;
    }
    engine::Transform* parent = label->transform()->parent();
    engine::Vector3 position = parent->localPosition();
    // It is the parent that moves, and the width depends on the current text, so callers set the
    // text first. With leftX -41, margin 40 and a width of 60, x becomes -41 + 100 / 2 = 9.
    position.x = leftX + (label->preferredWidth() + margin) / 2.0f;
    parent->set_localPosition(position);
}

void GameStoreItemUINormal::SetSprite(engine::Image* image, const std::string& path, const char* where) {
    if (image == nullptr) {
        return;
    }
    if (auto* sprite = engine::Resources::Load<engine::Sprite>(path)) {
        image->set_sprite(sprite);
        image->SetNativeSize();
    } else {
        engine::Debug::LogWarning(std::string(where) + ": no sprite [" + path + "]");
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameStoreItemUINormal)
