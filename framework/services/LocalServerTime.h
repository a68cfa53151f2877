#pragma once
// The game's clock without a server: the wall clock in UTC (so a test's manual wall clock drives
// it), whole seconds, new days at midnight, the persisted time from the preference "ServerTime"
// (the invariant text "03/05/2024 06:00:00" that the server clock stores).

#include "framework/services/IServerTime.h"

namespace fw {

class LocalServerTime : public IServerTime {
public:
    base::DateTime GetLocalTime() override;
    std::optional<base::DateTime> ToLocal(const std::string& text) override;
    std::string ToServerString(const base::DateTime& time) override;
    base::DateTime GetDateStart(const base::DateTime& time) override { return time.Date(); }
    void Refresh() override {}
    base::DateTime GetPersistedServerTime() override;
};

} // namespace fw
