#include "debug/tools/GameAssetHelperSample.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"
#include "studio/core/resources/ResourceDebug.h"
#include "studio/core/resources/ResourceManager.h"
#include "studio/core/resources/ResourceSettings.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace debugtools {

GameAssetHelperSample& GameAssetHelperSample::Instance() {
    return studio::detail::World<GameAssetHelperSample>();
}

engine::Routine GameAssetHelperSample::Init() {
    if (IsInited) {
        co_return;
    }
    studio::ResourceManager::set_PlatformDirectory(kPlatformDirectory);
    const std::string uri = studio::ResourceStreamingLocation::RuntimeConfigFullFileUri();
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(uri);
    co_yield std::static_pointer_cast<engine::AsyncOperation>(request->SendWebRequest());
    if (request->result() == engine::WebRequest::Result::Success && request->downloadHandler() != nullptr) {
        std::string error;
        IsInited = studio::ResourceManager::Init(request->downloadHandler()->text(), &error);
        if (!IsInited) {
            engine::Debug::LogError("GameAssetHelperSample->Init: the configuration is unreadable: " + error);
        }
    } else {
        studio::ResourceDebug::Log("{0}->Init: config load failed, uri [{1}], error [{2}]",
                                   "GameAssetHelperSample", uri, request->error());
        engine::Debug::LogError("GameAssetHelperSample->Init: config load failed: " + request->error());
    }
    request->Dispose();
    studio::ResourceDebug::Log("{0}->Init: config init finished, uri [{1}], success [{2}]",
                               "GameAssetHelperSample", uri, IsInited ? "True" : "False");
}

studio::LoadRequestPtr GameAssetHelperSample::LoadAllLocationsAsync() {
    return std::make_shared<studio::GroupLoadRequest<std::string>>(
        studio::ResourceManager::GetAllLocationIds(), [](const std::string& id) -> studio::LoadRequestPtr {
            return studio::ResourceManager::LoadLocationAsync(id);
        });
}

studio::LoadRequestPtr GameAssetHelperSample::LoadAllAssetBundlesAsync() {
    return std::make_shared<studio::GroupLoadRequest<std::string>>(
        studio::ResourceManager::GetAllAssetBundleIds(), [](const std::string& id) -> studio::LoadRequestPtr {
            return studio::ResourceManager::LoadAssetBundleAsync(id);
        });
}

} // namespace debugtools
