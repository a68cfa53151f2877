/*
 * Runs the shared activity start as a coroutine and switches the activity to Play after it.
 */
#include "game/care/GameStackingHayActivity.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::GameStackingHayActivity)

namespace game {

void GameStackingHayActivity::Start() {
    ActivityBase::Start();
    StartCoroutine(PrepareStartGame(), "GameStackingHayActivity.PrepareStartGame");
}

engine::Routine GameStackingHayActivity::PrepareStartGame() {
    co_yield engine::WaitForEndOfFrame{};
    // The qualified call picks the base version; a plain one would call this override again.
    engine::Routine base = ActivityBase::PrepareStartGame();
    co_yield std::move(base);
    curStatus = GameStatus::Play;
}

} // namespace game
