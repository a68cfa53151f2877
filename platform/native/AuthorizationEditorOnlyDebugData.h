#pragma once
// AuthorizationEditorOnlyDebugData: the device-authorization module's editor-only settings in the
// debug settings group. Only the build tooling reads them; nothing at run time.

#include "runtime/json/JsonFields.h"
#include "studio/core/settings/DebugSettings.h"

#include <string>
#include <vector>

namespace platform {

struct AuthorizationBuildDependency {
    std::string type;
    std::string value;
    HF_JSON_FIELDS(AuthorizationBuildDependency, type, value)
};

struct AuthorizationEditorOnlySettings : studio::SettingsModule::SettingsBase {
    bool enableBuildLog = false;
    bool addPluginSnippet = true;
    std::vector<AuthorizationBuildDependency> dependencies;
    HF_JSON_FIELDS(AuthorizationEditorOnlySettings, enableBuildLog, addPluginSnippet, dependencies)
};

class AuthorizationEditorOnlyDebugData
    : public studio::EditorOnlyDebugData<AuthorizationEditorOnlyDebugData, AuthorizationEditorOnlySettings> {
    HF_SETTINGS_MODULE_TYPE("platform::AuthorizationEditorOnlyDebugData")
public:
    using Settings = AuthorizationEditorOnlySettings;
};

} // namespace platform
