// Feeds arbitrary bytes to the fashion contest's readers of outside text: a contest's reward rules,
// the player's own contest record from the preferences and the contest record of the game save.
// Nothing may crash; a read that succeeds writes back to a text that reads as the same record.

#include "game/dress/FashionContestRewardRules.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "online/contest/game/FashioncontestNakamaData.h"
#include "runtime/json/JsonMapper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

template <class T> void RoundTrip(std::string_view text) {
    auto read = json::FromJson<T>(text);
    if (!read.ok()) {
        return;
    }
    const std::string written = json::ToJson(read.value());
    auto again = json::FromJson<T>(written);
    Check(again.ok());
    Check(json::ToJson(again.value()) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto rules = game::FashionContestRewardRules::Parse(text)) {
        for (const auto& tier : rules->rules) {
            (void)tier.IsRemainingRanks();
        }
    }
    RoundTrip<game::FashionContestRewardRules>(text);
    RoundTrip<online::FashioncontestNakamaData>(text);
    RoundTrip<online::FashionContestSaveData>(text);
    return 0;
}
