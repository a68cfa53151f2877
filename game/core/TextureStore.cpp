/*
 * Fetches pictures by URL, keeps them as files in a disk cache and hands them out as textures.
 * Requests passed as records are grouped per URL in m_DownloadDict: the first starts
 * RequestRoutine, later ones join its list, and the routine reports success or error, then runs
 * the end actions and drops the entry. FetchRoutine does the transfer for both Get overloads and
 * for Prefetch; it writes to the temp folder, and MoveIntoCache brings the finished file into the
 * cache. Routines can outlive the store, so those that need its members after a yield first test a
 * weak copy of alive_.
 */
#include "game/core/TextureStore.h"

#include "framework/core/logging/ServerLoggerProvider.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/web/DownloadHandlerFile.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <filesystem>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

// Kept per engine world. The counter sits beside the store, not in it, so a new Init goes on
// counting and does not reuse temporary file names. If the seventh download is of a.png, it writes
// a.png.7.tmp.
struct StoreWorld {
    std::unique_ptr<TextureStore> instance;
    std::uint64_t downloadCounter = 0; // names the temporary file of each download
};

// Accepts only names that stay directly in the folder they are appended to: no separator passes,
// nor do . and .., and a percent escape is refused too.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '.' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::string TextureStoreLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// True when `path` lies inside `root` (both made absolute and normal, symbolic links resolved as
// far as they exist).
bool IsInside(const std::string& path, const std::string& root) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    const fs::path r = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) {
        return false;
    }
    // Compared part by part, not as text, so a sibling folder such as image_cache2 does not pass
    // for image_cache.
    auto pi = p.begin();
    for (auto ri = r.begin(); ri != r.end(); ++ri, ++pi) {
        if (ri->empty()) {
            continue; // the trailing separator of a folder path
        }
        if (pi == p.end() || *pi != *ri) {
            return false;
        }
    }
    return true;
}

std::string ImageCacheRoot() { return engine::Application::temporaryCachePath() + "/image_cache/"; }

const char* kDecodeError = "Failed to decode image ";

} // namespace

std::string TextureStore::cachePath() { return engine::Application::temporaryCachePath() + "/image_cache/download/"; }

std::string TextureStore::tempPath() { return engine::Application::temporaryCachePath() + "/image_cache/temp/"; }

void TextureStore::Init(engine::MonoBehaviour* parent) {
    // Assigning destroys a store made earlier; its running routines then find their alive mark
    // expired and leave its members alone.
    studio::detail::World<StoreWorld>().instance = std::make_unique<TextureStore>(parent);
}

TextureStore* TextureStore::Instance() { return studio::detail::World<StoreWorld>().instance.get(); }

TextureStore::TextureStore(engine::MonoBehaviour* host) : parent(host) {
    const std::string cache = cachePath();
    engine::Directory::CreateDirectory(cache);
    fw::FCDebug::Log((engine::Directory::Exists(cache) ? "Created image cache at " : "Failed to create image cache at ") +
                     cache);
    const std::string temp = tempPath();
    engine::Directory::CreateDirectory(temp);
    // Only the temp folder is emptied: a file there was not moved into the cache, while the
    // pictures in the cache folder stay usable.
    if (engine::Directory::Exists(temp)) {
        DeleteAllFile(temp);
        fw::FCDebug::Log("Created image temp at " + temp);
    } else {
        fw::FCDebug::Log("Failed to create image temp at " + temp);
    }
}

TextureStore::~TextureStore() = default;

// The cache file name is the last path segment alone; host, folders, query and fragment take no
// part in it. The path /img/a.png?v=2 gives a.png, and a path ending in / gives an empty segment,
// which is refused. On refusal the reason goes into error when the caller passed one.
std::optional<std::string> TextureStore::GetName(const std::string& url, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error != nullptr) {
            *error = why + ": " + LoggableUrl(url);
        }
        return std::nullopt;
    };
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) {
        return fail("Not an absolute image URL");
    }
    // Compared in lower case, so HTTPS passes like https.
    const std::string scheme = TextureStoreLower(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") {
        return fail("Only http and https image URLs are fetched");
    }
    const std::size_t authorityStart = schemeEnd + 3;
    const std::size_t pathStart = url.find_first_of("/?#", authorityStart);
    const std::string authority = url.substr(authorityStart, pathStart == std::string::npos
                                                                 ? std::string::npos
                                                                 : pathStart - authorityStart);
    if (authority.empty() || authority.find_first_of(" \t\r\n\\") != std::string::npos) {
        return fail("Not an absolute image URL");
    }
    // Here the authority ran up to a ?, a # or the end of the text, so there is no path to take a
    // name from.
    if (pathStart == std::string::npos || url[pathStart] != '/') {
        return fail("The image URL names no file");
    }
    const std::size_t pathEnd = url.find_first_of("?#", pathStart);
    const std::string path = url.substr(pathStart, pathEnd == std::string::npos ? std::string::npos : pathEnd - pathStart);
    const std::string segment = path.substr(path.rfind('/') + 1);
    if (!IsPlainName(segment)) {
        return fail("The image URL's file name is not a plain name");
    }
    return segment;
}

