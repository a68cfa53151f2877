/*
 * Finds the player's country code and its display name, answering through promises. GetCountryName
 * builds on GetCountryCode, which uses the stored code or falls back to RefreshCountryCode; that
 * sends the request and leaves the reply to HandleCountryResponse, where the code is stored.
 * Failures are not remembered, so the next call asks again.
 */
#include "framework/net/RegionalService.h"

#include "framework/core/extensions/StringExtensions.h"
#include "framework/net/ISO3166.h"
#include "framework/net/ServerAnswer.h"
#include "runtime/engine/core/Debug.h"

#include <nlohmann/json.hpp>

namespace fw {

async::Promise<std::string> RegionalService::GetCountryCode() {
    // A pending request is not tracked: two calls made before the first answer arrives each send
    // their own.
    if (!_countryCode.empty()) {
        return async::Promise<std::string>::Resolved(_countryCode);
    }
    return RefreshCountryCode();
}

async::Promise<std::string> RegionalService::RefreshCountryCode() {
    async::Promise<std::string> promise;
    if (!connectionHandler || !routineRunner) {
        promise.Reject("RegionalService: no connection to ask for the country");
        return promise;
    }
    std::shared_ptr<ConnectionHandler> handler = connectionHandler;
    // The answer may come after the service is destroyed. The weak pointer expires together with
    // _alive, so the callback tests it before it touches this.
    std::weak_ptr<bool> alive = _alive;
    auto callback = [this, alive, promise](ConnectionHandler::RequestResult result,
                                           const std::string& response) {
        if (alive.expired()) {
            promise.Reject("The regional service is gone");
            return;
        }
        HandleCountryResponse(promise, result, response);
    };
    routineRunner->StartCoroutine(handler->SendRequest(ConnectionHandler::RequestType::GetCountry, callback,
                                                       std::string(), nullptr, ""));
    return promise;
}

void RegionalService::HandleCountryResponse(const async::Promise<std::string>& promise,
                                            ConnectionHandler::RequestResult result,
                                            const std::string& response) {
    if (result != ConnectionHandler::RequestResult::Ok) {
        promise.Reject(response);
        return;
    }
    const nlohmann::json answer = ReadServerAnswer(response);
    // The order matters: reading a missing key from a const json object is undefined, and
    // get<std::string> throws when the value is no text.
    if (!answer.is_object() || !answer.contains("country") || !answer["country"].is_string() ||
        answer["country"].get<std::string>().empty()) {
        engine::Debug::LogError(std::string(Tag) + " The country answer holds no country code: " +
                                StringExtensions::SSubstring(response, 200));
        promise.Reject("The country answer holds no country code");
        return;
    }
    _countryCode = answer["country"].get<std::string>();
    promise.Resolve(_countryCode);
}

async::Promise<std::string> RegionalService::GetCountryName(bool limitedLength) {
    // A promise separate from the code's, because a code that resolved can still be unknown to the
    // table and must then reject the name.
    async::Promise<std::string> name;
    GetCountryCode()
        .Then([name, limitedLength](const std::string& code) {
            const std::optional<ISO3166Country> country = ISO3166::FromAlpha2(code);
            if (!country) {
                engine::Debug::LogError(std::string(Tag) + " The country code \"" + code +
                                        "\" is not in the table");
                name.Reject("Unknown country code: " + code);
                return;
            }
            engine::Debug::Log(std::string(Tag) + " Code :" + country->Name);
            name.Resolve(limitedLength ? StringExtensions::SSubstring(country->Name, 12) : country->Name);
        })
        .Catch([name](const std::exception_ptr& error) { name.Reject(error); });
    return name;
}

} // namespace fw
