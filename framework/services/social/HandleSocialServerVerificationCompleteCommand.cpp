/*
 * Maps a network to a fixed text; the default case catches values other than the three named, so
 * each input gets a name.
 */
#include "framework/services/social/HandleSocialServerVerificationCompleteCommand.h"

namespace fw {

std::string HandleSocialServerVerificationCompleteCommand::GetSocialNetworkName(SocialNetwork network) {
    switch (network) {
    case SocialNetwork::Facebook:
        return "facebook";
    case SocialNetwork::GameCenter:
        return "Game Center";
    case SocialNetwork::PlayServices:
        return "Google Play";
    default:
        return "No Network";
    }
}

} // namespace fw
