#pragma once
// MirraOptionalSpriteProperty: an optional sprite (a press sprite); compared by identity, none once the
// sprite is freed. Held by value by the component that owns the setting.

#include "runtime/engine/render/Sprite.h"
#include "studio/ui/MirraOptionalProperty.h"

namespace studio {

class MirraOptionalSpriteProperty : public MirraOptionalProperty<engine::Ref<engine::Sprite>> {
public:
    MirraOptionalSpriteProperty() = default;
    explicit MirraOptionalSpriteProperty(engine::Ref<engine::Sprite> value)
        : MirraOptionalProperty<engine::Ref<engine::Sprite>>(std::move(value)) {}
};

} // namespace studio
