/*
 * Rejects a missing image before loading anything, and replaces the image's sprite only after a
 * load has succeeded; the optional resize comes last because native size is taken from the sprite
 * the image then holds.
 */
#include "studio/ui/MirraSprite.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/resources/ResourceManager.h"

namespace studio {

void MirraSprite::SetSprite(engine::Image* image, const std::string& name, bool pNativeSize) {
    if (image == nullptr) {
        engine::Debug::LogError("MirraSprite->SetSprite: no image for [" + name + "]");
        return;
    }
    auto* sprite = ResourceManager::Load<engine::Sprite>(name);
    if (sprite == nullptr) {
        engine::Debug::LogError(name + " : not sprite");
        return;
    }
    image->set_sprite(sprite);
    if (pNativeSize) {
        image->SetNativeSize();
    }
}

} // namespace studio
