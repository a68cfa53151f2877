/*
 * Switches the store's festival decorations and background to match the sales that are running.
 * RefreshUI makes every such decision; it runs shortly after Start and again when a sale festival
 * signals a change. It creates a festival's objects the first time they are needed, keeps them in
 * _festivalDecDic and from then on only shows or hides them. The background is chosen in the same
 * pass.
 */
#include "game/store/offers/StoreFestivalDecorateControl.h"

#include "game/core/MirraRootData.h"
#include "game/store/offers/OfferResourceLookup.h"
#include "online/liveops/FestivalCommonConfig.h"
#include "online/liveops/FestivalControl.h"
#include "game/store/popup/GameBEStoreDecorateView.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"

#include <algorithm>

namespace game {

void StoreFestivalDecorateControl::Start() {
    fw::GameView::Start();
    _festivalDecDic.clear();
    // Both callbacks below can fire after the control is destroyed, so they hold a Ref and check
    // it before use.
    engine::Ref<StoreFestivalDecorateControl> self(this);
    // The first refresh waits 0.2 seconds, so the backend view's m_HasDecorate is read then and
    // not during Start.
    Invoke(
        [self] {
            if (StoreFestivalDecorateControl* control = self.get()) {
                control->RefreshUI();
            }
        },
        0.2f);
    // Without a FestivalControl there is no listener, and the delayed refresh is the only one
    // Start arranges. The flag prevents a second listener.
    if (online::FestivalControl* festivals = MirraRootData::FestivalControl();
        festivals != nullptr && !_listening) {
        _festivalListener = festivals->FestivalSateChangeSignal.AddListener(
            [self](std::string name, online::FestivalEventProgress, online::FestivalEventProgress) {
                if (StoreFestivalDecorateControl* control = self.get()) {
                    control->OnFestivalChange(name);
                }
            });
        _listening = true;
    }
}

void StoreFestivalDecorateControl::OnDestroy() {
    // The listener id means something only while _listening is set. The festival control is looked
    // up again because it may be gone by now.
    if (_listening) {
        if (online::FestivalControl* festivals = MirraRootData::FestivalControl()) {
            festivals->FestivalSateChangeSignal.RemoveListener(_festivalListener);
        }
        _listening = false;
    }
    fw::GameView::OnDestroy();
}

// The signal carries the festival's name as text while the sale list holds enum values, so each
// value is turned into text for the comparison. The progress values are not passed on, since
// RefreshUI reads the current state itself. Festivals outside the sale list cause no refresh.
void StoreFestivalDecorateControl::OnFestivalChange(const std::string& festival) {
    const auto& sales = online::FestivalCommonConfig::FestivalSaleEventsNames;
    if (std::any_of(sales.begin(), sales.end(), [&festival](online::FestivalName name) {
            return online::FestivalNameText(name) == festival;
        })) {
        RefreshUI();
    }
}

void StoreFestivalDecorateControl::ControlDecorate(
    bool show, const std::vector<engine::Ref<engine::GameObject>>& objects) {
    // References whose object no longer exists are skipped, so the list need not be cleaned up
    // when a decoration is destroyed elsewhere.
    for (const auto& object : objects) {
        if (engine::GameObject* decoration = object.get()) {
            decoration->SetActive(show);
        }
    }
}

engine::GameObject* StoreFestivalDecorateControl::MakeDecoration(const std::string& name,
                                                                 engine::Transform* parent) {
    // The name is partly built from a festival's name, so a template for it may not exist. Both
    // tests must pass before the template is loaded.
    if (engine::Templates::Has(name) && OfferResourceLookup::IsPlainName(name)) {
        return engine::Object::Instantiate(engine::Templates::Load(name), parent);
    }
    // A festival without decoration art still gets its (empty) slot.
    return engine::GameObject::Create(name, parent);
}

void StoreFestivalDecorateControl::CreateDecorations(online::FestivalName festival) {
    // The index operator adds the festival's entry to the map. RefreshUI relies on this when it
    // looks the festival up again right after the call.
    std::vector<engine::Ref<engine::GameObject>>& objects = _festivalDecDic[festival];
    // The two store sales use the same pair of templates, one for the front root and one for the
    // background root. Each still gets its own objects under its own key, so hiding one sale does
    // not hide the other's. Other festivals have a front decoration only.
    if (festival == online::FestivalName::StoreSale || festival == online::FestivalName::StoreSale2) {
        objects.emplace_back(MakeDecoration("StoreDecorate_StoreSale", _decorateRoot.get()));
        objects.emplace_back(MakeDecoration("StoreBGDecorate_StoreSale", _decorateBgRoot.get()));
    } else {
        objects.emplace_back(MakeDecoration(
            base::Format("StoreDecorate_{0}", online::FestivalNameText(festival)), _decorateRoot.get()));
    }
}

void StoreFestivalDecorateControl::SetBackground(const std::string& sprite) {
    currentBg = sprite;
    auto* loaded = engine::Resources::Load<engine::Sprite>(sprite);
    // When the sprite cannot be loaded, the images keep the one they show instead of going blank.
    if (loaded == nullptr) {
        return;
    }
    for (const auto& image : _bgImage) {
        if (engine::Image* bg = image.get()) {
            bg->set_sprite(loaded);
        }
    }
}

void StoreFestivalDecorateControl::RefreshUI() {
    // Returns before any change, so neither the decorations nor the background are touched while
    // the backend has decorated the store.
    if (game::GameBEStoreDecorateView* backend = m_GameBEStoreDecorateView.get();
        backend != nullptr && backend->m_HasDecorate) {
        return;
    }
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    bool bgSet = false;
    for (online::FestivalName festival : online::FestivalCommonConfig::FestivalSaleEventsNames) {
        // A null control fails the first test for each festival, so the loop then changes nothing
        // and the normal background is set at the end.
        if (festivals == nullptr || !festivals->FestivalEnable(festival) ||
            festivals->GetFestivalMainData(festival) == nullptr || festivals->IsSaleDisable(festival)) {
            continue;
        }
        auto found = _festivalDecDic.find(festival);
        if (festivals->IsInFestival(festival)) {
            if (found == _festivalDecDic.end()) {
                CreateDecorations(festival);
                // The earlier lookup returned the end iterator, which does not move to the new
                // entry, so a second lookup is needed before found is used.
                found = _festivalDecDic.find(festival);
            }
            ControlDecorate(true, found->second);
            const auto& bgFestivals = online::FestivalCommonConfig::NeedChangeBgFestivalNames;
            if (std::find(bgFestivals.begin(), bgFestivals.end(), festival) != bgFestivals.end()) {
                // If several festivals with their own background run together, the one latest in
                // the sale list wins, because each call replaces the sprite before it.
                SetBackground(base::Format("StoreBg_{0}", online::FestivalNameText(festival)));
                bgSet = true;
            }
        } else if (found != _festivalDecDic.end()) {
            // Hidden objects stay in the map, so a sale that starts again while the store is open
            // reuses them.
            ControlDecorate(false, found->second);
        }
    }
    // Also brings the normal background back after a festival that had replaced it is over.
    if (!bgSet) {
        SetBackground(kNormalBg);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::StoreFestivalDecorateControl)
