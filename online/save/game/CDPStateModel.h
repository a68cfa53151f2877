#pragma once
// CDPStateModel: the state model of the cross-device record (CDPStateData). Each setter stores the
// value and saves at once. Bound by CDPModule; main thread.

#include "framework/data/StateModel.h"
#include "online/save/game/CDPStateData.h"

#include <optional>

namespace online {

class CDPStateModel : public fw::StateModel<CDPStateData> {
public:
    std::optional<CDPData> Data() { return fw::StateModel<CDPStateData>::Data().Data; }
    void set_Data(std::optional<CDPData> data) {
        fw::StateModel<CDPStateData>::Data().Data = std::move(data);
        Save();
    }
    bool IsSyncEnabled() { return fw::StateModel<CDPStateData>::Data().IsSyncEnabled; }
    void set_IsSyncEnabled(bool enabled) {
        fw::StateModel<CDPStateData>::Data().IsSyncEnabled = enabled;
        Save();
    }
};

} // namespace online
