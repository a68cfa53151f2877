#pragma once
// Form fields for a POST, sent as application/x-www-form-urlencoded ("name=value&..." with both
// sides form-escaped, see WebRequest::EscapeURL). A plain value built by the caller and copied into
// the request by WebRequest::Post.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WWWForm {
public:
    void AddField(const std::string& fieldName, const std::string& value);
    void AddField(const std::string& fieldName, int value);

    // The encoded body, fields in the order they were added.
    std::vector<std::uint8_t> data() const;
    // The headers the body needs ("Content-Type").
    std::map<std::string, std::string> headers() const;
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace engine
