#pragma once
// Downloads a picture and has it decoded into a texture when the request is done, on the main
// thread. The decoding itself belongs to the image layer: it installs the decoder with SetDecoder
// once at start-up; until then (or when the bytes are no picture) texture() stays empty while data()
// still holds the bytes. WebRequestTexture::GetTexture makes a GET request with this handler.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/web/DownloadHandler.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class WebRequest;

class DownloadHandlerTexture : public DownloadHandlerBuffer {
public:
    // Turns downloaded bytes into a texture object; an empty Ref when they don't decode. `readable`
    // asks for the pixels to stay readable by the CPU after upload.
    using Decoder = std::function<Ref<Object>(const std::vector<std::uint8_t>& bytes, bool readable)>;

    explicit DownloadHandlerTexture(bool readable = true) : readable_(readable) {}

    bool readable() const { return readable_; }
    // The decoded texture once the request is done; empty before, on failure, or without decoder.
    Ref<Object> texture() const { return texture_; }

    // Installed by the image layer; an empty function removes it. Main thread.
    static void SetDecoder(Decoder decoder);
    static bool HasDecoder();

    // The texture of a finished request whose download handler is a DownloadHandlerTexture; empty
    // otherwise.
    static Ref<Object> GetContent(const WebRequest& request);

protected:
    void OnRequestDone() override;

private:
    bool readable_;
    Ref<Object> texture_; // main thread only
};

// The texture flavour of the request constructors.
class WebRequestTexture {
public:
    static std::shared_ptr<WebRequest> GetTexture(const std::string& url, bool nonReadable = false);
};

} // namespace engine
