/*
 * Puts the gameplay flag in front of the framework's command, which otherwise runs unchanged.
 */
#include "studio/core/data/MirraSessionStartCommand.h"

#include "studio/core/data/MirraGlobalData.h"

namespace studio {

void MirraSessionStartCommand::Execute() {
    if (MirraGlobalData::m_GamePlayIsStarted()) {
        fw::ShowSessionStartCommand::Execute();
    }
}

} // namespace studio
