#pragma once
// AdsControlManager: passes the ad-popup parameters of the live-operations backend (the merged
// pairs of the active ads-control items, a JSON object of texts) to the publisher SDK's popup
// manager in their typed form. Each update replaces the SDK's popup configuration; failures are
// logged and dropped. One instance per engine world; main thread only.
#include "runtime/json/JsonMapper.h"
#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class AdsControlManager : public studio::GeneralDefaultSingleton<AdsControlManager> {
public:
    // A configuration whose typed form is longer is dropped (logged).
    static constexpr std::size_t kMaxConfigBytes = 256 * 1024;

    // Null, a non-object or an empty object sends nothing.
    void UpdatePopupConfiguration(const json::Tree* parameters);
};

} // namespace platform
