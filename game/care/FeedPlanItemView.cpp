/*
 * Shows one planned food as an icon with a countdown of missing units that turns into a filling
 * tick. Each change of the number goes through set_NeedFoodNum, which stores it and redraws
 * through Refresh, so writing _needFoodNum directly would leave the display behind. The template
 * at the end builds the object tree and sets the references that these methods use.
 */
#include "game/care/FeedPlanItemView.h"

#include "game/core/GameGoodsConfig.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/ui/MCTool.h"

HF_REGISTER_COMPONENT(game::FeedPlanItemView)

namespace game {

void FeedPlanItemView::set_NeedFoodNum(int value) {
    _needFoodNum = value;
    Refresh();
}

void FeedPlanItemView::set_Name(const std::string& name) {
    _name = name;
    if (engine::Image* icon = img.get()) {
        icon->set_sprite(studio::MCTool::GetSprite(GameGoodsConfig::GetObjectIcon(name)));
    }
}

void FeedPlanItemView::FoodPutInBucket(const std::string& name) {
    // Units of other foods are ignored. An item that needs 2 shows 1 after the first matching unit
    // and the tick after the second.
    if (name == _name) {
        set_NeedFoodNum(_needFoodNum - 1);
    }
}

void FeedPlanItemView::Refresh() {
    engine::Text* label = text.get();
    engine::Image* tick = CompleteImg.get();
    if (_needFoodNum <= 0) {
        if (tick != nullptr) {
            tick->gameObject()->SetActive(true);
            // Emptied first so the tween has something to fill; each refresh at 0 or below starts
            // the tick over.
            tick->set_fillAmount(0.0f);
            engine::Ref<engine::Image> ref(tick);
            // The callbacks hold a Ref and test it on each step, since the image may be gone while
            // the tween runs. The getter then reports the end value, 1.
            tween::Tween::To([ref] { return ref ? ref->fillAmount() : 1.0f; },
                             [ref](float v) {
                                 if (ref) {
                                     ref->set_fillAmount(v);
                                 }
                             },
                             1.0f, kTickSeconds)
                .SetTarget(this);
        }
        if (label != nullptr) {
            label->set_text("");
        }
        return;
    }
    if (tick != nullptr) {
        // Takes away a tick left from an earlier 0 when the number becomes positive again.
        tick->gameObject()->SetActive(false);
    }
    if (label != nullptr) {
        label->gameObject()->SetActive(true);
        label->set_text(std::to_string(_needFoodNum));
    }
}

void FeedPlanItemView::OnDestroy() { tween::Tween::Kill(this); }

} // namespace game

HF_TEMPLATE(game::FeedPlanItemView::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::FeedPlanItemView::kTemplatePath);
    root->AddComponent<engine::RectTransform>();
    auto* item = root->AddComponent<game::FeedPlanItemView>();
    auto* icon = engine::GameObject::Create("Icon", root->transform());
    item->img = engine::Ref<engine::Image>(icon->AddComponent<engine::Image>());
    auto* label = engine::GameObject::Create("Count", root->transform());
    item->text = engine::Ref<engine::Text>(label->AddComponent<engine::Text>());
    auto* tick = engine::GameObject::Create("Complete", root->transform());
    item->CompleteImg = engine::Ref<engine::Image>(tick->AddComponent<engine::Image>());
    // Hidden from the start, so a new item shows no tick until Refresh turns it on.
    tick->SetActive(false);
    return root;
})
