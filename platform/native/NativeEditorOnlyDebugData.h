#pragma once
// NativeEditorOnlyDebugData: what the native services answer off the device (country and language
// codes, screen scale), from the editor-only settings of the debug settings group; "US", "en" and
// 1 without them.

#include "runtime/json/JsonFields.h"
#include "studio/core/settings/DebugSettings.h"

#include <string>

namespace platform {

struct NativeEditorOnlySettings : studio::SettingsModule::SettingsBase {
    std::string languageCode = "en";
    std::string countryCode = "US";
    float screenScaleFactor = 1.0f;
    HF_JSON_FIELDS(NativeEditorOnlySettings, languageCode, countryCode, screenScaleFactor)
};

class NativeEditorOnlyDebugData
    : public studio::EditorOnlyDebugData<NativeEditorOnlyDebugData, NativeEditorOnlySettings> {
    HF_SETTINGS_MODULE_TYPE("platform::NativeEditorOnlyDebugData")
public:
    using Settings = NativeEditorOnlySettings;

    static std::string NativeCountryCode();
    static std::string NativeLanguageCode();
    static float NativeScreenScaleFactor();
};

} // namespace platform
