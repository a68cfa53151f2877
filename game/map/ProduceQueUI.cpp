/*
 * Builds one child object per possible queue slot up front and then works by polling: Update calls
 * Refresh each frame, which looks the queue up by building type, switches the slot objects on or
 * off to match the queued slots, swaps icons and feeds the head slot's times to the bar. Between
 * frames only the icon names last set are remembered, so when a delivered slot leaves the queue
 * the others show one place further up at the next Refresh.
 */
#include "game/map/ProduceQueUI.h"

#include "game/core/GameGoodsConfig.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/NormalTimeBar.h"
#include "game/map/ProduceQueData.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraSprite.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::ProduceQueUI)

namespace game {

namespace {

engine::GameObject* QueChild(engine::Transform* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go;
}

// Gives an empty string for a product that has no entry in the icon map.
std::string ProductIcon(const std::string& product) {
    const auto& icons = GameGoodsConfig::goodsMapingIcon();
    auto found = icons.find(product);
    return found != icons.end() ? found->second : std::string();
}

} // namespace

ProduceQueUI* ProduceQueUI::Create(const ProduceQueData& queue, engine::Transform* parent) {
    auto* root = engine::GameObject::Create("ProduceQue");
    root->transform()->SetParent(parent, false);
    auto* view = root->AddComponent<ProduceQueUI>();
    // Has to be set before the Refresh below, which finds the queue by this type.
    view->buildingType = queue.Type;
    for (int i = 0; i < ProduceQueData::MaxSlots; ++i) {
        auto* slot = QueChild(root->transform(), base::Format("Slot{0}", i));
        view->slotItems.emplace_back(slot);
        view->slotIcons.emplace_back(QueChild(slot->transform(), "Icon")->AddComponent<engine::Image>());
        // Slots run one after another, so only the first place needs a count-down.
        if (i == 0) {
            auto* bar = QueChild(slot->transform(), "TimeBar")->AddComponent<NormalTimeBar>();
            bar->timeText =
                engine::Ref<engine::Text>(QueChild(bar->transform(), "Time")->AddComponent<engine::Text>());
            bar->progress =
                engine::Ref<engine::Image>(QueChild(bar->transform(), "Fill")->AddComponent<engine::Image>());
            view->headTimeBar = engine::Ref<NormalTimeBar>(bar);
        }
    }
    view->Refresh();
    return view;
}

void ProduceQueUI::Update() {
    Refresh();
}

void ProduceQueUI::Refresh() {
    auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    const ProduceQueData* queue = manager ? manager->GetQueData(buildingType) : nullptr;
    // Refresh runs every frame; the flag keeps a missing queue to one warning per view.
    if (queue == nullptr && !missingLogged_) {
        missingLogged_ = true;
        engine::Debug::LogWarning(base::Format("ProduceQueUI: no production queue for building {0}",
                                               static_cast<int>(buildingType)));
    }
    // Bounded by both the queue and the built places. Without a queue it is 0, which hides every
    // place and keeps the loop below from reading the null queue.
    const std::size_t shown =
        queue != nullptr ? std::min<std::size_t>(queue->slots.size(), slotItems.size()) : 0;
    shownIcons_.resize(slotItems.size());
    for (std::size_t i = 0; i < slotItems.size(); ++i) {
        engine::GameObject* slot = slotItems[i].get();
        if (slot == nullptr) {
            continue;
        }
        const bool active = i < shown;
        if (slot->activeSelf() != active) {
            slot->SetActive(active);
        }
        if (!active) {
            // Forgetting the icon makes the place set its sprite afresh when it is next shown.
            shownIcons_[i].clear();
            continue;
        }
        const std::string icon = ProductIcon(queue->slots[i].product);
        if (icon != shownIcons_[i] && i < slotIcons.size() && slotIcons[i]) {
            studio::MirraSprite::SetSprite(slotIcons[i].get(), icon, true);
            shownIcons_[i] = icon;
        }
    }
    NormalTimeBar* bar = headTimeBar.get();
    if (bar == nullptr || shown == 0) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const base::DateTime now = record ? record->nowTime() : base::DateTime::Now();
    const ProduceData& head = queue->slots.front();
    // The floor of one second keeps the length above zero even when start and end coincide. A slot
    // from 10:00 to 10:05 has length 300; at 10:02 the bar gets three minutes left of those 300
    // seconds.
    const double length = std::max(1.0, (head.endTime - head.startTime).TotalSeconds());
    bar->ProcessUpdate(head.endTime - now, static_cast<float>(length));
}

} // namespace game