// Cuts off the query and the fragment, so messages built with it do not carry their values.
std::string TextureStore::LoggableUrl(const std::string& url) {
    const std::size_t cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut);
}

// Joins or starts the one download of a URL. Records that arrive while it is pending are only
// appended and hear from the running routine, so ten views asking for one picture cause one
// transfer.
void TextureStore::Get(const RequestPtr& request) {
    if (!request || request->url.empty()) {
        return;
    }
    const std::string url = request->url;
    if (auto it = m_DownloadDict.find(url); it != m_DownloadDict.end()) {
        it->second.push_back(request);
        return;
    }
    std::string error;
    engine::MonoBehaviour* host = parent.get();
    // The name has to be checked here because RequestRoutine dereferences the result of GetName
    // without a test.
    if (!GetName(url, &error) || host == nullptr) {
        // Never pending: the record hears at once and a later request can try again.
        if (host == nullptr) {
            error = "TextureStore has no host for its downloads: " + LoggableUrl(url);
        }
        engine::Debug::LogError("TextureStore->Get: " + error);
        if (request->onError) {
            request->onError(error);
        }
        if (request->endAction) {
            request->endAction(url);
        }
        return;
    }
    // Listed before the routine starts: a cached picture is fanned out inside StartCoroutine, and
    // the fan-out finds its records through this entry.
    m_DownloadDict[url].push_back(request);
    host->StartCoroutine(RequestRoutine(url), "TextureStore.Request");
}

void TextureStore::Remove(const RequestPtr& request) {
    if (!request) {
        return;
    }
    auto it = m_DownloadDict.find(request->url);
    if (it == m_DownloadDict.end()) {
        return;
    }
    auto& waiting = it->second;
    // The entry stays even when its list becomes empty: it marks the download as running, so a
    // later Get joins it and does not start a second one.
    std::erase(waiting, request);
}

// Serves one pending URL from start to end, out of the cache when the file exists and through
// FetchRoutine otherwise. The URL is taken by value because the routine's frame must keep it
// across the yield.
engine::Routine TextureStore::RequestRoutine(std::string url) {
    // A routine stopped with its host must not leave the URL pending for good.
    struct PendingGuard {
        TextureStore* store;
        std::weak_ptr<bool> alive;
        std::string url;
        bool ended = false;
        ~PendingGuard() {
            if (!ended && !alive.expired()) {
                store->m_DownloadDict.erase(url);
            }
        }
    } guard{this, alive_, url};

    const std::string cacheFile = cachePath() + *GetName(url);
    if (engine::File::Exists(cacheFile)) {
        SuccessFanOut(url, cacheFile);
    } else {
        // A store replaced while its download runs (a new Init) is gone when the answer comes.
        const std::weak_ptr<bool> alive = alive_;
        engine::Routine fetch = FetchRoutine(
            url,
            [this, alive, url, cacheFile](const std::string& tempFile) {
                // MoveIntoCache needs no store, so a finished download fills the cache even after
                // the store was replaced; only the fan-out needs members.
                const bool stored = MoveIntoCache(tempFile, cacheFile);
                if (alive.expired()) {
                    return;
                }
                if (stored) {
                    SuccessFanOut(url, cacheFile);
                } else {
                    FailureFanOut(url, "Failed to store image " + LoggableUrl(url));
                }
            },
            [this, alive, url](const std::string& error) {
                if (!alive.expired()) {
                    FailureFanOut(url, error);
                }
            });
        co_yield std::move(fetch);
        // The store may be gone after the yield. The guard makes the same test, so leaving here
        // touches no member.
        if (alive.expired()) {
            co_return;
        }
    }
    // EndOfUrl erases the entry itself, so the guard has nothing left to do.
    guard.ended = true;
    EndOfUrl(url);
}

