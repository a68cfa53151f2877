#pragma once
// CDPStateData: the local copy of the cross-device progress record and whether cross-device sync
// is on (state row "cdpState"). Owned by CDPStateModel.

#include "framework/data/IStateData.h"
#include "online/save/game/CDPDataHeader.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonMapper.h"

#include <optional>
#include <string>

namespace online {

struct CDPStateData : fw::IStateData {
    std::optional<CDPData> Data;
    bool IsSyncEnabled = true;

    HF_JSON_FIELDS(CDPStateData, Data, IsSyncEnabled)

    std::string GetStateName() const override { return "cdpState"; }
    std::string ToLogString() const override {
        return "cdpState: data " + (Data ? Data->ToString() : std::string());
    }
    // A deep copy through the record's JSON.
    CDPStateData Clone() const {
        auto read = json::FromJson<CDPStateData>(json::ToJson(*this));
        return read.ok() ? read.value() : *this;
    }
};

} // namespace online
