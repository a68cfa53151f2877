#pragma once
// ConfigModel<T>: holds the rows of one <name>_config table, design data the framework server
// sends down and the game only reads. It loads the whole table when the injector has built it,
// hands out copies and reloads when the server sync names its table. The model owns the held
// records; GetConfig with an unknown id is a programming error and raises.

#include "framework/core/logging/CoreLogger.h"
#include "framework/data/ConfigModelBase.h"
#include "runtime/inject/TypeName.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fw {

template <ConfigRecord T> class ConfigModel : public ConfigModelBase {
public:
    void Init() override {
        _class = inject::ShortTypeName(typeid(*this));
        _loggerModule = CoreLogger::RegisterModule(_class);
        Load();
        if (syncConfigsSignal) {
            syncConfigsSignal->RemoveListener(syncListener_);
            syncListener_ = syncConfigsSignal->AddListener(
                [this](const std::vector<std::string>& tables) { OnConfigSync(tables); });
        }
    }

    // Reloads the records from the table; always true (rows that do not convert are skipped).
    bool Load() {
        _configs.clear();
        if (_gameDB) {
            _configs = _gameDB->template LoadConfig<T>();
        }
        const int count = static_cast<int>(_configs.size());
        std::string text = "LOAD CONFIG (" + _class + ") got " + std::to_string(count);
        if (_shortLoadLog) {
            text += " configs.\n(Set _fullLoadLog=true to get full loading log)";
        } else {
            text += " configs:";
            for (int i = 0; i < count && i < _maxLogItems; ++i) {
                text += "\n" + _configs[static_cast<std::size_t>(i)].ToLogString();
            }
            if (count > _maxLogItems) {
                text += "\n.... (Reached maximum items to display. Displayed " +
                        std::to_string(_maxLogItems) + " items out of " + std::to_string(count) + ")";
            }
        }
        CoreLogger::LogDebug(_loggerModule, text);
        return true;
    }

    void OnConfigSync(const std::vector<std::string>& tables) {
        const std::string table = T{}.GetTableName();
        if (std::find(tables.begin(), tables.end(), table) != tables.end()) {
            Load();
        }
    }

    std::vector<T> GetAllConfigs() const {
        std::vector<T> copies;
        copies.reserve(_configs.size());
        for (const T& item : _configs) {
            copies.push_back(T(item.Clone()));
        }
        return copies;
    }

    // A copy of the first record with that id; an unknown id logs and raises AssertionException.
    T GetConfig(const std::string& id) const {
        for (const T& item : _configs) {
            if (item.GetId() == id) {
                return T(item.Clone());
            }
        }
        Debugger::Assert(false, _class + ".GetConfig(id) - Request for config data with illegal id: " + id);
        return T{};
    }

    // True when a record with that id is held (so callers can avoid GetConfig's error).
    bool HasConfig(const std::string& id) const {
        return std::any_of(_configs.begin(), _configs.end(),
                           [&](const T& item) { return item.GetId() == id; });
    }

protected:
    std::vector<T> _configs;
};

} // namespace fw
