#include "analytics/MirraFlurryEcho.h"
#include "studio/core/debug/CommonDebugData.h"

namespace analytics {

namespace {
// The facade asks the testers' echo switch of the debug settings at each event.
[[maybe_unused]] const bool kFlurryEchoSwitchSet =
    (MirraFlurryEcho::set_Switch(&studio::CommonDebugData::IsFlurryLogEnabled), true);
} // namespace

} // namespace analytics
