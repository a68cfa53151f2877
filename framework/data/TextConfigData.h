#pragma once
// A short text for one key in one language (one row of "text_config"). Owned by TextConfigModel.

#include "framework/data/IConfigData.h"
#include "runtime/json/JsonFields.h"

#include <string>

namespace fw {

struct TextConfigData : IConfigData {
    std::string id;
    std::string key;
    std::string value;
    std::string lang;

    std::string GetTableName() const override { return "text_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override {
        return "TextConfigData: Id:" + id + ", Key: " + key + ", Value: " + value + ", Lang:" + lang;
    }
    TextConfigData Clone() const { return *this; }

    HF_JSON_FIELDS(TextConfigData, id, key, value, lang)
};

} // namespace fw
