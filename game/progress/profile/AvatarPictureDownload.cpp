/*
 * Downloads a picture in stages, any of which can refuse and end the routine with a reason for the
 * error callback. Fetch resolves the address, has CheckUrl compare it with the configured storage,
 * receives the body through a handler that stops at the size cap, and lets CheckPicture read the
 * header before the decoder gets the bytes. The checks return their reason as text, and an empty
 * text means go on.
 */
#include "game/progress/profile/AvatarPictureDownload.h"

#include "game/core/CDNTextureDownload.h"
#include "game/core/TextureStore.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace game {

namespace {

// Scheme and authority of an absolute URL in lower case ("https://cdn.example:443"); empty when the
// text is not one.
std::string OriginOf(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0) {
        return {};
    }
    const std::size_t authorityEnd = url.find_first_of("/?#", schemeEnd + 3);
    std::string origin = url.substr(0, authorityEnd);
    std::transform(origin.begin(), origin.end(), origin.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (origin.size() == schemeEnd + 3 || origin.find('@') != std::string::npos) {
        return {}; // no host, or credentials that could disguise the host
    }
    return origin;
}

// Stops the transfer once the body grows past the cap.
class CappedDownloadHandler : public engine::DownloadHandlerBuffer {
protected:
    bool ReceiveData(const char* bytes, std::size_t size) override {
        // Tested before the chunk is stored, so the buffer cannot exceed the cap, while a body of
        // exactly kMaxBytes passes. The "this->" is needed because the parameter hides the method
        // of the same name.
        if (this->size() + size > AvatarPictureDownload::kMaxBytes) {
            SetError("the picture is larger than " + std::to_string(AvatarPictureDownload::kMaxBytes) + " bytes");
            return false;
        }
        return DownloadHandlerBuffer::ReceiveData(bytes, size);
    }
};

// The caller must ensure that at + 3 lies inside the span. The bytes 0, 0, 2, 0 give 512.
std::uint32_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

} // namespace

std::string AvatarPictureDownload::ResolveUrl(const std::string& urlOrPath) {
    // Any absolute address stays as it is, so the origin check judges it (an http address is not
    // turned into a storage path).
    if (urlOrPath.find("://") != std::string::npos) {
        return urlOrPath;
    }
    return CDNTextureDownload::GetCdnUrl(urlOrPath);
}

std::string AvatarPictureDownload::CheckUrl(const std::string& url) {
    if (url.empty()) {
        return "no picture address";
    }
    const std::string allowed = OriginOf(online::BaasMPServerUtil::DownloadBaseUrl());
    if (allowed.empty()) {
        return "no contest image storage is configured";
    }
    const std::string origin = OriginOf(url);
    if (origin.empty() || origin != allowed) {
        return "the picture is not on the contest image storage: " + TextureStore::LoggableUrl(url);
    }
    // Matching the storage is not enough, since the configured base could itself be plain http on
    // an outside host.
    const bool https = origin.rfind("https://", 0) == 0;
    // The colon ends the address in the prefix test; without it a host such as "127.0.0.1.example"
    // would count as loopback.
    const bool loopback = origin.rfind("http://127.0.0.1:", 0) == 0 || origin == "http://127.0.0.1";
    if (!https && !loopback) {
        return "the picture address is not https: " + TextureStore::LoggableUrl(url);
    }
    return {};
}

std::string AvatarPictureDownload::CheckPicture(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaxBytes) {
        return "the picture is larger than " + std::to_string(kMaxBytes) + " bytes";
    }
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes are the 8 of the signature plus four fields of 4 bytes. The size test must come
    // first, because the later reads reach byte 23.
    if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
        bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') {
        return "the picture is not a PNG";
    }
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    // The sides are compared before decoding, so a small file that states huge dimensions costs no
    // pixel memory. Staying unsigned keeps a value with the top bit set large instead of negative.
    if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(kMaxSide) ||
        height > static_cast<std::uint32_t>(kMaxSide)) {
        return "the picture is " + std::to_string(width) + " x " + std::to_string(height) + ", more than " +
               std::to_string(kMaxSide) + " a side";
    }
    return {};
}

engine::Routine AvatarPictureDownload::Fetch(std::string urlOrPath, SuccessCallback onSuccess, ErrorCallback onError) {
    // Capturing onError by reference holds across the waits because the parameter lives in the
    // coroutine's frame.
    auto fail = [&onError](const std::string& reason) {
        if (onError) {
            onError(reason);
        }
    };
    // An empty address is not resolved, so CheckUrl sees it as empty and reports that no picture
    // was given.
    const std::string url = urlOrPath.empty() ? std::string() : ResolveUrl(urlOrPath);
    if (std::string refused = CheckUrl(url); !refused.empty()) {
        fail(refused);
        co_return;
    }
    auto request = std::make_shared<engine::WebRequest>(url, engine::WebRequest::kHttpVerbGET);
    // A redirect would lead to an address that CheckUrl has not judged.
    request->set_redirectLimit(0);
    auto handler = std::make_shared<CappedDownloadHandler>();
    request->set_downloadHandler(handler);
    std::shared_ptr<engine::AsyncOperation> operation = request->SendWebRequest();
    co_yield std::move(operation);
    // Other success codes are refused too, such as 206, which carries just part of a body.
    if (request->result() != engine::WebRequest::Result::Success || request->responseCode() != 200) {
        std::string reason = request->error();
        if (reason.empty()) {
            reason = "the picture server answered " + std::to_string(request->responseCode());
        }
        request->Dispose();
        fail(reason + " (" + TextureStore::LoggableUrl(url) + ")");
        co_return;
    }
    // The body is copied out first, so the later steps do not depend on the disposed request.
    const std::vector<std::uint8_t> bytes = handler->data();
    request->Dispose();
    if (std::string refused = CheckPicture(bytes); !refused.empty()) {
        fail(refused + " (" + TextureStore::LoggableUrl(url) + ")");
        co_return;
    }
    engine::Texture2D* texture = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
    // Ownership passes to the caller with onSuccess; on this path it is not called, so the texture
    // must be released here.
    if (!texture->LoadImage(bytes)) {
        engine::Object::DestroyImmediate(texture);
        fail("the picture does not decode (" + TextureStore::LoggableUrl(url) + ")");
        co_return;
    }
    if (onSuccess) {
        onSuccess(texture);
    } else {
        engine::Object::Destroy(texture);
    }
}

} // namespace game
