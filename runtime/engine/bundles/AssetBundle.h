#pragma once
// AssetBundle: a named set of assets shipped apart from the program, loaded from a folder that
// holds a "manifest.json", or from an archive (one file; see BundleArchive) unpacked first:
//
//   { "name": "horses", "dependencies": ["common"],
//     "assets": [ {"name": "ItemTable", "type": "text", "path": "tables/ItemTable"},
//                 {"name": "icon", "type": "engine::Texture2D", "path": "icons/icon"},
//                 {"name": "Popup", "type": "template", "path": "UI/Popup"},
//                 {"name": "Tuning", "type": "game::HorseConfig", "path": "HorseBaseConfig"} ] }
//
// "type" is "text", "template" (a game-object template by its registered path) or the type name
// an asset loader registered with Resources (textures, settings assets); "path" is relative to the
// bundle folder, without extension, as resource paths are, and may not leave the folder. Assets
// load on first request through the type's registered loader and stay with the bundle.
//
// Only one bundle of a name is loaded at a time. A bundle is an engine object owned by the
// registry until Unload; the engine's BundleSystem unloads what is still loaded when the engine
// goes away. Main thread only.

#include "runtime/engine/core/AsyncOperation.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class AssetBundle;

// The operation of LoadAssetAsync: done at the next frame's start (or when completed on demand).
class AssetBundleRequest : public AsyncOperation {
public:
    Object* asset() const { return asset_.get(); }
    std::vector<Object*> allAssets() const;
    bool CompleteImmediately() override;

private:
    friend class AssetBundle;
    friend class BundleSystem;
    std::function<void(AssetBundleRequest&)> load_;
    Ref<Object> asset_;
    std::vector<Ref<Object>> all_;
};

// The operation of LoadFromFileAsync / LoadFromMemoryAsync.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    AssetBundle* assetBundle() const;
    bool CompleteImmediately() override;

private:
    friend class AssetBundle;
    friend class BundleSystem;
    std::function<AssetBundle*()> load_;
    Ref<Object> bundle_;
};

class AssetBundle : public Object {
public:
    AssetBundle();
    ~AssetBundle() override;

    std::string GetTypeName() const override { return "engine::AssetBundle"; }

    // A bundle folder (with manifest.json) or archive file; null (logged) when it can't be loaded
    // or a bundle of the same name is loaded.
    static AssetBundle* LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    // An archive's bytes; unpacked into the temporary cache folder until the bundle is unloaded.
    static AssetBundle* LoadFromMemory(std::span<const std::uint8_t> bytes);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<std::uint8_t> bytes);
    // The bundles loaded in the current engine, in load order.
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    static std::vector<AssetBundle*> AllAssetBundles() { return GetAllLoadedAssetBundles(); }
    // Unloads every loaded bundle.
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    const std::string& folder() const { return folder_; }
    const std::vector<std::string>& dependencies() const { return dependencies_; }

    // The names of the assets, in manifest order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const;
    // The asset of that name (exact, else ignoring case, else its manifest path) when it is a T;
    // null when there is none or it does not load.
    template <class T> T* LoadAsset(std::string_view name) { return dynamic_cast<T*>(LoadAsset(name)); }
    Object* LoadAsset(std::string_view name);
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name);
    // Every asset that loads (those of type T), in manifest order.
    std::vector<Object*> LoadAllAssets();
    template <class T> std::vector<T*> LoadAllAssets() {
        std::vector<T*> out;
        for (Object* o : LoadAllAssets()) {
            if (T* t = dynamic_cast<T*>(o)) {
                out.push_back(t);
            }
        }
        return out;
    }
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync();

    // Frees the bundle (this object goes away); with unloadAllLoadedObjects also the assets it
    // loaded, otherwise they stay (and their owner frees them).
    void Unload(bool unloadAllLoadedObjects);

private:
    friend class BundleSystem;
    struct Entry {
        std::string name;
        std::string type;
        std::string path;
        Ref<Object> loaded;
        bool owned = false;
        bool failed = false;
    };
    static AssetBundle* OpenFolder(const std::string& folder, std::string fallbackName,
                                   std::string tempFolder);
    Entry* Find(std::string_view name);
    Object* LoadEntry(Entry& entry);
    void FreeAssets();

    std::string folder_;
    std::string tempFolder_; // removed on unload (bundles loaded from memory)
    std::vector<std::string> dependencies_;
    std::vector<Entry> entries_;
};

} // namespace engine
