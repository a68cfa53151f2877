#pragma once
// RegionalService: which country the player is in. Asks the framework server for the player's
// country code once per process (kept in memory only) and turns a code into a display name through
// the built-in table ISO3166. The team service needs the code before the team leaderboard and the
// top ids. Bound to itself as a cross-context singleton; main thread only, answers by promises.

#include "framework/kernel/injection/MainContext.h"
#include "framework/net/ConnectionHandler.h"
#include "runtime/async/Promise.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>

namespace fw {

class RegionalService {
    HF_INJECTABLE(RegionalService);

public:
    static constexpr const char* Tag = "RegionalService";

    HF_INJECT(std::shared_ptr<ConnectionHandler>, connectionHandler);
    HF_INJECT(std::shared_ptr<IRoutineRunner>, routineRunner);

    // The stored code at once; otherwise asks the server (RefreshCountryCode).
    async::Promise<std::string> GetCountryCode();
    // Always asks the server. A failed request rejects with the answer text and keeps the stored
    // code; an answer without a text member "country" rejects too.
    async::Promise<std::string> RefreshCountryCode();
    // The display name of the player's country, cut to 12 characters (followed by "... TRUNCATED")
    // when limitedLength is set. Rejects with the code's error, or with an error naming a code the
    // table does not hold.
    async::Promise<std::string> GetCountryName(bool limitedLength);

    const std::string& countryCode() const { return _countryCode; }

private:
    void HandleCountryResponse(const async::Promise<std::string>& promise,
                               ConnectionHandler::RequestResult result, const std::string& response);

    std::string _countryCode;
    // Answers that arrive after the service is gone only reject their promise.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace fw
