#pragma once
// LinkedSignRecord: the social identities this device has seen linked to the current account, one
// entry per sign mode in the order they were added, and the mode linked last (whose name and picture
// stand for the player). Stored by the link unit as its JSON under "mw_baas_game_linked_sign_infos".

#include "online/client/SignMode.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace online {

struct LinkedSignRecord {
    struct Info {
        SignMode mode = SignMode::None;
        std::string id;
        std::string linkId;
        std::string avatarUrl;
        HF_JSON_FIELDS(Info, mode, id, linkId, avatarUrl)
        std::string ToString() const;
    };

    SignMode lastSignMode = SignMode::None;
    std::vector<Info> signInfos;
    HF_JSON_FIELDS(LinkedSignRecord, lastSignMode, signInfos)

    std::string ToString() const;
};

} // namespace online
