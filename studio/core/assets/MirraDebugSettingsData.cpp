/*
 * Hands out the one debug settings object of the current world, taken from the resources or,
 * failing that, created in the object registry with its default field values.
 */
#include "studio/core/assets/MirraDebugSettingsData.h"

#include "runtime/engine/core/ObjectRegistry.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace studio {

namespace {
struct DebugDataState {
    engine::Ref<MirraDebugSettingsData> instance;
};
} // namespace

MirraDebugSettingsData* MirraDebugSettingsData::Instance() {
    auto& s = detail::World<DebugDataState>();
    // Tests the object itself rather than a loaded flag, so once it has been destroyed the next
    // call loads or creates another.
    if (!s.instance.IsAlive()) {
        if (!engine::Resources::HasLoader(typeid(MirraDebugSettingsData))) {
            engine::Resources::RegisterSettingsType<MirraDebugSettingsData>(
                [](const nlohmann::json& j, MirraDebugSettingsData& asset) {
                    return json::FromJsonOverwrite(j.dump(), asset).ok();
                });
        }
        MirraDebugSettingsData* loaded =
            engine::Resources::Load<MirraDebugSettingsData>("MirraDebugSettingsData");
        if (loaded == nullptr) {
            // Without a current registry nothing is created; Instance returns null and tries again
            // on the next call.
            if (auto* registry = engine::ObjectRegistry::Current()) {
                loaded = registry->Create<MirraDebugSettingsData>();
            }
        }
        s.instance = loaded;
    }
    return s.instance.get();
}

} // namespace studio
