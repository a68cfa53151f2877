#pragma once
// Assets by path from the resources folder (the program's assets/Resources). A path uses "/", has
// no extension and is relative to that folder ("GLD/ItemTable", "Audio/click"); a path that would
// leave the folder (".." segments, absolute paths) is refused with a log line and loads nothing.
// A missing resource loads as null and never throws.
//
// Each asset type has one loader, registered with the type: text assets, audio clips and settings
// assets are built in here; other modules add theirs (game-object templates, textures, sprites)
// with RegisterLoader or RegisterAssetFactory. Loaded assets are engine objects in the current
// object registry, cached by type and path, so a second Load gives the same object; callers keep
// Ref<T> across frames. Process-wide static state; main thread only.

#include "runtime/engine/core/AsyncOperation.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/resources/ResourceRequest.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Resources {
public:
    // The folder resource paths are relative to (default: the application's dataPath + "/Resources").
    static std::string root();
    static void set_root(std::string folder);

    // The asset of type T at path, or null (missing, refused path, unreadable file, no loader for T).
    template <class T> static T* Load(const std::string& path) {
        return dynamic_cast<T*>(LoadErased(typeid(T), path));
    }
    // The same with the type given at run time (callers that keep the wanted type as a value).
    static Object* Load(const std::string& path, const std::type_info& type) {
        return LoadErased(type, path);
    }
    // Every asset of type T in the folder and its subfolders ("" for the whole resources folder),
    // ordered by path.
    template <class T> static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (Object* o : LoadAllErased(typeid(T), folder)) {
            if (T* t = dynamic_cast<T*>(o)) {
                out.push_back(t);
            }
        }
        return out;
    }
    // A request that loads the asset on the next frame (ProcessPendingRequests) or when completed
    // on demand; the asset is then request->GetAsset<T>().
    template <class T> static ResourceRequestPtr LoadAsync(const std::string& path) {
        return QueueRequest([path]() -> Object* { return Load<T>(path); });
    }

    // Both are no-ops here: assets live as long as the registry. The operation is already done.
    static AsyncOperationPtr UnloadUnusedAssets();
    static void UnloadAsset(Object* asset);

    // Lists the resource paths (no extension) of the assets of a kind in a folder, for LoadAll.
    using Lister = std::function<std::vector<std::string>(const std::string& folder)>;

    // Adds the loader of a type whose objects the loader owns and puts in the registry itself
    // (game-object templates). It gets a checked path and returns the object or null. Replaces an
    // earlier loader of the type. Without a lister, LoadAll of the type finds nothing.
    template <class T>
    static void RegisterLoader(std::function<T*(const std::string& path)> loader, Lister lister = {}) {
        static_assert(std::is_base_of_v<Object, T>);
        Registration r;
        r.typeName = TypeNameOf<T>();
        r.provide = [loader = std::move(loader)](const std::string& p) -> Object* { return loader(p); };
        r.list = std::move(lister);
        Register(typeid(T), std::move(r));
    }
    // Adds the loader of a file-backed type whose objects Resources owns: make builds a fresh object
    // from a checked path (null when there is none); Resources names it after the file, adds it to
    // the registry and caches it. extensions (".png") are the files that can hold the type, for
    // LoadAll.
    template <class T>
    static void RegisterAssetFactory(std::function<std::unique_ptr<T>(const std::string& path)> make,
                                     std::vector<std::string> extensions) {
        static_assert(std::is_base_of_v<Object, T>);
        RegisterFactory<T>(TypeNameOf<T>(), std::move(make), std::move(extensions));
    }
    // Adds a settings-asset type: a default-constructed T filled from the .json file at the path
    // by reader(json, T&). The reader returns false (or throws) when the JSON does not describe a
    // T; a file that is not valid JSON, or that the reader refuses, is logged and loads as null.
    template <class T, class Reader> static void RegisterSettingsType(Reader reader) {
        RegisterSettings<T, nlohmann::json>(std::move(reader));
    }
    // The same for a reader of the file's tree with its members in the file's order
    // (reader(const nlohmann::ordered_json&, T&)).
    template <class T, class Reader> static void RegisterSettingsTreeType(Reader reader) {
        RegisterSettings<T, nlohmann::ordered_json>(std::move(reader));
    }
    static bool HasLoader(std::type_index type);
    // The type whose loader registered under this type name ("engine::TextAsset", a settings
    // type's GetTypeName()); empty when none did.
    static std::optional<std::type_index> FindLoaderType(std::string_view typeName);
    // Builds a fresh asset of the type from `folder` instead of the resources folder (asset
    // bundles use it): the type's loader runs with the root switched to the folder, the result is
    // neither cached nor owned by Resources (the caller frees it). Types loaded through
    // RegisterLoader (templates) ignore the folder and give their usual object. Null (logged) when
    // the path is refused, there is no loader or nothing loads.
    static Object* LoadFromFolder(const std::string& folder, std::type_index type, const std::string& path,
                                  bool* owned = nullptr);

    // The file holding a resource: the first of root/path + extension that exists, or empty.
    // path must already be checked (CheckPath).
    static std::optional<std::string> FindFile(const std::string& path,
                                               const std::vector<std::string>& extensions);
    // The path in canonical form ("a/b", no empty or "." segments), or empty when it is refused
    // (absolute, "..", backslash, NUL, empty).
    static std::optional<std::string> CheckPath(const std::string& path);
    // The .json file of a resource path, parsed; logs and gives empty when it exists but is not JSON.
    static std::optional<nlohmann::json> ReadJsonFile(const std::string& path, const std::string& typeName);
    // The same, its objects' members in the file's order.
    static std::optional<nlohmann::ordered_json> ReadOrderedJsonFile(const std::string& path,
                                                                     const std::string& typeName);
    static void LogBadAsset(const std::string& path, const std::string& typeName, const std::string& why);

    // Completes the requests queued before this call; the engine calls it once at the start of
    // every frame. Requests queued by completion handlers wait for the next call.
    static void ProcessPendingRequests();
    static std::size_t PendingRequestCount();

    // Forgets cached assets and queued requests, freeing the assets Resources owns that are still
    // in the current registry (so a leak check at teardown sees none). Loaders stay registered.
    static void UnloadCachedAssetsForTests();
    // The same, and the root moves to rootFolder (back to the default when empty).
    static void ResetForTests(const std::string& rootFolder = "");

