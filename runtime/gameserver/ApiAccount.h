#pragma once
// The account records of the server's answers: a user's public profile with the social ids linked
// to it, the device ids linked to the account, and the account itself. Plain values the client
// returns to its caller; their members carry the server's JSON names. Text forms mask device ids.

#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace gameserver {

struct ApiUser {
    std::string id;
    std::string username;
    std::string display_name;
    std::string avatar_url;
    std::string lang_tag;
    std::string location;
    std::string timezone;
    std::string metadata; // JSON text as the server keeps it
    std::string facebook_id;
    std::string google_id;
    std::string apple_id;
    bool online = false;
    std::string create_time;
    std::string update_time;
    HF_JSON_FIELDS(ApiUser, id, username, display_name, avatar_url, lang_tag, location, timezone, metadata,
                   facebook_id, google_id, apple_id, online, create_time, update_time)

    std::string ToString() const;
};

struct ApiAccountDevice {
    std::string id;
    HF_JSON_FIELDS(ApiAccountDevice, id)
};

struct ApiAccount {
    ApiUser user;
    std::vector<ApiAccountDevice> devices;
    std::string custom_id;
    std::string email;
    std::string verify_time;
    std::string disable_time;
    HF_JSON_FIELDS(ApiAccount, user, devices, custom_id, email, verify_time, disable_time)

    // The user's text and the device ids masked to their first and last 4 characters.
    std::string ToString() const;
};

// An identifier masked for logs: its first and last 4 characters around "...", or "***" when it is
// 8 characters or shorter.
std::string MaskSecret(const std::string& secret);

} // namespace gameserver
