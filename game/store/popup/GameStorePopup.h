#pragma once
// GameStorePopup: the game's main store popup (template "GameStorePopup"): gem packs bought with
// real money, energy and coin packs bought with gems, and the offers. Its openers say which section
// to show first (openType). At most one store is active; Instance() is it. Owned by the engine; it
// lives on the game's popup stack.

#include "game/store/popup/StoreOpenType.h"
#include "game/ui/ComPopupBase.h"

namespace game {

class GameStorePopup : public ComPopupBase {
    HF_COMPONENT(GameStorePopup, "game::GameStorePopup")
public:
    static constexpr const char* kTemplatePath = "GameStorePopup";

    GameStorePopup() = default;
    GameStorePopup(const GameStorePopup& other) : ComPopupBase(other), openType(other.openType) {}

    // The active store, or none.
    static GameStorePopup* Instance();
    // Opens the store (hide type HideAll) on the section; none (logged) without a template.
    static GameStorePopup* Create(StoreOpenType type);
    // Opens the store with the hide type and section, as the heads-up bars do; none without a template.
    static GameStorePopup* Open(StoreOpenType type, PrePopHideType hideType, const char* caller);

    // The section shown on opening, set by the opener.
    StoreOpenType openType = StoreOpenType::None;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
