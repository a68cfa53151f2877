#pragma once
// The sync status of a stored row, kept as its number in `state_sync` and in each shared-state
// table's <name>_sync column. A row moves Outdated (saved locally) -> InProgress (handed to the sync
// for sending) -> Updated (confirmed by the server, or written from the server).

namespace fw {

enum class SyncStatus { Updated = 0, Outdated = 1, InProgress = 2, NoChange = 3 };

// "Updated", "Outdated", "InProgress", "NoChange", or "Unknown".
const char* SyncStatusName(SyncStatus status);

} // namespace fw
