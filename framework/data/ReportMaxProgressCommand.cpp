/*
 * Logs the injected level, then passes it to the sync service; without a service the run ends
 * after the log.
 */
#include "framework/data/ReportMaxProgressCommand.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

void ReportMaxProgressCommand::Execute() {
    engine::Debug::Log("ReportMaxProgressCommand.Execute : reporting max progress for new level reached - " +
                       std::to_string(levelReached));
    if (syncService) {
        syncService->ReportMaxProgress(levelReached);
    }
}

} // namespace fw
