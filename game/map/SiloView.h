#pragma once
// SiloView: the map's silo gauge: a slider of the used share of the silo and the text
// "used/capacity". The map's view publishes its slider and text class-wide (per engine world) as
// mainSceneSlier and mainSceneText, so that popups changing the goods (the selling popup) can
// refresh them; the view itself also keeps them current every frame. The engine owns it.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace game {

// What a SiloView holds once it runs; a clone of its template starts without it.
struct SiloViewHeld {
    int _shownUsed = -1;
    int _shownLevel = -1;
};

class SiloView : public engine::MonoBehaviour,
                 private base::FreshOnCopyFields<SiloViewHeld> {
    HF_COMPONENT(SiloView, "game::SiloView")
public:
    SiloView() = default;
    SiloView(const SiloView&) = default;

    // This view's gauge (set up by its scene).
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> text;

    // The map's gauge, or empty Refs when no map silo view is alive.
    static engine::Ref<engine::Slider>& mainSceneSlier();
    static engine::Ref<engine::Text>& mainSceneText();
    // Shows the silo module's used and maximum capacity on the map's gauge.
    static void RefreshMainScene();
    // Shows used of capacity on a gauge (either part may be unset); an empty silo of no capacity
    // shows an empty slider.
    static void Show(engine::Slider* slider, engine::Text* text, int used, int capacity);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

} // namespace game
