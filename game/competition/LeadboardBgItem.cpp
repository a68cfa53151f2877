/*
 * Makes and dresses the place backgrounds of the result board. Create clones the template and
 * tints the clone by its index; SetRank then chooses between the medal and prize pictures and the
 * plain texts. The template at the end of the file wires the five references these methods use.
 */
#include "game/competition/LeadboardBgItem.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

namespace game {

LeadboardBgItem* LeadboardBgItem::Create(engine::Transform* parent, int index) {
    engine::GameObject* templ = engine::Templates::Load(kTemplatePath);
    if (templ == nullptr) {
        return nullptr;
    }
    auto* item = engine::Object::Instantiate(templ, parent, false)->GetComponent<LeadboardBgItem>();
    if (item != nullptr) {
        // The board passes index r for place r + 1, so place 1 is white and place 2 grey.
        if (engine::Image* bg = item->_bgImage.get()) {
            bg->set_color(index % 2 == 1 ? item->greyColor : engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
    return item;
}

// Sets the visibility of both the pictures and the texts on every call, so an item can change from
// a podium place to a lower one and back. Place 2 shows medal and prize and hides the texts; place
// 5 does the opposite.
void LeadboardBgItem::SetRank(int place) {
    _place = place;
    const bool podium = place >= 1 && place <= 3;
    if (engine::Image* medal = _rankingImage.get()) {
        medal->gameObject()->SetActive(podium);
        if (podium) {
            // D2 pads to two digits, so place 2 loads "UI/medal02". If the sprite is not found,
            // the image keeps the one it had.
            if (auto* sprite = engine::Resources::Load<engine::Sprite>(base::Format("UI/medal{0:D2}", place))) {
                medal->set_sprite(sprite);
            }
        }
    }
    if (engine::Image* prize = _prizeImage.get()) {
        prize->gameObject()->SetActive(podium);
        if (podium) {
            if (auto* sprite = engine::Resources::Load<engine::Sprite>(base::Format("UI/Gift{0:D2}", place))) {
                prize->set_sprite(sprite);
            }
        }
    }
    if (engine::Text* text = _rankingText.get()) {
        text->gameObject()->SetActive(!podium);
        text->set_text(base::Format("#{0}", place));
    }
    // Just the visibility is handled here; the wording of the prize text is left alone.
    if (engine::Text* prizeText = _prizeText.get()) {
        prizeText->gameObject()->SetActive(!podium);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::LeadboardBgItem)

HF_TEMPLATE(game::LeadboardBgItem::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("rankBGItem");
    auto* item = root->AddComponent<game::LeadboardBgItem>();
    auto image = [root](const char* name) {
        return engine::Ref<engine::Image>(engine::GameObject::Create(name, root->transform())->AddComponent<engine::Image>());
    };
    item->_bgImage = image("Bg");
    item->_rankingImage = image("Medal");
    item->_prizeImage = image("Prize");
    item->_rankingText =
        engine::Ref<engine::Text>(engine::GameObject::Create("Place", root->transform())->AddComponent<engine::Text>());
    item->_prizeText =
        engine::Ref<engine::Text>(engine::GameObject::Create("PrizeText", root->transform())->AddComponent<engine::Text>());
    return root;
})
