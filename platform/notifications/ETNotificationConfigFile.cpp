/*
 * Looks up notification entries by id and teaches the resource system to build the asset from
 * JSON, which must be registered before the first load.
 */
#include "platform/notifications/ETNotificationConfigFile.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/json/JsonMapper.h"

namespace platform {

const ETNotificationItemData* ETNotificationConfigFile::GetItemData(const std::string& id) const {
    for (const ETNotificationItemData& item : list) {
        if (item.id == id) {
            // The pointer refers into list, so it is valid only while the list is unchanged.
            return &item;
        }
    }
    return nullptr;
}

void ETNotificationConfigFile::RegisterAssetType() {
    if (engine::Resources::HasLoader(typeid(ETNotificationConfigFile))) {
        return;
    }
    engine::Resources::RegisterSettingsType<ETNotificationConfigFile>(
        [](const nlohmann::json& j, ETNotificationConfigFile& asset) {
            if (!j.is_object()) {
                return false;
            }
            // The reader takes text, so the parsed tree is written out again first.
            auto read = json::FromJsonOverwrite(j.dump(), asset);
            if (!read.ok()) {
                engine::Debug::LogError("ETNotificationConfigFile: " + read.error().ToString());
            }
            return read.ok();
        });
}

} // namespace platform
