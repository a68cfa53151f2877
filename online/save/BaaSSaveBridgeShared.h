#pragma once

// Shared by the save bridge's sources: its log, its native journal and the player's record.

#include "framework/data/IGameDB.h"
#include "game/core/GameRecordStateModel.h"
#include "online/client/BaaSManager.h"
#include "runtime/sdk/NativeSdk.h"
#include "studio/core/modules/MirraRoot.h"

#include <memory>
#include <string>

namespace online::save_bridge {

inline constexpr const char* kBridge = "BaaSSaveBridge";

inline Logger& Log() { return BaaSManager::Instance()->Logger(); }

// The bridge's entry points also go to the native journal, which the debug tools and the tests read.
inline void Journal(const char* operation, const std::string& argument = {}) {
    if (argument.empty()) {
        sdk::NativeSdk::Current().Call(kBridge, operation);
    } else {
        sdk::NativeSdk::Current().Call(kBridge, operation, argument);
    }
}

inline std::shared_ptr<game::GameRecordStateModel> Record() {
    // The record needs the game database; without one nothing can be told about the progress.
    if (!studio::MirraRoot::TryGetInstance<fw::IGameDB>()) {
        return nullptr;
    }
    return studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
}

} // namespace online::save_bridge
