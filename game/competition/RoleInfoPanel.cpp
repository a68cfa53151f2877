/*
 * Builds and fills one row of the billboard from a template copy. Create picks the row colour by
 * index, and the owner then fills in the picture, name, trophies and badge. UpdateBg has to run
 * before UpdateOtherInfo, because the _isMe flag it stores decides how the name is written.
 * Missing parts of the template are skipped, so the rest of the row still fills.
 */
#include "game/competition/RoleInfoPanel.h"

#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionUiTools.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "framework/core/extensions/RectTransformExtensions.h"
#include "studio/core/localization/GameLocalization.h"

namespace game {

// Returns null when the template is missing or carries no RoleInfoPanel. Index 0 gives a white
// row, 1 a grey one and 2 white again.
RoleInfoPanel* RoleInfoPanel::Create(engine::Transform* parent, int index) {
    engine::GameObject* templ = engine::Templates::Load(kTemplatePath);
    if (templ == nullptr) {
        return nullptr;
    }
    auto* panel = engine::Object::Instantiate(templ, parent, false)->GetComponent<RoleInfoPanel>();
    if (panel != nullptr) {
        if (engine::Image* bg = panel->_mainBg.get()) {
            bg->set_color(index % 2 == 1 ? panel->greyColor : engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
    return panel;
}

// For an opponent only the flag is stored, and the row keeps the colour chosen in Create. The
// player's row is recoloured and its name field set to a fixed width that leaves room for the
// added text.
void RoleInfoPanel::UpdateBg(bool me) {
    _isMe = me;
    if (engine::Image* bg = _mainBg.get(); bg != nullptr && me) {
        bg->set_color(isMeColor);
    }
    if (engine::Text* name = _nameText.get(); name != nullptr && me) {
        if (auto* rect = name->gameObject()->GetComponent<engine::RectTransform>()) {
            fw::RectTransformExtensions::SetWidth(rect, kMyNameWidth);
        }
    }
}

// A null texture leaves the present picture in place.
void RoleInfoPanel::SetMainImage(engine::Texture* texture) {
    if (engine::RawImage* image = _mainImage.get(); image != nullptr && texture != nullptr) {
        image->set_texture(texture);
    }
}

void RoleInfoPanel::UpdateOtherInfo(const std::string& name, int trophies) {
    if (engine::Text* text = _nameText.get()) {
        if (_isMe) {
            // The label reads rich text, so the name is escaped to keep tags typed into it from
            // taking effect; the colour tag is added after the escaping and still works.
            text->set_text(CompetitionUiTools::EscapeRichText(name) +
                           base::Format("<color=#BEAC41> | {0}</color>",
                                        studio::GameLocalization::Get("txt_competitio_board_you")));
        } else {
            text->set_text(CompetitionData::GetRoleName(name));
        }
    }
    if (engine::Text* trophy = _trophyText.get()) {
        trophy->set_text(base::Format("{0}", trophies));
    }
}

// The number is padded to three digits: badge 7 loads "UI/describe_007". Each call adds another
// image object, so a row should get one call. If the sprite is not found, the image stays without
// one.
void RoleInfoPanel::SetDescribe(int badge) {
    _describe = badge;
    // A row without a describe root takes the badge directly under itself.
    engine::Transform* root = _describeRoot ? _describeRoot.get() : transform();
    auto* image = engine::GameObject::Create(base::Format("describe_{0:D3}", badge), root)->AddComponent<engine::Image>();
    if (auto* sprite = engine::Resources::Load<engine::Sprite>(base::Format("UI/describe_{0:D3}", badge))) {
        image->set_sprite(sprite);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::RoleInfoPanel)

HF_TEMPLATE(game::RoleInfoPanel::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("RoleInfoitem");
    auto* panel = root->AddComponent<game::RoleInfoPanel>();
    panel->_mainBg = engine::Ref<engine::Image>(engine::GameObject::Create("Bg", root->transform())->AddComponent<engine::Image>());
    panel->_mainImage =
        engine::Ref<engine::RawImage>(engine::GameObject::Create("Head", root->transform())->AddComponent<engine::RawImage>());
    auto* name = engine::GameObject::Create("Name", root->transform())->AddComponent<engine::Text>();
    // Needed for the coloured suffix that UpdateOtherInfo adds to the player's name.
    name->set_supportRichText(true);
    panel->_nameText = engine::Ref<engine::Text>(name);
    panel->_trophyText =
        engine::Ref<engine::Text>(engine::GameObject::Create("Trophy", root->transform())->AddComponent<engine::Text>());
    panel->_describeRoot = engine::Ref<engine::Transform>(engine::GameObject::Create("Describe", root->transform())->transform());
    return root;
})
