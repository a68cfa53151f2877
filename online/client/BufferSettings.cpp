#include "online/client/BufferSettings.h"

#include "runtime/engine/core/Engine.h"

#include <memory>

HF_REGISTER_SETTINGS_MODULE(online::BufferSettings)

namespace online {

BufferSettings::Settings BufferSettings::Current() {
    const Settings* s = engine::Engine::Current() ? SettingsInstance() : nullptr;
    return s != nullptr ? *s : Settings{};
}

BufferSettings::Settings* BufferSettings::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    if (Settings* s = SettingsInstance()) {
        return s;
    }
    BaaSSettings::Instance()->AddModule(std::make_unique<BufferSettings>());
    return SettingsInstance();
}

void BufferSettings::set_StorageBufferMode(online::StorageBufferMode mode) {
    if (Settings* s = Editable()) {
        s->bufferMode = mode;
    }
}

} // namespace online
