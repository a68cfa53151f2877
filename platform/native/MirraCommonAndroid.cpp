#include "platform/native/MirraCommonAndroid.h"

#include "runtime/engine/app/Application.h"
#include "runtime/sdk/CommonPluginSdk.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace platform {

namespace {

struct MirraCommonAndroidEvents {
    base::Event<> succeeded;
    base::Event<> cancelled;
    base::Event<const std::string&> failed;
};

bool MirraCommonAndroidHasPlugin() {
    return engine::Application::platform() == engine::RuntimePlatform::Android;
}

} // namespace

bool MirraCommonAndroid::IsAppInstalled(const std::string& packageName) {
    return MirraCommonAndroidHasPlugin() && sdk::CommonPluginSdk::Current().isAppInstalled(packageName);
}

std::string MirraCommonAndroid::GetCurrentLanguage() {
    return MirraCommonAndroidHasPlugin() ? sdk::CommonPluginSdk::Current().getCurrentLanguage() : "en-US";
}

base::Event<>& MirraCommonAndroid::shareContentSucceeded() {
    return studio::detail::World<MirraCommonAndroidEvents>().succeeded;
}

base::Event<>& MirraCommonAndroid::shareContentCancelled() {
    return studio::detail::World<MirraCommonAndroidEvents>().cancelled;
}

base::Event<const std::string&>& MirraCommonAndroid::shareContentFailed() {
    return studio::detail::World<MirraCommonAndroidEvents>().failed;
}

} // namespace platform
