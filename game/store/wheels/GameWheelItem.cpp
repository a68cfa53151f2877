/*
 * Builds slot views from templates, fills them with an amount and an icon, and animates the
 * doubling of that amount. SetInfo stores the count that the doubling later multiplies, so it has
 * to run before PlayDouble. The templates registered at the end supply the text and image that
 * these methods write to.
 */
#include "game/store/wheels/GameWheelItem.h"

#include "game/core/GameGoodsToosKit.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/util/MirraLoad.h"
#include "studio/ui/MirraSprite.h"

#include <cmath>
#include <numbers>

namespace game {

GameWheelItem* GameWheelItem::Create(const char* templateName, engine::Transform* parent) {
    engine::GameObject* view = studio::MirraLoad::Instantiate(templateName, parent, studio::MirraLoad::TransStayOption::Non);
    GameWheelItem* item = view != nullptr ? view->GetComponent<GameWheelItem>() : nullptr;
    if (item == nullptr) {
        engine::Debug::LogError(std::string("GameWheelItem: the slot view [") + templateName + "] could not be made");
        // A template without the component also counts as a failure; its object is destroyed so
        // that no stray view stays under the parent.
        if (view != nullptr) {
            engine::Object::Destroy(view);
        }
    }
    return item;
}

GameWheelItem* GameWheelItem::CreateSpinItem(engine::Transform* parent) {
    return Create(kSpinItemTemplate, parent);
}

GameWheelItem* GameWheelItem::CreatePremiunItem(engine::Transform* parent) {
    return Create(kPremiumItemTemplate, parent);
}

void GameWheelItem::SetInfo(int count, const std::string& name) {
    // Stored even when the text is inactive, so that a later doubling starts from the right
    // amount.
    m_Count = count;
    if (engine::Text* text = m_TextReward.get(); text != nullptr && text->gameObject()->activeInHierarchy()) {
        text->set_text("+" + std::to_string(count));
    }
    if (engine::Image* image = m_ImageReward.get(); image != nullptr && image->gameObject()->activeInHierarchy()) {
        studio::MirraSprite::SetSprite(image, GameGoodsToosKit::GetGoodsIcon(name), false);
    }
}

std::string GameWheelItem::ShownText() const {
    const engine::Text* text = m_TextReward.get();
    return text != nullptr ? text->text() : std::string();
}

void GameWheelItem::PlayDouble() {
    StartCoroutine(DoubleRoutine(), "PlayDouble");
}

engine::Routine GameWheelItem::DoubleRoutine() {
    engine::Ref<engine::Text> text = m_TextReward;
    constexpr float kHalf = 0.3f;
    constexpr float kShowDoubled = 0.2f;
    bool doubled = false;
    float t = 0.0f;
    while (t < 2.0f * kHalf) {
        // The flag limits the doubling to one frame: a count of 50 becomes 100 on the first frame
        // at or past 0.2 s and stays there.
        if (!doubled && t >= kShowDoubled) {
            doubled = true;
            m_Count *= 2;
            if (text) {
                text->set_text("+" + std::to_string(m_Count));
            }
        }
        if (text) {
            // Ease in sine up to 1.5 and back.
            const float x = t < kHalf ? t / kHalf : (2.0f * kHalf - t) / kHalf;
            // At t = 0.15, x is 0.5, eased is about 0.29 and the scale about 1.15; at t = 0.3, x
            // is 1 and the scale peaks at 1.5.
            const float eased = 1.0f - std::cos(x * std::numbers::pi_v<float> / 2.0f);
            const float s = 1.0f + 0.5f * eased;
            text->transform()->set_localScale({s, s, s});
        }
        co_yield nullptr;
        t += engine::Time::deltaTime();
    }
    // A long frame can skip the doubling step: from t = 0.15, a frame of 0.5 s gives 0.65 and ends
    // the loop, so the count is doubled here instead.
    if (!doubled) {
        m_Count *= 2;
    }
    if (text) {
        text->set_text("+" + std::to_string(m_Count));
        // The last frame of the loop usually stops short of the full time, so the scale is set
        // back to exactly 1.
        text->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    }
}

namespace {
engine::GameObject* WheelItemTemplate(const char* name) {
    auto* root = engine::GameObject::Create(name);
    auto* item = root->AddComponent<GameWheelItem>();
    item->m_TextReward = engine::GameObject::Create("TextReward", root->transform())->AddComponent<engine::Text>();
    item->m_ImageReward = engine::GameObject::Create("ImageReward", root->transform())->AddComponent<engine::Image>();
    return root;
}
} // namespace

} // namespace game

HF_REGISTER_COMPONENT(game::GameWheelItem)

HF_TEMPLATE(game::GameWheelItem::kSpinItemTemplate, [] { return game::WheelItemTemplate(game::GameWheelItem::kSpinItemTemplate); })
HF_TEMPLATE(game::GameWheelItem::kPremiumItemTemplate,
            [] { return game::WheelItemTemplate(game::GameWheelItem::kPremiumItemTemplate); })
