#include "platform/GameOpenAds.h"

#include "runtime/engine/app/Application.h"
#include "runtime/sdk/NativeSdk.h"

namespace platform {

void GameOpenAds::PreInit() {
    sdk::NativeSdk::Current().Call("GameOpenAds", "PreInit", CUSTOM_LOADING_SCREEN);
}

void GameOpenAds::Init() {
    sdk::NativeSdk::Current().Call("GameOpenAds", "Init", engine::Application::isEditor() ? "editor" : "device");
}

} // namespace platform
