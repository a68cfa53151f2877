#pragma once
// FCNakamaKey: the player's own identity on the contest server, set once the contest layer signs
// in. Per engine world; main thread only.

#include <string>

namespace online {

class FCNakamaKey {
public:
    // The player's own contest user id; empty before sign-in.
    static const std::string& UserID();
    static void set_UserID(std::string id);
};

} // namespace online
