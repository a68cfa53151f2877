/*
 * Registers the debug module and reads its switch, which counts as on when there is no engine or
 * no record.
 */
#include "online/client/AppleSignDebugData.h"

#include "runtime/engine/core/Engine.h"

HF_REGISTER_SETTINGS_MODULE(online::AppleSignDebugData)

namespace online {

bool AppleSignDebugData::IsAuthEnabled() {
    // SettingsInstance is asked only while an engine exists.
    const Settings* s = engine::Engine::Current() ? SettingsInstance() : nullptr;
    return s == nullptr || s->isEnabled;
}

} // namespace online
