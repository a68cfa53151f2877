/*
 * Opens asset bundles from a folder, an archive file or bytes in memory, and loads their assets on
 * demand. All three ways end in OpenFolder, which reads the manifest into entries and registers
 * the bundle; archives are first unpacked into a temporary folder that the bundle then owns.
 * LoadEntry loads an asset on first use and keeps the result in its entry. The async calls queue
 * the same work on the BundleSystem, and CompleteImmediately runs it early when a caller can't
 * wait. Unload ends the bundle and either frees its assets or hands them over to the system.
 */
#include "runtime/engine/bundles/AssetBundle.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/bundles/BundleArchive.h"
#include "runtime/engine/bundles/BundleSystem.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/ObjectRegistry.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>

namespace engine {

namespace {

// Text and template are built in; other kinds need a registered loader. An unknown kind gives no
// type, which LoadEntry reports.
std::optional<std::type_index> TypeOfKind(const std::string& kind) {
    if (kind == "text") {
        return std::type_index(typeid(TextAsset));
    }
    if (kind == "template") {
        return std::type_index(typeid(GameObject));
    }
    return Resources::FindLoaderType(kind);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char can hold, hence the
               // casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void RemoveFolder(const std::string& folder) {
    // The error_code overload doesn't throw when the folder can't be removed; this also runs from
    // a destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace

// --- Requests ---

std::vector<Object*> AssetBundleRequest::allAssets() const {
    std::vector<Object*> out;
    for (const Ref<Object>& r : all_) {
        // Assets destroyed since the load are left out, so the list can shrink between calls.
        if (Object* o = r.get()) {
            out.push_back(o);
        }
    }
    return out;
}

bool AssetBundleRequest::CompleteImmediately() {
    if (!isDone()) {
        // load_ is emptied before the call, so a nested call can't run the load twice. The
        // explicit null is needed because a moved-from std::function has no specified value.
        auto load = std::move(load_);
        load_ = nullptr;
        if (load) {
            load(*this);
        }
        Finish();
    }
    return true;
}

AssetBundle* AssetBundleCreateRequest::assetBundle() const {
    // Null until the load has run, and also if it failed or the bundle has been unloaded since.
    return dynamic_cast<AssetBundle*>(bundle_.get());
}

bool AssetBundleCreateRequest::CompleteImmediately() {
    if (!isDone()) {
        auto load = std::move(load_);
        load_ = nullptr;
        if (load) {
            bundle_ = load();
        }
        Finish();
    }
    return true;
}

// --- Loading bundles ---

AssetBundle::AssetBundle() = default;

// Only bundles that came as an archive have a temporary folder; a folder opened in place is left
// on disk.
AssetBundle::~AssetBundle() {
    if (!tempFolder_.empty()) {
        RemoveFolder(tempFolder_);
    }
}

// Nothing is registered until every check has passed, so a failure leaves only the temporary
// folder to remove, which fail does. fallbackName is used when the manifest has no name.
AssetBundle* AssetBundle::OpenFolder(const std::string& folder, std::string fallbackName,
                                     std::string tempFolder) {
    auto fail = [&](const std::string& why) -> AssetBundle* {
        Debug::LogError("AssetBundle: '" + folder + "' can't be loaded: " + why);
        if (!tempFolder.empty()) {
            RemoveFolder(tempFolder);
        }
        return nullptr;
    };
    const auto text = File::ReadAllText(Path::Combine(folder, "manifest.json"));
    if (!text) {
        return fail("it has no readable manifest.json");
    }
    // Parsing is told not to throw; malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const nlohmann::json manifest = nlohmann::json::parse(*text, nullptr, false);
    if (!manifest.is_object()) {
        return fail("manifest.json is not a JSON object");
    }
    auto bundle = std::make_unique<AssetBundle>();
    // The JSON accessors throw on a missing key or a wrong type, such as an asset without a path;
    // the catch turns that into an ordinary load failure.
    try {
        std::string name = manifest.value("name", fallbackName);
        if (name.empty()) {
            return fail("the bundle has no name");
        }
        bundle->set_name(name);
        for (const auto& d : manifest.value("dependencies", nlohmann::json::array())) {
            bundle->dependencies_.push_back(d.get<std::string>());
        }
        for (const auto& a : manifest.value("assets", nlohmann::json::array())) {
            Entry e;
            e.name = a.at("name").get<std::string>();
            e.type = a.at("type").get<std::string>();
            e.path = a.at("path").get<std::string>();
            if (e.type != "template" && !Resources::CheckPath(e.path)) {
                return fail("asset '" + e.name + "' has the path '" + e.path + "', which leaves the bundle");
            }
            // Contains uses the loose lookup of Find, so "Icon" after "icon" counts as a
            // duplicate, and so does a name equal to the path of an earlier asset.
            if (bundle->Contains(e.name)) {
                return fail("asset '" + e.name + "' is listed twice");
            }
            bundle->entries_.push_back(std::move(e));
        }
    } catch (const std::exception& e) {
        return fail(std::string("the manifest does not describe a bundle (") + e.what() + ")");
    }
    for (AssetBundle* loaded : GetAllLoadedAssetBundles()) {
        if (loaded->name() == bundle->name()) {
            return fail("another bundle named '" + bundle->name() + "' is already loaded; unload it first");
        }
    }
    ObjectRegistry* reg = ObjectRegistry::Current();
    if (reg == nullptr) {
        return fail("there is no engine");
    }
    bundle->folder_ = folder;
    bundle->tempFolder_ = std::move(tempFolder);
    auto* added = static_cast<AssetBundle*>(reg->Add(std::move(bundle)));
    BundleSystem::Current().Add(*added);
    return added;
}

AssetBundle* AssetBundle::LoadFromFile(const std::string& path) {
    if (Directory::Exists(path)) {
        // The folder's own name serves as the fallback, so bundles/ui is called ui unless its
        // manifest says otherwise.
        return OpenFolder(path, Path::GetFileName(path), {});
    }
    const auto bytes = File::ReadAllBytes(path);
    if (!bytes) {
        Debug::LogError("AssetBundle: '" + path + "' can't be loaded: there is no such bundle");
        return nullptr;
    }
    return LoadFromMemory(*bytes);
}

AssetBundle* AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes) {
    // The counter gives every unpacked bundle a folder of its own, even when the same bytes are
    // loaded twice.
    static std::atomic<int> counter{0};
    const std::string folder =
        Path::Combine({Application::temporaryCachePath(), "AssetBundlesInMemory", std::to_string(++counter)});
    std::string error;
    if (!BundleArchive::Unpack(bytes, folder, &error)) {
        Debug::LogError("AssetBundle: a bundle in memory can't be loaded: " + error);
        RemoveFolder(folder);
        return nullptr;
    }
    // The folder is passed both as the content and as the temporary folder, because assets are
    // read from it later and it must last as long as the bundle. There is no fallback name, so the
    // manifest has to give one.
    return OpenFolder(folder, {}, folder);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    request->load_ = [path] { return LoadFromFile(path); };
    // The queue holds only a weak pointer: if the caller drops the request before its turn, the
    // bundle is never opened.
    std::weak_ptr<AssetBundleCreateRequest> weak = request;
    BundleSystem::Current().Queue([weak] {
        if (auto r = weak.lock()) {
            r->CompleteImmediately();
        }
    });
    return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // The request keeps its own copy of the bytes, since the load runs after this call has
    // returned.
    request->load_ = [bytes = std::move(bytes)] { return LoadFromMemory(bytes); };
    std::weak_ptr<AssetBundleCreateRequest> weak = request;
    BundleSystem::Current().Queue([weak] {
        if (auto r = weak.lock()) {
            r->CompleteImmediately();
        }
    });
    return request;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    return BundleSystem::Current().Loaded();
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // This list is a copy, so Unload can take bundles off the system's list during the loop.
    for (AssetBundle* b : GetAllLoadedAssetBundles()) {
        b->Unload(unloadAllObjects);
    }
}

// --- Assets ---

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) {
        out.push_back(e.name);
    }
    return out;
}

