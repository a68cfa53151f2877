#pragma once
// FCPlayerDataControl: the player's main profile record on the contest server (rider and horse
// names, level, competition counts, skills). UploadProfileRoleData is called after every reward
// entry; until the contest server client exists it only counts the uploads asked for. State per
// engine world; main thread.

namespace online {

class FCPlayerDataControl {
public:
    // Writes the profile record to the contest server's storage; no result.
    static void UploadProfileRoleData();
    // The uploads asked for in this engine world (tools and tests).
    static int UploadCount();
};

} // namespace online
