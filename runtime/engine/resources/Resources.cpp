/*
 * Finds, makes and caches engine objects by type and resource path, using a table of loaders keyed
 * by type. A load looks up the loader, normalises the path, tries the cache, and only then runs
 * the loader and hands a newly made object to the current object registry. The cache stores
 * handles rather than ownership, so each hit is checked against the registry before it is
 * returned. Queued requests wait in a list until ProcessPendingRequests runs them. The root
 * folder, loaders, cache and queue all live in one shared state that is created on first use.
 */
#include "runtime/engine/resources/Resources.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/ObjectRegistry.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/resources/AudioClip.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/json/FastParse.h"

#include <algorithm>
#include <cxxabi.h>
#include <map>
#include <set>
#include <unordered_map>

namespace engine {

namespace {

// The order decides which file wins: with both note.csv and note.json present, FindFile returns
// the .csv.
const std::vector<std::string> kTextExtensions{".csv",  ".json", ".txt",  ".bytes", ".xml",
                                               ".html", ".htm",  ".yaml", ".fnt"};

// Remembers where a loaded object lives without owning it. The object may be freed elsewhere at
// any time, so use an entry only through FromCache.
struct CachedAsset {
    ObjectRegistry* registry = nullptr;
    ObjectHandle handle;
    Object* object = nullptr; // only compared, never dereferenced before Resolve agrees
    bool owned = false;       // made by Resources (freed by ResetForTests)
};

class DoneOperation : public AsyncOperation {
public:
    DoneOperation() { Finish(); }
};

// A loader either makes a new object, which Resources adds to the registry, or provides one that
// it doesn't count as its own. When both functions are set, make is used. The extensions only
// serve to list a folder, and a list function replaces that scan altogether.
struct LoaderEntry {
    std::string typeName;
    std::function<Object*(const std::string&)> provide;
    std::function<std::unique_ptr<Object>(const std::string&)> make;
    std::vector<std::string> extensions;
    Resources::Lister list;
};

// A missing file is an ordinary miss and returns null silently; a file that exists but can't be
// read is logged.
std::unique_ptr<Object> MakeTextAsset(const std::string& path) {
    auto file = Resources::FindFile(path, kTextExtensions);
    if (!file) {
        return nullptr;
    }
    auto data = File::ReadAllBytes(*file);
    if (!data) {
        Resources::LogBadAsset(path, "engine::TextAsset", "the file can't be read");
        return nullptr;
    }
    return std::make_unique<TextAsset>(std::string(data->begin(), data->end()));
}

std::unique_ptr<Object> MakeAudioClip(const std::string& path) {
    auto json = Resources::ReadJsonFile(path, "engine::AudioClip");
    if (!json) {
        return nullptr;
    }
    // On JSON that isn't an object, find returns end(), so the lookup may come before the
    // is_object test.
    const auto length = json->find("length");
    if (!json->is_object() || length == json->end() || !length->is_number() || length->get<double>() < 0) {
        Resources::LogBadAsset(path, "engine::AudioClip", "it needs a \"length\" of zero or more seconds");
        return nullptr;
    }
    // A missing key takes the default. A value that isn't a number makes value() throw, and the
    // loading method that called this function catches and logs it.
    const int frequency = json->value("frequency", 44100);
    const int channels = json->value("channels", 2);
    if (frequency <= 0 || channels <= 0) {
        Resources::LogBadAsset(path, "engine::AudioClip", "frequency and channels must be positive");
        return nullptr;
    }
    return std::make_unique<AudioClip>(length->get<float>(), frequency, channels);
}

struct ResourcesState {
    // While this is unset, root() follows the application's data path.
    std::optional<std::string> root;
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    // The type is part of the key, so one file loaded as two types has two entries. The root
    // folder isn't, which is why set_root clears the cache.
    std::map<std::pair<std::type_index, std::string>, CachedAsset> cache;
    std::vector<ResourceRequestPtr> pending;

