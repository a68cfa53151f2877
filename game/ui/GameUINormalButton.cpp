/*
 * Extends the studio click; clearing handleEvents mutes onClickEvent but not the base click, which
 * runs first.
 */
#include "game/ui/GameUINormalButton.h"

#include "runtime/engine/core/ComponentType.h"

namespace game {

void GameUINormalButton::OnClick() {
    studio::MirraUINormalButton::OnClick();
    if (handleEvents) {
        onClickEvent.Invoke();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameUINormalButton)
