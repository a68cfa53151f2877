/*
 * Fills a reward widget and plays its entrance. InitUis sets the sprite and the count and shrinks
 * icon and glow to nothing, then ShowUis grows both back with delayed tweens. InitUis has to come
 * first, since the growth starts from whatever scale it finds. Parts that are not set are skipped.
 */
#include "game/progress/rewards/LevelUpRewardItem.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/ui/MirraSprite.h"

namespace game {

namespace {
// The tween holds a Ref, tests it on each read and write, and is linked to its life, so an item
// destroyed during the delay or the growth is left alone.
void Grow(engine::Transform* transform, float scale, float delay) {
    if (transform == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> t(transform);
    tween::Tween::To([t] { return t ? t->localScale() : engine::Vector3::zero(); },
                     [t](engine::Vector3 v) {
                         if (t) {
                             t->set_localScale(v);
                         }
                     },
                     engine::Vector3{scale, scale, scale}, LevelUpRewardItem::kGrowTime)
        .SetDelay(delay)
        .SetEase(tween::Ease::OutBack)
        .SetLink([t] { return t.IsAlive(); });
}
} // namespace

void LevelUpRewardItem::InitUis(const LevelUpRewardItemData& data) {
    if (engine::Image* image = iconImage.get()) {
        studio::MirraSprite::SetSprite(image, data.iconPath, true);
        image->transform()->set_localScale(engine::Vector3::zero());
    }
    if (engine::Text* count = RewardCount.get()) {
        count->gameObject()->SetActive(data.isMaterial());
        if (data.isMaterial()) {
            count->set_text(base::Format("+{0}", data.count));
        }
    }
    if (engine::GameObject* glow = lightUis.get()) {
        glow->transform()->set_localScale(engine::Vector3::zero());
    }
}

void LevelUpRewardItem::ShowUis(float delay) {
    if (engine::GameObject* glow = lightUis.get()) {
        Grow(glow->transform(), kGlowScale, delay);
    }
    if (engine::Image* image = iconImage.get()) {
        // With a delay of 0.5 the glow grows from 0.5 to 0.75 s and the icon from 0.6 to 0.85 s,
        // so the two overlap.
        Grow(image->transform(), 1.0f, delay + kIconDelay);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::LevelUpRewardItem)

namespace {
// Both templates share this layout and differ only in the name of the root object.
engine::GameObject* BuildRewardItem(const char* name) {
    auto* root = engine::GameObject::Create(name);
    auto* item = root->AddComponent<game::LevelUpRewardItem>();
    item->lightUis = engine::GameObject::Create("Light", root->transform());
    item->iconImage = engine::GameObject::Create("Icon", root->transform())->AddComponent<engine::Image>();
    item->RewardCount = engine::GameObject::Create("Count", root->transform())->AddComponent<engine::Text>();
    return root;
}
} // namespace

HF_TEMPLATE(game::LevelUpRewardItem::kTemplatePath, [] { return BuildRewardItem(game::LevelUpRewardItem::kTemplatePath); })
HF_TEMPLATE(game::LevelUpRewardItem::kUnlockTemplatePath,
            [] { return BuildRewardItem(game::LevelUpRewardItem::kUnlockTemplatePath); })
