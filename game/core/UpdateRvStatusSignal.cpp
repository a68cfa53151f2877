#include "game/core/UpdateRvStatusSignal.h"

#include "framework/kernel/injection/BaseContext.h"
#include "framework/kernel/injection/GameContextExtensions.h"

namespace game {

namespace {

// In place before the kernel builds its contexts; the main context never sees the signal.
const fw::GameContextExtensions::Registrar kGameContextRow{
    fw::GameContext::kUpdateRvStatusSignalSlot,
    [](fw::GameContext& context) { context.injectionBinder().Bind<UpdateRvStatusSignal>().ToSingleton(); }};

} // namespace

} // namespace game
