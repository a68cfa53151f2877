// The game's base reaches the live events through these hooks (GameHooks.h, the analytics timers'
// festival in GameDDNADataBase.h).

#include "game/core/GameHooks.h"
#include "game/core/analytics/GameDDNADataBase.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/FestivalControl.h"
#include "online/liveops/PageInfoHandler.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace online {

namespace {

// One cache per engine world, so a restarted world does not hand out the control of the one
// before.
struct FestivalControlInPlay {
    engine::Ref<FestivalControl> control;
};

// The registrar is built during static initialisation, but the lambda body runs only when the hook
// is called, so BEEventControl::Instance() is not touched before the engine is up.
const base::Hook<void()>::Registrar kLiveOpsHookInit{game::GameHooks::InitLiveEvents,
                                                         [] { BEEventControl::Instance()->Initialize(); }};

const base::Hook<FestivalControl*()>::Registrar kLiveOpsHookFestival{
    game::GameHooks::FestivalControlInPlay, []() -> FestivalControl* {
        engine::Ref<FestivalControl>& cached = studio::detail::World<FestivalControlInPlay>().control;
        // True on the first call and again once the cached control is destroyed; both cases look
        // it up anew instead of returning a dead object.
        if (!cached.IsAlive()) {
            cached = studio::MirraRoot::GetInstance<FestivalControl>().get();
        }
        // May be null, so callers have to check it, as the seconds-left hook below does.
        return cached.get();
    }};

const base::Hook<int()>::Registrar kLiveOpsHookHoHoHorseLeft{
    game::GameDDNADataBase::HoHoHorseFestivalSecondsLeft, []() -> int {
        FestivalControl* festivals = game::GameHooks::FestivalControlInPlay();
        const EachFestivalData* period =
            festivals != nullptr ? festivals->GetFestivalMainData(FestivalName::HoHoHorse) : nullptr;
        // Any other progress gives 0, even when the end time still lies ahead.
        if (period == nullptr || (period->EventProgress != FestivalEventProgress::Begin &&
                                  period->EventProgress != FestivalEventProgress::Later)) {
            return 0;
        }
        // As instants: the calendar's local dates are ambiguous in the hour the clocks go back.
        const double left = std::floor(
            (period->TimeData.EndTime.ToUniversalTime() - FestivalControl::GameUtcNow()).TotalSeconds());
        // The floor drops part seconds, so 59.9 gives 59 and 0.4 gives 0. The cap comes before the
        // cast because converting a double beyond int's range is undefined.
        return left > 0.0
                   ? static_cast<int>(std::min(left, static_cast<double>(std::numeric_limits<int>::max())))
                   : 0;
    }};

const base::Hook<std::shared_ptr<platform::IExtraInfoHandler>()>::Registrar kLiveOpsHookPageInfo{
    game::GameHooks::NewPageInfoHandler, []() -> std::shared_ptr<platform::IExtraInfoHandler> {
        // Each call makes a new handler; a kept page is not lost by that, since it lives in the
        // world and not in the handler.
        return std::make_shared<online::PageInfoHandler>();
    }};

} // namespace

} // namespace online
