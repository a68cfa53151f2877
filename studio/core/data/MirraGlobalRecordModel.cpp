/*
 * Plain fields go straight to the record, while free keys pass through a parsed copy of SaveStr. A
 * key read goes through Find to JsData, which parses the text on first use. A key write goes
 * through Put, which changes the parsed copy, and then StateSave, which turns it back into SaveStr
 * and saves the record.
 */
#include "studio/core/data/MirraGlobalRecordModel.h"

#include "studio/core/logging/Logger.h"

#include <cstdint>

namespace studio {

void MirraGlobalRecordModel::set_SessionNumber(int value) {
    Data().mSessionNumber = value;
    Save();
}

void MirraGlobalRecordModel::set_GameDuration(int value) {
    Data().mGameDuration = value;
    Save();
}

void MirraGlobalRecordModel::set_FunnelSceneCount(int value) {
    Data().mFunnelSceneCount = value;
    Save();
}

void MirraGlobalRecordModel::set_FirstTimeFlowOver(bool value) {
    Data().mFirstTimeFlowOver = value;
    Save();
}

void MirraGlobalRecordModel::set_CurGPType(GPType value) {
    Data().curGpType = value;
    Save();
}

void MirraGlobalRecordModel::set_CurLocalGPType(GPType value) {
    Data().curLocalGpType = value;
    Save();
}

const nlohmann::json& MirraGlobalRecordModel::JsData() {
    // An engaged optional holding JSON null means "parsed, but empty", so an empty store is not
    // parsed again on each read.
    if (!m_JsData) {
        const std::string& text = Data().SaveStr;
        if (text.empty()) {
            m_JsData = nlohmann::json();
        } else {
            // The last argument turns exceptions off, so bad text gives a discarded value. Valid
            // JSON of another shape, such as [1], is refused too.
            m_JsData = nlohmann::json::parse(text, nullptr, false);
            if (m_JsData->is_discarded() || !m_JsData->is_object()) {
                Logger::LogError("MirraGlobalRecordModel->JsData: the key store is not a JSON object (" +
                                 std::to_string(text.size()) + " characters); it starts empty");
                m_JsData = nlohmann::json();
            }
        }
    }
    return *m_JsData;
}

bool MirraGlobalRecordModel::StateSave() {
    // A null store is written as empty text, not as the word null, which JsData would log as an
    // error on the next load.
    Data().SaveStr = JsData().is_null() ? std::string() : JsData().dump();
    return Save();
}

void MirraGlobalRecordModel::Put(const std::string& key, nlohmann::json value) {
    // Called for its side effect: it fills the cache that the next line dereferences.
    JsData();
    if (!m_JsData->is_object()) {
        *m_JsData = nlohmann::json::object();
    }
    (*m_JsData)[key] = std::move(value);
    StateSave();
}

// The result points into the cache, so it must not be kept across PerformAfterSync, which drops
// it.
const nlohmann::json* MirraGlobalRecordModel::Find(const std::string& key) {
    const nlohmann::json& store = JsData();
    if (!store.is_object()) {
        return nullptr;
    }
    const auto it = store.find(key);
    return it != store.end() ? &*it : nullptr;
}

bool MirraGlobalRecordModel::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

bool MirraGlobalRecordModel::GetBool(const std::string& key) {
    const nlohmann::json* v = Find(key);
    return v != nullptr && v->is_boolean() && v->get<bool>();
}

int MirraGlobalRecordModel::GetInt(const std::string& key) {
    const nlohmann::json* v = Find(key);
    if (v == nullptr || !v->is_number_integer()) {
        return 0;
    }
    // Read as 64 bits first, so that 3000000000 gives 0 instead of a wrapped negative number.
    const auto n = v->get<std::int64_t>();
    return n < INT32_MIN || n > INT32_MAX ? 0 : static_cast<int>(n);
}

float MirraGlobalRecordModel::GetFloat(const std::string& key) {
    const nlohmann::json* v = Find(key);
    // Whole numbers count too: a stored 7 reads as 7.0.
    return v != nullptr && v->is_number() ? v->get<float>() : 0.0f;
}

std::string MirraGlobalRecordModel::GetString(const std::string& key) {
    const nlohmann::json* v = Find(key);
    if (v == nullptr) {
        return {};
    }
    // Other types come back as their JSON text: true gives "true".
    return v->is_string() ? v->get<std::string>() : v->dump();
}

} // namespace studio
