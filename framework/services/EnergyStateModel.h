#pragma once
// The energy's recharge clock (state "energyState"): the last charge time as the game clock's
// date-time text; a new record holds the smallest date-time. The amount itself is the wallet's
// "energy" currency. A cross-context singleton.

#include "framework/data/IStateData.h"
#include "framework/data/StateModel.h"
#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

#include <string>

namespace fw {

struct EnergyStateData : IStateData {
    std::string lastChargeTime = base::DateTime::MinValue.ToString();

    std::string GetStateName() const override { return "energyState"; }
    std::string ToLogString() const override { return "lastChargeTime:" + lastChargeTime; }
    EnergyStateData Clone() const { return *this; }

    HF_JSON_FIELDS(EnergyStateData, lastChargeTime)
};

class EnergyStateModel : public StateModel<EnergyStateData> {
public:
    std::string LastChargeTime() { return Data().lastChargeTime; }
    // Sets the time and saves the record at once.
    bool set_LastChargeTime(const std::string& value) {
        Data().lastChargeTime = value;
        return Save();
    }
};

} // namespace fw
