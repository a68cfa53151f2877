#pragma once
// PromoRewardInfoSetter: the content of the two promotion popups: the currency's icon and
// "+ {value}". A component of the popups' templates, owned by the engine.

#include "game/ui/promotions/PromoReceiver.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

namespace game {

class PromoRewardInfoSetter : public engine::MonoBehaviour {
    HF_COMPONENT(PromoRewardInfoSetter, "platform::PromoRewardInfoSetter")
public:
    PromoRewardInfoSetter() = default;
    PromoRewardInfoSetter(const PromoRewardInfoSetter& other) = default;

    void SetData(const PromoData& data);

    engine::Ref<engine::Image> rewardIconImage;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Sprite> gemIcon;
    engine::Ref<engine::Sprite> coinIcon;
    engine::Ref<engine::Sprite> energyIcon;
};

} // namespace game
