/*
 * A category button of the dress-up panel with two icons, plain and selected, of which one is
 * active at a time. InitUis loads both icons and sets the first state; SetSelectStatus then moves
 * between states with a short tween. A click is passed on through onCateBtnClick and does not
 * change the selection here.
 */
#include "game/dress/DressCategoryBtn.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/tween/Tween.h"
#include "studio/ui/MirraSprite.h"

#include <algorithm>
#include <cctype>

HF_REGISTER_COMPONENT(game::DressCategoryBtn)

namespace game {

DressCategoryBtn::DressCategoryBtn(const DressCategoryBtn&) = default;

std::string DressCategoryBtn::IconName(const std::string& roleKey, ClothesType type, bool selected) {
    std::string name = "icon_" + roleKey + "_" + ClothesTypeName(type) + (selected ? "_xz" : "");
    // The whole name is lowered, so "icon_Horse_" becomes "icon_horse_". The character is taken as
    // unsigned because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void DressCategoryBtn::InitUis(ClothesType type, const std::string& roleKey, bool selected) {
    selfType = type;
    if (engine::Image* icon = iconImage.get()) {
        studio::MirraSprite::SetSprite(icon, IconName(roleKey, type, false), true);
    }
    if (engine::Image* icon = iconImageSelect.get()) {
        studio::MirraSprite::SetSprite(icon, IconName(roleKey, type, true), true);
    }
    SetSelectStatus(selected);
}

void DressCategoryBtn::SetSelectStatus(bool selected) {
    _selected = selected;
    if (engine::Transform* parent = scaleParent.get()) {
        // Selected means scale 1.2 and x 20, unselected scale 1 and x 42.
        const engine::Vector3 scale = selected ? engine::Vector3(1.2f, 1.2f, 1.0f) : engine::Vector3::one();
        const float x = selected ? 20.0f : 42.0f;
        engine::Ref<engine::Transform> ref(parent);
        // Both tweens below carry the parent as target, so this stops the pair from an earlier
        // change; otherwise quick switching would leave old and new tweens pulling at the same
        // values.
        tween::Tween::Kill(tween::TweenKey(parent));
        tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::one(); },
                         [ref](engine::Vector3 v) {
                             if (ref) {
                                 ref->set_localScale(v);
                             }
                         },
                         scale, 0.25f)
            .SetEase(tween::Ease::OutQuint)
            .SetTarget(parent);
        tween::Tween::To([ref] { return ref ? ref->localPosition().x : 0.0f; },
                         [ref](float v) {
                             if (ref) {
                                 // The position is read afresh at each step and just x is
                                 // replaced, so y and z set elsewhere survive.
                                 engine::Vector3 p = ref->localPosition();
                                 p.x = v;
                                 ref->set_localPosition(p);
                             }
                         },
                         x, 0.25f)
            .SetEase(tween::Ease::OutQuint)
            .SetTarget(parent);
    }
    if (engine::Image* icon = iconImageSelect.get()) {
        icon->gameObject()->SetActive(selected);
    }
    if (engine::Image* icon = iconImage.get()) {
        icon->gameObject()->SetActive(!selected);
    }
}

void DressCategoryBtn::OnClick() {
    studio::MirraUINormalButton::OnClick();
    if (onCateBtnClick) {
        onCateBtnClick(this);
    }
}

void DressCategoryBtn::OnUnRegister() {
    // Dropping the callback releases whatever it captured and keeps later clicks from reaching a
    // listener that may be gone.
    onCateBtnClick = nullptr;
    studio::MirraUINormalButton::OnUnRegister();
}

} // namespace game
