/*
 * Keeps one icon in step with the crop LandDataManager reports as ready. Start looks the manager
 * up, listens to its state changes and refreshes once for a crop that was ripe before; OnDestroy
 * takes the listener off again. Without a manager the icon is hidden.
 */
#include "game/map/GreenHousePlantTip.h"

#include "game/core/GameGoodsToosKit.h"
#include "game/map/LandDataManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

void GreenHousePlantTip::Start() {
    if (auto manager = studio::MirraRoot::TryGetInstance<LandDataManager>()) {
        _manager = engine::Ref<LandDataManager>(manager.get());
        _listener = manager->LandStructStateChangeSignal.AddListener(
            [this](const LandStruct&, const LandState&) { Refresh(); });
    }
    Refresh();
}

void GreenHousePlantTip::OnDestroy() {
    // The listener captures this, so it must be gone before the object is; the Ref tells whether
    // the manager still exists to remove it from.
    if (LandDataManager* manager = _manager.get()) {
        manager->LandStructStateChangeSignal.RemoveListener(_listener);
    }
    _listener = 0;
}

void GreenHousePlantTip::Refresh() {
    engine::Image* image = icon.get();
    if (image == nullptr) {
        return;
    }
    LandDataManager* manager = _manager.get();
    const LandStruct* ready = manager != nullptr ? manager->CurReadyPlant() : nullptr;
    if (ready == nullptr) {
        image->gameObject()->SetActive(false);
        return;
    }
    const std::string path = GameGoodsToosKit::GetGoodsIcon(ready->PlantType);
    // An empty path loads nothing and sets a null sprite.
    image->set_sprite(path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path));
    image->transform()->set_localScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    image->gameObject()->SetActive(true);
}

} // namespace game

HF_REGISTER_COMPONENT(game::GreenHousePlantTip)