private:
    struct Registration {
        std::string typeName;
        std::function<Object*(const std::string&)> provide;
        std::function<std::unique_ptr<Object>(const std::string&)> make;
        std::vector<std::string> extensions;
        Lister list;
    };
    // For logs only: the C++ name of the type, without making one (a game object would register).
    template <class T> static std::string TypeNameOf() { return TypeName(typeid(T)); }
    static std::string TypeName(const std::type_info& type);
    template <class T>
    static void RegisterFactory(std::string typeName,
                                std::function<std::unique_ptr<T>(const std::string& path)> make,
                                std::vector<std::string> extensions) {
        Registration r;
        r.typeName = std::move(typeName);
        r.make = [make = std::move(make)](const std::string& p) -> std::unique_ptr<Object> {
            return make(p);
        };
        r.extensions = std::move(extensions);
        Register(typeid(T), std::move(r));
    }
    template <class T, class Json, class Reader> static void RegisterSettings(Reader reader) {
        static_assert(std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>);
        const std::string typeName = T().GetTypeName();
        RegisterFactory<T>(
            typeName,
            [reader = std::move(reader), typeName](const std::string& path) -> std::unique_ptr<T> {
                std::optional<Json> json;
                if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
                    json = ReadOrderedJsonFile(path, typeName);
                } else {
                    json = ReadJsonFile(path, typeName);
                }
                if (!json) {
                    return nullptr;
                }
                auto asset = std::make_unique<T>();
                try {
                    if constexpr (std::is_same_v<std::invoke_result_t<Reader&, const Json&, T&>, void>) {
                        reader(*json, *asset);
                    } else if (!reader(*json, *asset)) {
                        LogBadAsset(path, typeName, "the settings do not fit the type");
                        return nullptr;
                    }
                } catch (const std::exception& e) {
                    LogBadAsset(path, typeName, e.what());
                    return nullptr;
                }
                return asset;
            },
            {".json"});
    }
    static void Register(std::type_index type, Registration registration);
    static Object* LoadErased(const std::type_info& type, const std::string& path);
    static std::vector<Object*> LoadAllErased(const std::type_info& type, const std::string& folder);
    static ResourceRequestPtr QueueRequest(std::function<Object*()> load);
};

} // namespace engine
