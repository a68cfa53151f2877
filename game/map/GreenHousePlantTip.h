#pragma once
// GreenHousePlantTip: the ripe-crop tip on the greenhouse's map panel. On every land state change
// it shows the goods icon of the land data manager's first ripe crop at half scale, or hides the
// icon when nothing is ripe. The building tag adds it to the panel's object; the engine owns it.

#include "game/map/LandStruct.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

namespace engine {
class Image;
}

namespace game {

class LandDataManager;

// What a GreenHousePlantTip holds once it runs; a clone of its template starts without it.
struct GreenHousePlantTipHeld {
    engine::Ref<LandDataManager> _manager;
    inject::ListenerId _listener = 0;
};

class GreenHousePlantTip : public engine::MonoBehaviour,
                           private base::FreshOnCopyFields<GreenHousePlantTipHeld> {
    HF_COMPONENT(GreenHousePlantTip, "game::GreenHousePlantTip")
public:
    GreenHousePlantTip() = default;
    GreenHousePlantTip(const GreenHousePlantTip&) = default;

    // The panel's tip icon.
    engine::Ref<engine::Image> icon;

    // Shows the icon of the first ripe crop, or hides it.
    void Refresh();

    void Start() override;
    void OnDestroy() override;
};

} // namespace game
