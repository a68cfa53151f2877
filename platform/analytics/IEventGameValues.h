#pragma once
// IEventGameValues: the player's values the event migration puts into an event that lacks them,
// and the game record's store for the started-mission record. The game provides it through
// base::Provided<IEventGameValues>; without it the values are 0, the location and the server ids
// are none and started missions are kept in memory only.

#include "runtime/json/JsonMapper.h"

#include <optional>
#include <string>

namespace platform {

class IEventGameValues {
public:
    virtual ~IEventGameValues() = default;

    // 0 without a game record.
    virtual int UserLevel() = 0;
    virtual int HardCurrencyBalance() = 0;
    virtual int SoftCurrencyBalance() = 0;
    virtual int EnergyBalance() = 0;
    // 0 without the competition's saved data.
    virtual int MedalsBalance() = 0;
    // The current scene's name; none without the global game data.
    virtual std::optional<std::string> LocationSource() = 0;
    // The game-server client's anonymous device id; "" without the client.
    virtual std::string AnonymousDeviceId() = 0;
    // The game-server client's preferred user id; none when there is none.
    virtual std::optional<std::string> ServerUserId() = 0;

    // The started-mission record kept in the game record; null without a game record.
    virtual json::Tree* MissionEventRecord() = 0;
    // Stores (and saves) the record; nothing without a game record.
    virtual void SetMissionEventRecord(json::Tree record) = 0;
};

} // namespace platform
