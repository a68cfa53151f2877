#pragma once
// The records of the service bindings table "lgx_config": BindingData (one binding: the interface
// name, the implementation name and the injection option words), LGXConfigData (a row; the row
// "Bindings" holds the bindings list) and LGXConfigModel, which loads the table from the game
// database once the injector has built it. The model is a main-context singleton.
#include "framework/data/ConfigModel.h"
#include "framework/data/IConfigData.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace fw {

class BindingData {
public:
    std::string Bind;
    std::string To;
    std::vector<std::string> Options;

    // "{ Bind:<Bind>, To:<To>, Options:<words joined by ','> }".
    std::string ToString() const;
    BindingData Clone() const { return *this; }
    HF_JSON_FIELDS(BindingData, Bind, To, Options)
};

class LGXConfigData : public IConfigData {
public:
    std::string id;
    std::vector<BindingData> bindings;

    std::string GetTableName() const override { return "lgx_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    bool IsBlob() const override { return false; }
    LGXConfigData Clone() const;
    std::vector<BindingData>& GetBindings() { return bindings; }
    HF_JSON_FIELDS(LGXConfigData, id, bindings)
};

class LGXConfigModel : public ConfigModel<LGXConfigData> {
    HF_INJECTABLE(LGXConfigModel, ConfigModelBase);

public:
    // The bindings of the first record whose id is exactly "Bindings"; an empty list when none.
    std::vector<BindingData> GetBindings() const;
    // Replaces the loaded records (tests and tools).
    void SetConfigs(std::vector<LGXConfigData> configs) { _configs = std::move(configs); }
};

} // namespace fw
