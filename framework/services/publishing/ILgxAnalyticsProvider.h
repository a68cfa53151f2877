#pragma once
// ILgxAnalyticsProvider: where the analytics service sends the framework server's structured
// reports (level, revive, cinema and custom). The main context binds one shared instance;
// callers never wait for a report's outcome.

#include <string>

namespace fw {

class ILgxAnalyticsProvider {
public:
    virtual ~ILgxAnalyticsProvider() = default;

    // The popup type is passed on too: the revive report's body carries it.
    virtual void ReviveReport(const std::string& levelConfigId, bool videoAvailable, bool lifeAvailable,
                              bool videoUsed, bool lifeUsed, bool boughtWithRealMoney, int reviveCounter,
                              int popupType) = 0;
    virtual void LevelReport(const std::string& levelConfigId, bool win, bool firstTime, bool firstWin,
                             int score) = 0;
    virtual void CinemaReport(const std::string& seriesId, const std::string& episodeId,
                              const std::string& actionType, int duration, const std::string& completedStatus) = 0;
    // The caller's JSON text to the caller's end point.
    virtual void CustomReport(const std::string& endPoint, const std::string& data) = 0;
};

} // namespace fw
