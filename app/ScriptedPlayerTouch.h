#pragma once
// The scripted player's touch helpers, shared by its run, its taps, the map and the popups: one
// simulated finger, waiting until the game takes the touch.

#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}
namespace game {
class ComPopupBase;
}

namespace app::scripted {

struct TapTarget {
    engine::Vector2 at;
    std::string line;
};

void Log(const std::string& text);

// The game takes touches (it holds them off while an effect plays or a popup enters).
bool TouchOn(std::string* why = nullptr);

// The open popup whose parts take a touch at the screen point `at`, or none.
game::ComPopupBase* PopupAt(engine::Vector2 at);

// The open popup whose parts take a touch at the centre of `control` when the control is not part of
// it (a popup that came up over what the player means to tap), or none.
game::ComPopupBase* PopupCovering(const engine::GameObject* control);

// Waits until `ready` names the point to tap (or says why not), logs its line and taps there, then
// steps past the press and the release; fails `step` when nothing is ready within `seconds`. A popup
// that comes up over the control (`covering`) is closed first, as a player would. Once `moot` holds
// (what the tap was for came about by itself) it stops without a tap and without a failure.
engine::Routine TapWhenReady(std::string step, float seconds,
                             std::function<std::optional<TapTarget>(std::string* why)> ready,
                             std::function<game::ComPopupBase*()> covering = {},
                             std::function<bool()> moot = {});

// Taps the control `find` names once it takes a touch; stops without a tap once `moot` holds.
engine::Routine TapControl(std::string what, std::function<engine::GameObject*()> find, float seconds,
                           std::function<bool()> moot);

} // namespace app::scripted
