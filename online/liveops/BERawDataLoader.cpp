/*
 * Obtains a backend document for a mode and hands it over with the source it came from. Load
 * checks the link, downloads under a byte cap and, when that fails, lets Fallback try the disk and
 * then the bundled asset. Text from each source passes through Parse, which ends in Clean, so the
 * records handed out have been filtered the same way. The cache is a pair of files, document and
 * tag, and WriteCache must touch them in a fixed order because the tagged ReadCache goes by the
 * tag alone.
 */
#include "online/liveops/BERawDataLoader.h"

#include "online/liveops/BELinkSettingsData.h"
#include "online/liveops/BELogger.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/store/MirraStoreID.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

namespace online {

namespace {

struct LoaderState {
    bool cacheWriteFails = false;
};

// Refuses a body beyond the cap while it arrives, so an oversized answer is never kept whole.
class CappedDownloadHandler : public engine::DownloadHandlerBuffer {
public:
    explicit CappedDownloadHandler(std::size_t cap) : cap_(cap) {}

protected:
    bool ReceiveData(const char* bytes, std::size_t size) override {
        // The sum is tested before the chunk is stored. With a cap of 100 and 90 bytes held, a
        // chunk of 10 is kept and one of 11 is refused. Load's completion callback prefers the
        // error set here to the request's own message.
        if (this->size() + size > cap_) {
            SetError("document larger than " + std::to_string(cap_) + " bytes");
            return false;
        }
        return DownloadHandlerBuffer::ReceiveData(bytes, size);
    }

private:
    std::size_t cap_;
};

// True for empty text as well, so callers that need content test the length themselves.
bool AllOf(std::string_view text, bool (*ok)(char)) { return std::all_of(text.begin(), text.end(), ok); }
// The cast matters because std::isalnum is undefined for negative values, which bytes above 127
// become where char is signed.
bool KeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }
bool ArtChar(char c) { return KeyChar(c) || c == '.'; }
bool HexChar(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool IsColour(const std::string& value) {
    return (value.size() == 6 || value.size() == 8) && AllOf(value, HexChar);
}

std::string EventName(const BEParentEventData& e) {
    return std::to_string(e.beParentEventID) + "<" + e.name + ">";
}

// Filters one item list of an event in place. An unknown store id or package costs the whole item,
// a bad art only that art. The packages set must already be complete, which is why Clean handles
// packages before events.
void CleanItems(std::vector<BESubItemData>& items, const BEParentEventData& parent, const char* kind,
                const std::set<int>& packages, bool needsStoreId) {
    std::erase_if(items, [&](BESubItemData& item) {
        // A store id of -1 means none is given. With needsStoreId false such an item goes straight
        // to the package test; with it true, IsShippedStoreId refuses the negative and the item is
        // dropped. Other ids are tested either way.
        if (item.storeID != -1 || needsStoreId) {
            if (!BERawDataLoader::IsShippedStoreId(item.storeID)) {
                BELogger::LogWarning(std::string("dropped ") + kind + " " + std::to_string(item.beEventID) +
                                     " of event " + EventName(parent) + ": unknown store id " +
                                     std::to_string(item.storeID));
                return true;
            }
        }
        if (packages.count(item.packageId) == 0) {
            BELogger::LogWarning(std::string("dropped ") + kind + " " + std::to_string(item.beEventID) +
                                 " of event " + EventName(parent) + ": no package " + std::to_string(item.packageId));
            return true;
        }
        std::erase_if(item.arts, [&](const BEArtData& art) {
            if (BERawDataLoader::IsSafeArtName(art.name)) {
                return false;
            }
            BELogger::LogWarning("dropped art \"" + art.artId + "\" of event " + EventName(parent) +
                                 ": not an art name");
            return true;
        });
        return false;
    });
}

// Keeps only what names something the game ships; logs every drop.
void Clean(BERawData& data) {
    std::set<int> packages;
    std::erase_if(data.packages, [&](const BESalePackageData& p) {
        // insert yields false in second for an id already present, so the first package with an id
        // stays and later ones go.
        if (!packages.insert(p.packageId).second) {
            BELogger::LogWarning("dropped package " + std::to_string(p.packageId) + ": listed twice");
            return true;
        }
        return false;
    });
    std::set<int> events;
    std::erase_if(data.parentEvents, [&](BEParentEventData& e) {
        // The id is recorded before the window is tested, so an event dropped for its window still
        // claims its id and a later event with that id goes too.
        if (!events.insert(e.beParentEventID).second) {
            BELogger::LogWarning("dropped event " + EventName(e) + ": id listed twice");
            return true;
        }
        // An empty window is dropped as well: start 100 with end 100 goes, end 101 stays.
        if (e.endTime <= e.startTime) {
            BELogger::LogWarning("dropped event " + EventName(e) + ": its window ends before it starts");
            return true;
        }
        // An unknown popup costs the event its popup, not its place in the document.
        if (!e.popupId.empty() && !engine::Templates::Has(e.popupId)) {
            BELogger::LogWarning("event " + EventName(e) + ": unknown popup \"" + e.popupId + "\" dropped");
            e.popupId.clear();
        }
        CleanItems(e.saleItems, e, "sale item", packages, true);
        CleanItems(e.newpackItems, e, "new pack", packages, false);
        CleanItems(e.newIapItems, e, "new in-app item", packages, true);
        return false;
    });
    for (auto& group : data.couponGroups) {
        std::erase_if(group.coupons, [&](const std::string& key) {
            if (BERawDataLoader::IsValidCouponKey(key)) {
                return false;
            }
            BELogger::LogWarning("coupon group \"" + group.groupId + "\": malformed coupon " +
                                 engine::SystemInfo::MaskSecret(key) + " dropped");
            return true;
        });
    }
    // erase invalidates the iterator it is given and returns the next one, so the loop has no
    // increment of its own.
    for (auto it = data.colors.begin(); it != data.colors.end();) {
        if (IsColour(it->second)) {
            ++it;
        } else {
            BELogger::LogWarning("colour \"" + it->first + "\" dropped: not RRGGBB");
            it = data.colors.erase(it);
        }
    }
}

// A missing file or a failed read gives none without a log line; an oversized or unparsable file
// is logged under the name in what.
std::optional<BERawData> ReadFile(const std::string& path, std::size_t maxBytes, const char* what) {
    if (!engine::File::Exists(path)) {
        return std::nullopt;
    }
    const auto length = engine::File::GetLength(path);
    // Tested before reading so that an oversized file is not loaded. When the length is not
    // available, reading goes on and Parse applies the same cap to the text.
    if (length && *length > maxBytes) {
        BELogger::LogError(std::string(what) + " larger than " + std::to_string(maxBytes) + " bytes; not read");
        return std::nullopt;
    }
    auto text = engine::File::ReadAllText(path);
    if (!text) {
        return std::nullopt;
    }
    std::string error;
    auto data = BERawDataLoader::Parse(*text, maxBytes, error);
    if (!data) {
        BELogger::LogError(std::string(what) + " unreadable: " + error);
    }
    return data;
}

void Finish(const BERawDataLoader::Done& done, RawDataSourceType source, std::optional<BERawData> data) {
    if (done) {
        done(BERawDataLoader::Result{source, std::move(data)});
    }
}

// After the remote source failed: the cache, then the default, then none.
void Fallback(const BERawDataLoader::Done& done, std::size_t maxBytes, BEModeType mode, bool testEnvironment) {
    // The tagged ReadCache is used, so a document cached for another mode or environment is passed
    // over and the default gets its turn.
    if (auto cached = BERawDataLoader::ReadCache(maxBytes, mode, testEnvironment)) {
        Finish(done, RawDataSourceType::Cache, std::move(cached));
    } else if (auto shipped = BERawDataLoader::ReadDefault(maxBytes)) {
        Finish(done, RawDataSourceType::Default, std::move(shipped));
    } else {
        Finish(done, RawDataSourceType::None, std::nullopt);
    }
}

} // namespace

const char* RawDataSourceTypeName(RawDataSourceType type) {
    switch (type) {
    case RawDataSourceType::None:
        return "None";
    case RawDataSourceType::Remote:
        return "Remote";
    case RawDataSourceType::Cache:
        return "Cache";
    case RawDataSourceType::Default:
        return "Default";
    }
    return "None";
}

std::string BERawDataLoader::BEDataFilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / kCacheFileName).string();
}

