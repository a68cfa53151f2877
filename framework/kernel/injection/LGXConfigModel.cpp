/*
 * Turns binding records into log text, copies a row, and finds the list of bindings among the
 * loaded records.
 */
#include "framework/kernel/injection/LGXConfigModel.h"

namespace fw {

std::string BindingData::ToString() const {
    std::string options;
    for (std::size_t i = 0; i < Options.size(); ++i) {
        // The comma goes before each word but the first, so the words a and b give "a,b" and an
        // empty list gives an empty string.
        options += (i == 0 ? "" : ",") + Options[i];
    }
    return "{ Bind:" + Bind + ", To:" + To + ", Options:" + options + " }";
}

std::string LGXConfigData::ToLogString() const {
    std::string text = "[";
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        text += (i == 0 ? "" : ", ") + bindings[i].ToString();
    }
    return "LgxConfigData: Bindings:" + text + "]";
}

LGXConfigData LGXConfigData::Clone() const {
    LGXConfigData copy;
    copy.id = id;
    for (const auto& b : bindings) {
        copy.bindings.push_back(b.Clone());
    }
    return copy;
}

std::vector<BindingData> LGXConfigModel::GetBindings() const {
    for (const auto& record : _configs) {
        if (record.id == "Bindings") {
            return record.bindings;
        }
    }
    return {};
}

} // namespace fw
