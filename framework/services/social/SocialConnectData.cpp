/*
 * Builds the one-line log text of a sign-in's account, with the network as a name and the token
 * shortened.
 */
#include "framework/services/social/SocialConnectData.h"

#include <string>

namespace fw {

namespace {
const char* NetworkName(SocialNetwork network) {
    switch (network) {
    case SocialNetwork::Facebook:
        return "Facebook";
    case SocialNetwork::GameCenter:
        return "GameCenter";
    case SocialNetwork::PlayServices:
        return "PlayServices";
    default:
        return "NoNetwork";
    }
}

std::string Masked(const std::string& secret) {
    // Up to eight characters become asterisks only, since the first and last four would together
    // show the whole token. A ten-character "abcdefghij" gives "abcd...ghij".
    if (secret.size() <= 8) {
        return std::string(secret.size(), '*');
    }
    return secret.substr(0, 4) + "..." + secret.substr(secret.size() - 4);
}
} // namespace

std::string SocialConnectData::ToLogString() const {
    return "SocialConnectData: network=" + std::string(NetworkName(network)) + ", userId=" + userId +
           ", userName=" + userName + ", token=" + (userToken ? Masked(*userToken) : "none") +
           ", initiatedByUser=" + (initiatedByUser ? "True" : "False");
}

} // namespace fw
