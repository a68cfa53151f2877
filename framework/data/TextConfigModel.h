#pragma once
// Short texts by key in the player's language (the settings record's language). Bound as a
// cross-context singleton.

#include "framework/data/ConfigModel.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/data/TextConfigData.h"

#include <memory>
#include <string>

namespace fw {

class TextConfigModel : public ConfigModel<TextConfigData> {
    HF_INJECTABLE(TextConfigModel, ConfigModelBase);

public:
    HF_INJECT(std::shared_ptr<SettingsStateModel>, settings);

    // The first text with exactly that key and the player's language; "" when none (or no language).
    std::string GetText(const std::string& key) const {
        const auto language = settings ? settings->Language() : std::nullopt;
        if (!language) {
            return "";
        }
        for (const auto& row : _configs) {
            if (row.key == key && row.lang == *language) {
                return row.value;
            }
        }
        return "";
    }
};

} // namespace fw
