#pragma once
// MirraGlobalRecordModel: the state model of the studio's global record. Every setter and every
// SetData saves the whole record at once. The key store is SaveStr parsed once into a JSON object
// and cached; each key is read with the type it was written with (a key written as text and read
// as a number reads 0). A key store that is not valid JSON is logged and starts empty. A
// singleton of the game context; main thread only.

#include "framework/data/StateModel.h"
#include "studio/core/data/MirraGlobalRecordData.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace studio {

class MirraGlobalRecordModel : public fw::StateModel<MirraGlobalRecordData> {
public:
    int SessionNumber() { return Data().mSessionNumber; }
    void set_SessionNumber(int value);
    int GameDuration() { return Data().mGameDuration; }
    void set_GameDuration(int value);
    int FunnelSceneCount() { return Data().mFunnelSceneCount; }
    void set_FunnelSceneCount(int value);
    bool FirstTimeFlowOver() { return Data().mFirstTimeFlowOver; }
    void set_FirstTimeFlowOver(bool value);
    GPType CurGPType() { return Data().curGpType; }
    void set_CurGPType(GPType value);
    GPType CurLocalGPType() { return Data().curLocalGpType; }
    void set_CurLocalGPType(GPType value);

    // The parsed key store (an object once anything was written).
    const nlohmann::json& JsData();

    void SetData(const std::string& key, bool value) { Put(key, value); }
    void SetData(const std::string& key, int value) { Put(key, value); }
    void SetData(const std::string& key, float value) { Put(key, value); }
    void SetData(const std::string& key, const std::string& value) { Put(key, value); }
    void SetData(const std::string& key, const char* value) { Put(key, std::string(value)); }

    // False, 0, 0 or "" for a key the store does not hold or holds with another type.
    bool GetBool(const std::string& key);
    int GetInt(const std::string& key);
    float GetFloat(const std::string& key);
    std::string GetString(const std::string& key);
    bool HasKey(const std::string& key);

    // The key store of an updated record is read again.
    void PerformAfterSync() override { m_JsData.reset(); }

protected:
    // SaveStr := the key store as JSON text, then the record is saved.
    bool StateSave();

private:
    void Put(const std::string& key, nlohmann::json value);
    const nlohmann::json* Find(const std::string& key);

    std::optional<nlohmann::json> m_JsData;
};

} // namespace studio
