#pragma once
// GameLogoUILocalize: shows the Chinese logo picture on a device set to either Chinese and the
// English one everywhere else. It asks the device only (the player's saved language is not
// consulted), once, when it starts. Set up by the scene's authors; owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/localization/MirraLanguage.h"

namespace studio {

class GameLogoUILocalize : public engine::MonoBehaviour {
    HF_COMPONENT(GameLogoUILocalize, "studio::GameLogoUILocalize")
public:
    GameLogoUILocalize() = default;
    GameLogoUILocalize(const GameLogoUILocalize& other) = default;

    void Start() override;
    // The device's language as far as the logo cares (Chinese, Japanese, Korean, Russian, else English).
    static MirraLanguage DeviceLanguage();

    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Sprite> m_English;
    engine::Ref<engine::Sprite> m_Chinese;
    MirraLanguage mLanguage = MirraLanguage::English;
};

} // namespace studio
