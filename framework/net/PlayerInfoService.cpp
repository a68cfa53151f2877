#include "framework/net/PlayerInfoService.h"

#include "framework/data/LMPlayerPrefs.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

std::string PlayerInfoService::PlayerId() const {
    const std::string id = LMPlayerPrefs::GetValue(kPlayerIdKey, std::string());
    return id.empty() ? std::string("0") : id;
}

std::string PlayerInfoService::GetPlayerName() const {
    return socialStateModel ? socialStateModel->GetPlayerName() : std::string();
}

bool PlayerInfoService::SetPlayerName(const std::string& name) {
    if (!socialStateModel) {
        engine::Debug::LogError(
            "PlayerInfoService.SetPlayerName: no social state model; the name is not stored");
        return false;
    }
    return socialStateModel->SetPlayerName(name);
}

} // namespace fw
