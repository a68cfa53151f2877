#pragma once
// GameDDNADataBase: an analytics event record being built: its name and parameters. Builders add
// parameters (AddEventData, the player values, the pack timers) and Send launches the record on
// MirraDDNASignals' launch signal, which the analytics manager turns into one MirraFlurry event.
// A value held by the builder that sends it.

#include "analytics/IDDNALaunch.h"
#include "runtime/base/Hook.h"

#include <any>
#include <map>
#include <memory>
#include <string>

namespace game {

class GameDDNADataBase : public analytics::IDDNALaunch {
public:
    using Parameters = std::map<std::string, std::any>;

    explicit GameDDNADataBase(std::string eventName) : _eventName(std::move(eventName)) {}

    const std::string& eventName() const { return _eventName; }
    const Parameters& parameters() const { return _parameters; }

    // Adds the parameters, replacing those of the same key.
    GameDDNADataBase& AddEventData(const Parameters& parameters);
    GameDDNADataBase& AddEventData(const std::string& key, std::any value);
    // The player values (GameDDNAManager::AddBaseParaments); keys already set stay.
    GameDDNADataBase& AddBaseParameters();
    GameDDNADataBase& AddPackTimerParameter();

    // "saleOptionTimer": each running suit pack as "{ddnaName}_{seconds left}", then, while the pack
    // "Ho Ho Horse" is not bought and its festival has time left, "P05_{seconds left}", joined by
    // "_", "NA" when none runs; "starterPackTimer": the whole seconds left of the starter offer, -1
    // when the offer step is 0 or below or 4, or its time is up. Without a game record: "NA" and -1.
    static void AddPackTimerParameter(Parameters& parameters);

    // Set by the live events: the whole seconds left of the festival HoHoHorse while it is in
    // progress or later, 0 when it is not or no time is left. Unset: 0 (no festival).
    static constinit inline base::Hook<int()> HoHoHorseFestivalSecondsLeft{
        "game::GameDDNADataBase::HoHoHorseFestivalSecondsLeft"};
    static inline const base::HookListing kHoHoHorseFestivalSecondsLeftListing{HoHoHorseFestivalSecondsLeft};

    analytics::GameDDNAServerData GetServerData() const override;
    void AddOriginData(const std::string& key, std::any value) override;

    // Launches a copy of the record; nothing for an empty event name.
    void Send() const;

private:
    std::string _eventName;
    Parameters _parameters;
};

} // namespace game