// Downloads one URL into a temporary file and then calls onSuccess or onError. onSuccess receives
// the path of that file and takes it over, since nothing here deletes it afterwards; on a failed
// transfer the file is deleted before onError runs. No member of the store is used, so the routine
// can go on after the store is gone.
engine::Routine TextureStore::FetchRoutine(std::string url, std::function<void(const std::string&)> onSuccess,
                                           ErrorCallback onError) {
    std::string nameError;
    const auto name = GetName(url, &nameError);
    if (!name) {
        if (onError) {
            onError(nameError);
        }
        co_return;
    }
    // Each download writes a file of its own, so two downloads of one name never share one.
    const std::string tempFile =
        tempPath() + *name + "." + std::to_string(++studio::detail::World<StoreWorld>().downloadCounter) + ".tmp";
    auto request = std::make_shared<engine::WebRequest>(url, engine::WebRequest::kHttpVerbGET);
    request->set_downloadHandler(std::make_shared<engine::DownloadHandlerFile>(tempFile));
    request->set_maxResponseBytes(engine::WebRequest::kAssetMaxResponseBytes);
    std::shared_ptr<engine::AsyncOperation> operation = request->SendWebRequest();
    co_yield std::move(operation);
    if (request->result() != engine::WebRequest::Result::Success) {
        const std::string error = request->error();
        engine::Debug::LogError("Failed to load resource " + LoggableUrl(url) + " " + error);
        request->Dispose();
        engine::File::Delete(tempFile);
        if (onError) {
            onError(error);
        }
        co_return;
    }
    request->Dispose();
    std::error_code sizeError;
    const std::uintmax_t bytes = std::filesystem::file_size(tempFile, sizeError);
    // A size that cannot be read does not fail the download: an answer without a body left no
    // file, and MoveIntoCache deals with that. A picture of exactly kMaxPictureBytes is still
    // accepted.
    if (!sizeError && bytes > kMaxPictureBytes) {
        // Other players' pictures: a body beyond the cap is not kept or decoded.
        const std::string error = "the picture is larger than " + std::to_string(kMaxPictureBytes) + " bytes";
        engine::Debug::LogError("Failed to load resource " + LoggableUrl(url) + " " + error);
        engine::File::Delete(tempFile);
        if (onError) {
            onError(error);
        }
        co_return;
    }
    if (onSuccess) {
        onSuccess(tempFile);
    }
}

bool TextureStore::MoveIntoCache(const std::string& tempFile, const std::string& cacheFile) {
    if (!engine::File::Exists(tempFile)) {
        // An answer without a body leaves no file; an empty picture is still a file.
        if (!engine::File::WriteAllBytes(tempFile, {})) {
            return false;
        }
    }
    // An older picture of the same name goes first, so the move finds its place free.
    if (engine::File::Exists(cacheFile)) {
        engine::File::Delete(cacheFile);
    }
    if (!engine::File::Move(tempFile, cacheFile)) {
        // After a failed move neither file is kept, so the name is uncached and the next request
        // downloads it again.
        engine::File::Delete(tempFile);
        return false;
    }
    return true;
}

// Builds a new texture from encoded picture bytes. A failed decode destroys that texture here, so
// a null result leaves the caller nothing to release.
engine::Texture2D* TextureStore::Decode(const std::vector<std::uint8_t>& bytes, const char* name,
                                        bool defaultFormat) {
    engine::Texture2D* texture = defaultFormat ? engine::Texture2D::Create(2, 2)
                                               : engine::Texture2D::Create(2, 2, engine::TextureFormat::ARGB32, false);
    texture->set_name(name);
    if (!texture->LoadImage(bytes)) {
        engine::Object::DestroyImmediate(texture);
        return nullptr;
    }
    return texture;
}

// Gives each waiting record a texture of its own, decoded anew from bytes that are read once, so
// one receiver can destroy its picture without taking it from another.
void TextureStore::SuccessFanOut(const std::string& url, const std::string& cacheFile) {
    auto it = m_DownloadDict.find(url);
    if (it == m_DownloadDict.end()) {
        return;
    }
    // Only records with an onSuccess are collected: when all that wait merely fill the cache, the
    // file is neither read nor decoded. The separate list also stays valid when a callback adds or
    // removes requests.
    std::vector<RequestPtr> waiting;
    for (const auto& record : it->second) {
        if (record && record->onSuccess) {
            waiting.push_back(record);
        }
    }
    if (waiting.empty()) {
        return;
    }
    const auto bytes = engine::File::ReadAllBytes(cacheFile);
    bool decodeFailed = false;
    for (const auto& record : waiting) {
        // A file that cannot be read is handled like one that does not decode.
        engine::Texture2D* texture = bytes ? Decode(*bytes, "TextureStore", false) : nullptr;
        if (texture == nullptr) {
            decodeFailed = true;
            if (record->onError) {
                record->onError(kDecodeError + LoggableUrl(url));
            }
            continue;
        }
        record->onSuccess(texture);
    }
    if (decodeFailed) {
        // A picture that does not decode would fail every later request too; fetch it afresh.
        engine::Debug::LogError(kDecodeError + LoggableUrl(url));
        engine::File::Delete(cacheFile);
    }
}

