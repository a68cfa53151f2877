#pragma once
// LgxAnalyticsProvider: the framework server's analytics reports (level, revive, cinema and custom
// reports). It composes each report's JSON body from the report's values, the stored player id and
// the game database's "createdDate" and "configVersion", and posts it once through its own server
// connection, started on its routine runner; a failed report is not repeated (the connection keeps
// its result). AnalyticsService hands it the reports. One shared instance, owned by the main
// context.

#include "framework/core/tasks/ICoroutineFactory.h"
#include "framework/data/IGameDB.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/services/publishing/ILgxAnalyticsProvider.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <optional>
#include <string>

namespace fw {

class LgxAnalyticsProvider : public ILgxAnalyticsProvider {
    HF_INJECTABLE(LgxAnalyticsProvider);

public:
    HF_INJECT(std::shared_ptr<fw::IGameDB>, gameDB);
    HF_INJECT(std::shared_ptr<fw::ICoroutineFactory>, routineFactory);

    // Makes the connection over the injected database.
    void Init();
    HF_POST_CONSTRUCT(Init);

    // Not sent when the level config id is not a whole number.
    void LevelReport(const std::string& levelConfigId, bool win, bool firstTime, bool firstWin,
                     int score) override;
    void ReviveReport(const std::string& levelConfigId, bool videoAvailable, bool lifeAvailable, bool videoUsed,
                      bool lifeUsed, bool boughtWithRealMoney, int reviveCounter, int popupType) override;
    void CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string& actionType,
                      int duration, const std::string& completedStatus) override;
    // The caller's JSON text to the caller's end point (a path below the server address).
    void CustomReport(const std::string& endPoint, const std::string& data) override;

    // The bodies as sent; none where the report is not sent.
    std::optional<std::string> LevelReportBody(const std::string& levelConfigId, bool win, bool firstTime,
                                               bool firstWin, int score) const;
    std::optional<std::string> ReviveReportBody(const std::string& levelConfigId, bool videoAvailable,
                                                bool lifeAvailable, bool videoUsed, bool lifeUsed,
                                                bool boughtWithRealMoney, int reviveCounter, int popupType) const;
    std::string CinemaReportBody(const std::string& seriesId, const std::string& episodeId,
                                 const std::string& actionType, int duration, const std::string& completedStatus) const;

    fw::ConnectionHandler& connectionHandler() { return *_connectionHandler; }

private:
    void Send(fw::LgxAnalyticsEventType type, std::string body, std::string endPoint = {});
    std::shared_ptr<fw::ConnectionHandler> _connectionHandler = std::make_shared<fw::ConnectionHandler>();
};

} // namespace fw
