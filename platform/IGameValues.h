#pragma once
// IGameValues: the game's values that the platform's services read but cannot include: the
// player's level and balances, the game's clock, the current scene, the game-server client's ids,
// whether the player's social account is linked, and the game record's store for the analytics
// event migration's started-mission record. The game provides it through
// base::Provided<IGameValues>; without it (a build of the platform alone) the values are 0, the
// clock, the location and the server ids are none, no account is linked and started missions are
// kept in memory only.

#include "runtime/base/DateTime.h"
#include "runtime/base/Provided.h"
#include "runtime/json/JsonMapper.h"

#include <optional>
#include <string>

namespace platform {

class IGameValues {
public:
    virtual ~IGameValues() = default;

    // 0 without a game record.
    virtual int UserLevel() = 0;
    virtual int HardCurrencyBalance() = 0;
    virtual int SoftCurrencyBalance() = 0;
    virtual int EnergyBalance() = 0;
    // 0 without the competition's saved data.
    virtual int MedalsBalance() = 0;
    // The game record's local time; none without a game record or when it cannot tell.
    virtual std::optional<base::DateTime> NowTime() = 0;
    // The current scene's name; none without the global game data.
    virtual std::optional<std::string> LocationSource() = 0;
    // The game-server client's anonymous device id; "" without the client.
    virtual std::string AnonymousDeviceId() = 0;
    // The game-server client's preferred user id; none when there is none.
    virtual std::optional<std::string> ServerUserId() = 0;
    // Whether the player's social (Facebook) sign-in is linked to this very player.
    virtual bool IsFacebookLinkedToSelf() = 0;

    // The started-mission record kept in the game record; null without a game record.
    virtual json::Tree* MissionEventRecord() = 0;
    // Stores (and saves) the record; nothing without a game record.
    virtual void SetMissionEventRecord(json::Tree record) = 0;
};
inline const base::Provided<IGameValues>::Listing kGameValuesSlot{"platform::IGameValues"};

} // namespace platform
