/*
 * Holds one process-wide image decoder and runs it on the buffered body when a request ends. The
 * image layer fills the slot through SetDecoder, WebRequest::FinishWith triggers OnRequestDone,
 * and GetContent reads the resulting texture back from the request.
 */
#include "runtime/engine/web/DownloadHandlerTexture.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/web/WebRequest.h"

namespace engine {

namespace {
DownloadHandlerTexture::Decoder& DecoderSlot() {
    // A function-local static is built on first use, so a decoder can be installed even during
    // static initialisation.
    static DownloadHandlerTexture::Decoder decoder;
    return decoder;
}
} // namespace

void DownloadHandlerTexture::SetDecoder(Decoder decoder) {
    DecoderSlot() = std::move(decoder);
}

bool DownloadHandlerTexture::HasDecoder() {
    return static_cast<bool>(DecoderSlot());
}

Ref<Object> DownloadHandlerTexture::GetContent(const WebRequest& request) {
    auto handler = std::dynamic_pointer_cast<DownloadHandlerTexture>(request.downloadHandler());
    return handler ? handler->texture() : Ref<Object>{};
}

void DownloadHandlerTexture::OnRequestDone() {
    const auto& decoder = DecoderSlot();
    if (!decoder) {
        return;
    }
    // data() copies the bytes under the lock; the decoder then runs without holding it.
    const std::vector<std::uint8_t> bytes = data();
    if (bytes.empty()) {
        return;
    }
    try {
        texture_ = decoder(bytes, readable_);
    } catch (const std::exception& e) {
        // Downloaded bytes are outside input: a texture that does not decode is a failed download.
        Debug::LogError(std::string("The downloaded texture could not be decoded: ") + e.what());
    }
}

std::shared_ptr<WebRequest> WebRequestTexture::GetTexture(const std::string& url, bool nonReadable) {
    auto request = WebRequest::Get(url);
    request->set_downloadHandler(std::make_shared<DownloadHandlerTexture>(!nonReadable));
    return request;
}

} // namespace engine
