// The game context's rows of the studio's data types, bound at their slots of the context's table.
#include "framework/kernel/injection/BaseContext.h"
#include "framework/kernel/injection/GameContextExtensions.h"
#include "framework/services/platform/LpxSignals.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/data/LaunchTimeListener.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/data/MirraSessionStartCommand.h"

namespace studio {

namespace {

// The listener of this moment, shared: the framework reads the launch time through it.
const fw::GameContextExtensions::Registrar kLaunchTimeListenerRow{
    fw::GameContext::kLaunchTimeListenerSlot, [](fw::GameContext& c) {
        LaunchTimeListener* listener = LaunchTimeListener::Instance();
        if (listener == nullptr) {
            // Only while the application quits: nothing is left to measure.
            engine::Debug::LogWarning("GameContext: no LaunchTimeListener (quitting); ILaunchTimeListener "
                                      "stays unbound");
            return;
        }
        c.injectionBinder().Bind<fw::ILaunchTimeListener>().ToValue(listener).CrossContext();
    }};

const fw::GameContextExtensions::Registrar kGlobalRecordModelRow{
    fw::GameContext::kGlobalRecordModelSlot,
    [](fw::GameContext& c) { c.injectionBinder().Bind<MirraGlobalRecordModel>().ToSingleton(); }};

const fw::GameContextExtensions::Registrar kSessionStartCommandRow{
    fw::GameContext::kSessionStartCommandSlot, [](fw::GameContext& c) {
        c.commandBinder().Bind<fw::LpxSessionStartSignal>().To<MirraSessionStartCommand>();
    }};

} // namespace

} // namespace studio