void TextureStore::FailureFanOut(const std::string& url, const std::string& error) {
    auto it = m_DownloadDict.find(url);
    if (it == m_DownloadDict.end()) {
        return;
    }
    // Walks a copy, because an onError may call Get or Remove for this URL and so change the list.
    const std::vector<RequestPtr> waiting = it->second;
    for (const auto& record : waiting) {
        if (record && record->onError) {
            record->onError(error);
        }
    }
}

// The last step of a request, after its success or failure was reported: runs the end actions,
// then drops the entry so that the next Get for the URL starts afresh.
void TextureStore::EndOfUrl(const std::string& url) {
    auto it = m_DownloadDict.find(url);
    if (it == m_DownloadDict.end()) {
        return;
    }
    const std::vector<RequestPtr> waiting = it->second;
    for (const auto& record : waiting) {
        if (record && record->endAction) {
            record->endAction(url);
        }
    }
    // Erased by key and not through the iterator, since an end action may have changed the map.
    m_DownloadDict.erase(url);
}

// Fetches for a single caller outside m_DownloadDict, so it does not join a pending download and
// Remove cannot withdraw it. A cached file is decoded at once, without a yield.
engine::Routine TextureStore::Get(std::string url, SuccessCallback onSuccess, ErrorCallback onError) {
    if (url.empty()) {
        if (onError) {
            onError("url is empty");
        }
        co_return;
    }
    std::string nameError;
    const auto name = GetName(url, &nameError);
    if (!name) {
        engine::Debug::LogError("TextureStore->Get: " + nameError);
        if (onError) {
            onError(nameError);
        }
        co_return;
    }
    const std::string cacheFile = cachePath() + *name;
    if (engine::File::Exists(cacheFile)) {
        if (engine::Texture2D* texture = GetTexture2D(url)) {
            if (onSuccess) {
                onSuccess(texture);
            }
        } else if (onError) {
            onError(kDecodeError + LoggableUrl(url));
        }
        co_return;
    }
    // The callbacks hold copies and no pointer to the store, so this download can finish even if
    // the store is replaced while it runs.
    engine::Routine fetch = FetchRoutine(
        url,
        [url, cacheFile, onSuccess, onError](const std::string& tempFile) {
            if (!MoveIntoCache(tempFile, cacheFile)) {
                if (onError) {
                    onError("Failed to store image " + LoggableUrl(url));
                }
                return;
            }
            const auto bytes = engine::File::ReadAllBytes(cacheFile);
            engine::Texture2D* texture = bytes ? Decode(*bytes, "ImageMessageStore", true) : nullptr;
            if (onSuccess) {
                onSuccess(texture);
            }
        },
        onError);
    co_yield std::move(fetch);
}

// Fills the cache for a list of URLs without decoding anything. A file already cached counts as
// downloaded at once, and success needs the count to reach urls.size(), so a URL listed twice has
// to count twice.
engine::Routine TextureStore::Prefetch(std::function<void()> onSuccess, ErrorCallback onError,
                                       std::vector<std::string> urls) {
    if (urls.empty()) {
        if (onSuccess) {
            onSuccess();
        }
        co_return;
    }
    struct Counters {
        std::size_t downloaded = 0;
        int downloading = 0;
        std::optional<std::string> error;
    };
    // Shared with the download callbacks, because Prefetch can end on an error while its downloads
    // still run and count.
    auto counters = std::make_shared<Counters>();
    const std::weak_ptr<bool> alive = alive_;
    for (const std::string& url : urls) {
        std::string nameError;
        const auto name = GetName(url, &nameError);
        if (!name) {
            // The bad URL is noted and the others still download. Of three URLs at most two can
            // then count, so the end is onError.
            counters->error = nameError;
            continue;
        }
        const std::string cacheFile = cachePath() + *name;
        if (engine::File::Exists(cacheFile)) {
            ++counters->downloaded;
            continue;
        }
        // Waits until at most 5 downloads run before starting one more, so up to 6 run at once.
        engine::WaitUntil room{[counters] { return counters->downloading <= 5; }};
        co_yield std::move(room);
        // When the store is gone the routine ends without calling either callback.
        if (alive.expired()) {
            co_return;
        }
        engine::MonoBehaviour* host = parent.get();
        if (host == nullptr) {
            counters->error = "TextureStore has no host for its downloads: " + LoggableUrl(url);
            break;
        }
        ++counters->downloading;
        host->StartCoroutine(FetchRoutine(
                                 url,
                                 [counters, cacheFile](const std::string& tempFile) {
                                     if (MoveIntoCache(tempFile, cacheFile)) {
                                         ++counters->downloaded;
                                     } else {
                                         counters->error = "Failed to store image " + cacheFile;
                                     }
                                     // Success and failure both give the slot back; slots that
                                     // were not returned would in time block the wait above for
                                     // good.
                                     --counters->downloading;
                                 },
                                 [counters](const std::string& error) {
                                     counters->error = error;
                                     --counters->downloading;
                                 }),
                             "TextureStore.Prefetch");
    }
    // Checks the counters again after each yield. Success is tested first, and an error ends the
    // wait at once even while other downloads still run. The loop reads nothing but its own frame
    // and the counters, so it needs no store.
    while (true) {
        if (counters->downloaded >= urls.size()) {
            if (onSuccess) {
                onSuccess();
            }
            co_return;
        }
        if (counters->error) {
            if (onError) {
                onError(*counters->error);
            }
            co_return;
        }
        co_yield nullptr;
    }
}

