/*
 * Runs a write job in the order images, storage objects, submit function, and stops at the first
 * stage that fails. WriteAsync drives the stages and records each success in the job itself;
 * UploadTexture starts one request per image and waits until a shared progress record says the
 * batch is over. Every image passes CheckUploadUrl before a request is made for it, and its
 * outcome comes back through a callback. The upload base is the one piece of state kept here,
 * shared by the whole process.
 */
#include "online/contest/module/MultiplayerWriteUnit.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "online/client/BaaSManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/client/Logger.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaServer.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/module/BaaSMPLog.h"
#include "online/contest/module/BaaSMPManager.h"
#include "online/contest/module/BaaSMPUtil.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"

#include <algorithm>
#include <cctype>

namespace online {

namespace {

constexpr const char* kWriteKey = "MultiplayerWriteUnit::MultiplayerWriteUnit";
constexpr const char* kUploadKey = "MultiplayerWriteUnit::UploadTextureItem";

// Holds the base given to set_UploadBase. None means that it was never set, which UploadBase
// treats differently from a base set to an empty text. As a function's static it is built on first
// use, so a call during start-up finds it ready.
std::optional<std::string>& MultiplayerWriteUnitUploadBase() {
    static std::optional<std::string> base;
    return base;
}

struct MultiplayerWriteUnitOrigin {
    std::string scheme;
    std::string host;
    int port = 0;
    std::string path;
};

// scheme://host[:port]/path of an absolute URL; none for anything else.
std::optional<MultiplayerWriteUnitOrigin> MultiplayerWriteUnitSplit(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0) {
        return std::nullopt;
    }
    MultiplayerWriteUnitOrigin origin;
    origin.scheme = url.substr(0, schemeEnd);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(origin.scheme.begin(), origin.scheme.end(), origin.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t hostStart = schemeEnd + 3;
    const std::size_t pathStart = url.find('/', hostStart);
    std::string authority = url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
    origin.path = pathStart == std::string::npos ? std::string("/") : url.substr(pathStart);
    // Text before an '@' is user info, not host. Such a URL is refused whole, so that the host
    // compared later is never mixed up with it.
    if (authority.empty() || authority.find('@') != std::string::npos) {
        return std::nullopt;
    }
    const std::size_t colon = authority.rfind(':');
    const bool bracketed = !authority.empty() && authority.front() == '[';
    // The last colon starts a port unless it lies inside an IPv6 bracket. In "[::1]:7350" the ']'
    // comes before the last colon, so the port is 7350; in "[::1]" it comes after, so the default
    // port applies.
    if (colon != std::string::npos && (!bracketed || authority.find(']') < colon)) {
        const std::string port = authority.substr(colon + 1);
        // Digits alone and at most five of them keep std::stoi from throwing; an empty port as in
        // "host:/x" is refused as well.
        if (port.empty() || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }) ||
            port.size() > 5) {
            return std::nullopt;
        }
        origin.port = std::stoi(port);
        authority = authority.substr(0, colon);
    } else {
        origin.port = origin.scheme == "https" ? 443 : 80;
    }
    std::transform(authority.begin(), authority.end(), authority.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    origin.host = authority;
    return origin;
}

// Expects a host already in lower case, as MultiplayerWriteUnitSplit leaves it.
bool MultiplayerWriteUnitIsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1";
}

// The session token to send along: only when the upload goes to the game server's own host, the
// local image store that checks it.
std::optional<std::string> MultiplayerWriteUnitSessionToken(const MultiplayerWriteUnitOrigin& target) {
    BaaSManager* manager = BaaSManager::Instance();
    if (manager == nullptr) {
        return std::nullopt;
    }
    const std::shared_ptr<gameserver::Client>& client = manager->Server().Client();
    if (!client) {
        return std::nullopt;
    }
    std::string host = client->Host();
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (host != target.host || client->Port() != target.port || client->Scheme() != target.scheme) {
        return std::nullopt;
    }
    auto authInfo = std::dynamic_pointer_cast<NakamaAuthInfo>(manager->PreferredAuthInfo());
    if (!authInfo || !authInfo->Session() || authInfo->Session()->AuthToken().empty()) {
        return std::nullopt;
    }
    return authInfo->Session()->AuthToken();
}

} // namespace

void MultiplayerWriteUnit::set_UploadBase(std::string uploadBase) {
    MultiplayerWriteUnitUploadBase() = std::move(uploadBase);
}

std::string MultiplayerWriteUnit::UploadBase() {
    // A base that was set wins even when it is empty, which switches uploads off; the game's
    // server setting counts only while nothing has been set.
    if (MultiplayerWriteUnitUploadBase()) {
        return *MultiplayerWriteUnitUploadBase();
    }
    const std::optional<TextureServer>& setting = BaasMPServerUtil::serverSetting();
    return setting ? setting->upload : std::string();
}

