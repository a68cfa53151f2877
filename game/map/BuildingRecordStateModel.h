#pragma once
// BuildingRecordStateModel: the state model of the map's building record (state
// "BuildingRecordState"): every building's state record and the production queues, saved whole as
// JSON. One model per process, bound as a context singleton; the building state manager is its
// only writer (it loads the record once it is initialised and stores it after every change).

#include "framework/data/IStateData.h"
#include "framework/data/StateModel.h"
#include "game/core/BuildingStateStruct.h"
#include "game/map/ProduceQueData.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace game {

struct BuildingRecordData : fw::IStateData {
    std::vector<BuildingStateStruct> states;
    std::vector<ProduceQueData> queues;

    std::string GetStateName() const override { return "BuildingRecordState"; }
    std::string ToLogString() const override;
    BuildingRecordData Clone() const { return *this; }

    HF_JSON_FIELDS(BuildingRecordData, states, queues)
};

class BuildingRecordStateModel : public fw::StateModel<BuildingRecordData> {
public:
    // The record held now (a new player's empty one when nothing could be loaded).
    const BuildingRecordData& Record() { return Data(); }
    // Makes the record the one given and writes it; false when the write failed or the stored
    // record could not be read (it is then kept).
    bool Store(BuildingRecordData record);
};

} // namespace game
