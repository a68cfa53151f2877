#pragma once
// IServerAccountUpdateContent: the profile fields an account update sends. An absent field is not
// sent, so the server keeps it; a present empty text is sent and clears the field.

#include <optional>
#include <string>

namespace online {

class IServerAccountUpdateContent {
public:
    virtual ~IServerAccountUpdateContent() = default;
    virtual const std::optional<std::string>& UserName() const = 0;
    virtual const std::optional<std::string>& DisplayName() const = 0;
    virtual const std::optional<std::string>& AvatarUrl() const = 0;
    virtual const std::optional<std::string>& LangTag() const = 0;
    virtual const std::optional<std::string>& Location() const = 0;
    virtual const std::optional<std::string>& Timezone() const = 0;
    virtual std::string ToString() const = 0;
};

} // namespace online