    ResourcesState() {
        loaders[typeid(TextAsset)] = LoaderEntry{"engine::TextAsset", {}, MakeTextAsset, kTextExtensions, {}};
        loaders[typeid(AudioClip)] = LoaderEntry{"engine::AudioClip", {}, MakeAudioClip, {".json"}, {}};
    }
};

ResourcesState& State() {
    static ResourcesState s;
    return s;
}

// A handle only has meaning in the registry that issued it, so the registry is compared first.
// Resolving must then give the very object that was cached; otherwise the entry is stale and
// counts as a miss.
Object* FromCache(const CachedAsset& c) {
    ObjectRegistry* reg = ObjectRegistry::Current();
    if (reg == nullptr || reg != c.registry) {
        return nullptr;
    }
    Object* o = reg->Resolve(c.handle);
    return o == c.object ? o : nullptr;
}

// Resource paths (no extension) of the files below folder whose extension is one of extensions
// (all files when none are given), sorted and without repeats.
std::vector<std::string> ListFiles(const std::string& folder, const std::vector<std::string>& extensions) {
    const std::string base = Resources::root();
    const std::string dir = folder.empty() ? base : Path::Combine(base, folder);
    std::set<std::string> out;
    for (const std::string& file : Directory::GetFiles(dir, "*", SearchOption::AllDirectories)) {
        const std::string ext = Path::GetExtension(file);
        if (!extensions.empty() && std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) {
            continue;
        }
        // For the base "/d/Resources", the file "/d/Resources/Icons/star.png" becomes
        // "Icons/star". Cutting by length relies on the listed paths starting with the base
        // exactly as it is written here.
        std::string rel = file.substr(base.size());
        while (!rel.empty() && rel.front() == '/') {
            rel.erase(0, 1);
        }
        rel.erase(rel.size() - ext.size());
        // Files that differ only in extension, such as star.csv and star.json, give the same
        // resource path and are kept once.
        out.insert(rel);
    }
    return {out.begin(), out.end()};
}

} // namespace

std::string Resources::root() {
    const auto& r = State().root;
    return r ? *r : Path::Combine(Application::dataPath(), "Resources");
}

// Only the cache entries are dropped; the objects stay in the registry and pointers to them remain
// usable.
void Resources::set_root(std::string folder) {
    State().root = std::move(folder);
    State().cache.clear();
}

std::string Resources::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, which
    // accepts null too. If demangling fails, the raw type name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

// Registering a type again replaces its loader. Objects already cached for that type are still
// returned until their entries go.
void Resources::Register(std::type_index type, Registration r) {
    State().loaders[type] = LoaderEntry{std::move(r.typeName), std::move(r.provide), std::move(r.make),
                                        std::move(r.extensions), std::move(r.list)};
}

bool Resources::HasLoader(std::type_index type) {
    return State().loaders.count(type) != 0;
}

std::optional<std::type_index> Resources::FindLoaderType(std::string_view typeName) {
    for (const auto& [type, entry] : State().loaders) {
        if (entry.typeName == typeName) {
            return type;
        }
    }
    return std::nullopt;
}

// Loads from a given folder without reading or filling the cache, so each call that makes an
// object makes a new one. The owned flag is true only for an object made here and added to the
// registry.
Object* Resources::LoadFromFolder(const std::string& folder, std::type_index type, const std::string& path,
                                  bool* owned) {
    if (owned != nullptr) {
        *owned = false;
    }
    ResourcesState& s = State();
    auto loader = s.loaders.find(type);
    const auto checked = CheckPath(path);
    ObjectRegistry* reg = ObjectRegistry::Current();
    if (loader == s.loaders.end() || !checked || reg == nullptr) {
        Debug::LogError("Resources.LoadFromFolder: \"" + path + "\" as " + std::string(type.name()) +
                        " can't load (refused path, no loader for the type, or no engine)");
        return nullptr;
    }
    const LoaderEntry entry = loader->second;
    if (!entry.make) {
        return entry.provide ? entry.provide(*checked) : nullptr;
    }
    // The optional itself is saved, so a root that was unset becomes unset again instead of fixed
    // to the current default.
    auto savedRoot = s.root;
    // Assigned directly because set_root would also clear the cache. Makers find their files
    // through root(), so they now look in the given folder.
    s.root = folder;
    std::unique_ptr<Object> made;
    try {
        made = entry.make(*checked);
    } catch (const std::exception& e) {
        LogBadAsset(*checked, entry.typeName, e.what());
    }
    // This comes before the null check so that a failed load puts the root back as well.
    State().root = std::move(savedRoot);
    if (!made) {
        return nullptr;
    }
    made->set_name(Path::GetFileName(*checked));
    if (owned != nullptr) {
        *owned = true;
    }
    return reg->Add(std::move(made));
}

// Brings a path to one spelling, so that equal paths share a cache key: "Icons//./star" becomes
// "Icons/star". Absolute paths, backslashes, zero bytes and any ".." segment are refused, even
// where the path would stay inside the root, as in "a/../b". A path with nothing left, such as
// ".", is refused too.
std::optional<std::string> Resources::CheckPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    std::string out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string_view segment(path.data() + start, end - start);
        if (segment == "..") {
            return std::nullopt;
        }
        if (!segment.empty() && segment != ".") {
            if (!out.empty()) {
                out.push_back('/');
            }
            out.append(segment);
        }
        // After the last segment end equals the path's size, so start goes one past it and the
        // loop stops.
        start = end + 1;
    }
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> Resources::FindFile(const std::string& path,
                                               const std::vector<std::string>& extensions) {
    // The root is read on every call, which is what makes the temporary root of LoadFromFolder
    // take effect.
    const std::string base = Path::Combine(root(), path);
    // Platform and local folders are asked first and are mostly absent: one look at the folder
    // instead of one per extension.
    if (const std::string folder = Path::GetDirectoryName(base);
        extensions.size() > 1 && !folder.empty() && !Directory::Exists(folder)) {
        return std::nullopt;
    }
    for (const std::string& ext : extensions) {
        std::string candidate = base + ext;
        if (File::Exists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

namespace {

template <class Json>
std::optional<Json> ReadJsonFileAs(const std::string& path, const std::string& typeName) {
    auto file = Resources::FindFile(path, {".json"});
    if (!file) {
        return std::nullopt;
    }
    auto text = File::ReadAllText(*file);
    if (!text) {
        Resources::LogBadAsset(path, typeName, "the file can't be read");
        return std::nullopt;
    }
    Json json;
    // The fast parser goes first, and whatever it declines goes to the full parser, which reports
    // bad text as a discarded value instead of throwing. Despite the local variable json,
    // json::FastParse names the namespace, because lookup before :: ignores variables.
    if (!json::FastParse(*text, json)) {
        json = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    }
    if (json.is_discarded()) {
        Resources::LogBadAsset(path, typeName, "'" + *file + "' is not valid JSON");
        return std::nullopt;
    }
    return json;
}

} // namespace

std::optional<nlohmann::json> Resources::ReadJsonFile(const std::string& path, const std::string& typeName) {
    return ReadJsonFileAs<nlohmann::json>(path, typeName);
}

// Unlike the plain variant, this one keeps object keys in the order of the file.
std::optional<nlohmann::ordered_json> Resources::ReadOrderedJsonFile(const std::string& path,
                                                                     const std::string& typeName) {
    return ReadJsonFileAs<nlohmann::ordered_json>(path, typeName);
}

void Resources::LogBadAsset(const std::string& path, const std::string& typeName, const std::string& why) {
    Debug::LogError("Resources.Load: \"" + path + "\" as " + typeName + " loads nothing: " + why);
}

Object* Resources::LoadErased(const std::type_info& type, const std::string& path) {
    ResourcesState& s = State();
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Debug::LogError("Resources.Load: no loader is registered for " + TypeName(type) + " (\"" + path +
                        "\"); register one with Resources::RegisterLoader");
        return nullptr;
    }
    const auto checked = CheckPath(path);
    if (!checked) {
        Debug::LogError("Resources.Load: the path \"" + path +
                        "\" is refused; give a path relative to the resources folder, without \"..\"");
        return nullptr;
    }
    // Using the checked path lets different spellings of one path find the same entry.
    const auto key = std::make_pair(std::type_index(type), *checked);
    if (auto hit = s.cache.find(key); hit != s.cache.end()) {
        if (Object* o = FromCache(hit->second)) {
            return o;
        }
        // The object has been freed or belongs to another registry, so the entry goes and the load
        // starts afresh.
        s.cache.erase(hit);
    }
    ObjectRegistry* reg = ObjectRegistry::Current();
    if (reg == nullptr) {
        Debug::LogError("Resources.Load: \"" + *checked + "\" can't load before an engine exists");
        return nullptr;
    }
    // Copy: a loader may register further loaders and move the table.
    const LoaderEntry entry = loader->second;
    Object* object = nullptr;
    bool owned = false;
    try {
        if (entry.make) {
            std::unique_ptr<Object> made = entry.make(*checked);
            if (made) {
                // The name is the last segment of the path: "Icons/star" gives "star".
                made->set_name(Path::GetFileName(*checked));
                object = reg->Add(std::move(made));
                owned = true;
            }
        } else if (entry.provide) {
            object = entry.provide(*checked);
        }
    } catch (const std::exception& e) {
        LogBadAsset(*checked, entry.typeName, e.what());
        return nullptr;
    }
    // Misses aren't cached, so a file added later is found by the next call. The owned flag stored
    // here decides whether the object is freed on a test reset.
    if (object != nullptr) {
        State().cache[key] = CachedAsset{reg, object->handle(), object, owned};
    }
    return object;
}

std::vector<Object*> Resources::LoadAllErased(const std::type_info& type, const std::string& folder) {
    ResourcesState& s = State();
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Debug::LogError("Resources.LoadAll: no loader is registered for " + TypeName(type));
        return {};
    }
    std::string checkedFolder;
    // These three spellings mean the whole resources root. They need their own test because
    // CheckPath refuses each of them.
    if (!folder.empty() && folder != "/" && folder != ".") {
        const auto checked = CheckPath(folder);
        if (!checked) {
            Debug::LogError("Resources.LoadAll: the folder \"" + folder + "\" is refused");
            return {};
        }
        checkedFolder = *checked;
    }
    const LoaderEntry entry = loader->second;
    std::vector<std::string> paths;
    if (entry.list) {
        paths = entry.list(checkedFolder);
        // A custom lister may return any order; sorting keeps the result the same from run to run,
        // as ListFiles does with its set.
        std::sort(paths.begin(), paths.end());
    } else if (entry.make) {
        paths = ListFiles(checkedFolder, entry.extensions);
    }
    std::vector<Object*> out;
    for (const std::string& p : paths) {
        // One asset that fails to load is skipped and the rest still load.
        if (Object* o = LoadErased(type, p)) {
            // A loader may return one object for several paths, so repeats are removed by pointer.
            if (std::find(out.begin(), out.end(), o) == out.end()) {
                out.push_back(o);
            }
        }
    }
    return out;
}

ResourceRequestPtr Resources::QueueRequest(std::function<Object*()> load) {
    auto request = std::make_shared<ResourceRequest>(std::move(load));
    State().pending.push_back(request);
    return request;
}

void Resources::ProcessPendingRequests() {
    // The list is moved out first because a load may queue more requests. Those go into the
    // emptied list and wait for the next call, and the loop's own batch never changes.
    auto batch = std::move(State().pending);
    State().pending.clear();
    for (auto& request : batch) {
        request->CompleteImmediately();
    }
}

std::size_t Resources::PendingRequestCount() {
    auto& pending = State().pending;
    // A request that its caller completed early stays in the list until the next processing, so
    // only unfinished ones count.
    return static_cast<std::size_t>(std::count_if(pending.begin(), pending.end(),
                                                  [](const ResourceRequestPtr& r) { return !r->isDone(); }));
}

AsyncOperationPtr Resources::UnloadUnusedAssets() {
    return std::make_shared<DoneOperation>();
}

void Resources::UnloadAsset(Object*) {}

void Resources::UnloadCachedAssetsForTests() {
    ResourcesState& s = State();
    ObjectRegistry* reg = ObjectRegistry::Current();
    // Moving the cache into a local leaves the shared map empty before any object is freed, so the
    // loop can't be disturbed by changes to it.
    auto cache = std::move(s.cache);
    s.cache.clear();
    // Queued requests are dropped without running; a caller that still holds one can complete it
    // itself.
    s.pending.clear();
    for (const auto& [key, c] : cache) {
        // Provided objects aren't freed here, and FromCache leaves out those already gone or from
        // another registry.
        if (c.owned && reg != nullptr && FromCache(c) != nullptr) {
            reg->Free(c.handle);
        }
    }
}

// An empty folder name returns to the default root. Registered loaders stay in place.
void Resources::ResetForTests(const std::string& rootFolder) {
    UnloadCachedAssetsForTests();
    if (!rootFolder.empty()) {
        State().root = rootFolder;
    } else {
        State().root.reset();
    }
}

} // namespace engine
