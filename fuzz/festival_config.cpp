// The festival settings and the festival discount table are read from the resources: any text must
// either give a calendar (every kept period a real one) or none, and any table must give discounts
// between 0 and 1; nothing may crash.

#include "online/liveops/FestivalConfigData.h"
#include "online/liveops/FestivalDiscountGLDData.h"
#include "runtime/engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto config = online::FestivalConfigData::FromJsonText(text)) {
        for (const auto& item : config->festivals) {
            for (const auto& period : item.Datas) {
                if (!period.TimeData.IsValid()) {
                    std::abort();
                }
                (void)period.TimeData.NotificationTimes();
            }
            (void)config->GetTipPopupName(item.Name);
        }
    }
    online::FestivalDiscountGLDData table;
    table.LoadTable(text.empty() ? std::string(" ") : text);
    for (int festival = 0; festival <= 23; ++festival) {
        for (int index = -1; index <= 6; ++index) {
            const float d = table.GetDiscount(static_cast<online::FestivalName>(festival), index);
            if (!(d >= 0.0f && d <= 1.0f)) {
                std::abort();
            }
        }
    }
    return 0;
}