bool AssetBundle::Contains(std::string_view name) const {
    return const_cast<AssetBundle*>(this)->Find(name) != nullptr;
}

// An exact name wins over the looser matches of the second pass. For an asset "Icon" at "ui/icon",
// both "ICON" and "ui/icon" find it, but "UI/Icon" does not, because paths are compared with case.
AssetBundle::Entry* AssetBundle::Find(std::string_view name) {
    for (Entry& e : entries_) {
        if (e.name == name) {
            return &e;
        }
    }
    for (Entry& e : entries_) {
        if (SameIgnoringCase(e.name, name) || e.path == name) {
            return &e;
        }
    }
    return nullptr;
}

// Returns the kept object while it is alive, and loads again if it has been destroyed. A failure
// is remembered in the entry, so it is logged once and later calls return null without another
// try.
Object* AssetBundle::LoadEntry(Entry& e) {
    if (Object* o = e.loaded.get()) {
        return o;
    }
    if (e.failed) {
        return nullptr;
    }
    const auto type = TypeOfKind(e.type);
    if (!type) {
        Debug::LogError("AssetBundle '" + name() + "': asset '" + e.name + "' has the type '" + e.type +
                            "', which no loader handles",
                        this);
        e.failed = true;
        return nullptr;
    }
    bool owned = false;
    Object* o = Resources::LoadFromFolder(folder_, *type, e.path, &owned);
    if (o == nullptr) {
        Debug::LogError("AssetBundle '" + name() + "': asset '" + e.name + "' (" + e.path + ") does not load",
                        this);
        e.failed = true;
        return nullptr;
    }
    // Only an object this bundle owns is renamed; one that belongs elsewhere keeps its name.
    if (owned) {
        o->set_name(e.name);
    }
    e.loaded = o;
    e.owned = owned;
    return o;
}