std::string BERawDataLoader::CacheTagFilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / kCacheTagFileName).string();
}

// WriteCache stores this text and ReadCache compares it whole, so a change of format makes
// existing caches unusable until the next good download.
std::string BERawDataLoader::CacheTag(BEModeType mode, bool testEnvironment) {
    return BEModeTypeName(mode) + (testEnvironment ? " TEST" : " PRO");
}

std::string BERawDataLoader::CheckLink(const std::string& url, bool allowLoopbackHttp) {
    if (url.empty()) {
        return "no link configured";
    }
    // rfind at position 0 can match only at the start, which makes this a case-sensitive prefix
    // test. What follows the eight characters must begin with a host, so nothing or a slash is
    // refused.
    if (url.rfind("https://", 0) == 0) {
        const std::string rest = url.substr(8);
        if (rest.empty() || rest.front() == '/') {
            return "link without a host";
        }
        return {};
    }
    if (url.rfind("http://", 0) == 0) {
        const std::string rest = url.substr(7);
        // The authority ends at the first slash, question mark or hash, and the host at the first
        // colon, so a port or path does not disturb the comparison.
        const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
        const std::string host = authority.substr(0, authority.find(':'));
        // In a URL the real host comes after an '@'. Without this test, a loopback address placed
        // before the '@' would be taken for the host.
        if (host == "127.0.0.1" && authority.find('@') == std::string::npos) {
            return allowLoopbackHttp ? std::string() : "plain http is not allowed";
        }
        return "plain http is not allowed";
    }
    return "only https links are allowed";
}

