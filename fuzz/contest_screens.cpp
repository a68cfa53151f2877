// Feeds arbitrary bytes to the contest screens' readers of outside text: a submitted look
// (roleData), a contest's metadata and the stored reminder list. Nothing may crash; a look or list
// that reads writes back to a text that reads as the same record.

#include "online/contest/module/ContestMenuData.h"
#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/game/MPSubmitRoleData.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void ScreensCheck(bool condition) {
    if (!condition) {
        std::abort();
    }
}

template <class T> void ScreensRoundTrip(std::string_view text) {
    auto read = json::FromJson<T>(text);
    if (!read.ok()) {
        return;
    }
    const std::string written = json::ToJson(read.value());
    auto again = json::FromJson<T>(written);
    ScreensCheck(again.ok());
    ScreensCheck(json::ToJson(again.value()) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ScreensRoundTrip<online::MPSubmitRoleData>(text);
    ScreensRoundTrip<online::ContestMenuData>(text);
    const std::string type = online::FashionContestItemData::ReadContestType(std::string(text));
    online::FashionContestItemData contest;
    contest.metadata = std::string(text);
    const bool premium = contest.ContestType() == online::FashionContestType::Premium;
    ScreensCheck(premium == (type == "premium"));
    return 0;
}