Object* AssetBundle::LoadAsset(std::string_view name) {
    Entry* e = Find(name);
    return e ? LoadEntry(*e) : nullptr;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name) {
    auto request = std::make_shared<AssetBundleRequest>();
    Ref<AssetBundle> self(this);
    // The name is copied because the caller's view may be gone by the time the load runs. If the
    // bundle is unloaded first, the request still finishes, with no asset.
    request->load_ = [self, name = std::string(name)](AssetBundleRequest& r) {
        if (AssetBundle* b = self.get()) {
            r.asset_ = b->LoadAsset(name);
            if (r.asset_) {
                r.all_.push_back(r.asset_);
            }
        }
    };
    std::weak_ptr<AssetBundleRequest> weak = request;
    BundleSystem::Current().Queue([weak] {
        if (auto r = weak.lock()) {
            r->CompleteImmediately();
        }
    });
    return request;
}

std::vector<Object*> AssetBundle::LoadAllAssets() {
    std::vector<Object*> out;
    // Assets that fail to load are skipped, so the result can be shorter than the list of names.
    for (Entry& e : entries_) {
        if (Object* o = LoadEntry(e)) {
            out.push_back(o);
        }
    }
    return out;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync() {
    auto request = std::make_shared<AssetBundleRequest>();
    Ref<AssetBundle> self(this);
    request->load_ = [self](AssetBundleRequest& r) {
        if (AssetBundle* b = self.get()) {
            for (Object* o : b->LoadAllAssets()) {
                r.all_.emplace_back(o);
            }
            // The single asset of such a request is the first one that loaded, in manifest order.
            if (!r.all_.empty()) {
                r.asset_ = r.all_.front();
            }
        }
    };
    std::weak_ptr<AssetBundleRequest> weak = request;
    BundleSystem::Current().Queue([weak] {
        if (auto r = weak.lock()) {
            r->CompleteImmediately();
        }
    });
    return request;
}

void AssetBundle::FreeAssets() {
    ObjectRegistry* reg = ObjectRegistry::Current();
    for (Entry& e : entries_) {
        // Objects the bundle doesn't own are only forgotten here, not freed.
        if (e.owned && reg != nullptr && e.loaded) {
            reg->Free(e.loaded.handle());
        }
        e.loaded.Reset();
    }
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    BundleSystem& system = BundleSystem::Current();
    if (unloadAllLoadedObjects) {
        FreeAssets();
    } else {
        // The assets outlive the bundle; the engine frees them when it goes away.
        for (Entry& e : entries_) {
            // The system takes over the handles of owned assets, as no entry will be left to free
            // them.
            if (e.owned && e.loaded) {
                system.KeepOrphan(e.loaded.handle());
            }
            e.loaded.Reset();
        }
    }
    // The bundle must leave the system's list while it still exists, so this comes before the Free
    // below.
    system.Remove(*this);
    if (ObjectRegistry* reg = ObjectRegistry::Current()) {
        reg->Free(handle()); // this object is gone after this line
    }
}

} // namespace engine