// Checks in stages: size, JSON syntax, an object at the root, field types, then version. Each
// failure fills error and gives none; on success error is left untouched.
std::optional<BERawData> BERawDataLoader::Parse(std::string_view text, std::size_t maxBytes, std::string& error) {
    if (text.size() > maxBytes) {
        error = "document larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    auto tree = json::ParseTree(text);
    if (!tree.ok()) {
        error = tree.error().ToString();
        return std::nullopt;
    }
    if (!tree.value().is_object()) {
        error = "document is not a JSON object";
        return std::nullopt;
    }
    auto read = json::FromTree<BERawData>(tree.value());
    if (!read.ok()) {
        error = read.error().ToString();
        return std::nullopt;
    }
    BERawData data = std::move(read.value());
    if (data.version > kReadsVersion) {
        error = "document version " + std::to_string(data.version) + " is newer than this game reads (" +
                std::to_string(kReadsVersion) + ")";
        return std::nullopt;
    }
    Clean(data);
    return data;
}

std::optional<BERawData> BERawDataLoader::ReadCache(std::size_t maxBytes) {
    if (engine::Application::persistentDataPath().empty()) {
        return std::nullopt;
    }
    return ReadFile(BEDataFilePath(), maxBytes, "cached backend document");
}

std::optional<BERawData> BERawDataLoader::ReadCache(std::size_t maxBytes, BEModeType mode, bool testEnvironment) {
    if (engine::Application::persistentDataPath().empty() || !engine::File::Exists(BEDataFilePath())) {
        return std::nullopt;
    }
    const std::string wanted = CacheTag(mode, testEnvironment);
    // A missing or unreadable tag matches no request, because CacheTag ends in TEST or PRO
    // whatever the mode.
    const std::string tag = engine::File::ReadAllText(CacheTagFilePath()).value_or("");
    if (tag != wanted) {
        BELogger::LogError("cached backend document was downloaded for " + (tag.empty() ? std::string("an unknown source") : "\"" + tag + "\"") +
                           ", not \"" + wanted + "\"; not served");
        return std::nullopt;
    }
    return ReadCache(maxBytes);
}

std::optional<BERawData> BERawDataLoader::ReadDefault(std::size_t maxBytes) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(kDefaultAssetPath);
    if (asset == nullptr) {
        return std::nullopt;
    }
    std::string error;
    auto data = Parse(asset->text(), maxBytes, error);
    if (!data) {
        BELogger::LogError("shipped backend document unreadable: " + error);
    }
    return data;
}

