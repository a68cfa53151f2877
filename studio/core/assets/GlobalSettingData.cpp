/*
 * Supplies the per-platform build defaults, reads the signing values from the environment and
 * gives access to the one settings asset. Instance keeps that asset in per-world state: the first
 * call registers a JSON loader if the type has none, loads the resource and remembers the outcome.
 * Later calls return the remembered reference.
 */
#include "studio/core/assets/GlobalSettingData.h"

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <cstdlib>

namespace studio {

MultiPlatformItem::MultiPlatformItem(MultiPlatformType platform) : curPlatform(platform) {
    // Orientation values are bit flags, so this is 4 | 8 = 12, while Amazon below gets 8 alone.
    const int landscape =
        static_cast<int>(Orientation::LandscapeRight) | static_cast<int>(Orientation::LandscapeLeft);
    switch (platform) {
    case MultiPlatformType::iOS:
        allowOrientations = landscape;
        iconFolder = "_Game/Mirrawood/GameCommon/PublishIcons/iOS";
        break;
    case MultiPlatformType::GooglePlay:
        allowOrientations = landscape;
        iconFolder = "_Game/Mirrawood/GameCommon/PublishIcons/GP";
        break;
    case MultiPlatformType::Amazon:
        allowOrientations = static_cast<int>(Orientation::LandscapeLeft);
        iconFolder = "_Game/Mirrawood/GameCommon/PublishIcons/AM";
        scriptingDefs = "AMAZON";
        break;
    }
}

SigningSettings SigningSettings::FromEnvironment() {
    auto read = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        // A variable set to an empty string counts as unset, so IsComplete is false for it too.
        if (v == nullptr || *v == '\0') {
            return std::nullopt;
        }
        return std::string(v);
    };
    return {read("HF_ANDROID_KEYSTORE"), read("HF_ANDROID_KEYSTORE_PASS"), read("HF_ANDROID_KEYALIAS"),
            read("HF_ANDROID_KEYALIAS_PASS")};
}

namespace {
struct GlobalSettingState {
    bool loaded = false;
    engine::Ref<GlobalSettingData> instance;
};
} // namespace

GlobalSettingData* GlobalSettingData::Instance() {
    auto& s = detail::World<GlobalSettingState>();
    if (!s.loaded) {
        // Set before the load, so a missing asset is not looked for again: Instance then keeps
        // returning null in this world.
        s.loaded = true;
        if (!engine::Resources::HasLoader(typeid(GlobalSettingData))) {
            engine::Resources::RegisterSettingsType<GlobalSettingData>(
                [](const nlohmann::json& j, GlobalSettingData& asset) {
                    return json::FromJsonOverwrite(j.dump(), asset).ok();
                });
        }
        s.instance = engine::Resources::Load<GlobalSettingData>("GlobalSettingData");
    }
    return s.instance.get();
}

} // namespace studio
