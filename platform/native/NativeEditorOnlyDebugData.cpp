/*
 * Answers country, language and screen scale from the debug settings, or from fixed values when no
 * settings can be had.
 */
#include "platform/native/NativeEditorOnlyDebugData.h"

#include "runtime/engine/core/Engine.h"

namespace platform {

HF_REGISTER_SETTINGS_MODULE(platform::NativeEditorOnlyDebugData)

namespace {
// Asks for the settings only while an engine is current. The callers' fallbacks for null equal the
// defaults in NativeEditorOnlySettings, so keep both in step.
NativeEditorOnlySettings* NativeEditorOnlyDebugDataSettings() {
    return engine::Engine::Current() ? NativeEditorOnlyDebugData::SettingsInstance() : nullptr;
}
} // namespace

std::string NativeEditorOnlyDebugData::NativeCountryCode() {
    NativeEditorOnlySettings* s = NativeEditorOnlyDebugDataSettings();
    return s ? s->countryCode : "US";
}

std::string NativeEditorOnlyDebugData::NativeLanguageCode() {
    NativeEditorOnlySettings* s = NativeEditorOnlyDebugDataSettings();
    return s ? s->languageCode : "en";
}

float NativeEditorOnlyDebugData::NativeScreenScaleFactor() {
    NativeEditorOnlySettings* s = NativeEditorOnlyDebugDataSettings();
    return s ? s->screenScaleFactor : 1.0f;
}

} // namespace platform