bool BERawDataLoader::WriteCache(std::string_view text, BEModeType mode, bool testEnvironment) {
    const bool fails = studio::detail::World<LoaderState>().cacheWriteFails;
    if (engine::Application::persistentDataPath().empty()) {
        BELogger::LogError("could not cache the backend document; the last cached copy is kept");
        return false;
    }
    const std::string tag = CacheTag(mode, testEnvironment);
    // For the same source the tag is already right and is left alone, so a failed document write
    // still leaves the old document with its matching tag.
    const bool sameSource = engine::File::ReadAllText(CacheTagFilePath()).value_or("") == tag;
    if (!sameSource) {
        std::error_code ignored;
        // Removed before the document changes: if the program stops between the two writes, the
        // new document has no tag and the tagged ReadCache refuses it. The error_code overload
        // does not throw when the file system reports a failure.
        std::filesystem::remove(CacheTagFilePath(), ignored);
    }
    if (!engine::File::WriteAtomically(BEDataFilePath(), text, fails)) {
        BELogger::LogError("could not cache the backend document; the last cached copy is kept");
        return false;
    }
    if (!sameSource && !engine::File::WriteAtomically(CacheTagFilePath(), tag, false)) {
        BELogger::LogError("could not record what the backend cache was downloaded for; it will not be served");
        return false;
    }
    return true;
}

void BERawDataLoader::SetCacheWriteFailsForTests(bool fails) {
    studio::detail::World<LoaderState>().cacheWriteFails = fails;
}

void BERawDataLoader::Load(BEModeType mode, bool testEnvironment, Done done) {
    const BELinkSettings settings = BELinkSettingsData::Current();
    // A negative setting becomes 0 before the cast, which would otherwise turn it into a huge cap.
    // With a cap of 0 the handler refuses the first byte, and Load ends in Fallback.
    const std::size_t maxBytes = static_cast<std::size_t>(std::max(settings.maxDocumentBytes, 0));
    const std::string url = BELinkSettingsData::LinkFor(mode, testEnvironment);
    const std::string refused = CheckLink(url, settings.allowLoopbackHttp);
    BELogger::Log("load " + BEModeTypeName(mode) + (testEnvironment ? " TEST" : " PRO"));
    if (!refused.empty()) {
        if (!url.empty()) {
            BELogger::LogError("backend link refused (" + refused + ")");
        } else {
            BELogger::Log("backend link: " + refused);
        }
        // Calls done before Load returns, so the caller must be ready for its callback inside the
        // call.
        Fallback(done, maxBytes, mode, testEnvironment);
        return;
    }
    auto request = engine::WebRequest::Get(url);
    request->set_downloadHandler(std::make_shared<CappedDownloadHandler>(maxBytes));
    request->set_timeout(std::max(settings.timeoutSeconds, 1));
    // CheckLink has judged this url alone; a limit of zero keeps a redirect from leading on to one
    // it has not seen.
    request->set_redirectLimit(0);
    auto operation = request->SendWebRequest();
    // The captures are by value because the callback can run after Load has returned; request is
    // among them so that its result and handler can still be read.
    operation->completed([request, done, maxBytes, mode, testEnvironment](engine::AsyncOperation&) {
        if (request->result() != engine::WebRequest::Result::Success) {
            const std::string why = request->downloadHandler() && !request->downloadHandler()->error().empty()
                                        ? request->downloadHandler()->error()
                                        : request->error();
            BELogger::LogError("backend download failed: " + why);
            Fallback(done, maxBytes, mode, testEnvironment);
            return;
        }
        const std::string text = request->downloadHandler()->text();
        std::string error;
        auto data = Parse(text, maxBytes, error);
        if (!data) {
            BELogger::LogError("downloaded backend document unreadable: " + error);
            Fallback(done, maxBytes, mode, testEnvironment);
            return;
        }
        // Written only after Parse accepted the text, so an unreadable download cannot replace a
        // good cache. The raw text is stored, not the filtered records, and is filtered again at
        // each read. The result is not used: when the write fails, the remote data is still
        // delivered.
        WriteCache(text, mode, testEnvironment);
        Finish(done, RawDataSourceType::Remote, std::move(data));
    });
}

bool BERawDataLoader::IsValidCouponKey(std::string_view key) {
    return key.size() >= 4 && key.size() <= 32 && AllOf(key, KeyChar);
}

// Slashes fall outside ArtChar, and two dots may not be adjacent: "tile.v2" passes, "tile..v2"
// does not.
bool BERawDataLoader::IsSafeArtName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && AllOf(name, ArtChar) && name.find("..") == std::string_view::npos;
}

bool BERawDataLoader::IsShippedStoreId(int storeId) {
    if (storeId < 0) {
        return false;
    }
    // Relies on studio::ToString giving the bare number for a value without a name. If 7 has no
    // name, both sides read "7" and the id is refused; a named value gives a different text and
    // passes.
    return studio::ToString(static_cast<studio::MirraStoreID>(storeId)) != std::to_string(storeId);
}

} // namespace online
