/*
 * Reads the player id from the preferences on each call and passes the player name through to the
 * social state model, keeping no copy of either.
 */
#include "framework/net/PlayerInfoService.h"

#include "framework/data/LMPlayerPrefs.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/engine/core/Debug.h"

#include <charconv>

namespace fw {

std::string PlayerInfoService::PlayerId() const {
    const std::string id = LMPlayerPrefs::GetValue(kPlayerIdKey, std::string());
    return id.empty() ? std::string("0") : id;
}

std::int64_t PlayerInfoService::NumericalPlayerId() const {
    const std::string id = PlayerId();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole text must be a number in range: "12a" stops at the letter and is refused. A
    // missing id arrives as "0" and parses without an error, so a result of 0 covers both cases.
    if (error != std::errc{} || end != id.data() + id.size()) {
        engine::Debug::LogError("PlayerInfoService - the stored player id is no number");
        return 0;
    }
    return value;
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
