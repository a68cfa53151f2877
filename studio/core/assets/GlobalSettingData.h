#pragma once
// GlobalSettingData: the studio's build settings per store platform (bundle id and version, icon
// folder, scripting defines, orientations), read by the build tooling; the game only holds it. The
// signing keystore and its passwords are not part of the asset: they are build settings with no
// default, read from the build's environment (SigningSettings), so no secret ships in the assets.
// The asset "GlobalSettingData" lives in the engine's resources; Instance loads it once per engine.

#include "runtime/engine/core/Object.h"
#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace studio {

enum class MultiPlatformType { iOS = 0, GooglePlay = 1, Amazon = 2 };

// Flags.
enum class Orientation : int {
    None = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeRight = 4,
    LandscapeLeft = 8
};

struct MultiPlatformItem {
    bool foldout = true;
    MultiPlatformType curPlatform = MultiPlatformType::iOS;
    bool isSelected = false;
    std::string bundleId;
    std::string bundleVersion = "0.0.1";
    std::string iconFolder;
    std::string scriptingDefs;
    bool splitBinary = false;
    bool buildAssetBundle = false;
    int allowOrientations = 0;
    int bundleVersionCode = 1;

    MultiPlatformItem() = default;
    // Platform defaults: landscape both ways (Amazon: left only) and the platform's icon folder.
    explicit MultiPlatformItem(MultiPlatformType platform);

    HF_JSON_FIELDS(MultiPlatformItem, foldout, curPlatform, isSelected, bundleId, bundleVersion, iconFolder,
                   scriptingDefs, splitBinary, buildAssetBundle, allowOrientations, bundleVersionCode)
};

// The Android signing settings of a build, from the environment variables HF_ANDROID_KEYSTORE,
// HF_ANDROID_KEYSTORE_PASS, HF_ANDROID_KEYALIAS and HF_ANDROID_KEYALIAS_PASS. There are no defaults:
// an unset value stays empty and the build tooling must refuse to sign.
struct SigningSettings {
    std::optional<std::string> keystoreName;
    std::optional<std::string> keystorePass;
    std::optional<std::string> keyaliasName;
    std::optional<std::string> keyaliasPass;

    bool IsComplete() const { return keystoreName && keystorePass && keyaliasName && keyaliasPass; }
    static SigningSettings FromEnvironment();
};

class GlobalSettingData : public engine::Object {
public:
    bool isDebugMode = false;
    std::vector<MultiPlatformItem> allPlatformItems{MultiPlatformItem(MultiPlatformType::iOS),
                                                    MultiPlatformItem(MultiPlatformType::GooglePlay),
                                                    MultiPlatformItem(MultiPlatformType::Amazon)};

    std::string GetTypeName() const override { return "studio::GlobalSettingData"; }

    // The resource "GlobalSettingData", loaded on first use; null when there is none.
    static GlobalSettingData* Instance();

    HF_JSON_FIELDS(GlobalSettingData, isDebugMode, allPlatformItems)
};

} // namespace studio
