/*
 * Shows one stack of goods and decides on drag end whether it leaves the bag. Init binds the
 * shared data and fills icon and count; a drop is tested against 2D colliders in OnMCDragEnd, and
 * DropOut then either returns the widget or reduces the pack and destroys it.
 */
#include "game/training/CollectionItem.h"

#include "game/core/GameGoodsConfig.h"
#include "game/training/PackManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/physics/Physics2D.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraSprite.h"

#include <string>

HF_REGISTER_COMPONENT(game::CollectionItem)

namespace game {

void CollectionItem::Init(std::shared_ptr<GameGoodsData> data) {
    _data = std::move(data);
    if (!_data) {
        return;
    }
    const auto& icons = GameGoodsConfig::goodsMapingIcon();
    // Goods without an icon entry keep the image they have; the count is still written.
    if (auto it = icons.find(_data->name); it != icons.end() && _main) {
        studio::MirraSprite::SetSprite(_main.get(), it->second);
    }
    UpdateCount();
}

void CollectionItem::UpdateCount() {
    if (engine::Text* count = _count.get(); count != nullptr && _data) {
        count->set_text(std::to_string(_data->count));
    }
}

void CollectionItem::OnMCDragEnd(engine::PointerEventData& eventData) {
    bool overPanel = false;
    if (engine::Camera* camera = studio::MirraMainController::UICamera()) {
        const engine::Vector2 pointer = eventData.position();
        const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
        // A collider found at that point counts as the panel. With no UI camera the flag stays
        // false and the stack is thrown out.
        overPanel = engine::Physics2D::OverlapPoint({world.x, world.y}) != nullptr;
    }
    DropOut(!overPanel, &eventData);
}

void CollectionItem::DropOut(bool offPanel, engine::PointerEventData* eventData) {
    if (!offPanel) {
        if (eventData != nullptr) {
            StopDrag(*eventData);
        }
        return;
    }
    if (auto pack = studio::MirraRoot::TryGetInstance<PackManager>()) {
        pack->ReduceGoods(_data);
    }
    // StopDrag isn't called on this path, so the drag flag is cleared by hand before the widget
    // goes, pack or no pack.
    m_InDrag = false;
    Destroy(_root ? _root.get() : gameObject());
}

} // namespace game

// Builds the widget with its image and text as children; these refs are what Init and UpdateCount
// write to.
HF_TEMPLATE("Collection", [] {
    auto* root = engine::GameObject::Create("Collection");
    auto* item = root->AddComponent<game::CollectionItem>();
    item->_root = engine::Ref<engine::GameObject>(root);
    item->_main = engine::Ref<engine::Image>(
        engine::GameObject::Create("Main", root->transform())->AddComponent<engine::Image>());
    item->_count = engine::Ref<engine::Text>(
        engine::GameObject::Create("Count", root->transform())->AddComponent<engine::Text>());
    return root;
})
