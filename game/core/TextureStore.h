#pragma once
// TextureStore: the cache and downloader of the contest's pictures. A picture is known by its URL;
// it is downloaded once into a file cache under the temporary-cache folder, named after the URL's
// last path segment, and decoded into a new texture for every request waiting on it. Requests for
// a URL whose download is running join it. Views go through TextureDownload or CDNTextureDownload;
// the contest layer creates the one store (Init) with the component that hosts its routines, asks
// with request records and saves its own uploads into the cache. One store per engine world; main
// thread only.
//
// URLs come from the contest server and other players' entries, so only http and https URLs whose
// last segment is a plain file name ([A-Za-z0-9_.-], not "." or "..") are fetched; anything else
// fails its requests at once. Files are only ever written inside the image-cache folders.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class MonoBehaviour;
class Texture2D;
} // namespace engine

namespace game {

// One request for a picture. The creator owns it; the store keeps it while the URL is pending.
struct TextureDownloadRequestData {
    std::string url;
    // Receives a texture of its own, which it then owns.
    std::function<void(engine::Texture2D*)> onSuccess;
    std::function<void(const std::string&)> onError;
    // Runs when the URL's request ends, with the URL.
    std::function<void(const std::string&)> endAction;
};

class TextureStore {
public:
    using RequestPtr = std::shared_ptr<TextureDownloadRequestData>;
    using SuccessCallback = std::function<void(engine::Texture2D*)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    static constexpr std::uintmax_t kFullBytes = 1073741824;
    // The largest picture kept from a download.
    static constexpr std::uintmax_t kMaxPictureBytes = 8u * 1024u * 1024u;

    // The temporary-cache folder + "/image_cache/download/" and "/image_cache/temp/".
    static std::string cachePath();
    static std::string tempPath();

    // Creates the store of this world, hosted by the component, and its folders; the temporary
    // folder is emptied.
    static void Init(engine::MonoBehaviour* parent);
    // Null before Init.
    static TextureStore* Instance();

    explicit TextureStore(engine::MonoBehaviour* parent);
    virtual ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Joins the running download of the record's URL or starts one. A cached picture is delivered
    // before this returns. A URL that cannot be fetched fails the record at once.
    void Get(const RequestPtr& request);
    // Forgets the record; its URL's download goes on.
    void Remove(const RequestPtr& request);
    // A routine for the caller to start: one picture, without joining pending downloads.
    engine::Routine Get(std::string url, SuccessCallback onSuccess, ErrorCallback onError = {});
    // A routine for the caller to start: fills the cache with the pictures, at most 6 downloads at
    // once; success once all are cached, else the last error once every download was started.
    engine::Routine Prefetch(std::function<void()> onSuccess, ErrorCallback onError, std::vector<std::string> urls);

    virtual bool Has(const std::string& url) const;
    // A texture decoded from the cache file (the caller owns it), or null.
    engine::Texture2D* GetTexture2D(const std::string& url) const;
    // Creates or replaces the URL's cache file; false (logged) for a URL without a plain name.
    bool SaveTexture(const std::string& url, std::span<const std::uint8_t> bytes);
    static void DeleteFileByURL(const std::string& url);
    // Deletes everything in the cache folder.
    void Clear();
    bool IsFull() const;
    // The URL's last path segment when it is an http or https URL whose segment is a plain file
    // name; else none, with the reason in `error` when given.
    static std::optional<std::string> GetName(const std::string& url, std::string* error = nullptr);
    // Deletes every file in the folder and its subfolders (only inside the image-cache folders);
    // false when the folder does not exist or lies elsewhere.
    static bool DeleteAllFile(const std::string& folder);

    // Whether requests are waiting on the URL.
    bool IsPending(const std::string& url) const { return m_DownloadDict.count(url) != 0; }
    // The URL without its query and fragment, for logs (pre-signed URLs carry tokens there).
    static std::string LoggableUrl(const std::string& url);

private:
    engine::Routine RequestRoutine(std::string url);
    engine::Routine FetchRoutine(std::string url, std::function<void(const std::string&)> onSuccess,
                                 ErrorCallback onError);
    void SuccessFanOut(const std::string& url, const std::string& cacheFile);
    void FailureFanOut(const std::string& url, const std::string& error);
    void EndOfUrl(const std::string& url);
    // Replaces the cache file by the downloaded temporary file.
    static bool MoveIntoCache(const std::string& tempFile, const std::string& cacheFile);
    static engine::Texture2D* Decode(const std::vector<std::uint8_t>& bytes, const char* name, bool defaultFormat);

    engine::Ref<engine::MonoBehaviour> parent;
    // Lets a routine that outlives the store (stopped with its host at shutdown) see that it did.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::map<std::string, std::vector<RequestPtr>> m_DownloadDict;
};

} // namespace game
