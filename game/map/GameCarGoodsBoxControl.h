#pragma once
// GameCarGoodsBoxControl: the goods box on the truck building's truck: shown while a delivery waits
// to be collected. The truck's effect view raises the class-wide EnableBoxEvent (per engine world);
// while registered the control answers it. The box is attached at the truck model's box bone once
// the model exists (it may load after the building). Owned by the engine with the truck building.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>

namespace game {

class GameCarModelTag;

// What a GameCarGoodsBoxControl holds once it runs; a clone of its template starts without it.
struct GameCarGoodsBoxControlHeld {
    engine::Ref<engine::GameObject> _GoodsBox;
    engine::Ref<GameCarModelTag> _GameCarModelTag;
    engine::Coroutine attach_;
    base::EventToken enableToken_ = 0;
};

class GameCarGoodsBoxControl : public fw::GameView,
                               private base::FreshOnCopyFields<GameCarGoodsBoxControlHeld> {
    HF_COMPONENT(GameCarGoodsBoxControl, "game::GameCarGoodsBoxControl")
    HF_INJECTABLE(GameCarGoodsBoxControl, fw::GameView);

public:
    GameCarGoodsBoxControl() = default;
    GameCarGoodsBoxControl(const GameCarGoodsBoxControl&) = default;

    static constexpr const char* kBoxPath = "_Car/Car_GoodsBox";

    // (enable) the box comes (true) or goes (false).
    static base::Event<bool>& EnableBoxEvent();

    void EnableBox(bool enable);
    // Attaches the box once the truck model is there; nothing when a box exists.
    void Add();
    // Stops a waiting attach and destroys the box.
    void Remove();
    void CreateBox();
    // Waits (checking every 0.1 s) for the truck model's tag under this object, then runs the action.
    engine::Routine AddBox(std::function<void()> action);

    engine::GameObject* goodsBox() const;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
};

} // namespace game
