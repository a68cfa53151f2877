#pragma once
// Tests of the platform the application runs on, and small records and stand-ins of the toolbox:
// a list-of-texts settings asset, a base64 text record, and asset/zip utilities that do nothing in
// this system.

#include "runtime/engine/app/Application.h"

#include <optional>
#include <string>
#include <vector>

namespace fw {

struct RuntimePlatformExtensions {
    // The macOS and Windows editors only.
    static bool IsEditor(engine::RuntimePlatform platform) {
        return platform == engine::RuntimePlatform::OSXEditor ||
               platform == engine::RuntimePlatform::WindowsEditor;
    }
};

struct ApplicationExtensions {
    // A macOS or Windows desktop player.
    static bool IsStandalone(engine::RuntimePlatform platform) {
        return platform == engine::RuntimePlatform::OSXPlayer ||
               platform == engine::RuntimePlatform::WindowsPlayer;
    }
};

// Names of resources or bundles to cache, as a settings asset.
struct StringListAsset {
    std::vector<std::string> strings;
};

struct Base64Data {
    std::string data;
};

struct ScriptableObjectUtility {
    template <class T> static void CreateAsset(const std::string& /*fileName*/) {}
};

struct ZipUtil {
    static void Unzip(const std::string& /*zipFilePath*/, const std::string& /*location*/) {}
    static void Zip(const std::string& /*zipFileName*/, const std::vector<std::string>& /*files*/) {}
    static std::optional<std::vector<std::string>>
    ZipDirectoryContents(const std::string& /*zipFileName*/, const std::string& /*directoryPath*/) {
        return std::nullopt;
    }
};

} // namespace fw
