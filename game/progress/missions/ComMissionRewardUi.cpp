/*
 * Dresses one reward badge in two independent steps, the icon with its amount and the background,
 * which may be called in either order. Each step first asks a static function for a plain
 * description of the look and then applies it to the images that are set. The choice of look
 * therefore depends only on the arguments and not on the badge's state. The template at the end
 * builds the object and links its images and text.
 */
#include "game/progress/missions/ComMissionRewardUi.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraSprite.h"

#include <map>

namespace game {

// An unknown key gives a default Icon, with an empty sprite and scale 0.14, so InitUi keeps the
// image's present sprite but still scales it.
ComMissionRewardUi::Icon ComMissionRewardUi::IconFor(const std::string& key) {
    static const std::map<std::string, Icon> icons = {
        {"Coin", {"UI/_icons/icon_coin_hardShadow", 0.14f}},
        {"Gem", {"UI/_icons/icon_diamond_hardShadow", 0.14f}},
        {"Energy", {"UI/_icons/icon_energy_hardShadow", 0.14f}},
        {"XP", {"UI/_icons/icon_star_hardShadow", 0.14f}},
        {"Wood", {"UI/Wood", 0.26f}},
        {"Stone", {"UI/Stone", 0.27f}},
        {"Nail", {"UI/Nail", 0.3f}},
        {"Gift", {"UI/gift_02", 0.39f}},
    };
    auto it = icons.find(key);
    return it != icons.end() ? it->second : Icon{};
}

// The index counts from 0 and repeats every three. With a total of 5 the badges are plain, middle,
// mirrored, plain, mirrored: index 4 is second in its line but last, so it closes the line instead
// of using the middle piece. A badge alone in its line, such as index 0 of 1, shows the second
// image as well.
ComMissionRewardUi::Background ComMissionRewardUi::BackgroundFor(int index, int total) {
    const bool last = index == total - 1;
    switch (index % 3) {
    case 0:
        return {kPinkBg, false, last};
    case 1:
        return last ? Background{kPinkBg, true, false} : Background{kPinkBgMiddle, false, false};
    default:
        return {kPinkBg, true, false};
    }
}

void ComMissionRewardUi::InitUi(const std::string& key, int amount) {
    if (engine::Text* value = valueText.get()) {
        value->set_text(base::Format("+{0}", amount));
    }
    engine::Image* icon = iconImage.get();
    if (icon == nullptr) {
        return;
    }
    const Icon look = IconFor(key);
    if (!look.sprite.empty()) {
        studio::MirraSprite::SetSprite(icon, look.sprite);
    }
    // This has to follow the sprite change and come before the scaling. It resets the size, so
    // calling InitUi again doesn't shrink the icon twice: a 100 by 100 sprite at 0.14 ends at 14
    // by 14 each time.
    icon->SetNativeSize();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform())) {
        rect->set_sizeDelta(rect->sizeDelta() * look.scale);
    }
}

void ComMissionRewardUi::SetPinkBg(int index, int total) {
    const Background look = BackgroundFor(index, total);
    if (engine::Image* second = bgImage2.get()) {
        second->gameObject()->SetActive(look.secondShown);
    }
    if (engine::Image* bg = bgImage.get()) {
        studio::MirraSprite::SetSprite(bg, look.sprite);
        // The x scale is written for unmirrored badges too, so a badge given a new place loses an
        // earlier flip.
        bg->transform()->set_localScale({look.mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComMissionRewardUi)

HF_TEMPLATE(game::ComMissionRewardUi::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComMissionRewardUi::kTemplatePath);
    root->AddComponent<engine::RectTransform>();
    auto* badge = root->AddComponent<game::ComMissionRewardUi>();
    auto image = [root](const char* name) {
        auto* object = engine::GameObject::Create(name, root->transform());
        object->AddComponent<engine::RectTransform>();
        return object->AddComponent<engine::Image>();
    };
    badge->bgImage = image("Bg");
    badge->bgImage2 = image("Bg2");
    badge->iconImage = image("Icon");
    badge->valueText = engine::GameObject::Create("Value", root->transform())->AddComponent<engine::Text>();
    return root;
})
