/*
 * Asks for the debug settings afresh on each check, counting missing settings as logging off, and
 * hands finished text to the engine's log.
 */
#include "studio/core/resources/ResourceDebug.h"

#include "runtime/engine/core/Debug.h"
#include "studio/core/assets/MirraDebugSettingsData.h"

namespace studio {

bool ResourceDebug::IsEnabled() {
    MirraDebugSettingsData* data = MirraDebugSettingsData::Instance();
    return data != nullptr && data->IsResourceLogEnabled();
}

void ResourceDebug::Write(const std::string& text) {
    engine::Debug::Log(text);
}

} // namespace studio
