/*
 * Shows one rider's row and counts its score up. InitData stores the final score but can show 0 in
 * its place; UpdateScore later runs the text up to the stored value, so InitData has to come
 * first. The count is tagged with the item itself, which lets a new count or OnDestroy stop a
 * running one.
 */
#include "game/competition/LeadboardItem.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

#include <memory>

namespace game {

LeadboardItem* LeadboardItem::Create(engine::Transform* parent) {
    engine::GameObject* templ = engine::Templates::Load(kTemplatePath);
    if (templ == nullptr) {
        return nullptr;
    }
    return engine::Object::Instantiate(templ, parent, false)->GetComponent<LeadboardItem>();
}

// The place has no effect on the row. The score is kept even when the text shows "0", because
// UpdateScore takes its end value from it.
void LeadboardItem::InitData(int place, const std::string& label, int score, bool initScore) {
    (void)place;
    _rankScore = score;
    if (engine::Text* name = _userName.get()) {
        name->set_text(label);
    }
    if (engine::Text* text = _score.get()) {
        text->set_text(initScore ? base::Format("{0}", score) : std::string("0"));
    }
}

void LeadboardItem::SetRole(bool me) {
    _isMe = me;
    if (engine::Image* bg = _bgImage.get()) {
        bg->gameObject()->SetActive(me);
        if (me) {
            bg->set_color(isMeColor);
        }
    }
}

void LeadboardItem::SetHeadPic(engine::Texture* picture) {
    // A null picture leaves the current texture in place.
    if (engine::RawImage* head = _headPic.get(); head != nullptr && picture != nullptr) {
        head->set_texture(picture);
    }
}

void LeadboardItem::UpdateScore(float time) {
    engine::Ref<engine::Text> text = _score;
    if (!text) {
        return;
    }
    // Stopped before either path below writes, so an older count cannot overwrite the new text.
    tween::Tween::Kill(this);
    if (time <= 0.0f) {
        text->set_text(base::Format("{0}", _rankScore));
        return;
    }
    // The running value is shared by getter and setter and outlives this call. It starts at 0 on
    // every call, whatever the text shows at the time.
    auto value = std::make_shared<float>(0.0f);
    tween::Tween::To([value] { return *value; },
                     [value, text](float v) {
                         *value = v;
                         // The text may be destroyed while the count still runs.
                         if (text) {
                             text->set_text(base::Format("{0:0}", v));
                         }
                     },
                     static_cast<float>(_rankScore), time)
        .SetUpdate(true)
        .SetTarget(this);
}

void LeadboardItem::OnDestroy() {
    // The item's address is the tag of its tweens, so none may stay behind once the item is gone.
    tween::Tween::Kill(this);
}

} // namespace game

HF_REGISTER_COMPONENT(game::LeadboardItem)

HF_TEMPLATE(game::LeadboardItem::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("rankItem");
    auto* item = root->AddComponent<game::LeadboardItem>();
    item->_headPic =
        engine::Ref<engine::RawImage>(engine::GameObject::Create("Head", root->transform())->AddComponent<engine::RawImage>());
    item->_bgImage =
        engine::Ref<engine::Image>(engine::GameObject::Create("Highlight", root->transform())->AddComponent<engine::Image>());
    auto* name = engine::GameObject::Create("Name", root->transform())->AddComponent<engine::Text>();
    // The player's label carries a colour tag, which would show as plain characters without rich
    // text.
    name->set_supportRichText(true);
    item->_userName = engine::Ref<engine::Text>(name);
    item->_score = engine::Ref<engine::Text>(engine::GameObject::Create("Score", root->transform())->AddComponent<engine::Text>());
    return root;
})
