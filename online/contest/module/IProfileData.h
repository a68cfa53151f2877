#pragma once
// The profile records the module moves between the game server and the game: a player's main,
// work, awesome and leaderboard records and the whole profile set. The game's records implement
// them; the module only hands them on.

namespace online {

class IProfileMainData {
public:
    virtual ~IProfileMainData() = default;
};

class IProfileWorkData {
public:
    virtual ~IProfileWorkData() = default;
};

class IProfileAwesomeData {
public:
    virtual ~IProfileAwesomeData() = default;
};

class IProfileLeaderboardData {
public:
    virtual ~IProfileLeaderboardData() = default;
};

class IPlayerProfileData {
public:
    virtual ~IPlayerProfileData() = default;
};

} // namespace online
