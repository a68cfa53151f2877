#include "framework/net/RemoteImageService.h"

#include "framework/data/AssetData.h"
#include "framework/data/DataElement.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/LgxSettingsData.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/DownloadHandlerTexture.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fw {

namespace {

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

// Written beside the cache file and renamed over it, so a broken download never leaves half a file.
void WriteCacheFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            engine::Debug::LogWarning("RemoteImageService - could not write the cache file " + path);
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) {
        engine::Debug::LogWarning("RemoteImageService - could not write the cache file " + path);
        std::filesystem::remove(temp, error);
    }
}

} // namespace

void RemoteImageService::Init() {
    const DataElementPtr config = GameApplication::GetConfiguration("connection");
    if (config && !config->IsNull() && config->ContainsKey("storageBucketId")) {
        bucketId = DataElement::ToText((*config)["storageBucketId"]);
    }
}

std::string RemoteImageService::StorageUrl() const {
    if (bucketId.empty()) {
        engine::Debug::LogError("Cannot fetch image from storage, bucket Id is not defined");
        return LgxConstants::StorageServer();
    }
    return LgxConstants::StorageServer() + "/" + bucketId;
}

std::string RemoteImageService::CachePath(const std::string& address) {
    return engine::Application::persistentDataPath() + "/" + Sha256Hex(address);
}

std::shared_ptr<engine::WebRequest> RemoteImageService::LoadRemoteImage(const AssetData& asset) {
    std::string address;
    if (asset.assetType == AssetType::Image) {
        address = asset.value;
    } else if (asset.assetType == AssetType::ServerImage) {
        address = StorageUrl() + "/" + asset.value;
    } else {
        engine::Debug::LogError("Attempting to loading remote image which is not of ServerImage type");
    }
    return getCachedWWW(address);
}

std::shared_ptr<engine::WebRequest> RemoteImageService::getCachedWWW(const std::string& address) {
    const std::string path = CachePath(address);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        engine::Debug::Log("RemoteImageService - TRYING FROM CACHE " + address + "  file " + "file://" + path);
        auto request = engine::WebRequestTexture::GetTexture("file://" + path);
        request->SendWebRequest();
        return request;
    }
    auto request = engine::WebRequestTexture::GetTexture(address);
    std::weak_ptr<engine::WebRequest> weak = request;
    request->SendWebRequest()->completed([weak, path](engine::AsyncOperation&) {
        const std::shared_ptr<engine::WebRequest> request = weak.lock();
        if (!request || request->result() != engine::WebRequest::Result::Success || !request->downloadHandler()) {
            return;
        }
        const std::vector<std::uint8_t> bytes = request->downloadHandler()->data();
        if (!bytes.empty()) {
            WriteCacheFile(path, bytes);
        }
    });
    return request;
}

} // namespace fw
