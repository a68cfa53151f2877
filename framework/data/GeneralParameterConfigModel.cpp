#include "framework/data/GeneralParameterConfigModel.h"

#include "runtime/base/TextUtil.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace fw {

namespace {

template <class T> bool ParseWhole(std::string_view text, T& out) {
    text = base::TrimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

const GeneralParameterConfigData* GeneralParameterConfigModel::Find(const std::string& id, const char* type,
                                                                    const char* op) const {
    for (const auto& row : _configs) {
        if (row.id != id) {
            continue;
        }
        if (row.type != type) {
            CoreLogger::LogWarning(_loggerModule, std::string(op) + ": called for id=\"" + id +
                                                      "\" that stored as type=" + row.type +
                                                      ". Returning default value.");
            return nullptr;
        }
        return &row;
    }
    CoreLogger::LogWarning(_loggerModule,
                           std::string(op) + ": id=\"" + id + "\" not found. Returning default value.");
    return nullptr;
}

std::string GeneralParameterConfigModel::GetString(const std::string& id,
                                                   const std::string& defaultValue) const {
    const auto* row = Find(id, "string", "GetString");
    return row ? row->value : defaultValue;
}

int GeneralParameterConfigModel::GetInt(const std::string& id, int defaultValue) const {
    const auto* row = Find(id, "int", "GetInt");
    int value = 0;
    return row && ParseWhole(row->value, value) ? value : defaultValue;
}

float GeneralParameterConfigModel::GetFloat(const std::string& id, float defaultValue) const {
    const auto* row = Find(id, "float", "GetFloat");
    float value = 0;
    return row && ParseWhole(row->value, value) ? value : defaultValue;
}

bool GeneralParameterConfigModel::GetBool(const std::string& id, bool defaultValue) const {
    const auto* row = Find(id, "bool", "GetBool");
    if (!row) {
        return defaultValue;
    }
    const std::string_view text = base::TrimBlanks(row->value);
    if (EqualsIgnoreCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        return false;
    }
    return defaultValue;
}

} // namespace fw
