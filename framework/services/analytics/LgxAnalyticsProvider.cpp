/*
 * Builds the JSON text of each report and posts it through the provider's own connection as a
 * routine. Level, revive and cinema reports take the common fields first, add their own values and
 * pass the finished body to Send; a custom report goes to Send with the caller's text and end
 * point. Level and revive reports stop before Send when the level id does not parse. Init gives
 * the connection the same database that the common fields are read from. The caller gets no result
 * back, whether a report was sent or not.
 */
#include "framework/services/analytics/LgxAnalyticsProvider.h"

#include "framework/kernel/boot/GameApplication.h"
#include "framework/net/PlayerInfoService.h"
#include "runtime/engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace fw {

namespace {

// Accepts a text only when all of it is one decimal number that fits long long. "12" gives 12 and
// "-3" gives -3, while "", "12a", " 12" and "+12" give none, as std::from_chars skips no spaces
// and takes no plus sign.
std::optional<long long> WholeNumber(const std::string& text) {
    long long value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // std::from_chars stops without an error at the first character that is no digit, so comparing
    // the end pointer is what refuses "12a". A number too large for long long comes back as an
    // error.
    if (text.empty() || error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

// Keeps the connection alive while its report is in flight.
engine::Routine RunReport(std::shared_ptr<fw::ConnectionHandler> handler, fw::LgxAnalyticsEventType type,
                          std::string body, std::string endPoint) {
    // The parameters are taken by value so that they live in the coroutine frame; references could
    // dangle once the routine is suspended.
    engine::Routine report = handler->SendAnalyticsReport(type, std::move(body), std::move(endPoint));
    co_yield std::move(report);
}

} // namespace

void LgxAnalyticsProvider::Init() {
    _connectionHandler->Init(gameDB);
}

namespace {

// The ordered JSON type keeps insertion order, so these four fields lead every body that starts
// from here. Without a database the two sync fields are still written, as empty texts.
nlohmann::ordered_json Common(fw::IGameDB* db) {
    nlohmann::ordered_json body;
    body["playerId"] = fw::PlayerInfoService().PlayerId();
    body["createdDate"] = db ? db->LoadSyncInfo("createdDate") : std::string();
    body["configVersion"] = db ? db->LoadSyncInfo("configVersion") : std::string();
    body["platform"] = "Android";
    return body;
}

} // namespace

// The level goes out as a JSON number, not as the id's text: both "12" and "012" give 12. Nothing
// is sent here, so the body can be inspected alone.
std::optional<std::string> LgxAnalyticsProvider::LevelReportBody(const std::string& levelConfigId, bool win,
                                                                 bool firstTime, bool firstWin, int score) const {
    const std::optional<long long> level = WholeNumber(levelConfigId);
    if (!level) {
        return std::nullopt;
    }
    nlohmann::ordered_json body = Common(gameDB.get());
    body["level"] = *level;
    body["win"] = win;
    body["firstTime"] = firstTime;
    body["firstWin"] = firstWin;
    body["score"] = score;
    return body.dump();
}

std::optional<std::string> LgxAnalyticsProvider::ReviveReportBody(const std::string& levelConfigId,
                                                                  bool videoAvailable, bool lifeAvailable,
                                                                  bool videoUsed, bool lifeUsed,
                                                                  bool boughtWithRealMoney, int reviveCounter,
                                                                  int popupType) const {
    const std::optional<long long> level = WholeNumber(levelConfigId);
    if (!level) {
        return std::nullopt;
    }
    nlohmann::ordered_json body = Common(gameDB.get());
    body["level"] = *level;
    body["videoAvailable"] = videoAvailable;
    body["lifeAvailable"] = lifeAvailable;
    body["videoUsed"] = videoUsed;
    // A life bought with real money counts as a purchase, not as a used life: with lifeUsed and
    // boughtWithRealMoney both true, the body has lifeUsed false and iapBuy true.
    body["lifeUsed"] = lifeUsed && !boughtWithRealMoney;
    // Worked out from the arguments, not from the adjusted lifeUsed above, so a purchase also
    // makes it false. It is true only when no video, life or purchase was used.
    body["nothingUsed"] = !lifeUsed && !boughtWithRealMoney && !videoUsed;
    body["iapBuy"] = boughtWithRealMoney;
    body["ReviveCounter"] = reviveCounter;
    body["popupType"] = popupType;
    return body.dump();
}

// Always yields a body, since the ids stay text and need no parsing. The texts must be valid
// UTF-8, because dump throws on other bytes.
std::string LgxAnalyticsProvider::CinemaReportBody(const std::string& seriesId, const std::string& episodeId,
                                                   const std::string& actionType, int duration,
                                                   const std::string& completedStatus) const {
    nlohmann::ordered_json body = Common(gameDB.get());
    body["seriesId"] = seriesId;
    body["episodeId"] = episodeId;
    body["actionType"] = actionType;
    body["duration"] = duration;
    body["completedStatus"] = completedStatus;
    return body.dump();
}

// Prefers the injected runner and falls back to the one of the running application. With neither,
// the report is lost after a warning; it is not queued for later.
void LgxAnalyticsProvider::Send(fw::LgxAnalyticsEventType type, std::string body, std::string endPoint) {
    fw::ICoroutineFactory* factory = routineFactory.get();
    if (!factory) {
        fw::GameApplication* kernel = fw::GameApplication::Instance();
        factory = kernel ? &kernel->CoroutineFactory() : nullptr;
    }
    if (!factory) {
        engine::Debug::LogWarning("LgxAnalyticsProvider: no routine runner; the report is dropped");
        return;
    }
    // The lambda holds its own share of the connection instead of this, so the routine does not
    // depend on the provider's lifetime. Its captures are const, so each call hands RunReport
    // copies of the texts.
    factory->StartCoroutine([handler = _connectionHandler, type, body = std::move(body),
                             endPoint = std::move(endPoint)] { return RunReport(handler, type, body, endPoint); });
}

void LgxAnalyticsProvider::LevelReport(const std::string& levelConfigId, bool win, bool firstTime, bool firstWin,
                                       int score) {
    if (std::optional<std::string> body = LevelReportBody(levelConfigId, win, firstTime, firstWin, score)) {
        Send(fw::LgxAnalyticsEventType::LevelReport, std::move(*body));
    }
}

void LgxAnalyticsProvider::ReviveReport(const std::string& levelConfigId, bool videoAvailable, bool lifeAvailable,
                                        bool videoUsed, bool lifeUsed, bool boughtWithRealMoney, int reviveCounter,
                                        int popupType) {
    if (std::optional<std::string> body = ReviveReportBody(levelConfigId, videoAvailable, lifeAvailable, videoUsed,
                                                           lifeUsed, boughtWithRealMoney, reviveCounter, popupType)) {
        Send(fw::LgxAnalyticsEventType::ReviveReport, std::move(*body));
    }
}

void LgxAnalyticsProvider::CinemaReport(const std::string& seriesId, const std::string& episodeId,
                                        const std::string& actionType, int duration,
                                        const std::string& completedStatus) {
    Send(fw::LgxAnalyticsEventType::CinemaReport,
         CinemaReportBody(seriesId, episodeId, actionType, duration, completedStatus));
}

// The data is neither parsed nor given the common fields. This is the only report that names an
// end point; the others leave it empty.
void LgxAnalyticsProvider::CustomReport(const std::string& endPoint, const std::string& data) {
    Send(fw::LgxAnalyticsEventType::CustomReport, data, endPoint);
}

} // namespace fw