// Tells only that the file exists, not that it decodes. A URL that gives no usable name counts as
// not cached.
bool TextureStore::Has(const std::string& url) const {
    const auto name = GetName(url);
    return name && engine::File::Exists(cachePath() + *name);
}

// Reads and decodes the file on each call, so two calls give two separate textures. Null for an
// unusable URL, an unreadable file or a failed decode.
engine::Texture2D* TextureStore::GetTexture2D(const std::string& url) const {
    const auto name = GetName(url);
    if (!name) {
        return nullptr;
    }
    const auto bytes = engine::File::ReadAllBytes(cachePath() + *name);
    return bytes ? Decode(*bytes, "TextureStore", false) : nullptr;
}

// Puts the given bytes into the cache under the URL's name, so later requests find the file and
// start no download. The bytes are stored as they come, without a decode.
bool TextureStore::SaveTexture(const std::string& url, std::span<const std::uint8_t> bytes) {
    std::string error;
    const auto name = GetName(url, &error);
    if (!name) {
        engine::Debug::LogError("TextureStore->SaveTexture: " + error);
        return false;
    }
    // The folder may have been removed since the constructor made it.
    engine::Directory::CreateDirectory(cachePath());
    return engine::File::WriteAllBytes(cachePath() + *name, bytes);
}

void TextureStore::DeleteFileByURL(const std::string& url) {
    if (url.empty()) {
        return;
    }
    const auto name = GetName(url);
    if (name && engine::File::Exists(cachePath() + *name)) {
        engine::File::Delete(cachePath() + *name);
    }
}

void TextureStore::Clear() {
    std::error_code ec;
    const fs::path root(cachePath());
    // cachePath ends in a separator, so parent_path is the cache folder itself without it. Asked
    // with the separator, the check would follow a link and not notice it.
    if (fs::is_symlink(root.parent_path(), ec) || !fs::is_directory(root, ec)) {
        return;
    }
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        // remove_all takes a symbolic link itself, never what it points to.
        fs::remove_all(entry.path(), ec);
    }
}

// Adds up the regular files directly in the cache folder and stops as soon as the sum reaches
// kFullBytes; exactly that many bytes already count as full. A folder that cannot be opened counts
// as not full.
bool TextureStore::IsFull() const {
    std::error_code ec;
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(cachePath(), ec)) {
        if (entry.is_regular_file(ec)) {
            total += entry.file_size(ec);
            if (total >= kFullBytes) {
                return true;
            }
        }
    }
    return false;
}

// Deletes the files and links below a folder at any depth and leaves the subfolders in place.
// False means that the folder was missing or refused; true does not promise that each file could
// be removed.
bool TextureStore::DeleteAllFile(const std::string& folder) {
    if (!engine::Directory::Exists(folder)) {
        return false;
    }
    if (!IsInside(folder, ImageCacheRoot())) {
        engine::Debug::LogError("TextureStore->DeleteAllFile: refused a folder outside the image cache: " + folder);
        return false;
    }
    std::error_code ec;
    // Collected first and deleted afterwards, so the walk is not disturbed by its own deletions. A
    // symbolic link is listed as itself, and remove takes the link, not its target.
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_symlink(ec) || it->is_regular_file(ec)) {
            files.push_back(it->path());
        }
    }
    engine::Debug::Log("TextureStore->DeleteAllFile: " + std::to_string(files.size()) + " files in " + folder);
    for (const auto& file : files) {
        fs::remove(file, ec);
    }
    return true;
}

} // namespace game
