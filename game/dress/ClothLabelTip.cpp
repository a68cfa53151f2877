/*
 * Creates a label icon from its template under a given parent and shows the sprite whose path
 * ClothLabelData derives from the label.
 */
#include "game/dress/ClothLabelTip.h"

#include "game/dress/ClothLabelData.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Image.h"
#include "studio/ui/MirraSprite.h"

namespace game {

ClothLabelTip* ClothLabelTip::Create(engine::Transform* parent, const std::string& label) {
    engine::GameObject* templ = engine::Templates::Load(kTemplatePath);
    if (templ == nullptr) {
        engine::Debug::LogError(std::string("ClothLabelTip->Create: no template ") + kTemplatePath);
        return nullptr;
    }
    auto* go = engine::Object::Instantiate(templ, parent, false);
    auto* tip = go->GetComponent<ClothLabelTip>();
    // A template without the component still yields a tip. Its _labelImage is then unset, so the
    // path is stored but no sprite is shown.
    if (tip == nullptr) {
        tip = go->AddComponent<ClothLabelTip>();
    }
    tip->_iconPath = ClothLabelData::GetInstance()->GetIconPath(label);
    if (engine::Image* image = tip->_labelImage.get()) {
        studio::MirraSprite::SetSprite(image, tip->_iconPath, false);
    }
    return tip;
}

} // namespace game

HF_REGISTER_COMPONENT(game::ClothLabelTip)
