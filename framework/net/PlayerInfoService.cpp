#include "framework/net/PlayerInfoService.h"

#include "framework/data/IGameDB.h"
#include "framework/data/LMPlayerPrefs.h"
#include "runtime/engine/core/Debug.h"

#include <nlohmann/json.hpp>

namespace fw {

namespace {
constexpr const char* kSocialState = "socialState";
} // namespace

std::string PlayerInfoService::PlayerId() const {
    const std::string id = LMPlayerPrefs::GetValue(kPlayerIdKey, std::string());
    return id.empty() ? std::string("0") : id;
}

std::string PlayerInfoService::GetPlayerName() const {
    std::string data;
    if (!gameDB || gameDB->ReadStateRow(kSocialState, data) != StateRowRead::Found) {
        return {};
    }
    const auto record = nlohmann::json::parse(data, nullptr, false);
    if (!record.is_object() || !record.contains("playerName") || !record["playerName"].is_string()) {
        return {};
    }
    return record["playerName"].get<std::string>();
}

bool PlayerInfoService::SetPlayerName(const std::string& name) {
    if (!gameDB) {
        return false;
    }
    std::string data;
    const StateRowRead read = gameDB->ReadStateRow(kSocialState, data);
    if (read == StateRowRead::Failed) {
        return false;
    }
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    if (read == StateRowRead::Found && !data.empty()) {
        record = nlohmann::ordered_json::parse(data, nullptr, false);
        if (!record.is_object()) {
            engine::Debug::LogError("PlayerInfoService.SetPlayerName: the social state record is unreadable; "
                                    "the name is not stored");
            return false;
        }
    }
    record["playerName"] = name;
    return gameDB->UpdateState(kSocialState, record.dump());
}

} // namespace fw
