#pragma once
// One (network, account id) pair, as the relationship records of the social sync list them. A
// plain value owned by its record.
#include "framework/services/social/SocialNetwork.h"
#include "runtime/json/JsonFields.h"

#include <string>

namespace fw {

struct SocialNetworkData {
    SocialNetwork type = SocialNetwork::NoNetwork;
    std::string id;

    SocialNetworkData Clone() const { return *this; }
    HF_JSON_FIELDS(SocialNetworkData, type, id)
};

} // namespace fw