std::string MultiplayerWriteUnit::CheckUploadUrl(const std::string& url) {
    std::string base = UploadBase();
    if (base.empty()) {
        return "no upload base configured";
    }
    // Trailing slashes are dropped so that a base written with or without them gives the same
    // answer, and the comparison below can ask for the slash itself.
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    if (url.size() <= base.size() + 1 || url.compare(0, base.size(), base) != 0 || url[base.size()] != '/') {
        return "not below the upload base";
    }
    const std::string relative = url.substr(base.size() + 1);
    // ".." could climb out of the base once a server resolves the path. The list of allowed
    // characters has no '%', '?' or '#', so an escaped "..", a query or a fragment is refused too.
    if (relative.find("..") != std::string::npos || relative.find("//") != std::string::npos ||
        !std::all_of(relative.begin(), relative.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '.' || c == '_' || c == '/' || c == '-';
        })) {
        return "not a safe upload path";
    }
    const std::optional<MultiplayerWriteUnitOrigin> origin = MultiplayerWriteUnitSplit(url);
    if (!origin) {
        return "not an absolute URL";
    }
    if (origin->scheme == "https") {
        return {};
    }
    if (origin->scheme == "http" && MultiplayerWriteUnitIsLoopback(origin->host) && fw::BuildSettings::IsDevelopmentBuild()) {
        return {};
    }
    return "uploads need https (plain http only to a loopback host in development builds)";
}

// A stage's flag is read before its await and set after it, so one job must not be run twice at
// the same time. Example: images and storage succeed and the submit function refuses; both flags
// stay true, and the next call with this job goes straight to the function. A job whose stages are
// all absent or complete ends as Success without a request.
async::Task<std::shared_ptr<MultiplayerWriteResultData>> MultiplayerWriteUnit::WriteAsync(std::shared_ptr<MultiplayerWriteData> writeData) {
    Logger& log = BaaSMPLog::Log();
    log.LogVerbose(std::string(kWriteKey) + " start");
    auto result = std::make_shared<MultiplayerWriteResultData>();
    if (!writeData) {
        result->Status = MultiplayerWriteResultStatus::DataNull;
        log.LogError(std::string(kWriteKey) + " error : writeData = null");
        co_return result;
    }
    if (writeData->textureList && !writeData->textureList->complete) {
        log.LogVerbose(std::string(kWriteKey) + " : upload texture start");
        std::shared_ptr<MultiplayerWriteResultData> upload = co_await UploadTexture(writeData);
        if (!upload || upload->Status != MultiplayerWriteResultStatus::Success) {
            const std::string message = upload ? upload->message : std::string();
            log.LogError(std::string(kWriteKey) + " : upload texture error - " + message);
            result->Status = MultiplayerWriteResultStatus::TextureError;
            result->message = message;
            co_return result;
        }
        writeData->textureList->complete = true;
        log.LogVerbose(std::string(kWriteKey) + " : upload texture success");
    }
    if (writeData->storageData && !writeData->storageData->complete) {
        log.LogVerbose(std::string(kWriteKey) + " : upload storage start");
        // A copy is sent and the job keeps its own objects; moving them out would leave nothing to
        // write on a retry.
        ServerStorageDatas objects = writeData->storageData->data;
        IServerStorage::WriteInfo written =
            co_await BaaSManager::Instance()->WriteStorageWithoutBufferAsync(nullptr, std::move(objects));
        if (written && written->Status() == ResultStatus::Completed) {
            writeData->storageData->complete = true;
            log.LogVerbose(std::string(kWriteKey) + " : upload storage success");
        } else {
            const std::string message = written ? written->Message() : std::string();
            engine::Debug::LogError(std::string(kWriteKey) + " : upload storage error : " + message);
            result->Status = MultiplayerWriteResultStatus::StorageError;
            result->message = message;
            co_return result;
        }
    }
    if (writeData->rpcData && !writeData->rpcData->complete) {
        log.LogVerbose(std::string(kWriteKey) + " rpc : start");
        RpcResponse response = co_await BaaSMPUtil::RpcAsync(writeData->rpcData->data.key, writeData->rpcData->data.payload);
        if (response.Status() != ResultStatus::Completed) {
            log.LogError(std::string(kWriteKey) + " rpc : error : " + response.Message());
            result->Status = MultiplayerWriteResultStatus::RpcError;
            result->message = response.Message();
            // The whole answer goes along with the message, so that the caller can look at why the
            // function refused.
            result->rpcResponse = std::make_shared<RpcResponse>(response);
            co_return result;
        }
        writeData->rpcData->complete = true;
        log.LogVerbose(std::string(kWriteKey) + " mp_submit_work : success");
    }
    log.LogVerbose(std::string(kWriteKey) + " : success");
    co_return result;
}

