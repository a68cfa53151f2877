#include "game/store/popup/GameStorePopup.h"

#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct StoreWorld {
    engine::Ref<GameStorePopup> active;
};
StoreWorld& World() {
    return studio::detail::World<StoreWorld>();
}
} // namespace

GameStorePopup* GameStorePopup::Instance() {
    GameStorePopup* store = World().active.get();
    return store != nullptr && !store->IsDestroyPending() ? store : nullptr;
}

GameStorePopup* GameStorePopup::Open(StoreOpenType type, PrePopHideType hideType, const char* caller) {
    GameStorePopup* store = ComPopupManager::ShowPopupOf<GameStorePopup>(kTemplatePath, hideType, caller);
    if (store != nullptr) {
        store->openType = type;
    }
    return store;
}

GameStorePopup* GameStorePopup::Create(StoreOpenType type) {
    return Open(type, PrePopHideType::HideAll, "GameStorePopup->Create");
}

void GameStorePopup::Awake() {
    ComPopupBase::Awake();
    World().active = engine::Ref<GameStorePopup>(this);
}

void GameStorePopup::OnDestroy() {
    if (World().active.get() == this) {
        World().active = {};
    }
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameStorePopup)
