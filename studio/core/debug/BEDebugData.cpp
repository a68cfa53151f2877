/*
 * Answers the backend's debug questions from the module's settings. Reads go through Payload,
 * which may be null, and each one has its own answer for that case. Writes go through
 * EditableSettings, which adds the module first when it is missing.
 */
#include "studio/core/debug/BEDebugData.h"

#include "runtime/engine/core/Engine.h"

#include <memory>

HF_REGISTER_SETTINGS_MODULE(studio::BEDebugData)

namespace studio {

namespace {
// Without a running engine the settings are not asked for at all.
BEDebugSettings* Payload() {
    return engine::Engine::Current() ? BEDebugData::SettingsInstance() : nullptr;
}
// A gated switch: the global switch and the field are both on.
template <class Get> bool Gated(Get get) {
    // A missing module reads as off, and so does a field that is on while the global switch is
    // off.
    const BEDebugSettings* s = Payload();
    return s != nullptr && studio::DebugSettings::IsGlobalOn() && (s->*get)();
}
} // namespace

studio::LogLevel BEDebugSettings::LogLevel() const {
    // Checked before the cast, since the stored number may match no level. NONE and TRACE
    // themselves are accepted.
    if (logLevel < static_cast<int>(studio::LogLevel::NONE) ||
        logLevel > static_cast<int>(studio::LogLevel::TRACE)) {
        return studio::LogLevel::INFO;
    }
    return static_cast<studio::LogLevel>(logLevel);
}

bool BEDebugData::IsEnabled() {
    const BEDebugSettings* s = Payload();
    // Unlike the gated switches, this one defaults to on.
    return s == nullptr || s->IsEnabled();
}

void BEDebugData::set_IsEnabled(bool on) {
    // With no engine or no settings group there is nothing to write to, and the call does nothing.
    if (BEDebugSettings* s = EditableSettings()) {
        s->set_IsEnabled(on);
    }
}

bool BEDebugData::IsLogEnabled() {
    return Gated(&BEDebugSettings::EnableLog);
}
bool BEDebugData::UseTestEnvironment() {
    return Gated(&BEDebugSettings::TestEnv);
}
bool BEDebugData::IsQAMode() {
    return Gated(&BEDebugSettings::QAMode);
}
bool BEDebugData::IgnoreEndTime() {
    return Gated(&BEDebugSettings::IgnoreEndTime);
}
bool BEDebugData::IsTextEditor() {
    return Gated(&BEDebugSettings::TextEditor);
}

studio::LogLevel BEDebugData::LogLevel() {
    const BEDebugSettings* s = Payload();
    return s != nullptr ? s->LogLevel() : studio::LogLevel::INFO;
}

BEDebugSettings* BEDebugData::EditableSettings() {
    BEDebugSettings* s = Payload();
    if (s != nullptr) {
        return s;
    }
    studio::DebugSettings* debug = engine::Engine::Current() ? studio::DebugSettings::Instance() : nullptr;
    if (debug == nullptr) {
        return nullptr;
    }
    debug->AddModule(std::make_unique<BEDebugData>());
    // Asked again rather than taken from the new module, so the caller gets the payload the group
    // now serves, or null.
    return Payload();
}

} // namespace studio
