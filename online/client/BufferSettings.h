#pragma once
// BufferSettings: the write buffer's mode and timing, a module of the client's settings group.
// Without the module the defaults below are in force.

#include "online/client/BaaSSettings.h"
#include "online/client/StorageBufferMode.h"
#include "runtime/json/JsonFields.h"

namespace online {

struct BufferSettingsData : studio::SettingsModule::SettingsBase {
    online::StorageBufferMode bufferMode = online::StorageBufferMode::Write;
    int uploadMaxBytes = 8192;
    float uploadInterval = 10.0f;
    float retryInterval = 10.0f;

    HF_JSON_FIELDS(BufferSettingsData, bufferMode, uploadMaxBytes, uploadInterval, retryInterval)
};

class BufferSettings;
using BufferSettingsProvider = BaaSSettingsModuleProvider<BufferSettings>;

class BufferSettings
    : public studio::SettingsModuleT<BufferSettings, BufferSettingsProvider, BufferSettingsData>,
      public IBaaSSettingsModule {
    HF_SETTINGS_MODULE_TYPE("online::BufferSettings")
public:
    using Settings = BufferSettingsData;

    static Settings Current();
    // The module's record, added to the group when missing.
    static Settings* Editable();

    static online::StorageBufferMode StorageBufferMode() { return Current().bufferMode; }
    static void set_StorageBufferMode(online::StorageBufferMode mode);
    static int BufferUploadMaxBytes() { return Current().uploadMaxBytes; }
    static float BufferUploadInterval() { return Current().uploadInterval; }
    static float BufferRetryInterval() { return Current().retryInterval; }
};

} // namespace online
