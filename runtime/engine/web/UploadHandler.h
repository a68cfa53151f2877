#pragma once
// The body a web request sends. UploadHandlerRaw holds the bytes and their content type; the
// request copies them when it is sent, so the handler may be changed or dropped afterwards. Owned
// by its request (shared pointer); main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UploadHandler {
public:
    virtual ~UploadHandler() = default;

    virtual const std::vector<std::uint8_t>& data() const = 0;
    // The "Content-Type" sent with the body unless the request sets its own; empty means
    // "application/octet-stream".
    const std::string& contentType() const { return contentType_; }
    void set_contentType(std::string type) { contentType_ = std::move(type); }

private:
    std::string contentType_;
};

class UploadHandlerRaw : public UploadHandler {
public:
    explicit UploadHandlerRaw(std::vector<std::uint8_t> data) : data_(std::move(data)) {}
    explicit UploadHandlerRaw(std::string_view text) : data_(text.begin(), text.end()) {}

    const std::vector<std::uint8_t>& data() const override { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

} // namespace engine
