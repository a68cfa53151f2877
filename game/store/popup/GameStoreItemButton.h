#pragma once
// GameStoreItemButton: the buy button of a gem row in the in-game store. A tap goes to the store,
// which takes one row press a second and then has the row's button buy: the button reports the
// click, fixes the festival discount the row shows for the purchase and hands the gem pack to the
// store's purchase; a row shown under a backend sale records that sale when the request is sent.
// Owned by the engine; it lives on its row.

#include "game/store/core/MirraStoreItemButton.h"
#include "runtime/base/FreshOnCopy.h"

namespace game {

class GameStoreItemUIView;

// What a GameStoreItemButton holds once it runs; a clone of its template starts without it.
struct GameStoreItemButtonRun {
    // The row's item view (on the same object), found at start when unset.
    engine::Ref<GameStoreItemUIView> m_UIView;
};

class GameStoreItemButton : public MirraStoreItemButton,
                            public base::FreshOnCopyFields<GameStoreItemButtonRun> {
    HF_COMPONENT(GameStoreItemButton, "game::GameStoreItemButton")
    HF_INJECTABLE(GameStoreItemButton, MirraStoreItemButton);

public:
    GameStoreItemButton() = default;
    // A copy finds its own row's view at start.
    GameStoreItemButton(const GameStoreItemButton&) = default;

    // The store's side of an accepted row press: report, discount, purchase.
    void Buy();
    // The shop click event, with the gem pack's name as button id.
    void LogDDNA();
    // A tap reports the row to its store only; the store decides whether it buys (Buy).
    void OnClick() override;
    void OnPurchaseStart() override;
    // Gem packs are consumables: every accepted press buys, through the store's purchase.
    void Purchase() override;

protected:
    void Start() override;
};

} // namespace game
