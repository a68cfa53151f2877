#include "framework/services/social/SocialConnectData.h"

#include <string>

namespace fw {

namespace {
std::string Masked(const std::string& secret) {
    if (secret.size() <= 8) {
        return std::string(secret.size(), '*');
    }
    return secret.substr(0, 4) + "..." + secret.substr(secret.size() - 4);
}
} // namespace

std::string SocialConnectData::ToLogString() const {
    return "SocialConnectData: network=" + std::to_string(static_cast<int>(network)) + ", userId=" + userId +
           ", userName=" + userName + ", token=" + (userToken ? Masked(*userToken) : "none") +
           ", initiatedByUser=" + (initiatedByUser ? "True" : "False");
}

} // namespace fw
