/*
 * Stores the debug flag and answers whether debugging is on, which takes both that flag and a
 * development build. The asset reader lets the base group take its modules first, then adds the
 * two members of its own.
 */
#include "studio/core/settings/DebugSettings.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"

namespace studio {

bool DebugSettings::IsEnabled() const {
    return isEnabled_ && fw::BuildSettings::IsDevelopmentBuild();
}

bool DebugSettings::IsGlobalOn() {
    // Instance() is asked for only while an engine exists.
    const DebugSettings* debug = engine::Engine::Current() ? Instance() : nullptr;
    return debug != nullptr && debug->IsEnabled();
}

bool DebugSettings::ReadAsset(const nlohmann::json& json) {
    if (!SettingsGroup::ReadAsset(json)) {
        return false;
    }
    // A missing member leaves the flag as it was, false in a new group.
    if (auto it = json.find("isEnabled"); it != json.end()) {
        if (!it->is_boolean()) {
            engine::Debug::LogError("DebugSettings->ReadAsset: \"isEnabled\" is not a bool");
            return false;
        }
        isEnabled_ = it->get<bool>();
    }
    if (auto it = json.find("editorOnlyDatas"); it != json.end()) {
        editorOnlyDatas_.ReadAsset(*it, GetTypeName());
    }
    return true;
}

} // namespace studio
