#pragma once
// NakamaAccountUpdateContent: the profile fields of an account update, each absent until set. An
// absent field is not sent (the server keeps it); set to an empty text it is sent and cleared.
// A plain value the caller owns.

#include "online/client/IServerAccountUpdateContent.h"

namespace online {

class NakamaAccountUpdateContent : public IServerAccountUpdateContent {
public:
    const std::optional<std::string>& UserName() const override { return userName_; }
    void set_UserName(std::optional<std::string> v) { userName_ = std::move(v); }
    const std::optional<std::string>& DisplayName() const override { return displayName_; }
    void set_DisplayName(std::optional<std::string> v) { displayName_ = std::move(v); }
    const std::optional<std::string>& AvatarUrl() const override { return avatarUrl_; }
    void set_AvatarUrl(std::optional<std::string> v) { avatarUrl_ = std::move(v); }
    const std::optional<std::string>& LangTag() const override { return langTag_; }
    void set_LangTag(std::optional<std::string> v) { langTag_ = std::move(v); }
    const std::optional<std::string>& Location() const override { return location_; }
    void set_Location(std::optional<std::string> v) { location_ = std::move(v); }
    const std::optional<std::string>& Timezone() const override { return timezone_; }
    void set_Timezone(std::optional<std::string> v) { timezone_ = std::move(v); }

    // "UserName: ..., DisplayName: ..., ..."; absent values print as nothing.
    std::string ToString() const override;

private:
    std::optional<std::string> userName_;
    std::optional<std::string> displayName_;
    std::optional<std::string> avatarUrl_;
    std::optional<std::string> langTag_;
    std::optional<std::string> location_;
    std::optional<std::string> timezone_;
};

} // namespace online