async::Task<std::shared_ptr<MultiplayerWriteResultData>> MultiplayerWriteUnit::UploadTexture(std::shared_ptr<MultiplayerWriteData> writeData) {
    auto result = std::make_shared<MultiplayerWriteResultData>();
    if (!writeData || !writeData->textureList) {
        co_return result;
    }
    // The copy keeps paths and textures at hand while this coroutine waits, whatever happens to
    // the job's list.
    const std::vector<MultiplayerWriteData::WriteData<MultiplayerWriteData::TextureData>> images =
        writeData->textureList->data;
    struct Progress {
        std::size_t count = 0;
        std::size_t finished = 0;
        bool uploading = false;
    };
    // Progress and result are shared with the callbacks. After one image fails this coroutine ends
    // while other requests may still be running, and their late callbacks must find both alive.
    auto progress = std::make_shared<Progress>();
    progress->count = images.size();
    progress->uploading = progress->count > 0;
    // The first failure ends the batch and gives the message; later results are ignored. With
    // three images, one success and then one failure stop the wait at finished = 1, and the third
    // result changes nothing. Requests already sent are not cancelled.
    std::function<void(bool, std::string)> onResult = [progress, result](bool success, std::string message) {
        if (!progress->uploading) {
            return;
        }
        if (success) {
            if (++progress->finished >= progress->count) {
                progress->uploading = false;
            }
            return;
        }
        result->Status = MultiplayerWriteResultStatus::TextureError;
        result->message = std::move(message);
        progress->uploading = false;
    };
    // An image refused before sending reports from inside this call. That is why count and
    // uploading are set before the loop; an empty list leaves uploading false and the wait ends at
    // once.
    for (const auto& image : images) {
        UploadTextureItem(image.data.path, image.data.texture2D, onResult);
    }
    std::function<bool()> waiting = [progress] { return progress->uploading; };
    co_await BaaSWaiter::WaitWhileForFuncAsync(waiting);
    co_return result;
}

void MultiplayerWriteUnit::UploadTextureItem(const std::string& url, engine::Ref<engine::Texture2D> texture2D,
                                             std::function<void(bool, std::string)> resultAction) {
    Logger& log = BaaSMPLog::Log();
    log.LogVerbose(std::string(kUploadKey) + " : upload texture start - " + url);
    // Holds references to the parameters, so it may be used only before this function returns;
    // onDone runs later and takes copies.
    auto fail = [&url, &resultAction, &log](const std::string& error) {
        const std::string text = std::string(kUploadKey) + ": upload texture failed, URL: " + url + ", Message: " + error;
        log.LogError(text);
        if (resultAction) {
            resultAction(false, text);
        }
    };
    if (const std::string refused = CheckUploadUrl(url); !refused.empty()) {
        fail(refused);
        return;
    }
    engine::Texture2D* texture = texture2D.get();
    if (texture == nullptr) {
        fail("no texture");
        return;
    }
    std::vector<std::uint8_t> png = texture->EncodeToPNG();
    if (png.empty()) {
        fail("the texture could not be encoded");
        return;
    }
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Put(url, png);
    request->SetRequestHeader("Content-Type", UPLOAD_CONTENT_TYPE);
    request->set_timeout(UPLOAD_TIMEOUT_SECONDS);
    if (const std::optional<MultiplayerWriteUnitOrigin> origin = MultiplayerWriteUnitSplit(url)) {
        if (std::optional<std::string> token = MultiplayerWriteUnitSessionToken(*origin)) {
            request->SetRequestHeader("Authorization", "Bearer " + *token);
        }
    }
    std::shared_ptr<engine::WebRequestAsyncOperation> operation = request->SendWebRequest();
    // Moved only after Put was given the bytes, or the request would be empty. The shared pointer
    // lets copies of onDone use one buffer.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(png));
    std::function<void(engine::AsyncOperation&)> onDone = [request, url, bytes, resultAction](engine::AsyncOperation&) {
        Logger& log = BaaSMPLog::Log();
        if (request->isHttpError() || request->isNetworkError() || !request->error().empty()) {
            const std::string text =
                std::string(kUploadKey) + ": upload texture failed, URL: " + url + ", Message: " + request->error();
            log.LogError(text);
            if (resultAction) {
                resultAction(false, text);
            }
            return;
        }
        // The adapter gets the very bytes that were sent, before the caller hears of the success.
        if (std::shared_ptr<IBaaSMPAdapter> adapter = BaaSMPManager::CurrentAdapter()) {
            adapter->SaveTexture(url, *bytes);
        }
        log.LogVerbose(std::string(kUploadKey) + ": upload texture success, URL: " + url);
        if (resultAction) {
            resultAction(true, std::string());
        }
    };
    operation->completed(onDone);
}

} // namespace online
