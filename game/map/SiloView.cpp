/*
 * Draws the silo's stock as a slider and a text, in two ways that share Show: LateUpdate redraws a
 * view's own widgets when the stock or level changed, and the static RefreshMainScene redraws the
 * shared gauge at once. Start enters a view's widgets into that gauge and OnDestroy takes them out
 * again.
 */
#include "game/map/SiloView.h"

#include "game/map/BuildingStateManager.h"
#include "game/core/SiloModule.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace game {

namespace {

struct MainSceneGauge {
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> text;
    // Only compared with this to tell whose widgets are held, never dereferenced.
    const SiloView* owner = nullptr;
};

MainSceneGauge& Gauge() { return studio::detail::World<MainSceneGauge>(); }

// (used, capacity) of the silo module, or none without it.
bool ReadSilo(int& used, int& capacity) {
    auto silo = studio::MirraRoot::TryGetInstance<SiloModule>();
    if (!silo) {
        return false;
    }
    used = silo->curCapacity;
    capacity = silo->GetMaxCapacity();
    return true;
}

} // namespace

engine::Ref<engine::Slider>& SiloView::mainSceneSlier() { return Gauge().slider; }
engine::Ref<engine::Text>& SiloView::mainSceneText() { return Gauge().text; }

void SiloView::RefreshMainScene() {
    int used = 0;
    int capacity = 0;
    // Without the silo module the gauge keeps what it last showed.
    if (ReadSilo(used, capacity)) {
        Show(mainSceneSlier().get(), mainSceneText().get(), used, capacity);
    }
}

void SiloView::Show(engine::Slider* slider, engine::Text* text, int used, int capacity) {
    if (slider != nullptr) {
        // Without a capacity the share is 0, which avoids a division by zero. At 30 of 50 the
        // slider stands at 60 percent of its range; at 60 of 50 it stops at its maximum while the
        // text still reads 60/50.
        const float share = capacity > 0 ? static_cast<float>(used) / static_cast<float>(capacity) : 0.0f;
        slider->set_value(slider->minValue() + std::clamp(share, 0.0f, 1.0f) * (slider->maxValue() - slider->minValue()));
    }
    if (text != nullptr) {
        text->set_text(base::Format("{0}/{1}", used, capacity));
    }
}

void SiloView::Start() {
    // The view started last takes over the shared gauge.
    MainSceneGauge& gauge = Gauge();
    gauge.slider = slider;
    gauge.text = text;
    gauge.owner = this;
}

void SiloView::LateUpdate() {
    auto silo = studio::MirraRoot::TryGetInstance<SiloModule>();
    if (!silo) {
        return;
    }
    // The capacity is read again only when the stock or the silo's level changed.
    int level = 0;
    if (auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>()) {
        if (const BuildingStateStruct* state = manager->GetBuildingStateStruct(BuildingType::Silo)) {
            level = state->Level;
        }
    }
    if (silo->curCapacity == _shownUsed && level == _shownLevel) {
        return;
    }
    _shownUsed = silo->curCapacity;
    _shownLevel = level;
    Show(slider.get(), text.get(), _shownUsed, silo->GetMaxCapacity());
}

void SiloView::OnDestroy() {
    MainSceneGauge& gauge = Gauge();
    // A later view may own the gauge by now; clearing it then would cut that view's widgets off
    // from RefreshMainScene.
    if (gauge.owner == this) {
        gauge = MainSceneGauge{};
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::SiloView)
