/*
 * Turns a contest's reward text into typed tiers through the field lists on the structs; on
 * failure it logs the text's size and the reader's error and returns nullopt, so callers must
 * check before use.
 */
#include "game/dress/FashionContestRewardRules.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"

namespace game {

std::optional<FashionContestRewardRules> FashionContestRewardRules::Parse(std::string_view text) {
    auto read = json::FromJson<FashionContestRewardRules>(text);
    if (!read.ok()) {
        engine::Debug::LogError("FashionContestRewardRules->Parse: the reward rules (" +
                                std::to_string(text.size()) + " bytes) are not a rule list: " +
                                read.error().ToString());
        return std::nullopt;
    }
    return std::move(read.value());
}

} // namespace game
