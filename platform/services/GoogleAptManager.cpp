#include "platform/services/GoogleAptManager.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

namespace {
void Journal(const char* op, const std::string& argument = {}) {
    sdk::NativeSdk::Current().Call("GoogleAptManager", op, argument);
}
} // namespace

void GoogleAptManager::Initialize(const std::function<void(bool success)>& onEnd) {
    Journal("Initialize");
    const bool success = sdk::NativeSdk::Current().Answer("GoogleAptManager.Initialize", true);
    _initialized = success;
    if (onEnd) {
        onEnd(success);
    }
}

void GoogleAptManager::StartRecordingGameplayLoading() {
    Journal("StartRecordingGameplayLoading");
}

void GoogleAptManager::StopRecordingGameplayLoading() {
    Journal("StopRecordingGameplayLoading");
}

void GoogleAptManager::StartRecordingSceneLoading(const std::string& sceneName) {
    Journal("StartRecordingSceneLoading", sceneName);
}

void GoogleAptManager::StopRecordingSceneLoading() {
    Journal("StopRecordingSceneLoading");
}

} // namespace platform
